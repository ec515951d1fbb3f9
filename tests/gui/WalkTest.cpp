#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

#include "GuiTestSupport.h"
#include "WindowChecks.h"
#include "core/post/DeformationScale.h"
#include "gui/AnalysisSettingsDialog.h"
#include "gui/DeformationDialog.h"
#include "gui/HistoryWindow.h"
#include "gui/MainWindow.h"
#include "gui/ScriptWindow.h"
#include "gui/SectionEditor.h"
#include "gui/SolverRunWindow.h"
#include "gui/ViewSurface.h"

namespace kelvo {

// The whole loop as a user walks it in the window, on a bundled example:
// import, edit a section, choose each procedure, write the script, run the
// real solver, look at the deformed shape, plot a history and save what
// can be saved. Along the way no box may warn, no text may be cut and no
// edit may be lost; at the end each window must still read at 640 x 480.
// KELVO_TEST_FONT_SCALE (1.5 for 150 %) enlarges the application font.
class WalkTest : public QObject {
    Q_OBJECT

    QString solver_;
    QTemporaryDir folder_;
    Workspace workspace_;
    std::unique_ptr<MainWindow> window_;
    std::unique_ptr<test::MessageBoxWatcher> boxes_;
    QStringList clipped_;
    QSet<QString> seen_;

    template <class T>
    static T* Child(QWidget* window, const char* name)
    {
        T* child = window->findChild<T*>(name);
        if (!child) qFatal("no control %s in %s", name, qPrintable(window->objectName()));
        return child;
    }
    static void Click(QWidget* window, const char* button)
    {
        QTest::mouseClick(Child<QPushButton>(window, button), Qt::LeftButton);
    }
    // As a user types: the old text selected and typed over.
    static void Type(QWidget* window, const char* name, const QString& text)
    {
        auto* edit = Child<QLineEdit>(window, name);
        QVERIFY2(edit->isEnabled(), name);
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QCOMPARE(edit->text(), text);
    }
    // Runs `action`, which asks for a file, and answers with `path`.
    static bool AnswerFileDialog(const std::function<void()>& action, const QString& path)
    {
        return test::WithModal<QFileDialog>(action, [&](QFileDialog* dialog) {
            dialog->selectFile(path);
            static_cast<QDialog*>(dialog)->accept();
        });
    }
    static QString ReadText(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
    }

    // Notes every clipped text in the windows on screen, once each.
    void Look(const QString& step)
    {
        for (int k = 0; k < 2; ++k) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QTest::qWait(1);
        }
        for (QWidget* window : test::ProgramWindows())
            for (const QString& line : test::ClippedTexts(window))
                if (!seen_.contains(line)) {
                    seen_.insert(line);
                    clipped_ << step + ": " + line;
                }
    }

private slots:
    void initTestCase()
    {
        const double scale = qEnvironmentVariable("KELVO_TEST_FONT_SCALE", "1").toDouble();
        if (scale > 0 && scale != 1) {
            QFont font = QApplication::font();
            font.setPointSizeF(font.pointSizeF() * scale);
            QApplication::setFont(font);
        }
        solver_ = qEnvironmentVariable("KELVO_OPENSEES");
        QVERIFY(folder_.isValid());
    }

    void init()
    {
        clipped_.clear();
        seen_.clear();
        boxes_ = std::make_unique<test::MessageBoxWatcher>();
    }

    void cleanup()
    {
        window_.reset();
        boxes_.reset();
    }

    void Loop_data()
    {
        QTest::addColumn<QString>("example");
        QTest::addColumn<QString>("section");
        // The edit: a line edit typed into, or a list's line chosen.
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("value");
        // What the edit must write into the script and the settings file.
        QTest::addColumn<QString>("scriptLine");
        QTest::addColumn<QString>("settingsLine");
        // The procedure run (1 .. 7), the joint and direction plotted.
        QTest::addColumn<int>("procedure");
        QTest::addColumn<int>("joint");
        QTest::addColumn<int>("dof");

        // A building of three storeys on rigid diaphragms with fiber columns
        // and beams, pushed after gravity; the area of the top row of its
        // columns' bars edited: five bars of 387 each.
        QTest::newRow("frame3d") << "frame3d"
                                 << "NC50X50"
                                 << "Edit12"
                                 << "1935"
                                 << R"(^fiber \S+ \S+ 387 2$)"
                                 << "XBarTop = 1935" << 3 << 32 << 1;
        // A shear wall of shells beside a frame bay under load control; its
        // columns turned to P-Delta.
        QTest::newRow("wall") << "wall"
                              << "EC40X40"
                              << "ComboBox5"
                              << "P-Delta"
                              << R"(^geomTransf PDelta \d+ )"
                              << "GeoTransf = 2" << 1 << 21 << 1;
    }

