#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "GuiTestSupport.h"
#include "core/model/SettingsFile.h"
#include "core/tcl/GenerateScript.h"
#include "gui/AnalysisSettingsDialog.h"
#include "gui/MainWindow.h"
#include "gui/MaterialViewer.h"
#include "gui/RecorderSettingsDialog.h"
#include "gui/SectionEditor.h"

namespace kelvo {

// The windows that set what the model file cannot hold: frame sections,
// materials, analysis and recorders; and the settings file that keeps it.
class SettingsWindowsTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;
    Workspace workspace_;
    std::unique_ptr<MainWindow> window_;

    QString ModelPath() const { return folder_.filePath("house.s2k"); }
    QString SettingsPath() const { return folder_.filePath("house.kelvo"); }

    template <class T>
    static T* Child(QWidget* window, const char* name)
    {
        T* child = window->findChild<T*>(name);
        if (!child) qFatal("no control %s", name);
        return child;
    }
    static void Click(QWidget* window, const char* button)
    {
        QTest::mouseClick(Child<QPushButton>(window, button), Qt::LeftButton);
    }
    static void Type(QWidget* window, const char* edit, const QString& text)
    {
        Child<QLineEdit>(window, edit)->setText(text);
    }
    static QString Text(QWidget* window, const char* edit)
    {
        return Child<QLineEdit>(window, edit)->text();
    }
    // The message of the box that clicking `button` shows ("" for none).
    static QString ClickForBox(QWidget* window, const char* button)
    {
        return test::CatchMessageBox([&] { Click(window, button); }).Text;
    }

    void Import()
    {
        QVERIFY(window_->Run([&] { window_->ImportFile(ModelPath()); }));
    }
    QWidget* Open(MainCommand command, QWidget* window)
    {
        window->hide();
        if (!window_->Run(command)) qFatal("the command did not run");
        return window;
    }
    QWidget* Analysis()
    {
        return Open(MainCommand::AnalysisCase, window_->AnalysisSettingsWindow());
    }
    QWidget* Sections() { return Open(MainCommand::FrameSection, window_->SectionEditorWindow()); }

    // Every caption in the window has the room its text needs.
    static void VerifyTextsFit(QWidget* window)
    {
        window->adjustSize();
        QTest::qWait(1);
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (!w->isVisible()) continue;
            if (qobject_cast<QLabel*>(w) || qobject_cast<QCheckBox*>(w) ||
                qobject_cast<QPushButton*>(w) || qobject_cast<QComboBox*>(w)) {
                QVERIFY2(w->width() >= w->minimumSizeHint().width(),
                         qPrintable(window->objectName() + "." + w->objectName() + " " +
                                    QString::number(w->width()) + " < " +
                                    QString::number(w->minimumSizeHint().width())));
            }
            if (auto* group = qobject_cast<QGroupBox*>(w)) {
                const int title = group->fontMetrics().horizontalAdvance(group->title());
                QVERIFY2(group->width() > title, qPrintable(group->title()));
            }
        }
    }

