/*
 * Checks the main window as built: its caption and size, the tool bar, the menus and their
 * mnemonics, which commands start enabled, the status bar panels, importing and reloading, error
 * boxes, the tutorial, the model check, and solver runs. Each slot gets a fresh Workspace and
 * window from init, and initTestCase moves QSettings' user-scope INI files into a temporary
 * folder. That folder also holds the copies, scripts and fake solver scripts the tests write.
 * Commands go through window_->Run, which reports a throw in a box titled "Kelvo" and returns
 * false, so tests catch the box with CatchMessageBox or WithModal. UrlCatcher and a stripped PATH
 * keep the tutorial tests from starting a browser.
 */
#include <QAbstractButton>
#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "GuiTestSupport.h"
#include "core/Error.h"
#include "core/Version.h"
#include "core/tcl/GenerateScript.h"
#include "core/view/Navigation.h"
#include "gui/AnalysisSettingsDialog.h"
#include "gui/DeformationDialog.h"
#include "gui/ElidedLabel.h"
#include "gui/GuiSettings.h"
#include "gui/HelpBrowser.h"
#include "gui/LoadDisplayDialog.h"
#include "gui/MainWindow.h"
#include "gui/MaterialViewer.h"
#include "gui/RecorderSettingsDialog.h"
#include "gui/SectionEditor.h"
#include "gui/SolverRunWindow.h"
#include "gui/ViewOptionsDialog.h"
#include "gui/ViewSurface.h"

namespace kelvo {

using test::CatchMessageBox;

// Stands in for the desktop's handler of file: URLs, so that no browser starts.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // Every URL handed to Open, in the order it arrived.
    QList<QUrl> Opened;
public slots:
    // A slot, because setUrlHandler calls it by the name "Open".
    void Open(const QUrl& url) { Opened << url; }
};

class MainWindowTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;
    Workspace workspace_;
    // Held by pointer so that init can build a window per test and cleanup can destroy it.
    std::unique_ptr<MainWindow> window_;

    QStringList Panels() const
    {
        QStringList texts;
        // One text per panel, in index order, so a comparison covers captions and counts alike.
        for (int k = 0; k < MainWindow::kPanelCount; ++k) texts << window_->PanelText(k);
        return texts;
    }
    QAction* Action(const char* name) const { return window_->findChild<QAction*>(name); }

    // A stand-in solver that prints the banner, counts its runs in the run
    // folder and leaves there the recorder files of `results`.
    QString FakeSolver(const QString& results)
    {
        const QString path = folder_.filePath("fake-opensees");
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        // A shell script that prints two banner lines to stderr and appends "run" to runs.txt in
        // its working folder, so that file has one line per run. It then copies every file of
        // `results` into that folder.
        file.write(
            "#!/bin/sh\necho '        Version 3.8.0 64-Bit (abc)' >&2\n"
            "echo '  (Copyright and Disclaimer @ http://x/copyright.html)' >&2\n"
            "echo run >> runs.txt\ncp '" +
            results.toLocal8Bit() + "'/* .\n");
        file.close();
        // Owner read, write and execute, so it can be started as a program.
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }

    static int Lines(const QString& path)
    {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        // A file that cannot be opened reads as empty and counts 0 lines.
        return int(file.readAll().count('\n'));
    }

    double ModelSize() const
    {
        // Joints are numbered from 1, and the first one seeds both bounds.
        double low[3] = {}, high[3] = {};
        for (std::int32_t j = 1; j <= workspace_.Model.JointCount(); ++j) {
            const Joint& p = workspace_.Model.Joints[std::size_t(j)];
            const double at[3] = {p.X, p.Y, p.Z};
            for (int d = 0; d < 3; ++d) {
                low[d] = j == 1 ? at[d] : std::min(low[d], at[d]);
                high[d] = j == 1 ? at[d] : std::max(high[d], at[d]);
            }
        }
        // The largest extent of the joints' bounding box. For example, joints spanning x 0..6000,
        // y 0..4000 and z 0..20000 give 20000.
        return std::max({high[0] - low[0], high[1] - low[1], high[2] - low[2]});
    }