    void Loop()
    {
        QFETCH(QString, example);
        QFETCH(QString, section);
        QFETCH(QString, control);
        QFETCH(QString, value);
        QFETCH(QString, scriptLine);
        QFETCH(QString, settingsLine);
        QFETCH(int, procedure);
        QFETCH(int, joint);
        QFETCH(int, dof);
        if (solver_.isEmpty() || !QFileInfo(solver_).isExecutable())
            QSKIP("no OpenSees to run: set KELVO_OPENSEES (the CMake cache variable) to it");
        SetSolverPath(solver_);

        // The model in a folder of its own, with the records its time
        // histories read beside it: one sine wave each.
        const QString dir = folder_.filePath(example);
        QVERIFY(QDir().mkpath(dir));
        const QString model = dir + "/" + example + ".s2k";
        QVERIFY(
            QFile::copy(QStringLiteral(KELVO_SOURCE_DIR "/examples/") + example + ".s2k", model));
        for (const auto& [name, amplitude, period] :
             {std::tuple{"GMX.txt", 500.0, 20}, std::tuple{"DM1X.txt", 0.05, 50}}) {
            QFile record(dir + "/" + name);
            QVERIFY(record.open(QIODevice::WriteOnly));
            for (int i = 0; i < 50; ++i)
                record.write(QByteArray::number(amplitude * std::sin(2 * M_PI * i / period)) +
                             "\n");
        }

        workspace_ = Workspace();
        window_ = std::make_unique<MainWindow>(workspace_);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        Look("start");

        // File, Import: the file dialog, then the import.
        QVERIFY(AnswerFileDialog([&] { window_->Run(MainCommand::Open); }, model));
        QCOMPARE(QString::fromStdString(workspace_.ModelPath), model);
        QVERIFY(workspace_.Model.JointCount() > 0);
        Look("imported");

        // Define, Frame Section: the edit, applied with OK, then closed.
        QVERIFY(window_->Run(MainCommand::FrameSection));
        SectionEditor* sections = window_->SectionEditorWindow();
        QVERIFY(QTest::qWaitForWindowExposed(sections));
        const QList<QListWidgetItem*> line =
            Child<QListWidget>(sections, "ListBox1")->findItems(section, Qt::MatchExactly);
        QCOMPARE(line.size(), 1);
        Child<QListWidget>(sections, "ListBox1")->setCurrentItem(line.front());
        Look("frame section " + section);
        if (auto* combo = sections->findChild<QComboBox*>(control)) {
            const int index = combo->findText(value, Qt::MatchStartsWith);
            QVERIFY(index >= 0);
            combo->setCurrentIndex(index);
        } else {
            Type(sections, qPrintable(control), value);
        }
        QVERIFY(sections->HasUnsavedEdits());
        Look("frame section edited");
        Click(sections, "Button2");
        QVERIFY(!sections->HasUnsavedEdits());
        Click(sections, "Button1");
        QVERIFY(!sections->isVisible());

        // Analysis Case: every procedure chosen and confirmed, each one's
        // script written; the one to run comes last.
        const struct {
            const char* Name;
            QStringList Marks;  // lines the script's analysis must have
        } procedures[] = {
            {"load control", {"integrator LoadControl"}},
            {"displacement control", {"integrator DisplacementControl"}},
            {"pushover", {"integrator LoadControl", "integrator DisplacementControl"}},
            {"modal", {"[eigen "}},
            {"time history", {"pattern UniformExcitation", "integrator Newmark"}},
            {"gravity and time history", {"integrator LoadControl", "pattern UniformExcitation"}},
            {"multiple support", {"pattern MultiSupport"}},
        };
        QList<int> order;
        for (int p = 1; p <= 7; ++p)
            if (p != procedure) order << p;
        order << procedure;
        QVERIFY(window_->Run(MainCommand::TclFile));
        ScriptWindow* script = window_->Script();
        for (const int p : order) {
            const QString name = procedures[p - 1].Name;
            QVERIFY(window_->Run(MainCommand::AnalysisCase));
            QWidget* analysis = window_->AnalysisSettingsWindow();
            QVERIFY(QTest::qWaitForWindowExposed(analysis));
            Child<QComboBox>(analysis, "ComboBox1")->setCurrentIndex(p - 1);
            if (p == 2 || p == 3) {
                // The push goes along the lateral case, to a small drift.
                Child<QComboBox>(analysis, "ComboBox3")->setCurrentText("LIVE");
                Type(analysis, "Edit4", "0.1");
                Type(analysis, "Edit6", "10");
            }
            if (p == 1 || p == 3 || p == 6) Type(analysis, "Edit1", "5");
            // Fewer modes than the masses give, or the script says so.
            if (p == 4) Type(analysis, "Edit9", "3");
            Look("analysis " + name);
            Click(analysis, "Button1");
            QVERIFY2(!analysis->isVisible(),
                     qPrintable(name + ": " + boxes_->Warnings().join("; ")));
            QCOMPARE(workspace_.Settings.AnalysisType, p);

            Click(script, "Button3");  // Generate
            const QString text = script->Text();
            for (const QString& mark : procedures[p - 1].Marks)
                QVERIFY2(text.contains(mark), qPrintable(name + " lacks " + mark));
            QVERIFY2(
                text.contains(QRegularExpression(scriptLine, QRegularExpression::MultilineOption)),
                qPrintable(name + ": the edit is not in the script"));
            Look("script " + name);
        }

        // Save the script, then Run OpenSEES on it: the run window, then the
        // deformed shape of its last step at the automatic scale.
        const QString scriptPath = dir + "/walk.tcl";
        QVERIFY(AnswerFileDialog([&] { Click(script, "Button2"); }, scriptPath));
        const QString written = ReadText(scriptPath).remove('\r');
        QVERIFY2(
            written.contains(QRegularExpression(scriptLine, QRegularExpression::MultilineOption)),
            "the saved script lost the edit");
        const QImage before = window_->Surface()->Image().copy();
        QVERIFY(AnswerFileDialog([&] { window_->Run(MainCommand::RunSolver); }, scriptPath));
        SolverRunWindow* run = window_->SolverRun();
        QVERIFY(run->isVisible());
        Look("running");
        QTRY_VERIFY_WITH_TIMEOUT(!run->IsRunning(), 60000);
        QVERIFY(run->Verdict());
        QVERIFY2(run->Verdict()->Outcome == RunOutcome::Finished, qPrintable(run->VerdictText()));
        Look("run finished");

        DeformationDialog* deformation = window_->Deformation();
        QTRY_VERIFY(deformation->isVisible());
        QVERIFY(deformation->StepSlider()->maximum() > 1);
        QCOMPARE(deformation->StepSlider()->value(), deformation->StepSlider()->maximum());
        const double automatic = AutomaticDeformationScale(workspace_.Model, workspace_.Results);
        QVERIFY(automatic != 1);
        QCOMPARE(deformation->FieldText("Edit1"), QString::number(automatic, 'g', 3));
        // The field shows the automatic scale rounded; the picture keeps it exact.
        QCOMPARE(workspace_.Settings.DefScale, automatic);
        QTRY_VERIFY(window_->Surface()->Image() != before);
        Look("deformation");

        // The history of the joint: a point a step, ending where the
        // deformed shape stands.
        Click(deformation, "HistoryButton");
        auto* history = deformation->findChild<HistoryWindow*>();
        QVERIFY(history && history->isVisible());
        Child<QSpinBox>(history, "JointSpin")->setValue(joint);
        Child<QComboBox>(history, "DofCombo")->setCurrentIndex(dof - 1);
        Click(history, "AddButton");
        QVERIFY(!history->Curves().empty());
        const HistoryCurve& curve = history->Curves().back();
        QCOMPARE(curve.Joint, joint);
        QCOMPARE(curve.Dof, dof);
        const int steps = int(curve.Points.size());
        QCOMPARE(steps, deformation->StepSlider()->maximum());
        const Displacement last = workspace_.Results.JointDisplacement(joint);
        QCOMPARE(curve.Points.back().Value, (dof == 1 ? last.X : dof == 2 ? last.Y : last.Z));
        Look("history");

        // Save what there is to save: the settings beside the model, the
        // view, the history as a picture and as CSV.
        QVERIFY(window_->Run(MainCommand::SaveSettings));
        const QString settings = ReadText(dir + "/" + example + ".kelvo");
        QVERIFY2(settings.contains(settingsLine), qPrintable(settings));
        QVERIFY(settings.contains(QStringLiteral("AnalysisType = %1").arg(procedure)));
        QVERIFY(AnswerFileDialog([&] { window_->Run(MainCommand::ExportView); }, dir + "/view"));
        QCOMPARE(QImage(dir + "/view.png").size(), window_->Surface()->Image().size());
        QVERIFY(AnswerFileDialog([&] { Click(history, "SavePngButton"); }, dir + "/history.png"));
        QVERIFY(!QImage(dir + "/history.png").isNull());
        QVERIFY(AnswerFileDialog([&] { Click(history, "SaveCsvButton"); }, dir + "/history.csv"));
        QCOMPARE(ReadText(dir + "/history.csv").count('\n'), steps + 1);

        // The run's own script is the one saved: the edit went all the way.
        QVERIFY(QFileInfo(run->Script()) == QFileInfo(scriptPath));

        // No box warned; no text was cut.
        QVERIFY2(boxes_->Warnings().isEmpty(), qPrintable(boxes_->Warnings().join('\n')));
        QVERIFY2(clipped_.isEmpty(), qPrintable("\n" + clipped_.join('\n')));

        // A small screen: every window still reads at 640 x 480, the
        // setting windows again among them.
        QVERIFY(window_->Run(MainCommand::FrameSection));
        QVERIFY(window_->Run(MainCommand::AnalysisCase));
        QVERIFY(QTest::qWaitForWindowExposed(window_->AnalysisSettingsWindow()));
        for (QWidget* window : test::ProgramWindows()) {
            const QStringList small = test::SmallWindowFaults(window, QSize(640, 480));
            QVERIFY2(small.isEmpty(), qPrintable("\n" + small.join('\n')));
        }
    }
};

}  // namespace kelvo

QTEST_MAIN(kelvo::WalkTest)
#include "WalkTest.moc"
