/*
 * Drives the program's settings windows through a real MainWindow bound to a Workspace. Before
 * each test, Qt Test's init copies an example model into a temporary folder and imports it;
 * cleanup destroys the window after. Each test opens a window by running a MainCommand, sets its
 * controls by object name and clicks its buttons. It then checks what reached the Workspace's
 * Settings or Model.FrameSections, the texts shown, and the lines GenerateScript writes. Modal
 * boxes and file dialogs are answered from timers and helpers so no step blocks. The settings file
 * beside the model is written and read back to check round trips, rejection of bad files and
 * separation between models.
 */
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "GuiTestSupport.h"
#include "core/model/SettingsFile.h"
#include "core/tcl/GenerateScript.h"
#include "gui/AnalysisSettingsDialog.h"
#include "gui/HistoryWindow.h"
#include "gui/MainWindow.h"
#include "gui/MaterialViewer.h"
#include "gui/RecorderSettingsDialog.h"
#include "gui/ScriptWindow.h"
#include "gui/SectionEditor.h"

namespace kelvo {

// The windows that set what the model file cannot hold: frame sections,
// materials, analysis and recorders; and the settings file that keeps it.
class SettingsWindowsTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;
    // The store every window reads and writes. init assigns a fresh one before building the
    // MainWindow that refers to it, so no test sees another test's edits.
    Workspace workspace_;
    // Held by pointer so cleanup can destroy the window before the next init builds a new one over
    // the reset workspace_.
    std::unique_ptr<MainWindow> window_;

    // Every test imports this copy of the example model. The settings file below shares its folder
    // and base name, which is where import reads settings from, as SettingsLastBesideTheModel
    // shows.
    QString ModelPath() const { return folder_.filePath("house.s2k"); }
    QString SettingsPath() const { return folder_.filePath("house.kelvo"); }

    // Finds a control by object name anywhere below `window`. A missing name ends the whole run
    // with qFatal instead of failing one check, because every later step would use the null
    // pointer.
    template <class T>
    static T* Child(QWidget* window, const char* name)
    {
        T* child = window->findChild<T*>(name);
        if (!child) qFatal("no control %s", name);
        return child;
    }
    static void Click(QWidget* window, const char* button)
    {
        // A real left-button press and release, so the button's clicked signal runs as it does for
        // a user.
        QTest::mouseClick(Child<QPushButton>(window, button), Qt::LeftButton);
    }
    static void Type(QWidget* window, const char* edit, const QString& text)
    {
        // setText replaces the text at once without keystrokes. Qt emits textChanged for it but
        // not editingFinished, which is why the record-file check invokes editingFinished by hand.
        Child<QLineEdit>(window, edit)->setText(text);
    }
    static QString Text(QWidget* window, const char* edit)
    {
        return Child<QLineEdit>(window, edit)->text();
    }
    // The message of the box that clicking `button` shows ("" for none).
    static QString ClickForBox(QWidget* window, const char* button)
    {
        // Only the box's Text is kept; an empty string means no box came up, which
        // WindowsWithoutAModel relies on.
        return test::CatchMessageBox([&] { Click(window, button); }).Text;
    }

    void Import()
    {
        // Import runs through window_->Run like any command; QVERIFY fails the current test when
        // Run returns false.
        QVERIFY(window_->Run([&] { window_->ImportFile(ModelPath()); }));
    }
    QWidget* Open(MainCommand command, QWidget* window)
    {
        // Hiding first makes the command show the window again. The same window object comes back
        // on each call, and the tests check that every showing reloads its fields from the store
        // rather than keeping the last edits.
        window->hide();
        if (!window_->Run(command)) qFatal("the command did not run");
        return window;
    }
    QWidget* Analysis()
    {
        // The analysis window, opened as the AnalysisCase command opens it.
        return Open(MainCommand::AnalysisCase, window_->AnalysisSettingsWindow());
    }
    // The frame section editor, opened through the FrameSection command.
    QWidget* Sections() { return Open(MainCommand::FrameSection, window_->SectionEditorWindow()); }

    // Runs `action`, answers the question about unsaved edits with `answer`
    // and closes any other box; gives "NAME: TEXT" of each box in turn.
    static QStringList Boxes(const std::function<void()>& action,
                             QMessageBox::StandardButton answer)
    {
        // Boxes are collected in the order they came up, so a question followed by an error yields
        // two entries.
        QStringList seen;
        QTimer poll;
        // A 5 ms timer is used because the box that `action` shows runs its own modal event loop,
        // and the timer keeps firing inside that loop while `action` is still blocked.
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // Ticks with no visible modal box do nothing, so waiting between two boxes records
            // nothing.
            if (!box || !box->isVisible()) return;
            seen << box->objectName() + ": " + box->text();
            // Only the unsaved-edits question gets the chosen `answer`; any other box, such as an
            // error, is closed with Ok so the action can go on and finish.
            if (box->objectName() == "UnsavedEditsBox")
                box->button(answer)->click();
            else
                box->done(QMessageBox::Ok);
        });
        poll.start();
        // If `action` shows no box, the timer never finds one and the list comes back empty.
        action();
        poll.stop();
        return seen;
    }
    static bool Answer(const std::function<void()>& action, QMessageBox::StandardButton answer)
    {
        // True only when the first box was the unsaved-edits question, so a window that dropped or
        // stored edits without asking fails the check.
        return Boxes(action, answer).value(0).startsWith("UnsavedEditsBox: ");
    }
    // What a save dialog opened by `action` offers, after typing `typed`
    // and saving (nothing typed: cancelled).
    static QString SaveAs(const std::function<void()>& action, const QString& typed)
    {
        // The file the dialog had selected before anything was typed, which is the name the
        // program suggests.
        QString offered;
        // WithModal runs `action` and hands the dialog to the lambda while it is up; its result
        // tells whether any QFileDialog appeared.
        const bool shown = test::WithModal<QFileDialog>(action, [&](QFileDialog* dialog) {
            offered = dialog->selectedFiles().value(0);
            // An empty `typed` rejects the dialog, so only the offered name is checked and nothing
            // is written.
            if (typed.isEmpty()) {
                dialog->reject();
                return;
            }
            dialog->selectFile(typed);
            static_cast<QDialog*>(dialog)->accept();
        });
        if (!shown) qFatal("no file dialog came up");
        return offered;
    }
    static QGroupBox* Group(QWidget* window, const QString& title)
    {
        // Returns the first group box whose title matches exactly; no match aborts the run.
        for (QGroupBox* g : window->findChildren<QGroupBox*>())
            if (g->title() == title) return g;
        qFatal("no group %s", qPrintable(title));
    }

    // Every caption in the window has the room its text needs.
    static void VerifyTextsFit(QWidget* window)
    {
        // adjustSize shrinks the window to its layout's size hint, so a caption that fits only
        // because the window happened to be larger still fails.
        window->adjustSize();
        // The short wait lets the layout's pending events run before widths are read.
        QTest::qWait(1);
        for (QWidget* w : window->findChildren<QWidget*>()) {
            // Hidden controls are skipped, such as the groups the current procedure leaves out.
            if (!w->isVisible()) continue;
            if (qobject_cast<QLabel*>(w) || qobject_cast<QCheckBox*>(w) ||
                qobject_cast<QPushButton*>(w) || qobject_cast<QComboBox*>(w)) {
                // On failure the message reads like "TForm7.Label1 80 < 95": window name, control
                // name, actual width and needed width.
                QVERIFY2(w->width() >= w->minimumSizeHint().width(),
                         qPrintable(window->objectName() + "." + w->objectName() + " " +
                                    QString::number(w->width()) + " < " +
                                    QString::number(w->minimumSizeHint().width())));
            }
            if (auto* group = qobject_cast<QGroupBox*>(w)) {
                // A group box has no minimumSizeHint check here, so its title's pixel width is
                // measured directly and must be strictly less than the box's width.
                const int title = group->fontMetrics().horizontalAdvance(group->title());
                QVERIFY2(group->width() > title, qPrintable(group->title()));
            }
        }
    }

