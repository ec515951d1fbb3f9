/*
 * Drives a real MainWindow over a Workspace through the File menu and the import path. It covers
 * the window title, the clearing of loaded results on open and reload, the status note after a
 * load, the report of a table-format model, Recent Files, Export View, message boxes, shortcut
 * keys and RunBusy. initTestCase points QSettings' user-scope INI files at the temporary folder,
 * and init empties them and builds a fresh Workspace and window for each slot, so Recent Files
 * never carry over between tests. Imports go through window_->Run, so a failed file surfaces as a
 * false result and a message box, which the test catches.
 */
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QMenu>
#include <QProgressBar>
#include <QRegularExpression>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "GuiTestSupport.h"
#include "core/Error.h"
#include "core/Version.h"
#include "core/s2k/OpenModel.h"
#include "draw/PainterCanvas.h"
#include "gui/BusyWork.h"
#include "gui/DeformationDialog.h"
#include "gui/ImportReportWindow.h"
#include "gui/MainWindow.h"
#include "gui/ReactionWindow.h"
#include "gui/RecentFiles.h"
#include "gui/ViewSurface.h"

namespace kelvo {

using test::CatchMessageBox;

// The File menu and what the window says of the file: title, Recent Files,
// Export View, the import that keeps the window painted, and the boxes.
class FileMenuTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;
    // The window works on this object: the tests read the model, results and settings the window
    // changed straight from here.
    Workspace workspace_;
    // Held by pointer so that init can build a window per test and cleanup can destroy it before
    // the next one.
    std::unique_ptr<MainWindow> window_;

    QAction* Action(const QString& name) const { return window_->findChild<QAction*>(name); }
    QString Copy(const QString& name) const
    {
        const QString path = folder_.filePath(name);
        // QFile::copy does not overwrite an existing file, so any earlier copy is removed first.
        QFile::remove(path);
        if (!QFile::copy(test::ExampleModel(), path)) qFatal("cannot copy the example");
        return path;
    }
    bool Import(const QString& path)
    {
        // Returns false when the import threw, once the window has shown its box.
        return window_->Run([&] { window_->ImportFile(path); });
    }
    // The Recent Files items as the menu shows them when it opens.
    QStringList RecentItems() const
    {
        auto* menu = window_->findChild<QMenu*>("RecentFiles1");
        // The menu fills its items on aboutToShow, so the signal is emitted by hand to get the
        // list it would display.
        emit menu->aboutToShow();
        QStringList items;
        for (QAction* item : menu->actions()) items << item->text();
        return items;
    }

private slots:
    void initTestCase()
    {
        // Done once, before any window exists, so every QSettings in the user scope reads and
        // writes INI files in the temporary folder.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder_.path());
    }

    void init()
    {
        // Empties this store before each test, so Recent Files start at "(none)".
        QSettings(QSettings::IniFormat, QSettings::UserScope, "Kelvo", "Tundra").clear();
        workspace_ = Workspace();
        window_ = std::make_unique<MainWindow>(workspace_);
        window_->show();
        // Waits until the window is on screen, so that painting and the surface image exist before
        // the test begins.
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }

    void cleanup() { window_.reset(); }

    void TitleNamesTheModelAndTheBuildsVersion()
    {
        const QString program = QStringLiteral("Kelvo by Morven  Ver %1").arg(kVersion);
        QCOMPARE(window_->windowTitle(), program);
        QVERIFY(Import(test::ExampleModel()));
        QCOMPARE(window_->windowTitle(), "frame3d.s2k - " + program);
        // A file that fails leaves the model, and so the title.
        CatchMessageBox([&] { Import(test::WriteBrokenModel(folder_.path())); });
        // Still the example's name: the broken import changed nothing.
        QCOMPARE(window_->windowTitle(), "frame3d.s2k - " + program);
    }

