#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "GuiTestSupport.h"
#include "gui/MainWindow.h"
#include "gui/V14ConverterWindow.h"

namespace kelvo {

// The converter window: open from the File menu, convert through the open
// dialog, report, save; a failed conversion keeps nothing to save.
class V14ConverterWindowTest : public QObject {
    Q_OBJECT

    static QString Fixture()
    {
        return QStringLiteral(KELVO_SOURCE_DIR "/tests/data/v14_prism.s2k");
    }
    static QByteArray Bytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Clicks a button that opens a file dialog and picks `path` in it.
    static bool ChooseIn(QPushButton* button, const QString& path)
    {
        return test::WithModal<QFileDialog>([&] { QTest::mouseClick(button, Qt::LeftButton); },
                                            [&](QFileDialog* dialog) {
                                                dialog->selectFile(path);
                                                static_cast<QDialog*>(dialog)->accept();
                                            });
    }

private slots:
    void OpenConvertSaveFromTheFileMenu()
    {
        Workspace workspace;
        MainWindow window(workspace);
        window.findChild<QAction*>("Sap2000V14toSap2000v6s2k1")->trigger();
        V14ConverterWindow* converter = window.Converter();
        QVERIFY(converter->isVisible());
        QCOMPARE(converter->objectName(), QString("TForm11"));
        QCOMPARE(converter->windowTitle(),
                 window.findChild<QAction*>("Sap2000V14toSap2000v6s2k1")->text().remove('&'));
        QCOMPARE(converter->windowTitle(), QString("Convert V14 S2K File"));
        auto* open = converter->findChild<QPushButton*>("Button1");
        auto* save = converter->findChild<QPushButton*>("Button2");
        QCOMPARE(open->text(), QString("Open S2k"));
        QCOMPARE(save->text(), QString("Save S2k"));
        QVERIFY(!save->isEnabled());  // nothing converted yet

        QVERIFY(ChooseIn(open, Fixture()));
        QCOMPARE(converter->findChild<QPlainTextEdit*>("Memo1")->toPlainText(),
                 QString("Kelvo import Sap2000 V14 S2k file\nNJOINT = 20\nNSOLID = 4\n"
                         "NLOADCASE = 1\nFinish!!"));
        QVERIFY(save->isEnabled());
        QTemporaryDir folder;
        const QString out = folder.filePath("prism.s2k");
        QVERIFY(ChooseIn(save, out));
        QCOMPARE(Bytes(out), Bytes(QStringLiteral(KELVO_SOURCE_DIR "/examples/prism.s2k")));
        QCOMPARE(workspace.Model.JointCount(), 0);  // the model store is not touched

        // A bad row: the message names the file and line, nothing stays to save.
        QString broken = Bytes(Fixture());
        broken.replace("Joint8=120", "Joint8=999");
        const QString brokenPath = folder.filePath("broken.s2k");
        QFile file(brokenPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(broken.toLatin1());
        file.close();
        const auto box = test::CatchMessageBox([&] { QVERIFY(ChooseIn(open, brokenPath)); });
        QCOMPARE(box.Title, QString("Kelvo"));
        QCOMPARE(box.Text, brokenPath + ":10: joint '999' is not in JOINT COORDINATES");
        QVERIFY(!save->isEnabled());
        QVERIFY(!converter->CanSave());

        // Close leaves the window the way it came: by a button of its own.
        QTest::mouseClick(converter->findChild<QPushButton*>("CloseButton"), Qt::LeftButton);
        QVERIFY(!converter->isVisible());
    }
};

}  // namespace kelvo

QTEST_MAIN(kelvo::V14ConverterWindowTest)
#include "V14ConverterWindowTest.moc"