private slots:
    void init()
    {
        QFile::remove(ModelPath());
        QFile::remove(SettingsPath());
        QVERIFY(QFile::copy(test::ExampleModel(), ModelPath()));
        workspace_ = Workspace();
        window_ = std::make_unique<MainWindow>(workspace_);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        Import();
    }

    void cleanup() { window_.reset(); }

    void AnalysisSettingsShowCheckAndStore()
    {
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
        Child<QComboBox>(w, "ComboBox1")->setCurrentIndex(2);
        Child<QComboBox>(w, "ComboBox3")->setCurrentIndex(1);
        Type(w, "Edit4", "0.05");
        Type(w, "Edit9", "4");
        Child<QCheckBox>(w, "CheckBox2")->setChecked(true);
        Click(w, "Button1");
        QVERIFY(!w->isVisible());
        const Settings& s = workspace_.Settings;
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
        w = Analysis();
        QCOMPARE(Text(w, "Edit2"), QString("1234.5"));
        Click(w, "Button1");
        QCOMPARE(workspace_.Settings.LcFactor, 1234.5);

        // Closing without OK stores nothing; the next showing shows the store.
        w = Analysis();
        Type(w, "Edit9", "7");
        w->close();
        QCOMPARE(workspace_.Settings.ModalNum, 4);
        QCOMPARE(Text(Analysis(), "Edit9"), QString("4"));
    }

    void AnalysisSettingsBadFieldStoresNothing()
    {
        const struct {
            const char* Edit;
            const char* Text;
            const char* Says;
        } cases[] = {
            {"Edit3", "9999", "Control Node: 9999 is out of range (1 .. 37, the model's joints)"},
            {"Edit2", "abc", "Load Factor: 'abc' is not a valid floating point value"},
            {"Edit5", "7", "Control Dof: 7 is out of range (1 .. 6)"},
            {"Edit1", "0", "Load Steps: 0 is out of range (1 .. 100000)"},
            {"Edit7", "1", "Force/Disp Beam Column numIntgrPts: 1 is out of range (2 .. 10)"},
            {"Edit8", "3",
             "Rebar Material Number: 3 is out of range (0 .. 2, the model's materials)"},
            {"Edit9", "1,5", "Modal Number: '1,5' is not a valid integer value"},
        };
        const Settings before = workspace_.Settings;
        for (const auto& c : cases) {
            QWidget* w = Analysis();
            Type(w, "Edit6", "55");  // a good field before the bad one
            Child<QComboBox>(w, "ComboBox1")->setCurrentIndex(3);
            Type(w, c.Edit, c.Text);
            QCOMPARE(ClickForBox(w, "Button1"), QString(c.Says));
            QVERIFY(w->isVisible());
            QCOMPARE(workspace_.Settings.DcSteps, before.DcSteps);
            QCOMPARE(workspace_.Settings.AnalysisType, before.AnalysisType);
        }
    }

    void RecorderSettingsOkAndCancel()
    {
        QWidget* w = Open(MainCommand::RecorderSetting, window_->RecorderSettingsWindow());
        QCOMPARE(w->windowTitle(), QString("Recorder Setting"));
        QCOMPARE(Child<QCheckBox>(w, "CheckBox4")->text(),
                 QString("Force/Disp Beam Column Section  Stress-Strain"));
        QVERIFY(Child<QCheckBox>(w, "CheckBox1")->isChecked());
        Child<QCheckBox>(w, "CheckBox2")->setChecked(true);
        w->close();
        QVERIFY(!workspace_.Settings.RecFrameForce);
        w = Open(MainCommand::RecorderSetting, window_->RecorderSettingsWindow());
        QVERIFY(!Child<QCheckBox>(w, "CheckBox2")->isChecked());
        Child<QCheckBox>(w, "CheckBox2")->setChecked(true);
        Child<QCheckBox>(w, "CheckBox1")->setChecked(false);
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
        QVERIFY(!workspace_.Settings.RecReaction);
        QVERIFY(workspace_.Settings.RecNodeRot);
    }

    void MaterialViewerShowsAndNeverWrites()
    {
        QWidget* w = Open(MainCommand::Material, window_->MaterialViewerWindow());
        QCOMPARE(w->windowTitle(), QString("Material Data"));
        auto* list = Child<QListWidget>(w, "ListBox1");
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
        QWidget* w = Sections();
        auto* editor = window_->SectionEditorWindow();
        QCOMPARE(w->windowTitle(), QString("Frame Section (Nonlinear)"));
        auto* list = Child<QListWidget>(w, "ListBox1");
        QCOMPARE(list->count(), 6);
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(Child<QComboBox>(w, "ComboBox2")->currentText(), QString("Rectangle"));
        QCOMPARE(Child<QComboBox>(w, "ComboBox4")->currentText(), QString("CONC"));
        QCOMPARE(Text(w, "Edit6"), QString("500"));
        QCOMPARE(Text(w, "Edit1"), QString("5"));
        QCOMPARE(Text(w, "Edit10"), QString("35"));
        const QImage column = editor->Picture().copy();
        QVERIFY(!column.isNull());

        // A beam section on OK: stored, the picture redrawn, the line kept.
        list->setCurrentRow(1);
        Child<QComboBox>(w, "ComboBox3")->setCurrentIndex(0);
        Type(w, "Edit10", "40.25");
        Child<QComboBox>(w, "ComboBox5")->setCurrentIndex(1);
        Child<QComboBox>(w, "ComboBox6")->setCurrentIndex(2);
        const QImage before = editor->Picture().copy();
        Click(w, "Button2");
        const FrameSection& s = workspace_.Model.FrameSections[2];
        QCOMPARE(s.SecType, 1);
        QCOMPARE(s.Cover, 40.25);
        QCOMPARE(s.GeoTransf, 2);
        QCOMPARE(s.ElemType, 3);
        QCOMPARE(list->currentRow(), 1);
        QVERIFY(w->isVisible());
        QVERIFY(editor->Picture() != before);

        // A bad field: its name and text in the box, nothing stored.
        Child<QComboBox>(w, "ComboBox3")->setCurrentIndex(1);
        Type(w, "Edit8", "3");
        Type(w, "Edit1", "0");
        QCOMPARE(ClickForBox(w, "Button2"), QString("Divide FX: 0 is outside 1 .. 100"));
        Type(w, "Edit1", "5");
        Type(w, "Edit13", "lots");
        QCOMPARE(ClickForBox(w, "Button2"),
                 QString("Y-Bar(Bot): 'lots' is not a valid floating point value"));
        QCOMPARE(s.SecType, 1);
        QCOMPARE(s.BarNumNX, 5);

        // Edits without OK go when another line is chosen.
        list->setCurrentRow(0);
        list->setCurrentRow(1);
        QCOMPARE(Text(w, "Edit13"), QString("1000"));
    }

    void SectionEditorZeroLengthAndColour()
    {
        QWidget* w = Sections();
        auto* list = Child<QListWidget>(w, "ListBox1");
        auto* type = Child<QComboBox>(w, "ComboBox6");
        list->setCurrentRow(5);  // RS1, a rotational spring
        QCOMPARE(type->currentText(), QString("zeroLength"));
        QVERIFY(!type->isEnabled());
        Click(w, "Button2");
        QCOMPARE(workspace_.Model.FrameSections[6].ElemType, 7);
        list->setCurrentRow(0);
        QVERIFY(type->isEnabled());
        QCOMPARE(type->count(), 6);

        // A colour picked, then another line without OK: nothing changes.
        const RgbColor old = workspace_.Model.FrameSections[1].Color;
        const auto pick = [&] {
            QVERIFY(test::WithModal<QColorDialog>([&] { Click(w, "Shape1"); },
                                                  [](QColorDialog* dialog) {
                                                      dialog->setCurrentColor(QColor(10, 20, 30));
                                                      dialog->accept();
                                                  }));
        };
        pick();
        list->setCurrentRow(1);
        QCOMPARE(workspace_.Model.FrameSections[1].Color, old);
        list->setCurrentRow(0);
        pick();
        Click(w, "Button2");
        QCOMPARE(workspace_.Model.FrameSections[1].Color, Rgb(10, 20, 30));
    }

    void WindowsWithoutAModel()
    {
        Workspace empty;
        MainWindow window(empty);
        window.show();
        QVERIFY(window.Run(MainCommand::FrameSection));
        QWidget* sections = window.SectionEditorWindow();
        QCOMPARE(Child<QListWidget>(sections, "ListBox1")->count(), 0);
        QCOMPARE(ClickForBox(sections, "Button2"), QString());
        QVERIFY(window.Run(MainCommand::Material));
        QCOMPARE(Child<QListWidget>(window.MaterialViewerWindow(), "ListBox1")->count(), 0);
        QVERIFY(window.Run(MainCommand::AnalysisCase));
        QWidget* analysis = window.AnalysisSettingsWindow();
        QCOMPARE(Child<QComboBox>(analysis, "ComboBox2")->count(), 0);
        QCOMPARE(ClickForBox(analysis, "Button1"), QString());
        QCOMPARE(empty.Settings.LcLoadCase, 1);
        QVERIFY(!window.IsEnabled(MainCommand::SaveSettings));
    }

    // Save Settings, import again: the same settings, sections and script.
    void SettingsLastBesideTheModel()
    {
        QWidget* w = Analysis();
        Type(w, "Edit2", "2.5");
        Child<QComboBox>(w, "ComboBox1")->setCurrentIndex(2);
        Click(w, "Button1");
        workspace_.Settings.DcNode = 32;  // the push moves a roof joint, not a fixed base
        workspace_.Model.FrameSections[1].DivideFX = 8;
        QVERIFY(window_->Run(MainCommand::SaveSettings));
        QVERIFY(QFile::exists(SettingsPath()));
        QCOMPARE(window_->MessageText(), QString("settings saved to house.kelvo"));
        GenerateScript(workspace_);
        const std::vector<std::string> script = workspace_.TclLines;

        Workspace again;
        MainWindow second(again);
        QVERIFY(second.Run([&] { second.ImportFile(ModelPath()); }));
        QVERIFY2(second.MessageText().endsWith("; settings from house.kelvo"),
                 qPrintable(second.MessageText()));
        QCOMPARE(again.Settings.LcFactor, 2.5);
        QCOMPARE(again.Model.FrameSections[1].DivideFX, 8);
        GenerateScript(again);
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
        QCOMPARE(third.Model.JointCount(), 37);
        QCOMPARE(third.Settings.LcFactor, 1.0);
        QVERIFY2(window.MessageText().endsWith("; settings not applied"),
                 qPrintable(window.MessageText()));
    }

    // Export writes the sections alone; Import reads them into the model.
    void SectionExportAndImport()
    {
        QWidget* w = Sections();
        workspace_.Model.FrameSections[3].BarNumNY = 2;
        const QString exported = folder_.filePath("out.kelvo");
        QString suggested;
        QVERIFY(test::WithModal<QFileDialog>([&] { Click(w, "Button3"); },
                                             [&](QFileDialog* dialog) {
                                                 suggested = dialog->selectedFiles().value(0);
                                                 dialog->selectFile(exported);
                                                 static_cast<QDialog*>(dialog)->accept();
                                             }));
        QVERIFY2(suggested.endsWith("house-sections.kelvo"), qPrintable(suggested));
        QFile file(exported);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("kelvo-settings 1\r\n"));
        QVERIFY(!bytes.contains("[settings]"));

        workspace_.Model.FrameSections[3].BarNumNY = 5;
        workspace_.Settings.LcSteps = 9;
        QVERIFY(test::WithModal<QFileDialog>([&] { Click(w, "Button4"); },
                                             [&](QFileDialog* dialog) {
                                                 dialog->selectFile(exported);
                                                 static_cast<QDialog*>(dialog)->accept();
                                             }));
        QCOMPARE(workspace_.Model.FrameSections[3].BarNumNY, 2);
        QCOMPARE(workspace_.Settings.LcSteps, 9);
    }

    void TextsFit()
    {
        for (QWidget* w :
             {Sections(), Analysis(), Open(MainCommand::Material, window_->MaterialViewerWindow()),
              Open(MainCommand::RecorderSetting, window_->RecorderSettingsWindow())})
            VerifyTextsFit(w);
    }
};

}  // namespace kelvo

QTEST_MAIN(kelvo::SettingsWindowsTest)
#include "SettingsWindowsTest.moc"