    void OpeningOrReloadingAModelClearsTheResultsShown()
    {
        const QString data = QStringLiteral(KELVO_SOURCE_DIR "/tests/data/results/");
        DeformationDialog* deformation = window_->Deformation();
        // A mode shape of the building, magnified, with section dots and
        // their colour range: both read from one run's folder, as a new
        // folder drops what the last one showed.
        const std::filesystem::path both = folder_.filePath("modes-and-sections").toStdString();
        // Results of the modal and the static run are copied into one folder, so that a single
        // SetFolder gives both section data and mode shapes.
        std::filesystem::create_directory(both);
        for (const char* run : {"building-modal", "building-static"})
            for (const auto& e : std::filesystem::directory_iterator((data + run).toStdString()))
                std::filesystem::copy_file(e.path(), both / e.path().filename());
        QVERIFY(Import(data + "building.s2k"));
        deformation->SetFolder(QString::fromStdString(both.string()));
        deformation->SetFieldText("Edit2", "3");
        QVERIFY(window_->Run([&] { deformation->LoadSectionDeformation(); }));
        QVERIFY(window_->Run([&] { deformation->LoadModeShape(); }));
        QVERIFY(!workspace_.Results.SectionDeformations.empty());
        // Edit1 is the scale field, and Accept applies it and the loaded mode.
        deformation->SetFieldText("Edit1", "1000");
        QVERIFY(window_->Run([&] { deformation->Accept(); }));
        // A settings change that the next import keeps; it is copied into the fresh workspace
        // below, so both pictures draw hinges alike.
        workspace_.Settings.ShowHinge = true;
        QCOMPARE(workspace_.Results.ModeShown, 1);
        // Loading section results moved the colour range off its default, so the checks after the
        // next import show a real reset.
        QVERIFY(workspace_.Settings.ColMax != Settings{}.ColMax);

        // Another model: drawn as it stands, with the default colour range,
        // exactly as a session that never loaded results draws it.
        QVERIFY(Import(test::ExampleModel()));
        QVERIFY(workspace_.Results.JointDisplacements.empty());
        QVERIFY(workspace_.Results.SectionDeformations.empty());
        QCOMPARE(workspace_.Results.ModeShown, 0);
        QCOMPARE(workspace_.Settings.ColMax, Settings{}.ColMax);
        QCOMPARE(deformation->FieldText("Edit3"), QString("1e-4"));
        QCOMPARE(deformation->FieldText("Edit4"), QString("-1e-4"));
        QVERIFY(deformation->Folder().isEmpty());
        QVERIFY(deformation->PeriodText().isEmpty());
        // copy() takes the pixels out of the surface, so later drawing in the window cannot change
        // this picture.
        const QImage shown = window_->Surface()->Image().copy();
        Workspace fresh;
        // A workspace that never saw results, opened directly and given the same settings and
        // view. Its render must match the window pixel for pixel.
        OpenModel(fresh, test::ExampleModel().toStdString());
        fresh.Settings = workspace_.Settings;
        fresh.View = workspace_.View;
        QCOMPARE(RenderView(fresh, shown.width(), shown.height()), shown);

        // The same file read again keeps the folder, not what was loaded from it.
        QVERIFY(Import(data + "building.s2k"));
        deformation->SetFolder(data + "building-reactions");
        deformation->SetFieldText("Edit2", "2");
        QVERIFY(window_->Run([&] { deformation->LoadNodeDeformation(); }));
        // Opens the reactions window, whose joint table gets 36 rows from the loaded run.
        QVERIFY(window_->Run(MainCommand::Reactions));
        QCOMPARE(window_->Reactions()->JointTable()->rowCount(), 36);
        // Reload empties joint displacements, reactions and their table, yet keeps the folder set
        // in the dialog.
        QVERIFY(window_->Run(MainCommand::Reload));
        QVERIFY(workspace_.Results.JointDisplacements.empty());
        QVERIFY(workspace_.Results.Reactions.empty());
        QCOMPARE(window_->Reactions()->JointTable()->rowCount(), 0);
        QCOMPARE(deformation->Folder(), data + "building-reactions");
    }

    void StatusSaysWhatWasLoadedInHowLong()
    {
        QVERIFY(window_->MessageText().isEmpty());
        QVERIFY(Import(test::ExampleModel()));
        // The time has two decimals, for example "Loaded frame3d.s2k in 0.42 s".
        const QRegularExpression said("^Loaded frame3d\\.s2k in \\d+\\.\\d\\d s$");
        QVERIFY2(said.match(window_->MessageText()).hasMatch(), qPrintable(window_->MessageText()));
    }

    // A table-format model opens through the same Import; what it did not
    // carry is listed beside it, warnings first, and goes with the next model.
    void TableModelOpensWithItsReport()
    {
        QVERIFY(Import(KELVO_SOURCE_DIR "/tests/validation/models/table_cantilever.s2k"));
        QCOMPARE(workspace_.Model.JointCount(), 3);
        QCOMPARE(workspace_.Model.FrameCount(), 2);
        // The note's tail counts the report's lines and those that change the mechanics.
        QVERIFY2(window_->MessageText().endsWith("; 3 report lines, 1 that changes the mechanics"),
                 qPrintable(window_->MessageText()));
        ImportReportWindow* report = window_->ImportReport();
        QVERIFY(report->isVisible());
        const QStringList lines = report->Text().split('\n', Qt::SkipEmptyParts);
        // value(1) gives an empty string when there are fewer lines, so a short report fails the
        // comparison instead of reading past the end.
        QCOMPARE(lines.value(1), "warning: not carried: \"FRAME LOADS - TEMPERATURE\" (1 row)");
        QVERIFY(lines.contains("not carried: \"GROUPS 1 - DEFINITIONS\" (1 row)"));

        // The next model closes the report window and empties the workspace's report.
        QVERIFY(Import(test::ExampleModel()));
        QVERIFY(!report->isVisible());
        QVERIFY(workspace_.ImportReport.empty());
    }