private slots:
    void initTestCase()
    {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder_.path());
    }

    void init()
    {
        workspace_ = Workspace();
        window_ = std::make_unique<MainWindow>(workspace_);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }

    void cleanup() { window_.reset(); }

    // A note longer than the status bar keeps its start and its end, elided
    // in the middle; the tip and MessageText hold all of it; a wider window
    // shows all of it again.
    void LongStatusNoteIsElidedInTheMiddle()
    {
        // Panel 16 is the last of the 17 panels, the one that holds notes.
        auto* note = window_->findChild<ElidedLabel*>("StatusPanel16");
        QVERIFY(note);
        // 600 characters in the middle make the text far wider than any panel.
        const QString longText = "Loaded /a/very/long/folder/" + QString(600, 'x') + "/end.s2k";
        note->SetFullText(longText);
        QVERIFY(note->text() != longText);
        // U+2026 is the ellipsis that marks where text was cut.
        QVERIFY(note->text().contains(QChar(0x2026)));
        // However narrow the panel, both ends show.
        QVERIFY2(note->text().startsWith("Lo"), qPrintable(note->text()));
        QVERIFY2(note->text().endsWith("2k"), qPrintable(note->text()));
        // The cut text fits the panel's content width.
        QVERIFY(note->fontMetrics().horizontalAdvance(note->text()) <=
                note->contentsRect().width());
        QCOMPARE(note->toolTip(), longText);
        QCOMPARE(window_->MessageText(), longText);

        note->SetFullText("short");
        QCOMPARE(note->text(), QString("short"));
    }

    void CaptionAndSize()
    {
        QCOMPARE(window_->objectName(), QString("TForm1"));
        const QString caption = window_->windowTitle();
        // One version, the build's, in the caption as in About.
        QCOMPARE(caption, QStringLiteral("Kelvo by Morven  Ver %1").arg(kVersion));
        // Width and height as the window is built, before any resize.
        QCOMPARE(window_->size(), QSize(1116, 739));
        // The surface is an image of its own size, re-made when it changes.
        QCOMPARE(window_->Surface()->Image().size(), window_->Surface()->size());
        window_->resize(800, 500);
        // QTRY_COMPARE retries, because the surface sees the new size only after the resize events
        // have been handled.
        QTRY_COMPARE(window_->Surface()->Image().size(), window_->Surface()->size());
    }

    void ToolBarButtonsInOrder()
    {
        // "|" stands for a separator in both lists.
        const QStringList expected = {"ToolButton1",
                                      "|",
                                      "ToolButton5",
                                      "ToolButton6",
                                      "|",
                                      "ToolButton10",
                                      "ToolButton11",
                                      "ToolButton12",
                                      "View3DButton",
                                      "ToolButton13",
                                      "ZoomWindowButton",
                                      "ToolButton4",
                                      "ToolButton3",
                                      "ToolButton2",
                                      "|",
                                      "ToolButton16",
                                      "ToolButton9",
                                      "ToolButton17",
                                      "ToolButton30",
                                      "|",
                                      "ToolButton19",
                                      "ToolButton24",
                                      "ToolButton8",
                                      "|",
                                      "ToolButton26",
                                      "ToolButton27",
                                      "ToolButton25"};
        auto* bar = window_->findChild<QToolBar*>("ToolBar1");
        QVERIFY(bar);
        QCOMPARE(bar->iconSize(), QSize(20, 20));
        QStringList seen;
        for (QAction* action : bar->actions()) {
            if (action->isSeparator()) {
                seen << "|";
                continue;
            }
            auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action));
            QVERIFY(button);
            seen << button->objectName();
            // Every button is 27 by 26 pixels, and the icon size is 20.
            QCOMPARE(button->size(), QSize(27, 26));
            QVERIFY2(!action->toolTip().isEmpty(), qPrintable(button->objectName()));
            // Each action needs a tool tip and an icon that yields a 20 by 20 pixmap.
            QVERIFY(!action->icon().pixmap(20, 20).isNull());
        }
        QCOMPARE(seen, expected);
    }

    void MenusWithEveryItem()
    {
        const QStringList expected = {
            "File: Import Sap2000 txt file, Reload, Recent Files, Save Settings, Export View, -, "
            "Convert V14 S2K File, -, Quit",
            "View: Pan, Zoom All, Zoom Window, Rotate View, Refresh, -, XY View, XZ View, "
            "YZ View, 3-D View, -, View Option, Show Load, -, Preferences",
            "Define: Frame Section, Material, -, Recorder Setting, Analysis Case",
            "Gen_tcl: Check Model, OpenSEES tcl File, -, Run OpenSEES",
            "Post: Deformation, Reactions, Storey Drifts, Force",
            "Help: Kelvo Tutorial, -, About"};
        // The captions as given, each with a mnemonic of its own in its menu.
        QStringList seen;
        QString menuKeys;
        // The character after the first '&', lower-cased, for example 'f' for "&File". It is null
        // when there is no '&' or the '&' is last.
        const auto mnemonic = [](const QString& text) {
            const qsizetype at = text.indexOf('&');
            return at >= 0 && at + 1 < text.size() ? text[at + 1].toLower() : QChar();
        };
        for (QAction* top : window_->menuBar()->actions()) {
            QStringList items;
            QString keys;
            for (QAction* item : top->menu()->actions()) {
                if (item->isSeparator()) {
                    items << "-";
                    continue;
                }
                // Captions are compared with the '&' removed.
                items << QString(item->text()).remove('&');
                const QChar key = mnemonic(item->text());
                // Each item needs a mnemonic that no earlier item of the same menu uses.
                QVERIFY2(!key.isNull() && !keys.contains(key), qPrintable(item->text()));
                keys += key;
            }
            seen << QString(top->text()).remove('&') + ": " + items.join(", ");
            const QChar key = mnemonic(top->text());
            // Menus in the menu bar follow the same rule among themselves.
            QVERIFY2(!key.isNull() && !menuKeys.contains(key), qPrintable(top->text()));
            menuKeys += key;
        }
        QCOMPARE(seen, expected);
    }

    void LaterWindowsAreDisabled()
    {
        // Both need a loaded model; everything else starts enabled.
        const char* const disabled[] = {"Reload1", "SaveSettings1"};
        const char* const enabled[] = {
            "ToolButton8",   "ToolButton26",  "ToolButton25",     "OpenSEEStclFile1",
            "RunOpenSEES1",  "Deform1",       "ToolButton1",      "ToolButton10",
            "ToolButton11",  "ToolButton12",  "ToolButton13",     "ToolButton4",
            "ToolButton3",   "ToolButton2",   "ToolButton16",     "ToolButton9",
            "ToolButton17",  "ToolButton30",  "ToolButton27",     "ImportSap2000txtfile1",
            "Pan1",          "ZoomAll1",      "RotateView1",      "Refresh1",
            "XYView1",       "XZView1",       "YZView1",          "ViewOption1",
            "ShowLoads1",    "Manuel1",       "About1",           "Sap2000V14toSap2000v6s2k1",
            "ToolButton5",   "ToolButton6",   "ToolButton19",     "ToolButton24",
            "FrameSection1", "Material1",     "RecorderSetting1", "AnalysisCase1",
            "Reactions1",    "StoreyDrifts1", "CheckModel1",      "Force1"};
        for (const char* name : disabled) QVERIFY2(!Action(name)->isEnabled(), name);
        for (const char* name : enabled) QVERIFY2(Action(name)->isEnabled(), name);
        for (const char* name : disabled) {
            // A tool button with the same object name, where one exists, must be disabled too.
            if (auto* button = window_->findChild<QToolButton*>(name))
                QVERIFY(!button->isEnabled());
        }
    }

    // The menu item and the tool button of a command run the same handler.
    void MenuItemAndToolButtonRunOneCommand()
    {
        struct Case {
            const char* Item;
            const char* Button;
            std::function<bool()> Ran;
        };
        // Each case pairs a menu item with a tool button and checks the effect that either should
        // have.
        const Case cases[] = {
            {"Pan1", "ToolButton3", [&] { return workspace_.View.MouseMode == MousePanArmed; }},
            {"RotateView1", "ToolButton4",
             [&] { return workspace_.View.MouseMode == MouseRotateArmed; }},
            {"ViewOption1", "ToolButton9", [&] { return window_->ViewOptions()->isVisible(); }},
            {"ShowLoads1", "ToolButton16", [&] { return window_->LoadDisplay()->isVisible(); }},
            {"FrameSection1", "ToolButton5",
             [&] { return window_->SectionEditorWindow()->isVisible(); }},
            {"Material1", "ToolButton6",
             [&] { return window_->MaterialViewerWindow()->isVisible(); }},
            {"AnalysisCase1", "ToolButton19",
             [&] { return window_->AnalysisSettingsWindow()->isVisible(); }},
            {"RecorderSetting1", "ToolButton24",
             [&] { return window_->RecorderSettingsWindow()->isVisible(); }},
        };
        for (const Case& c : cases) {
            for (const char* control : {c.Item, c.Button}) {
                // All the windows the cases open are hidden first, so each trigger has to show its
                // own window again.
                for (QWidget* w : std::initializer_list<QWidget*>{
                         window_->ViewOptions(), window_->LoadDisplay(),
                         window_->SectionEditorWindow(), window_->MaterialViewerWindow(),
                         window_->AnalysisSettingsWindow(), window_->RecorderSettingsWindow()})
                    w->hide();
                // Running Inert must leave every case's effect undone, including an armed pan or
                // rotate mode left by the previous trigger, so the next control has to arm it
                // afresh.
                QVERIFY(window_->Run(MainCommand::Inert));
                QVERIFY2(!c.Ran(), control);
                Action(control)->trigger();
                QVERIFY2(c.Ran(), control);
            }
        }
        // A disabled command does not run, whichever way it is asked for.
        QVERIFY(!window_->IsEnabled(MainCommand::Reload));
        // Run refuses a disabled command and returns false.
        QVERIFY(!window_->Run(MainCommand::Reload));
    }

    void StatusBarPanelsAndCountsAfterImport()
    {
        QVERIFY(window_->findChild<QStatusBar*>("StatusBar1"));
        // The smallest width each panel may have, in panel order.
        const int widths[] = {80, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50};
        for (int k = 0; k < MainWindow::kPanelCount; ++k) {
            auto* panel = window_->findChild<QLabel*>(QStringLiteral("StatusPanel%1").arg(k));
            if (k == 1) {
                // The mouse mode's panel is as wide as its longest text needs.
                QVERIFY(panel->width() >= widths[k]);
                QVERIFY(panel->width() > panel->fontMetrics().horizontalAdvance("Rotate View"));
                QVERIFY(panel->width() > panel->fontMetrics().horizontalAdvance("Select Elem"));
            } else if (k == MainWindow::kPanelCount - 1) {
                // So is the last, where a pick that found nothing says so.
                QVERIFY(panel->width() >= widths[k]);
                QVERIFY(panel->width() > panel->fontMetrics().horizontalAdvance("no frame here"));
            } else {
                // The others hold their caption, or a count of seven digits.
                QVERIFY(panel->width() >= widths[k]);
                // Odd panels hold counts and are checked against the seven digits "1105379"; even
                // panels are checked against their own caption.
                const QString text = k % 2 == 1 ? QString("1105379") : panel->text();
                QVERIFY2(
                    panel->contentsRect().width() > panel->fontMetrics().horizontalAdvance(text),
                    qPrintable(text));
            }
        }
        // Before any import, captions alternate with empty count panels, and the last panel is
        // empty.
        const QStringList blank = {"Operation", "", "Node",  "", "Frame", "",
                                   "Shell",     "", "Solid", "", "Mat",   "",
                                   "Fsec",      "", "Wsec",  "", ""};
        QCOMPARE(Panels(), blank);

        QVERIFY(window_->Run([&] { window_->ImportFile(test::ExampleModel()); }));
        // The last panel says what was loaded.
        const QStringList counts = {"Operation", "",  "Node",  "37", "Frame",        "65",
                                    "Shell",     "0", "Solid", "0",  "Mat",          "2",
                                    "Fsec",      "6", "Wsec",  "0",  Panels().last()};
        QCOMPARE(Panels(), counts);
        QVERIFY2(counts.last().startsWith("Loaded frame3d.s2k in "), qPrintable(counts.last()));
        QVERIFY(Action("Reload1")->isEnabled());
    }

    void BrokenFileLeavesModelViewAndCounts()
    {
        QVERIFY(window_->Run([&] { window_->ImportFile(test::ExampleModel()); }));
        const QStringList counts = Panels();
        const ViewState view = workspace_.View;
        // A copy, so later drawing in the window cannot change this picture.
        const QImage picture = window_->Surface()->Image().copy();
        const std::string modelPath = workspace_.ModelPath;

        for (const QString& path :
             {test::WriteBrokenModel(folder_.path()), folder_.filePath("missing.s2k")}) {
            bool ok = true;
            const auto box =
                CatchMessageBox([&] { ok = window_->Run([&] { window_->ImportFile(path); }); });
            QVERIFY(!ok);
            QCOMPARE(box.Title, QString("Kelvo"));
            QVERIFY2(!box.Text.isEmpty(), qPrintable(path));
            QCOMPARE(workspace_.Model.JointCount(), 37);
            QCOMPARE(workspace_.Model.FrameCount(), 65);
            QCOMPARE(workspace_.ModelPath, modelPath);
            QCOMPARE(Panels(), counts);
            QCOMPARE(workspace_.View.ViewScale, view.ViewScale);
            QCOMPARE(workspace_.View.PanX, view.PanX);
            QCOMPARE(workspace_.View.PanY, view.PanY);
            // Not even a repaint changed a pixel.
            QCOMPARE(window_->Surface()->Image(), picture);
        }
        const QString broken = test::WriteBrokenModel(folder_.path());
        const auto box =
            CatchMessageBox([&] { window_->Run([&] { window_->ImportFile(broken); }); });
        // The file and the line of the fault, as the command line reports them.
        QVERIFY2(box.Text.startsWith(broken + ":8: ") && box.Text.contains("'6O00'"),
                 qPrintable(box.Text));
    }

    void OpenDialogImportsTheChosenFileAndCancelChangesNothing()
    {
        QAction* open = Action("ImportSap2000txtfile1");
        QString filter;
        QVERIFY(test::WithModal<QFileDialog>([&] { open->trigger(); },
                                             [&](QFileDialog* dialog) {
                                                 // The dialog's filters are joined, so their first
                                                 // entry can be checked by its start.
                                                 filter = dialog->nameFilters().join(";");
                                                 dialog->selectFile(test::ExampleModel());
                                                 static_cast<QDialog*>(dialog)->accept();
                                             }));
        QVERIFY2(filter.startsWith("s2k file (*.s2k"), qPrintable(filter));
        QCOMPARE(workspace_.Model.FrameCount(), 65);

        // What the section editor would have changed survives a cancelled dialog.
        workspace_.Model.FrameSections[1].DivideFX = 99;
        const double scale = workspace_.View.ViewScale;
        workspace_.View.ViewScale = scale * 3;
        QVERIFY(test::WithModal<QFileDialog>([&] { open->trigger(); },
                                             [](QFileDialog* dialog) { dialog->reject(); }));
        // Cancelling the dialog loads nothing, so the hand edit and the zoom both stay.
        QCOMPARE(workspace_.Model.FrameSections[1].DivideFX, 99);
        QCOMPARE(workspace_.View.ViewScale, scale * 3);
    }

    // A settings file that is a link to nothing is most likely a mistake:
    // the window says so in a box and reads the model without settings.
    void ASettingsLinkToNothingIsAWarning()
    {
        const QString path = folder_.filePath("linked.s2k");
        QFile::remove(path);
        QVERIFY(QFile::copy(test::ExampleModel(), path));
        const QString settings = folder_.filePath("linked.kelvo");
        QFile::remove(settings);
        // A symbolic link beside the model, pointing at a settings file that does not exist.
        QVERIFY(QFile::link(folder_.filePath("gone.kelvo"), settings));
        bool ok = false;
        const auto box =
            CatchMessageBox([&] { ok = window_->Run([&] { window_->ImportFile(path); }); });
        // The import still succeeds; the box is only a warning.
        QVERIFY(ok);
        QCOMPARE(workspace_.ModelPath, path.toStdString());
        QCOMPARE(workspace_.Model.FrameCount(), 65);
        QVERIFY2(box.Text.contains("\"" + settings +
                                   "\" is a link to nothing; the model is read "
                                   "without it"),
                 qPrintable(box.Text));
        // With the settings file skipped, neither the status bar nor any panel says that settings
        // were read.
        QVERIFY(!window_->statusBar()->currentMessage().contains("settings from") &&
                !Panels().join(" ").contains("settings from"));
    }

    void ReloadReadsTheFileAgainFromDisk()
    {
        const QString path = folder_.filePath("model.s2k");
        QFile::remove(path);
        QVERIFY(QFile::copy(test::ExampleModel(), path));
        QVERIFY(window_->Run([&] { window_->ImportFile(path); }));

        // The file on disk now holds two joints and nothing else.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // A minimal file in the same format: one JOINT block with two joints, then END.
        file.write("JOINT\n  1  X=0  Y=0  Z=0\n  2  X=1000  Y=0  Z=0\n\nEND\n");
        file.close();

        // Reload reads the changed file. Panel 3 holds the joint count and panel 5 the frame
        // count.
        Action("Reload1")->trigger();
        QCOMPARE(workspace_.Model.JointCount(), 2);
        QCOMPARE(workspace_.Model.FrameCount(), 0);
        QCOMPARE(window_->PanelText(3), QString("2"));
        QCOMPARE(window_->PanelText(5), QString("0"));
    }

    void ErrorHandlerShowsEveryKindAndGoesOn()
    {
        struct Case {
            const char* Name;
            std::function<void()> Command;
            QString Text;
        };
        // An Error shows its own text, a std::exception its what(), and anything else the words
        // "Unknown error".
        const Case cases[] = {
            {"kelvo::Error", [] { throw Error("line 57: 'abc' is not a valid integer value"); },
             "line 57: 'abc' is not a valid integer value"},
            {"std::exception", [] { throw std::out_of_range("index past the end"); },
             "index past the end"},
            {"anything else", [] { throw 42; }, "Unknown error"},
        };
        for (const Case& c : cases) {
            bool ok = true;
            const auto box = CatchMessageBox([&] { ok = window_->Run(c.Command); });
            QVERIFY2(!ok, c.Name);
            QCOMPARE(box.Title, QString("Kelvo"));
            QCOMPARE(box.Text, c.Text);
        }
        bool ran = false;
        // A command that throws nothing shows no box, so CatchMessageBox gives back a null text.
        QVERIFY(CatchMessageBox([&] { QVERIFY(window_->Run([&] { ran = true; })); }).Text.isNull());
        QVERIFY(ran);
    }

    void TutorialOpensTheBundledGuide()
    {
        QVERIFY2(QFileInfo::exists(TutorialTarget()), qPrintable(TutorialTarget()));
        UrlCatcher catcher;
        // file: URLs now go to the catcher's Open slot instead of the desktop.
        QDesktopServices::setUrlHandler("file", &catcher, "Open");
        Action("Manuel1")->trigger();
        QCOMPARE(catcher.Opened.size(), 1);
        QCOMPARE(catcher.Opened[0].toLocalFile(), TutorialTarget());

        // The target is a setting; a wrong one is reported, not ignored.
        QSettings settings(QSettings::IniFormat, QSettings::UserScope, kProductName, kSettingsName);
        settings.setValue(kTutorialKey, folder_.filePath("nowhere.html"));
        settings.sync();
        const auto box = CatchMessageBox([&] { Action("Manuel1")->trigger(); });
        QVERIFY2(box.Text.contains("nowhere.html"), qPrintable(box.Text));
        // Still one: the missing target was reported, not handed to the handler.
        QCOMPARE(catcher.Opened.size(), 1);
        // Removes the key and the handler, so later tests see the defaults again.
        settings.remove(kTutorialKey);
        QDesktopServices::unsetUrlHandler("file");
    }

    // Without a web browser (no handler, nothing on the PATH to hand the
    // file to) the guide opens in the program's own help window.
    void TutorialOpensInsideWithoutABrowser()
    {
        const QByteArray path = qgetenv("PATH");
        const QByteArray browser = qgetenv("BROWSER");
        // PATH now names only the temporary folder, which holds no browser, and BROWSER is unset.
        qputenv("PATH", folder_.path().toLocal8Bit());
        qunsetenv("BROWSER");
        Action("Manuel1")->trigger();
        qputenv("PATH", path);
        // qgetenv returns null for an unset variable, so BROWSER is restored only when it was set
        // before.
        if (!browser.isNull()) qputenv("BROWSER", browser);
        HelpBrowser* help = window_->HelpBrowserWindow();
        QVERIFY(help);
        QVERIFY(help->isVisible());
        // The help window is titled with the menu caption, without its '&'.
        QCOMPARE(help->windowTitle(), Action("Manuel1")->text().remove('&'));
        QCOMPARE(help->Browser()->source().toLocalFile(), TutorialTarget());
        QVERIFY(help->Browser()->toPlainText().contains("Kelvo"));
        // The Close button hides the help window.
        QTest::mouseClick(help->findChild<QPushButton*>("CloseButton"), Qt::LeftButton);
        QVERIFY(!help->isVisible());
    }

    // Gen_tcl > Check Model says what the check found; the run refuses a
    // model the check fails with the same text, unless told to go on.
    void CheckModelAndTheRunThatItGuards()
    {
        const auto check = [&] {
            // Check Model answers in a message box, which this helper catches and returns.
            return CatchMessageBox([&] { Action("CheckModel1")->trigger(); });
        };
        QVERIFY(window_->Run([&] { window_->ImportFile(test::ExampleModel()); }));
        QCOMPARE(check().Text, QString("The model passes the check."));

        const QString floating = KELVO_SOURCE_DIR "/tests/data/check/floating_joint.s2k";
        QVERIFY(window_->Run([&] { window_->ImportFile(floating); }));
        const QString error =
            "1 joint belongs to no element and no support holds it: 3 (UX UY UZ RX RY RZ)";
        const auto shown = check();
        QCOMPARE(shown.Title, QString("Kelvo"));
        QCOMPARE(shown.Text, "The model cannot be solved.\n\nerror: " + error);

        // No solver exists at this path, yet the run window still opens when the user chooses to
        // go on.
        SetSolverPath(folder_.filePath("no-solver-here"));
        const QString script = folder_.filePath("floating_joint.tcl");
        for (const bool goOn : {false, true}) {
            // Hidden first, so its visibility afterwards shows what the answer did.
            window_->SolverRun()->hide();
            QString text;
            const bool asked = test::WithModal<QMessageBox>(
                [&] { window_->RunSolverOn(script); },
                [&](QMessageBox* box) {
                    QCOMPARE(box->objectName(), QString("CheckRefusalBox"));
                    text = box->text();
                    QAbstractButton* anyway = nullptr;
                    // The box has no standard button for going on, so it is found by its caption.
                    for (QAbstractButton* b : box->buttons())
                        if (b->text() == "Run Anyway") anyway = b;
                    QVERIFY(anyway);
                    if (goOn)
                        anyway->click();
                    else
                        box->button(QMessageBox::Cancel)->click();
                });
            QVERIFY(asked);
            QCOMPARE(text,
                     "the model cannot be solved:\n  " + error + "\n\nRun the solver anyway?");
            // Only "Run Anyway" shows the run window.
            QCOMPARE(window_->SolverRun()->isVisible(), goOn);
        }
        window_->SolverRun()->hide();
    }

    // The run window's "Processes" field is the setting the script is
    // written for: 1 the ordinary run, N OpenSeesSP on N; a run shows the
    // setting in it again.
    void RunWindowProcessesAreTheScriptSetting()
    {
        QVERIFY(
            window_->Run([&] { window_->ImportFile(KELVO_SOURCE_DIR "/examples/frame3d.s2k"); }));
        auto* field = window_->SolverRun()->findChild<QSpinBox*>("ProcessesSpin");
        QVERIFY(field);
        // Two processes are stored as they are, and the script written for them contains "system
        // Mumps".
        field->setValue(2);
        QCOMPARE(workspace_.Settings.Processes, 2);
        GenerateScript(workspace_);
        QVERIFY(std::find(workspace_.TclLines.begin(), workspace_.TclLines.end(), "system Mumps") !=
                workspace_.TclLines.end());
        field->setValue(1);
        // One process is stored as 0, the ordinary run.
        QCOMPARE(workspace_.Settings.Processes, 0);

        workspace_.Settings.Processes = 3;
        SetSolverPath(folder_.filePath("no-solver-here"));
        window_->RunSolverOn(folder_.filePath("frame3d.tcl"));
        // Starting a run puts the stored setting back into the field.
        QCOMPARE(field->value(), 3);
        window_->SolverRun()->hide();

        // OpenSeesSP and mpirun are set beside OpenSees; empty goes back to the search.
        SolverPathDialog paths;
        // The surrounding spaces are trimmed when the dialog is accepted.
        paths.findChild<QLineEdit*>("Edit2")->setText(" /opt/os/OpenSeesSP ");
        paths.findChild<QLineEdit*>("Edit3")->setText("/opt/mpi/mpirun");
        paths.Accept();
        QCOMPARE(ParallelSolverPath(), QString("/opt/os/OpenSeesSP"));
        QCOMPARE(MpirunPath(), QString("/opt/mpi/mpirun"));
        SolverPathDialog again;
        QCOMPARE(again.findChild<QLineEdit*>("Edit3")->text(), QString("/opt/mpi/mpirun"));
        again.findChild<QLineEdit*>("Edit2")->clear();
        again.findChild<QLineEdit*>("Edit3")->clear();
        // Cleared fields drop the saved paths, so the later calls no longer return them.
        again.Accept();
        QVERIFY(!ParallelSolverPath().contains("/opt/os"));
        QVERIFY(!MpirunPath().contains("/opt/mpi"));
        // Empties the solver path so later tests do not use this one.
        SetSolverPath({});
    }

    // A finished run shows its last step at once, at the scale that draws
    // the largest displacement as a tenth of the model; Run Again writes
    // the script anew and runs it in the same folder.
    void FinishedRunOpensItsResultsAndRunsAgain()
    {
        const QString results = KELVO_SOURCE_DIR "/tests/data/results/";
        QVERIFY(window_->Run([&] { window_->ImportFile(results + "building.s2k"); }));
        // Three load steps with only section deformations recorded. The run is expected to show
        // step 3, the last.
        workspace_.Settings.LcSteps = 3;
        workspace_.Settings.RecReaction = false;
        workspace_.Settings.RecNodeRot = false;
        workspace_.Settings.RecSecDeform = true;
        // The fake solver copies the static run's recorder files into the run folder.
        SetSolverPath(FakeSolver(results + "building-static"));
        QDir(folder_.path()).mkpath("run");
        const QString script = folder_.filePath("run/building.tcl");
        SolverRunWindow* run = window_->SolverRun();
        QSignalSpy finished(run, &SolverRunWindow::Finished);
        // Writes the script at this path and runs it in the "run" folder.
        window_->RunAgain(script);
        // Waits up to 10 seconds for the run to finish.
        QVERIFY(finished.wait(10000));
        QVERIFY2(run->Verdict()->Outcome == RunOutcome::Finished, qPrintable(run->VerdictText()));
        auto* deformation = window_->findChild<DeformationDialog*>();
        QVERIFY(deformation->isVisible());
        // The deformation dialog opens on the folder the run used.
        QCOMPARE(deformation->Folder(), folder_.filePath("run"));
        QCOMPARE(workspace_.Settings.ResultStep, 3);
        QCOMPARE(workspace_.Results.ModeShown, 0);
        // The building is 20 m tall; the largest displacement of step 3 is
        // a few millimetres, so the shape is drawn hundreds of times larger.
        // The field shows the automatic scale rounded; the drawing keeps it exact.
        const double scale = workspace_.Settings.DefScale;
        // The field shows the scale to 3 significant digits, while DefScale keeps the exact value.
        QCOMPARE(deformation->FieldText("Edit1"), QString::number(scale, 'g', 3));
        double largest = 0;
        for (std::int32_t j = 1; j <= workspace_.Model.JointCount(); ++j) {
            const Displacement u = workspace_.Results.JointDisplacement(j);
            largest = std::max(largest, std::hypot(u.X, u.Y, u.Z));
        }
        QVERIFY(largest > 0);
        QVERIFY(scale > 1);
        // The drawn share of the model, to the 3 digits the field shows.
        QVERIFY2(std::abs(scale * largest / ModelSize() - 0.1) < 0.001,
                 qPrintable(QString::number(scale * largest / ModelSize())));
        // The user's own scale stays until the next run.
        deformation->SetFieldText("Edit1", "7");
        deformation->Accept();
        // An accepted field value replaces the automatic scale.
        QCOMPARE(workspace_.Settings.DefScale, 7.0);

        // Run Again: the script is written anew (a hand edit is gone) and
        // runs in the same folder.
        QFile edited(script);
        QVERIFY(edited.open(QIODevice::WriteOnly));
        // Overwrites the script, so the next run can show that the script was written again.
        edited.write("# hand edit\n");
        edited.close();
        auto* again = run->findChild<QPushButton*>("RunAgainButton");
        QVERIFY(again->isEnabled());
        QTest::mouseClick(again, Qt::LeftButton);
        // The button is disabled while the run goes on, unless the run has already finished.
        QVERIFY(!again->isEnabled() || run->Verdict());
        QTRY_VERIFY_WITH_TIMEOUT(finished.count() == 2, 10000);
        // Two lines in runs.txt: both runs used the same folder.
        QCOMPARE(Lines(folder_.filePath("run/runs.txt")), 2);
        // The script was written again, so it is longer than the one-line hand edit.
        QVERIFY(Lines(script) > 10);
        // The version is read from the banner the solver printed to stderr.
        QCOMPARE(run->SolverVersionText(), QString("Solver: Version 3.8.0 64-Bit (abc)"));

        // A modal run shows mode 1 and its period.
        workspace_.Settings.AnalysisType = AnalysisModal;
        workspace_.Settings.ModalNum = 2;
        workspace_.Settings.RecSecDeform = false;
        workspace_.Settings.RecNodeDisp = false;
        workspace_.Settings.RecModalShape = true;
        SetSolverPath(FakeSolver(results + "building-modal"));
        QTest::mouseClick(again, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(finished.count() == 3, 10000);
        QVERIFY2(run->Verdict()->Outcome == RunOutcome::Finished, qPrintable(run->VerdictText()));
        QCOMPARE(workspace_.Results.ModeShown, 1);
        // The first mode's period, as read from the modal run's files.
        QCOMPARE(deformation->PeriodText(), QString("Mode 1: T = 0.1795 s"));
        QVERIFY(deformation->FieldText("Edit1").toDouble() > 1);
        SetSolverPath({});
    }

    // The run window puts the ground motion the script reads beside it, as
    // `kelvo run` does: a script saved away from the model ran with the
    // ground still.
    void RunWindowCopiesTheGroundMotionBesideTheModel()
    {
        const QString results = KELVO_SOURCE_DIR "/tests/data/results/";
        QDir(folder_.path()).mkpath("model");
        QDir(folder_.path()).mkpath("away");
        const QString model = folder_.filePath("model/building.s2k");
        QVERIFY(QFile::copy(results + "building.s2k", model));
        QFile record(folder_.filePath("model/GMX.txt"));
        QVERIFY(record.open(QIODevice::WriteOnly));
        record.write("0 0.1 0.2\n");
        record.close();
        QVERIFY(window_->Run([&] { window_->ImportFile(model); }));
        const QString script = folder_.filePath("away/building.tcl");
        QFile tcl(script);
        QVERIFY(tcl.open(QIODevice::WriteOnly));
        // A script that only sets the ground-motion file it reads, named without a folder.
        tcl.write("set iGMfile \"GMX.txt\";\n");
        tcl.close();
        SolverRunWindow* run = window_->SolverRun();
        QSignalSpy finished(run, &SolverRunWindow::Finished);
        run->Start(FakeSolver(results + "building-static"), script, 0, &workspace_, 0);
        QVERIFY(finished.wait(10000));
        QFile copied(folder_.filePath("away/GMX.txt"));
        QVERIFY(copied.open(QIODevice::ReadOnly));
        // The record is copied next to the script, unchanged.
        QCOMPARE(copied.readAll(), QByteArray("0 0.1 0.2\n"));

        // Neither beside the model nor in the run's folder: the run does not
        // start, and says which file is missing.
        QVERIFY(QFile::remove(folder_.filePath("model/GMX.txt")));
        QVERIFY(QFile::remove(folder_.filePath("away/GMX.txt")));
        // With the record in neither place, the run must not start.
        run->Start(FakeSolver(results + "building-static"), script, 0, &workspace_, 0);
        QTRY_VERIFY_WITH_TIMEOUT(finished.count() == 2, 10000);
        QCOMPARE(run->Verdict()->Outcome, RunOutcome::CouldNotStart);
        // The verdict names the missing file.
        QVERIFY2(run->VerdictText().contains("GMX.txt"), qPrintable(run->VerdictText()));
    }

    void AboutNamesProductVersionAndLicence()
    {
        const auto box = CatchMessageBox([&] { Action("About1")->trigger(); });
        QCOMPARE(box.Title, QString("Kelvo"));
        // The box must hold the product name, the build's version and the licence text.
        QVERIFY2(box.Text.contains("Kelvo") && box.Text.contains(kVersion) &&
                     box.Text.contains(LicenceText()),
                 qPrintable(box.Text));
    }
};

}  // namespace kelvo

QTEST_MAIN(kelvo::MainWindowTest)
#include "MainWindowTest.moc"
