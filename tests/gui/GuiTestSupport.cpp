/*
 * Helpers shared by the GUI tests: catching a message box, locating the example model, showing a
 * main window with the example imported, and writing a copy of the example that fails to parse.
 */
#include "GuiTestSupport.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTest>

namespace kelvo::test {

ShownBox CatchMessageBox(const std::function<void()>& action)
{
    ShownBox shown;
    // done(Ok) closes the box from WithModal's poll, so `action` can return. When no box appears,
    // Title and Text stay null.
    WithModal<QMessageBox>(action, [&](QMessageBox* box) {
        shown.Title = box->windowTitle();
        shown.Text = box->text();
        box->done(QMessageBox::Ok);
    });
    return shown;
}

QString ExampleModel()
{
    return QStringLiteral(KELVO_SOURCE_DIR "/examples/frame3d.s2k");
}

bool ShowWindowOnExample(Workspace& workspace, std::unique_ptr<MainWindow>& window)
{
    workspace = Workspace();
    window = std::make_unique<MainWindow>(workspace);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) return false;
    MainWindow& shown = *window;
    // true only when the import ran without throwing.
    return shown.Run([&] { shown.ImportFile(ExampleModel()); });
}

QString WriteBrokenModel(const QString& folder)
{
    QFile example(ExampleModel());
    if (!example.open(QIODevice::ReadOnly)) qFatal("cannot read the example model");
    QByteArray text = example.readAll();
    const qsizetype at = text.indexOf("X=6000");
    if (at < 0) qFatal("the example model has no X=6000");
    // Swaps the digit zero after "X=6" for the letter O, six bytes for six. The file keeps its
    // length but has one value that is not a number.
    text.replace(at, 6, "X=6O00");
    const QString path = QDir(folder).filePath("broken.s2k");
    QFile broken(path);
    // A short write counts as a failure, so the broken file is always complete.
    if (!broken.open(QIODevice::WriteOnly) || broken.write(text) != text.size()) {
        qFatal("cannot write the broken model");
    }
    return path;
}

}  // namespace kelvo::test