    void RecentFilesNewestFirstAndKeptBetweenSessions()
    {
        QCOMPARE(RecentItems(), QStringList{"(none)"});
        // The files are opened a, b, c and then a again, which leaves a, c, b: a moves to the top
        // only once. The broken file is never added.
        for (const char* name : {"a.s2k", "b.s2k", "c.s2k"}) QVERIFY(Import(Copy(name)));
        QVERIFY(Import(folder_.filePath("a.s2k")));  // again: it moves up, once
        CatchMessageBox([&] { Import(test::WriteBrokenModel(folder_.path())); });
        QCOMPARE(RecentItems(), (QStringList{"&1 a.s2k", "&2 c.s2k", "&3 b.s2k"}));
        // The item shows only the name, while its tip holds the full path.
        QCOMPARE(Action("RecentFile2")->toolTip(), folder_.filePath("c.s2k"));

        // An item opens its file.
        Action("RecentFile3")->trigger();
        QCOMPARE(QString::fromStdString(workspace_.ModelPath), folder_.filePath("b.s2k"));
        QCOMPARE(RecentItems().front(), QString("&1 b.s2k"));

        // A handful only, and the next window finds them.
        for (int k = 0; k < kRecentFileCount + 2; ++k)
            QVERIFY(Import(Copy(QStringLiteral("m%1.s2k").arg(k))));
        // A new window reads the list from the settings store, so the newest file,
        // m(kRecentFileCount+1), comes first.
        window_ = std::make_unique<MainWindow>(workspace_);
        const QStringList items = RecentItems();
        QCOMPARE(items.size(), kRecentFileCount);
        QCOMPARE(items.front(), QStringLiteral("&1 m%1.s2k").arg(kRecentFileCount + 1));
    }

    void RecentFileThatIsGoneIsDroppedWithAWord()
    {
        const QString gone = Copy("gone.s2k");
        QVERIFY(Import(gone));
        QVERIFY(Import(test::ExampleModel()));
        QVERIFY(QFile::remove(gone));
        // The example first and gone.s2k second.
        QCOMPARE(RecentItems().size(), 2);
        // The deleted file's item: the import does not happen and the example stays loaded.
        Action("RecentFile2")->trigger();
        // encodeName gives the path as local 8-bit bytes, matching the std::string the workspace
        // holds.
        QCOMPARE(workspace_.ModelPath, QFile::encodeName(test::ExampleModel()).toStdString());
        QCOMPARE(window_->MessageText(), gone + " no longer exists; it was taken off Recent Files");
        QCOMPARE(RecentItems(), QStringList{"&1 frame3d.s2k"});
    }

    void ExportViewWritesWhatTheWindowShows()
    {
        QVERIFY(Import(test::ExampleModel()));
        QString offered;
        // Given without an extension; the window adds ".png", as the checks below expect.
        const QString chosen = folder_.filePath("picture");
        QVERIFY(test::WithModal<QFileDialog>([&] { Action("ExportView1")->trigger(); },
                                             [&](QFileDialog* dialog) {
                                                 // The file name the dialog proposes: the model's
                                                 // name with .png, checked below.
                                                 offered = dialog->selectedFiles().value(0);
                                                 dialog->selectFile(chosen);
                                                 // QFileDialog's own accept is protected, so it is
                                                 // called through QDialog, where it is public; the
                                                 // call still reaches QFileDialog's override.
                                                 static_cast<QDialog*>(dialog)->accept();
                                             }));
        QVERIFY2(offered.endsWith("/frame3d.png"), qPrintable(offered));
        const QImage written(chosen + ".png");
        QVERIFY(!written.isNull());
        // Both sides are converted to RGB32, so only the pixels are compared and not the storage
        // format.
        QCOMPARE(written.convertToFormat(QImage::Format_RGB32),
                 window_->Surface()->Image().convertToFormat(QImage::Format_RGB32));
        QCOMPARE(window_->MessageText(), "Exported the view to " + chosen + ".png");

        // Cancelled: nothing written.
        QFile::remove(chosen + ".png");
        QVERIFY(test::WithModal<QFileDialog>([&] { Action("ExportView1")->trigger(); },
                                             [](QFileDialog* dialog) { dialog->reject(); }));
        QVERIFY(!QFile::exists(chosen + ".png"));
    }