private slots:
    void init()
    {
        // Leftovers from an earlier test are removed first. QFile::copy does not overwrite an
        // existing file, and a leftover house.kelvo would be read by the import below.
        QFile::remove(ModelPath());
        QFile::remove(SettingsPath());
        QVERIFY(QFile::copy(test::ExampleModel(), ModelPath()));
        // The workspace is reset before the window is built, because the MainWindow keeps working
        // on this object.
        workspace_ = Workspace();
        window_ = std::make_unique<MainWindow>(workspace_);
        window_->show();
        // Waiting for exposure gives clicks and modal boxes a real on-screen window.
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        Import();
    }

    // Only the window is destroyed; the files stay until the next init removes them.
    void cleanup() { window_.reset(); }

    void AnalysisSettingsShowCheckAndStore()
    {
        // The fields below hold what import produced for the example model. ComboBox2 lists the
        // model's load cases, so its two lines and "LIVE" come from the model.
        QWidget* w = Analysis();
        QCOMPARE(w->windowTitle(), QString("Analysis Setting"));
        QCOMPARE(w->objectName(), QString("TForm7"));
        QCOMPARE(Text(w, "Edit1"), QString("100"));
        QCOMPARE(Text(w, "Edit2"), QString("1"));
        QCOMPARE(Text(w, "Edit4"), QString("0.1"));
        QCOMPARE(Text(w, "Edit6"), QString("100"));
        QCOMPARE(Text(w, "Edit9"), QString("12"));
        QCOMPARE(Child<QComboBox>(w, "ComboBox2")->count(), 2);
        QCOMPARE(Child<QComboBox>(w, "ComboBox2")->itemText(1), QString("LIVE"));

        // Edit and OK: stored, the window closes; the next showing shows it.
        Child<QComboBox>(w, "ComboBox1")->setCurrentIndex(3);
        // ComboBox1 index 3 is the modal procedure, so Edit9 (Modal Number) is stored: ModalNum
        // becomes 4.
        Type(w, "Edit9", "4");
        Click(w, "Button1");
        QCOMPARE(workspace_.Settings.ModalNum, 4);
        w = Analysis();
        Child<QComboBox>(w, "ComboBox1")->setCurrentIndex(2);
        Child<QComboBox>(w, "ComboBox3")->setCurrentIndex(1);
        Type(w, "Edit4", "0.05");
        // After switching to index 2, Edit9 is not stored, so ModalNum keeps the 4 from the first
        // OK.
        Type(w, "Edit9", "5");  // the pushover does not use it: not stored
        Child<QCheckBox>(w, "CheckBox2")->setChecked(true);
        Click(w, "Button1");
        QVERIFY(!w->isVisible());
        const Settings& s = workspace_.Settings;
        // The lists are one-based in the store: ComboBox1 index 2 stores AnalysisType 3 and
        // ComboBox3 index 1 stores DcLoadCase 2.
        QCOMPARE(s.AnalysisType, 3);
        QCOMPARE(s.DcLoadCase, 2);
        QCOMPARE(s.DcDisp, 0.05);
        QCOMPARE(s.ModalNum, 4);
        QVERIFY(s.GenAggregator);
        w = Analysis();
        QCOMPARE(Text(w, "Edit4"), QString("0.05"));
        QCOMPARE(Text(w, "Edit9"), QString("4"));

        // A number shown and confirmed unchanged is stored unchanged.
        workspace_.Settings.LcFactor = 1234.5;
        // The store was changed directly; this showing must present it as "1234.5", and OK must
        // write back exactly 1234.5, so the number survives its round trip through text.
        w = Analysis();
        QCOMPARE(Text(w, "Edit2"), QString("1234.5"));
        Click(w, "Button1");
        QCOMPARE(workspace_.Settings.LcFactor, 1234.5);

        // Closing without OK stores nothing; the next showing shows the store.
        w = Analysis();
        // Closing through the window frame, not Button1, must drop the typed 7 and keep DcSteps at
        // 100.
        Type(w, "Edit6", "7");
        w->close();
        QCOMPARE(workspace_.Settings.DcSteps, 100);
        QCOMPARE(Text(Analysis(), "Edit6"), QString("100"));
    }

    void AnalysisSettingsBadFieldStoresNothing()
    {
        // Each under a procedure that uses the field.
        const struct {
            // The ComboBox1 line chosen so that the procedure uses the field under test; a field
            // the procedure ignores would not be checked.
            int Procedure;  // the list's line
            const char* Edit;
            const char* Text;
            const char* Says;
        } cases[] = {
            {2, "Edit3", "9999",
             "Control Node: 9999 is out of range (0 .. 37, the model's joints)"},
            {2, "Edit2", "abc", "Load Factor: 'abc' is not a valid floating point value"},
            {1, "Edit5", "7", "Control Dof: 7 is out of range (1 .. 6)"},
            {0, "Edit1", "0", "Load Steps: 0 is out of range (1 .. 100000)"},
            {3, "Edit7", "1", "Force/Disp Beam Column numIntgrPts: 1 is out of range (2 .. 10)"},
            {0, "Edit8", "3",
             "Rebar Material Number: 3 is out of range (0 .. 2, the model's materials)"},
            {3, "Edit9", "1,5", "Modal Number: '1,5' is not a valid integer value"},
            {4, "Edit10", "0", "Time Steps: 0 is out of range (1 .. 100000)"},
            {5, "Edit11", "0", "Time Step (s): 0 is out of range (greater than 0)"},
            {6, "Edit12", "2", "Damping Ratio: 2 is out of range (0 .. 1)"},
            {4, "Edit16", "-1", "Record Time Step (s): -1 is out of range (greater than 0)"},
            // Settings that fit their ranges but not together or not the model.
            {4, "Edit14", "1",
             "Damping Mode J: DampModeJ=1 must be above DampModeI=1: Rayleigh damping needs "
             "two modes"},
            {4, "Edit14", "999",
             "Damping Mode J: DampModeJ=999: Rayleigh damping needs joint masses on at least "
             "999 dynamic degrees of freedom; the model has 9"},
            {5, "Edit15", "kobe.txt",
             "Record File: GmFile=kobe.txt: give the full path of the record (or GMX.txt, the "
             "file beside the model)"},
            {1, "Edit3", "1",
             "Control Node: DcNode=1 is held in DcDof=1 by a support or a diaphragm: "
             "displacement control cannot move it"},
            // The lists' first lines: the push after gravity pushes DEAD again.
            {2, "Edit6", "40",
             "Load Vector: DcLoadCase=1 is the gravity case (DEAD) again, and it loads nothing "
             "along DcDof=1: the push cannot move the control joint; choose a lateral load "
             "case"},
        };
        // Taken once, before any case runs, so every case compares against the same untouched
        // store.
        const Settings before = workspace_.Settings;
        for (const auto& c : cases) {
            QWidget* w = Analysis();
            Child<QComboBox>(w, "ComboBox1")->setCurrentIndex(c.Procedure);
            // Edit7 gets the valid 4 first; NumIntgrPts must still be unchanged afterwards, which
            // shows that one bad field stops every field from being stored.
            Type(w, "Edit7", "4");  // a good field before the bad one
            Type(w, c.Edit, c.Text);
            // Each message starts with the field's caption, then the text typed and the reason,
            // for example "Load Steps: 0 is out of range (1 .. 100000)".
            QCOMPARE(ClickForBox(w, "Button1"), QString(c.Says));
            // The window stays open after the error box so the user can correct the field.
            QVERIFY(w->isVisible());
            QCOMPARE(workspace_.Settings.NumIntgrPts, before.NumIntgrPts);
            QCOMPARE(workspace_.Settings.AnalysisType, before.AnalysisType);
        }
    }

    void RecorderSettingsOkAndCancel()
    {
        // The recorder settings window, opened through its command as the other windows are.
        QWidget* w = Open(MainCommand::RecorderSetting, window_->RecorderSettingsWindow());
        QCOMPARE(w->windowTitle(), QString("Recorder Setting"));
        QCOMPARE(Child<QCheckBox>(w, "CheckBox4")->text(),
                 QString("Force/Disp Beam Column Section  Stress-Strain"));
        // CheckBox1 (RecNodeDisp) starts checked; CheckBox2 (RecFrameForce) starts unchecked.
        QVERIFY(Child<QCheckBox>(w, "CheckBox1")->isChecked());
        Child<QCheckBox>(w, "CheckBox2")->setChecked(true);
        // Closing without Button1 must leave RecFrameForce false and must not carry the check into
        // the next showing.
        w->close();
        QVERIFY(!workspace_.Settings.RecFrameForce);
        w = Open(MainCommand::RecorderSetting, window_->RecorderSettingsWindow());
        QVERIFY(!Child<QCheckBox>(w, "CheckBox2")->isChecked());
        Child<QCheckBox>(w, "CheckBox2")->setChecked(true);
        Child<QCheckBox>(w, "CheckBox1")->setChecked(false);
        // Button1 stores both boxes at once: RecFrameForce on and RecNodeDisp off.
        Click(w, "Button1");
        QVERIFY(workspace_.Settings.RecFrameForce);
        QVERIFY(!workspace_.Settings.RecNodeDisp);
        // The rotations and the reactions, on by default, can be turned off.
        w = Open(MainCommand::RecorderSetting, window_->RecorderSettingsWindow());
        QCOMPARE(Child<QCheckBox>(w, "CheckBox7")->text(), QString("Reaction of Supports"));
        QVERIFY(Child<QCheckBox>(w, "CheckBox6")->isChecked());
        QVERIFY(Child<QCheckBox>(w, "CheckBox7")->isChecked());
        Child<QCheckBox>(w, "CheckBox7")->setChecked(false);
        Click(w, "Button1");
        // Only the reaction recorder was turned off; RecNodeRot, checked through CheckBox6, stays
        // on.
        QVERIFY(!workspace_.Settings.RecReaction);
        QVERIFY(workspace_.Settings.RecNodeRot);
    }

    void MaterialViewerShowsAndNeverWrites()
    {
        // The material viewer only shows data: its edits are read-only and its law box is
        // disabled.
        QWidget* w = Open(MainCommand::Material, window_->MaterialViewerWindow());
        QCOMPARE(w->windowTitle(), QString("Material Data"));
        auto* list = Child<QListWidget>(w, "ListBox1");
        // One line per model material; row 1 is STEEL and row 0 is the Concrete02 material.
        QCOMPARE(list->count(), 2);
        list->setCurrentRow(1);
        QCOMPARE(Text(w, "Edit1"), QString("STEEL"));
        QCOMPARE(Text(w, "Edit9"), QString("200000"));
        QCOMPARE(Text(w, "Edit2"), QString("76923.1"));
        QCOMPARE(Text(w, "Edit3"), QString("0.3"));
        // The law its fibers get, with the parameters the script writes.
        QCOMPARE(Child<QComboBox>(w, "ComboBox1")->currentText(), QString("Steel01"));
        QCOMPARE(Child<QLabel>(w, "Label1")->text(),
                 QString("Steel01: bilinear, Fy 345, E 200000, hardening ratio 0.002"));
        list->setCurrentRow(0);
        QCOMPARE(Child<QComboBox>(w, "ComboBox1")->currentText(), QString("Concrete02"));
        QVERIFY(
            Child<QLabel>(w, "Label1")->text().startsWith("Concrete02: fc 30 at strain 0.0024"));
        for (const char* edit : {"Edit1", "Edit9", "Edit2", "Edit3"})
            QVERIFY(Child<QLineEdit>(w, edit)->isReadOnly());
        QVERIFY(!Child<QComboBox>(w, "ComboBox1")->isEnabled());
    }

    void SectionEditorEditsOneSectionAllOrNothing()
    {
        // The list shows six sections. Row r edits FrameSections[r + 1]: row 1 is stored at [2],
        // row 0 at [1], and row 5 at [6].
        QWidget* w = Sections();
        auto* editor = window_->SectionEditorWindow();
        QCOMPARE(w->windowTitle(), QString("Frame Section (Nonlinear BeamColumn)"));
        auto* list = Child<QListWidget>(w, "ListBox1");
        QCOMPARE(list->count(), 6);
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(Child<QComboBox>(w, "ComboBox2")->currentText(), QString("Rectangle"));
        QCOMPARE(Child<QComboBox>(w, "ComboBox4")->currentText(), QString("CONC"));
        QCOMPARE(Text(w, "Edit6"), QString("500"));
        QCOMPARE(Text(w, "Edit1"), QString("5"));
        QCOMPARE(Text(w, "Edit10"), QString("35"));
        // copy() makes a deep copy of the image, so later repaints of the editor's image cannot
        // change the saved one.
        const QImage column = editor->Picture().copy();
        QVERIFY(!column.isNull());

        // A beam section on OK: stored, the line kept; the picture followed
        // the edits before OK and shows what OK stored.
        list->setCurrentRow(1);
        const QImage before = editor->Picture().copy();
        // The section combos are one-based in the store as well: ComboBox3 index 0 stores SecType
        // 1, ComboBox5 index 1 stores GeoTransf 2, and ComboBox6 index 2 stores ElemType 3.
        Child<QComboBox>(w, "ComboBox3")->setCurrentIndex(0);
        Type(w, "Edit10", "40.25");
        Child<QComboBox>(w, "ComboBox5")->setCurrentIndex(1);
        Child<QComboBox>(w, "ComboBox6")->setCurrentIndex(2);
        // The picture is redrawn from the unstored edits before any OK.
        QVERIFY(editor->Picture() != before);
        const QImage edited = editor->Picture().copy();
        // Button2 is the section editor's OK; it stores the section and leaves the window open on
        // the same row.
        Click(w, "Button2");
        // A reference into the store, so the checks below and after the failed OKs read whatever
        // is stored at that moment.
        const FrameSection& s = workspace_.Model.FrameSections[2];
        QCOMPARE(s.SecType, 1);
        QCOMPARE(s.Cover, 40.25);
        QCOMPARE(s.GeoTransf, 2);
        QCOMPARE(s.ElemType, 3);
        QCOMPARE(list->currentRow(), 1);
        QVERIFY(w->isVisible());
        QVERIFY(editor->Picture() == edited);

        // A bad field: its name and text in the box, nothing stored.
        Child<QComboBox>(w, "ComboBox3")->setCurrentIndex(1);
        // Edit8 gets a valid value before the bad Edit1, and BarNumNX must still read 5
        // afterwards: a section is stored whole or not at all.
        Type(w, "Edit8", "3");
        Type(w, "Edit1", "0");
        // Section messages use the form "CAPTION: TEXT is outside LOW .. HIGH"; this one is for
        // Divide FX typed as 0.
        QCOMPARE(ClickForBox(w, "Button2"), QString("Divide FX: 0 is outside 1 .. 100"));
        Type(w, "Edit1", "5");
        Type(w, "Edit13", "lots");
        QCOMPARE(ClickForBox(w, "Button2"),
                 QString("Y-Bar(Bot): 'lots' is not a valid floating point value"));
        QCOMPARE(s.SecType, 1);
        QCOMPARE(s.BarNumNX, 5);

        // Edits without OK are dropped only when the user says so.
        QVERIFY(Answer([&] { list->setCurrentRow(0); }, QMessageBox::Discard));
        // Back on row 1 after Discard, Edit13 shows the stored 1000, not the dropped "lots".
        list->setCurrentRow(1);
        QCOMPARE(Text(w, "Edit13"), QString("1000"));
    }

    void SectionEditorZeroLengthAndColour()
    {
        QWidget* w = Sections();
        auto* list = Child<QListWidget>(w, "ListBox1");
        auto* type = Child<QComboBox>(w, "ComboBox6");
        // Row 5 holds a rotational spring; its element type is fixed, so ComboBox6 is disabled.
        list->setCurrentRow(5);  // RS1, a rotational spring
        QCOMPARE(type->currentText(), QString("zeroLength"));
        QVERIFY(!type->isEnabled());
        Click(w, "Button2");
        // OK on the spring row stores ElemType 7 into FrameSections[6], even though the type combo
        // could not be changed.
        QCOMPARE(workspace_.Model.FrameSections[6].ElemType, 7);
        list->setCurrentRow(0);
        // A frame row enables the type combo again and offers its six element types.
        QVERIFY(type->isEnabled());
        QCOMPARE(type->count(), 6);

        // A colour picked, then another line, its edit discarded: nothing changes.
        const RgbColor old = workspace_.Model.FrameSections[1].Color;
        // Shape1 opens a colour dialog; the picked colour counts as an edit of the current row
        // (row 0, that is FrameSections[1]) like any field.
        const auto pick = [&] {
            QVERIFY(test::WithModal<QColorDialog>([&] { Click(w, "Shape1"); },
                                                  [](QColorDialog* dialog) {
                                                      dialog->setCurrentColor(QColor(10, 20, 30));
                                                      dialog->accept();
                                                  }));
        };
        pick();
        // Moving to row 1 asks first; Discard drops the picked colour, so the stored colour stays
        // `old`.
        QVERIFY(Answer([&] { list->setCurrentRow(1); }, QMessageBox::Discard));
        QCOMPARE(workspace_.Model.FrameSections[1].Color, old);
        list->setCurrentRow(0);
        pick();
        // Only OK stores the colour, as Rgb(10, 20, 30).
        Click(w, "Button2");
        QCOMPARE(workspace_.Model.FrameSections[1].Color, Rgb(10, 20, 30));
    }

    void WindowsWithoutAModel()
    {
        // A workspace that never imported a model, with its own window beside the one init made.
        Workspace empty;
        MainWindow window(empty);
        window.show();
        QVERIFY(window.Run(MainCommand::FrameSection));
        QWidget* sections = window.SectionEditorWindow();
        QCOMPARE(Child<QListWidget>(sections, "ListBox1")->count(), 0);
        // With no section selected, OK shows no box and does nothing.
        QCOMPARE(ClickForBox(sections, "Button2"), QString());
        QVERIFY(window.Run(MainCommand::Material));
        QCOMPARE(Child<QListWidget>(window.MaterialViewerWindow(), "ListBox1")->count(), 0);
        QVERIFY(window.Run(MainCommand::AnalysisCase));
        QWidget* analysis = window.AnalysisSettingsWindow();
        // No model means no load cases, so ComboBox2 is empty. OK then shows no box, and
        // LcLoadCase keeps 1.
        QCOMPARE(Child<QComboBox>(analysis, "ComboBox2")->count(), 0);
        QCOMPARE(ClickForBox(analysis, "Button1"), QString());
        QCOMPARE(empty.Settings.LcLoadCase, 1);
        // With no model there is nothing to save settings beside, and the command is disabled.
        QVERIFY(!window.IsEnabled(MainCommand::SaveSettings));
    }

    // Save Settings, import again: the same settings, sections and script.
    void SettingsLastBesideTheModel()
    {
        // Edits made through the window and edits written into the store directly must both reach
        // the settings file.
        QWidget* w = Analysis();
        Type(w, "Edit2", "2.5");
        Child<QComboBox>(w, "ComboBox1")->setCurrentIndex(2);
        Child<QComboBox>(w, "ComboBox3")->setCurrentIndex(1);  // LIVE pushes along X
        Click(w, "Button1");
        workspace_.Settings.DcNode = 32;  // the push moves a roof joint, not a fixed base
        workspace_.Model.FrameSections[1].DivideFX = 8;
        // SaveSettings writes house.kelvo beside house.s2k; the status message names only the
        // file, not its folder.
        QVERIFY(window_->Run(MainCommand::SaveSettings));
        QVERIFY(QFile::exists(SettingsPath()));
        QCOMPARE(window_->MessageText(), QString("settings saved to house.kelvo"));
        GenerateScript(workspace_);
        // The script from the saving workspace, kept so the script from the reloaded one can be
        // compared line by line.
        const std::vector<std::string> script = workspace_.TclLines;

        Workspace again;
        MainWindow second(again);
        // A second workspace and window import the same model; import finds house.kelvo and says
        // so at the end of its message.
        QVERIFY(second.Run([&] { second.ImportFile(ModelPath()); }));
        QVERIFY2(second.MessageText().endsWith("; settings from house.kelvo"),
                 qPrintable(second.MessageText()));
        QCOMPARE(again.Settings.LcFactor, 2.5);
        QCOMPARE(again.Model.FrameSections[1].DivideFX, 8);
        GenerateScript(again);
        // Equal scripts show that every setting and section edit the script uses came back from
        // the file.
        QVERIFY(again.TclLines == script);

        // A bad file: the model comes in, the box names the file and line,
        // nothing of the file applies.
        QFile bad(SettingsPath());
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("kelvo-settings 1\n[settings]\nLcFactor = 9\nDcDof = 12\n");
        bad.close();
        Workspace third;
        MainWindow window(third);
        const auto box =
            test::CatchMessageBox([&] { window.Run([&] { window.ImportFile(ModelPath()); }); });
        QCOMPARE(box.Text, SettingsPath() + ":4: DcDof=12 is out of range (1 .. 6)");
        // The model is still imported, with its 37 joints; only the settings file is refused.
        QCOMPARE(third.Model.JointCount(), 37);
        QCOMPARE(third.Settings.LcFactor, 1.0);
        QVERIFY2(window.MessageText().endsWith("; settings not applied"),
                 qPrintable(window.MessageText()));
    }

    // Export writes the sections alone; Import reads them into the model.
    void SectionExportAndImport()
    {
        QWidget* w = Sections();
        // The store is changed directly and then exported, so the file must hold 2.
        workspace_.Model.FrameSections[3].BarNumNY = 2;
        const QString exported = folder_.filePath("out.kelvo");
        QString suggested;
        QVERIFY(test::WithModal<QFileDialog>([&] { Click(w, "Button3"); },
                                             [&](QFileDialog* dialog) {
                                                 // The suggested export name is the model's base name
                                                 // with "-sections.kelvo" appended.
                                                 suggested = dialog->selectedFiles().value(0);
                                                 dialog->selectFile(exported);
                                                 static_cast<QDialog*>(dialog)->accept();
                                             }));
        QVERIFY2(suggested.endsWith("house-sections.kelvo"), qPrintable(suggested));
        QFile file(exported);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The exported file starts with the same "kelvo-settings 1" header as a settings file,
        // with CRLF line ends, but has no [settings] section.
        QVERIFY(bytes.startsWith("kelvo-settings 1\r\n"));
        QVERIFY(!bytes.contains("[settings]"));

        // Both a section and an analysis setting change before the import, to show which of them
        // the import touches.
        workspace_.Model.FrameSections[3].BarNumNY = 5;
        workspace_.Settings.LcSteps = 9;
        QVERIFY(test::WithModal<QFileDialog>([&] { Click(w, "Button4"); },
                                             [&](QFileDialog* dialog) {
                                                 dialog->selectFile(exported);
                                                 static_cast<QDialog*>(dialog)->accept();
                                             }));
        // Button4's import brings back the exported BarNumNY of 2, while LcSteps keeps the 9 set
        // after the export, so only sections are read.
        QCOMPARE(workspace_.Model.FrameSections[3].BarNumNY, 2);
        QCOMPARE(workspace_.Settings.LcSteps, 9);
    }

    // Each procedure leaves what it does not use out of reach, and says why.
    void AnalysisShowsWhatTheProcedureUses()
    {
        // The four groups a procedure can show, in the same order as the letters "LDTM".
        const QStringList groups = {"Load Control Case (Const)", "Disp Control Case (Linear)",
                                    "Time History", "Modal Number"};
        const struct {
            int Procedure;
            // For example, "LD" for procedure 2 means the Load Control and Disp Control groups are
            // shown, while Time History and Modal Number are hidden.
            QString Shown;  // one letter a group of `groups`: L D T M
            const char* Note;
            QStringList Disabled;  // fields of shown groups it does not use
        } cases[] = {
            {0,
             "L",
             "Not used by Single Load Control: Disp Control Case, Time History, Modal Number.",
             {}},
            {1,
             "D",
             "Not used by Single Displacement Control: Load Control Case, Time History, Modal "
             "Number.",
             {}},
            {2, "LD", "Not used by Gravity+PushOver: Time History, Modal Number.", {}},
            {3,
             "M",
             "Not used by Modal Analysis: Load Control Case, Disp Control Case, Time History.",
             {}},
            {4,
             "T",
             "Not used by Time History Analysis: Load Control Case, Disp Control Case, Modal "
             "Number.",
             {}},
            {5, "LT", "Not used by D+L+Time Hist Analysis: Disp Control Case, Modal Number.", {}},
            {6,
             "T",
             "Not used by MultipleSupport Excitation: Load Control Case, Disp Control Case, Modal "
             "Number.",
             {"Edit15", "Edit17", "ComboBox4", "Button3"}},
        };
        // Each case opens the window afresh and closes it at the end, so one procedure's layout
        // cannot carry into the next.
        for (const auto& c : cases) {
            QWidget* w = Analysis();
            Child<QComboBox>(w, "ComboBox1")->setCurrentIndex(c.Procedure);
            // isVisibleTo tests visibility relative to the window, so a group hidden by the
            // procedure counts as hidden whatever state the window itself is in.
            for (int g = 0; g < groups.size(); ++g)
                QVERIFY2(Group(w, groups[g])->isVisibleTo(w) == c.Shown.contains("LDTM"[g]),
                         qPrintable(QString::number(c.Procedure) + " " + groups[g]));
            QCOMPARE(Child<QLabel>(w, "UnusedNote")->text(), QString(c.Note));
            for (const QString& name : c.Disabled) {
                // Disabled fields are looked up without Child, so a missing one fails the check by
                // name instead of aborting the run.
                auto* field = w->findChild<QWidget*>(name);
                QVERIFY2(field && !field->isEnabled(), qPrintable(name));
                // Button3 is disabled too, but only the edit and combo fields are checked for the
                // tooltip.
                if (name != "Button3")
                    QCOMPARE(field->toolTip(), QString("Not used by MultipleSupport Excitation."));
            }
            // The record time step field is enabled only for procedures 4, 5 and 6, the time
            // history lines.
            QVERIFY(Child<QLineEdit>(w, "Edit16")->isEnabled() == (c.Procedure >= 4));
            w->close();
        }
        // The modal number comes back with the mode-shape recorder.
        workspace_.Settings.RecModalShape = true;
        // The mode-shape recorder set in the store brings the Modal Number group back even under
        // procedure 0, which otherwise hides it.
        QWidget* w = Analysis();
        Child<QComboBox>(w, "ComboBox1")->setCurrentIndex(0);
        QVERIFY(Group(w, "Modal Number")->isVisibleTo(w));
    }

    // The time history set in the window: stored, and written to the script.
    void TimeHistoryFromTheWindowReachesTheScript()
    {
        // The record file written here holds five numbers spread over three lines, so values are
        // read across line breaks.
        const QString record = folder_.filePath("kobe.txt");
        QFile file(record);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("0.0 0.5\n-1.25\n0.25 0\n");
        file.close();

        QWidget* w = Analysis();
        auto* dialog = window_->AnalysisSettingsWindow();
        // The record beside the model is looked for and not there yet.
        QVERIFY2(Child<QLabel>(w, "RecordNote")->text().contains("GMX.txt"),
                 qPrintable(Child<QLabel>(w, "RecordNote")->text()));
        // Before a record is picked, the one looked for beside the model is missing, and the
        // dialog holds no values.
        QVERIFY(dialog->RecordValues().empty());
        Child<QComboBox>(w, "ComboBox1")->setCurrentIndex(4);
        Type(w, "Edit10", "400");
        Type(w, "Edit11", "0.005");
        Type(w, "Edit12", "0.02");
        Type(w, "Edit13", "1");
        Type(w, "Edit14", "3");
        // Edit16 is the record's own time step; the note below uses it, not Edit11's analysis
        // step.
        Type(w, "Edit16", "0.01");
        Type(w, "Edit17", "9810");
        Child<QComboBox>(w, "ComboBox4")->setCurrentIndex(1);
        // Button3 browses for the record. Accepting puts the full path in Edit15 and reads the
        // file at once.
        QVERIFY(test::WithModal<QFileDialog>([&] { Click(w, "Button3"); },
                                             [&](QFileDialog* d) {
                                                 d->selectFile(record);
                                                 static_cast<QDialog*>(d)->accept();
                                             }));
        QCOMPARE(Text(w, "Edit15"), record);
        QCOMPARE(dialog->RecordValues(), (std::vector<double>{0, 0.5, -1.25, 0.25, 0}));
        QCOMPARE(Child<QLabel>(w, "RecordNote")->text(),
                 QString("5 values, 0.05 s at this time step; peak 1.25"));
        Click(w, "Button1");
        QVERIFY(!w->isVisible());
        const Settings& s = workspace_.Settings;
        // ComboBox1 index 4 stores the time history procedure, and ComboBox4 index 1 stores
        // GmDirection 2.
        QCOMPARE(s.AnalysisType, int(AnalysisTimeHistory));
        QCOMPARE(s.ThSteps, 400);
        QCOMPARE(s.ThDt, 0.005);
        QCOMPARE(s.DampRatio, 0.02);
        QCOMPARE(s.DampModeJ, 3);
        QCOMPARE(s.GmDt, 0.01);
        QCOMPARE(s.GmFactor, 9810.0);
        QCOMPARE(s.GmDirection, 2);
        QCOMPARE(QString::fromStdString(s.GmFile), record);
        GenerateScript(workspace_);
        const std::vector<std::string>& lines = workspace_.TclLines;
        // The script lines are matched exactly, trailing spaces included, and each one only has to
        // appear somewhere in the script, not in this order.
        const std::vector<std::string> expected = {"set xDamp 0.02;",
                                                   "set nEigenJ 3;",
                                                   "set iGMdirection \"2\"; ",
                                                   "set iGMfact \"9810\";  ",
                                                   "set dt 0.01;   ",
                                                   "analyze 400 0.005",
                                                   "set iGMfile \"" + record.toStdString() + "\";"};
        for (const std::string& line : expected)
            QVERIFY2(std::find(lines.begin(), lines.end(), line) != lines.end(), line.c_str());

        // The record beside the model: picked, it keeps its short name.
        QVERIFY(QFile::copy(record, folder_.filePath("GMX.txt")));
        w = Analysis();
        QVERIFY(test::WithModal<QFileDialog>([&] { Click(w, "Button3"); },
                                             [&](QFileDialog* d) {
                                                 d->selectFile(folder_.filePath("GMX.txt"));
                                                 static_cast<QDialog*>(d)->accept();
                                             }));
        // A record picked from the model's folder is shown by its short name, and its five values
        // are still read.
        QCOMPARE(Text(w, "Edit15"), QString("GMX.txt"));
        QCOMPARE(dialog->RecordValues().size(), std::size_t(5));
        // A record with a word in it: the note names the file and the line.
        QFile bad(record);
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("0.1\n0.2 zwei\n");
        bad.close();
        Type(w, "Edit15", record);
        // Typing alone does not reread the file; editingFinished is what makes the window read the
        // record again.
        QMetaObject::invokeMethod(Child<QLineEdit>(w, "Edit15"), "editingFinished");
        QCOMPARE(Child<QLabel>(w, "RecordNote")->text(),
                 record + ":2: 'zwei' is not a valid floating point value");
        QVERIFY(dialog->RecordValues().empty());
        // GMX.txt is removed because init clears only the model and settings files, and a leftover
        // GMX.txt would change the first record note in later tests.
        QFile::remove(folder_.filePath("GMX.txt"));
    }

    // What 0 stands for in the control joint and the bars' material.
    void DefaultsThatNameWhatTheyTake()
    {
        QWidget* w = Analysis();
        // 0 is the stored default for the control joint; the note under it names the joint that 0
        // stands for in this model.
        QCOMPARE(Text(w, "Edit3"), QString("0"));
        // Index 1 is the single displacement-control procedure, which uses both the control joint
        // and the rebar material.
        Child<QComboBox>(w, "ComboBox1")->setCurrentIndex(1);
        QCOMPARE(Child<QLabel>(w, "ControlNodeNote")->text(),
                 QString("0: the top free joint, now joint 31"));
        QCOMPARE(Child<QLabel>(w, "RebarNote")->text(),
                 QString("0: the model's first steel material, STEEL"));
        // The default confirmed: the script pushes that joint, a roof joint on
        // the line of its floor's master node 40 (no warning of a turn).
        Click(w, "Button1");
        QVERIFY(!w->isVisible());
        // 0.1 in the checked line is the default displacement, the same 0.1 that Edit4 showed in
        // the first analysis test.
        GenerateScript(workspace_);
        const auto& lines = workspace_.TclLines;
        QVERIFY(std::find(lines.begin(), lines.end(), "integrator DisplacementControl 40 1 0.1") !=
                lines.end());
    }

    // A model opened after another gets its own settings or the defaults,
    // never the last model's; the view's settings stay.
    void SettingsDoNotCarryOverToAnotherModel()
    {
        QWidget* w = Analysis();
        // Index 3 is the modal procedure, so Edit9's 6 is stored as ModalNum.
        Child<QComboBox>(w, "ComboBox1")->setCurrentIndex(3);
        Type(w, "Edit9", "6");
        Click(w, "Button1");
        // A recorder setting and a view setting are set in the store directly, to tell apart what
        // a new model resets from what it keeps.
        workspace_.Settings.RecFrameForce = true;
        workspace_.Settings.ShowNodeLabel = true;
        // The same file read again keeps what was set since.
        QVERIFY(window_->Run(MainCommand::Reload));
        // Reloading the same file keeps the modal procedure and the 6 stored since the last
        // import.
        QCOMPARE(workspace_.Settings.AnalysisType, int(AnalysisModal));
        QCOMPARE(workspace_.Settings.ModalNum, 6);

        const QString other = folder_.filePath("other.s2k");
        // Removed first because QFile::copy does not overwrite; other.s2k has no settings file of
        // its own.
        QFile::remove(other);
        QVERIFY(QFile::copy(ModelPath(), other));
        QVERIFY(window_->Run([&] { window_->ImportFile(other); }));
        const Settings defaults;
        QCOMPARE(workspace_.Settings.AnalysisType, defaults.AnalysisType);
        QCOMPARE(workspace_.Settings.ModalNum, defaults.ModalNum);
        // The recorder choice goes back to its default for the new model, while ShowNodeLabel, a
        // view setting, stays on.
        QVERIFY(!workspace_.Settings.RecFrameForce);
        QVERIFY(workspace_.Settings.ShowNodeLabel);
        // The window shows the default 12 again, not the 6 from the first model.
        QCOMPARE(Text(Analysis(), "Edit9"), QString("12"));
        window_->AnalysisSettingsWindow()->close();

        // Back to the first model, which now has a settings file of its own.
        QFile file(SettingsPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // This settings file lists only LcSteps.
        file.write("kelvo-settings 1\n[settings]\nLcSteps = 7\n");
        file.close();
        // Set just before the import, to show that settings not named in the file fall back to the
        // defaults rather than keeping the current value.
        workspace_.Settings.LcFactor = 3;
        QVERIFY(window_->Run([&] { window_->ImportFile(ModelPath()); }));
        // The file's 7 is applied, and LcFactor returns to its default instead of staying 3.
        QCOMPARE(workspace_.Settings.LcSteps, 7);
        QCOMPARE(workspace_.Settings.LcFactor, defaults.LcFactor);
    }

    // Every save dialog offers a name after the model with its extension,
    // and adds the extension to a name typed without one.
    void SaveDialogsSuggestAndAddTheExtension()
    {
        // The script window's Button2 saves the Tcl script once the TclFile command has made it.
        ScriptWindow* script = window_->Script();
        QVERIFY(window_->Run(MainCommand::TclFile));
        QCOMPARE(SaveAs([&] { Click(script, "Button2"); }, folder_.filePath("run1")),
                 folder_.filePath("house.tcl"));
        QVERIFY(QFile::exists(folder_.filePath("run1.tcl")));
        QCOMPARE(script->SavedPath(), folder_.filePath("run1.tcl"));
        // A name with its own extension is kept as typed.
        SaveAs([&] { Click(script, "Button2"); }, folder_.filePath("run2.txt"));
        // "run2.txt" already has an extension, so no .tcl is added.
        QVERIFY(QFile::exists(folder_.filePath("run2.txt")));

        // A history window built directly on the workspace; both of its dialogs are cancelled, so
        // only the offered names are checked.
        HistoryWindow history(workspace_);
        QCOMPARE(SaveAs([&] { Click(&history, "SaveCsvButton"); }, {}),
                 folder_.filePath("house-history.csv"));
        QCOMPARE(SaveAs([&] { Click(&history, "SavePngButton"); }, {}),
                 folder_.filePath("house-history.png"));

        QWidget* sections = Sections();
        // The section export adds .kelvo to the typed "mine".
        SaveAs([&] { Click(sections, "Button3"); }, folder_.filePath("mine"));
        QVERIFY(QFile::exists(folder_.filePath("mine.kelvo")));
    }

    // The section window never drops edits without asking; the picture and
    // the title follow the edits before they are stored.
    void SectionEditorAsksBeforeDroppingEdits()
    {
        QWidget* w = Sections();
        auto* editor = window_->SectionEditorWindow();
        auto* list = Child<QListWidget>(w, "ListBox1");
        QCOMPARE(w->windowTitle(), QString("Frame Section (Nonlinear BeamColumn)"));
        // The stored section's picture, kept to compare once the edit is typed back.
        const QImage stored = editor->Picture().copy();
        const FrameSection before = workspace_.Model.FrameSections[1];

        // The picture follows a bar count at once; nothing is stored.
        Type(w, "Edit8", QString::number(before.BarNumNX + 2));
        QVERIFY(editor->Picture() != stored);
        QVERIFY(editor->HasUnsavedEdits());
        QCOMPARE(workspace_.Model.FrameSections[1].BarNumNX, before.BarNumNX);
        Type(w, "Edit8", QString::number(before.BarNumNX));
        // Typing the stored count back restores the stored picture and clears the unsaved state.
        // Edits are compared with the stored section, so changing a field and changing it back
        // leaves nothing to ask about.
        QVERIFY(editor->Picture() == stored);
        QVERIFY(!editor->HasUnsavedEdits());  // typed back: nothing to ask
        Child<QComboBox>(w, "ComboBox6")->setCurrentIndex(0);
        // The title names the element type chosen in ComboBox6 before anything is stored.
        QCOMPARE(w->windowTitle(), QString("Frame Section (Elastic BeamColumn)"));

        // Another line: Cancel stays with the edits, Discard drops them,
        // Apply stores them.
        QVERIFY(Answer([&] { list->setCurrentRow(1); }, QMessageBox::Cancel));
        // Cancel keeps row 0 selected and keeps the unstored ComboBox6 choice.
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(Child<QComboBox>(w, "ComboBox6")->currentIndex(), 0);
        QVERIFY(Answer([&] { list->setCurrentRow(1); }, QMessageBox::Discard));
        QCOMPARE(list->currentRow(), 1);
        // Discard moves to row 1, and the dropped ElemType never reached FrameSections[1].
        QCOMPARE(workspace_.Model.FrameSections[1].ElemType, before.ElemType);
        list->setCurrentRow(0);  // nothing edited: no question
        QCOMPARE(list->currentRow(), 0);
        Type(w, "Edit10", "45");
        // Apply stores row 0's Cover of 45 into FrameSections[1] and then moves to row 2.
        QVERIFY(Answer([&] { list->setCurrentRow(2); }, QMessageBox::Apply));
        QCOMPARE(list->currentRow(), 2);
        QCOMPARE(workspace_.Model.FrameSections[1].Cover, 45.0);

        // Apply with a bad field: the error, and the line stays.
        const std::int32_t divide = workspace_.Model.FrameSections[3].DivideFX;
        // Row 2 edits FrameSections[3]. Edit1 holds 0, outside 1 .. 100, so the Apply below fails.
        Type(w, "Edit1", "0");
        // Apply with a bad field shows the question and then the error box, and the selection
        // stays on row 2.
        QCOMPARE(Boxes([&] { list->setCurrentRow(3); }, QMessageBox::Apply),
                 (QStringList{"UnsavedEditsBox: Section EB30X50 has edits that are not applied.",
                              "ErrorBox: Divide FX: 0 is outside 1 .. 100"}));
        QCOMPARE(list->currentRow(), 2);

        // Close and the window's own close ask too.
        QVERIFY(Answer([&] { Click(w, "Button1"); }, QMessageBox::Cancel));
        // Button1 asks as well; Cancel keeps the window open with its edits.
        QVERIFY(w->isVisible());
        QVERIFY(Answer([&] { w->close(); }, QMessageBox::Discard));
        QVERIFY(!w->isVisible());
        // Discard on close hides the window and leaves the stored DivideFX untouched.
        QCOMPARE(workspace_.Model.FrameSections[3].DivideFX, divide);

        // A zero-length spring's kind in the title.
        w = Sections();
        // The spring row's title shows "zeroLength" as the element kind.
        Child<QListWidget>(w, "ListBox1")->setCurrentRow(5);
        QCOMPARE(w->windowTitle(), QString("Frame Section (zeroLength)"));

        // Quitting the program asks as well; Cancel keeps it open.
        Child<QListWidget>(w, "ListBox1")->setCurrentRow(0);
        Type(w, "Edit10", "41");
        // Closing the main window asks about the section editor's edits; Cancel keeps both windows
        // open.
        QVERIFY(Answer([&] { window_->close(); }, QMessageBox::Cancel));
        QVERIFY(window_->isVisible());
        QVERIFY(w->isVisible());
        // Apply stores the 41 and lets the main window close; cleanup destroys it afterwards.
        QVERIFY(Answer([&] { window_->close(); }, QMessageBox::Apply));
        QVERIFY(!window_->isVisible());
        QCOMPARE(workspace_.Model.FrameSections[1].Cover, 41.0);
    }

    void TextsFit()
    {
        // All four windows are opened at once, each shown by its command, and checked one after
        // another.
        for (QWidget* w :
             {Sections(), Analysis(), Open(MainCommand::Material, window_->MaterialViewerWindow()),
              Open(MainCommand::RecorderSetting, window_->RecorderSettingsWindow())})
            VerifyTextsFit(w);
    }
};

}  // namespace kelvo

// QTEST_MAIN builds the QApplication and runs every private slot with init and cleanup around
// each. The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(kelvo::SettingsWindowsTest)
#include "SettingsWindowsTest.moc"