    // Each box keeps its title and names the file it is about.
    void MessageBoxesNameTheirFile()
    {
        const QString broken = test::WriteBrokenModel(folder_.path());
        const QString missing = folder_.filePath("missing.s2k");
        const QString nowhere = folder_.filePath("no-folder/view.png");
        // Two failed imports and a write into a folder that does not exist; each box must name the
        // file at fault.
        const struct {
            QString File;
            std::function<void()> Command;
        } cases[] = {
            {broken, [&] { window_->ImportFile(broken); }},
            {missing, [&] { window_->ImportFile(missing); }},
            {nowhere, [&] { window_->SaveViewPng(nowhere); }},
        };
        for (const auto& c : cases) {
            // Run's result is ignored here; only the box it showed is examined.
            const auto box = CatchMessageBox([&] { window_->Run(c.Command); });
            QCOMPARE(box.Title, QString("Kelvo"));
            QVERIFY2(box.Text.contains(c.File), qPrintable(box.Text));
        }
    }

    void KeysOpenReloadFitAndQuit()
    {
        // Key clicks reach only an active window, so the test waits for activation first, and
        // again after the dialog has closed.
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        // Ctrl+O opens the file dialog, which is rejected at once.
        QVERIFY(test::WithModal<QFileDialog>(
            [&] { QTest::keyClick(window_.get(), Qt::Key_O, Qt::ControlModifier); },
            [](QFileDialog* dialog) { dialog->reject(); }));

        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        QVERIFY(Import(test::ExampleModel()));
        const ViewState fitted = workspace_.View;
        // Zooming out by hand and pressing Home must bring back the scale the import fitted.
        workspace_.View.ViewScale *= 3;
        QTest::keyClick(window_.get(), Qt::Key_Home);
        QCOMPARE(workspace_.View.ViewScale, fitted.ViewScale);

        workspace_.Model.FrameSections[1].DivideFX = 99;
        // F5 reads the file again, so the hand change to the section is replaced.
        QTest::keyClick(window_.get(), Qt::Key_F5);
        QVERIFY(workspace_.Model.FrameSections[1].DivideFX != 99);

        // Ctrl+Q closes the window, which then reports not visible.
        QTest::keyClick(window_.get(), Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!window_->isVisible());
    }

    // While the work runs the window goes on: timers fire, a resize redraws
    // the surface at its new size, the cursor is busy and the bar shows.
    void BusyWorkKeepsTheWindowGoing()
    {
        QVERIFY(Import(test::ExampleModel()));
        // Atomic because it is read by the spinning work and set by a timer callback. The work can
        // only end if that timer fires while the work is still running.
        std::atomic<bool> released = false;
        bool busyCursor = false, barShown = false;
        QSize during;
        const QSize before = window_->Surface()->Image().size();
        // At 50 ms, while the work is running, it records the cursor and the progress bar and
        // narrows the window by 100 pixels.
        QTimer::singleShot(50, [&] {
            busyCursor = QApplication::overrideCursor() &&
                         QApplication::overrideCursor()->shape() == Qt::WaitCursor;
            auto* bar = window_->findChild<QProgressBar*>("BusyProgress");
            barShown = bar && bar->isVisible();
            window_->resize(window_->width() - 100, window_->height());
        });
        // At 300 ms it records the surface's size after the resize and then lets the work finish.
        QTimer::singleShot(300, [&] {
            during = window_->Surface()->Image().size();
            released = true;
        });
        RunBusy(
            window_->statusBar(),
            [&] {
                while (!released) std::this_thread::sleep_for(std::chrono::milliseconds(5));
            },
            10);
        QVERIFY(busyCursor);
        QVERIFY(barShown);
        // The surface had been remade at the new width while the work was still running.
        QCOMPARE(during, QSize(before.width() - 100, before.height()));
        // Once RunBusy returns, the busy cursor is gone and the progress bar has been removed.
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(!window_->findChild<QProgressBar*>("BusyProgress"));

        // What the work throws comes back to the caller.
        QVERIFY_THROWS_EXCEPTION(Error, RunBusy(window_->statusBar(), [] { throw Error("x"); }));
    }
};

}  // namespace kelvo

QTEST_MAIN(kelvo::FileMenuTest)
#include "FileMenuTest.moc"
