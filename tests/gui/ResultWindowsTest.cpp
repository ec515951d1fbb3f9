#include <sys/types.h>
#include <unistd.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

#include "GuiTestSupport.h"
#include "core/post/ResultFiles.h"
#include "core/s2k/OpenModel.h"
#include "core/solver/RunFolder.h"
#include "core/solver/SolverLaunch.h"
#include "core/tcl/GenerateScript.h"
#include "core/text/LineFile.h"
#include "gui/CommandHandler.h"
#include "gui/DeformationDialog.h"
#include "gui/DriftWindow.h"
#include "gui/ForceWindow.h"
#include "gui/GuiSettings.h"
#include "gui/HistoryWindow.h"
#include "gui/MainWindow.h"
#include "gui/PushoverWindow.h"
#include "gui/ReactionWindow.h"
#include "gui/ScriptWindow.h"
#include "gui/SolverRunWindow.h"

namespace kelvo {

// The loop after the model: the script window, the solver run with
// stand-in solvers, the deformation window on real solver files and the
// history plot.
class ResultWindowsTest : public QObject {
    Q_OBJECT

    const QString results_ = QStringLiteral(KELVO_SOURCE_DIR "/tests/data/results/");
    QTemporaryDir scratch_;

    static QByteArray ReadAll(const QString& path)
    {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

    // Whether a process runs: an orphan that was killed may stay a zombie
    // until whoever adopted it reaps it.
    static bool Running(pid_t pid)
    {
        const QByteArray stat = ReadAll(QString("/proc/%1/stat").arg(pid));
        const qsizetype close = stat.lastIndexOf(')');
        return close > 0 && stat.size() > close + 2 && stat[close + 2] != 'Z';
    }

    // A shell script that stands in for the solver.
    QString FakeSolver(const char* name, const QByteArray& body)
    {
        const QString path = scratch_.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("#!/bin/sh\n" + body);
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }

    QString Script(const char* folder)
    {
        QDir(scratch_.path()).mkpath(folder);
        const QString path = scratch_.filePath(QString(folder) + "/model.tcl");
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("puts \"analysis\"\r\n");
        return path;
    }

    static void WaitForEnd(SolverRunWindow& run)
    {
        QSignalSpy finished(&run, &SolverRunWindow::Finished);
        if (!run.Verdict()) QVERIFY(finished.wait(10000));
    }

private slots:
    void ScriptWindowSavesTheTextAsItStands()
    {
        Workspace ws;
        ScriptWindow window(ws);
        // Before any generation: the one line of the empty window.
        const QString empty = scratch_.filePath("empty.tcl");
        window.SaveTo(empty);
        QCOMPARE(ReadAll(empty), QByteArray("OpenSEES Tcl File\r\n"));

        OpenModel(ws, KELVO_SOURCE_DIR "/examples/frame3d.s2k");
        window.Generate();
        QCOMPARE(window.Text().count('\n') + 1, qsizetype(ws.TclLines.size()));
        // An edit is saved, and the next Generate discards it.
        window.Memo()->setPlainText("# my edit\n" + window.Text());
        const QString edited = scratch_.filePath("edited.tcl");
        window.SaveTo(edited);
        QVERIFY(ReadAll(edited).startsWith("# my edit\r\n" + QByteArray(ws.TclLines[0].c_str())));
        window.Generate();
        QVERIFY(!window.Text().contains("# my edit"));
        QCOMPARE(window.SavedPath(), edited);
        // A failed save says why.
        const test::ShownBox box = test::CatchMessageBox([&] {
            RunCommand(&window, [&] { window.SaveTo(scratch_.filePath("no/such/x.tcl")); });
        });
        QVERIFY(box.Text.contains("no/such"));
    }

    void RunWindowJudgesTheRun()
    {
        // Prints like the solver, writes a recorder file beside the script,
        // and exits 0 after a WARNING.
        const QString warns =
            FakeSolver("warns",
                       "echo analysis\necho '0.1 0 0 0' > node0.out\n"
                       "echo 'WARNING: analysis .. StaticAnalysis already exists' >&2\nexit 0\n");
        SolverRunWindow run;
        QSignalSpy show(&run, &SolverRunWindow::ShowResultsRequested);
        run.Start(warns, Script("a"));
        WaitForEnd(run);
        QCOMPARE(run.Verdict()->Outcome, RunOutcome::FinishedWithWarnings);
        QVERIFY(run.VerdictText().startsWith("Finished with solver warnings:"));
        QVERIFY(run.Output().contains("analysis"));
        QVERIFY(QFile::exists(scratch_.filePath("a/node0.out")));
        auto* showResults = run.findChild<QPushButton*>("ShowResultsButton");
        QVERIFY(showResults->isEnabled());
        QTest::mouseClick(showResults, Qt::LeftButton);
        QCOMPARE(show.count(), 1);
        QCOMPARE(show[0][0].toString(), scratch_.filePath("a"));

        // Stop ends a run that would go on.
        run.Start(FakeSolver("sleeps", "echo started\nexec sleep 60\n"), Script("b"));
        QTRY_VERIFY(run.Output().contains("started"));
        QVERIFY(run.IsRunning());
        QTest::mouseClick(run.findChild<QPushButton*>("StopButton"), Qt::LeftButton);
        WaitForEnd(run);
        QCOMPARE(run.VerdictText(), QString("Stopped by the user."));

        // A path that does not exist: said plainly, with the path.
        const QString missing = scratch_.filePath("no-solver");
        run.Start(missing, Script("c"));
        WaitForEnd(run);
        QCOMPARE(run.Verdict()->Outcome, RunOutcome::CouldNotStart);
        QVERIFY(run.VerdictText().contains(missing));
        QVERIFY(!showResults->isEnabled());
    }

    // With the model it was made of, a run locks its folder, records itself
    // there, and fails when its files fall short; the deformation window
    // draws only a finished run's results.
    void SolverPathIsTriedBeforeItIsSet()
    {
        const QByteArray banner =
            "echo '         OpenSees -- Open System For Earthquake Engineering Simulation' >&2\n"
            "echo '        Version 3.8.0 64-Bit (abc)' >&2\n"
            "echo '  (Copyright and Disclaimer @ http://x/copyright.html)' >&2\n";
        const QString good = FakeSolver("opensees-good", banner + "exit 0\n");
        QFile plain(scratch_.filePath("not-a-program"));
        plain.open(QIODevice::WriteOnly);
        plain.write("text");
        plain.close();
        const struct {
            QString Path;
            const char* Reason;
        } refused[] = {
            {scratch_.filePath("no-solver"), "does not exist"},
            {plain.fileName(), "is not a program"},
            {FakeSolver("silent", "exit 0\n"), "no OpenSees banner"},
            {scratch_.path(), "is not a program"},
        };
        SetSolverPath({});
        for (const auto& c : refused) {
            SolverPathDialog dialog;
            dialog.PathEdit()->setText(c.Path);
            dialog.Accept();
            QVERIFY2(dialog.Refusal().contains(c.Reason), qPrintable(dialog.Refusal()));
            QVERIFY(dialog.Refusal().contains(c.Path));
            QCOMPARE(dialog.result(), int(QDialog::Rejected));
            QVERIFY(SolverPath() != c.Path);
        }
        // A program that waits for ever is cut short and refused.
        const SolverProbe hangs = ProbeSolver(FakeSolver("hangs", "exec sleep 60\n"), 300);
        QVERIFY2(hangs.Error.contains("did not end"), qPrintable(hangs.Error));

        SolverPathDialog dialog;
        dialog.PathEdit()->setText(good);
        dialog.Accept();
        QCOMPARE(dialog.Refusal(), QString());
        QCOMPARE(dialog.Version(), QString("Version 3.8.0 64-Bit (abc)"));
        QCOMPARE(SolverPath(), good);
        SetSolverPath({});

        // The run window names the version its solver printed.
        SolverRunWindow run;
        run.Start(good, Script("v"));
        WaitForEnd(run);
        QCOMPARE(run.SolverVersionText(), QString("Solver: Version 3.8.0 64-Bit (abc)"));
    }

    void RealSolverPassesThePathCheck()
    {
        const QString solver = qEnvironmentVariable("KELVO_OPENSEES");
        if (solver.isEmpty() || !QFileInfo(solver).isExecutable())
            QSKIP("no OpenSees (KELVO_OPENSEES) to try");
        const SolverProbe probe = ProbeSolver(solver);
        QVERIFY2(probe.Error.isEmpty(), qPrintable(probe.Error));
        QVERIFY2(probe.Version.startsWith("Version "), qPrintable(probe.Version));
    }

    void RunWindowRecordsItsRunAndLocksTheFolder()
    {
        Workspace ws;
        OpenModel(ws, KELVO_SOURCE_DIR "/examples/frame3d.s2k");
        ws.Settings.LcSteps = 3;
        GenerateScript(ws);
        const auto script = [&](const char* folder) {
            QDir(scratch_.path()).mkpath(folder);
            const QString path = scratch_.filePath(QString(folder) + "/frame3d.tcl");
            SaveLinesCrLf(path.toStdString(), ws.TclLines);
            return path;
        };
        // Writes each file the script's node recorders declare, a line a step.
        const QString records = FakeSolver(
            "records",
            "steps=$(awk '$1 == \"analyze\" { n += $2 } END { print n + 0 }' \"$1\")\n"
            "awk '{ sub(\"\\r$\", \"\") } $1 == \"recorder\" { for (i = 1; i < NF; i++) {\n"
            "  if ($i == \"-file\") f = $(i + 1); if ($i == \"-nodeRange\") n = $(i + 2) - $(i + "
            "1) + 1\n"
            "  if ($i == \"-dof\") for (d = 0; $(i + 1 + d) ~ /^[0-9]$/; d++); }\n"
            "  print f, n * d }' \"$1\" | while read -r f v; do\n"
            "  awk -v n=$steps -v v=$v 'BEGIN { for (i = 1; i <= n; i++) { printf \"%g\", i; "
            "for (j = 0; j < v; j++) printf \" 0\"; print \"\" } }' > $f\n"
            "done\n");
        const QString cuts = FakeSolver("cuts", "echo '0.1 0 0 0' > node0.out\n");

        SolverRunWindow run;
        auto* showResults = run.findChild<QPushButton*>("ShowResultsButton");
        run.Start(records, script("whole"), 0, &ws);
        WaitForEnd(run);
        QCOMPARE(run.VerdictText(), QString("Finished."));
        QVERIFY(showResults->isEnabled());
        std::optional<RunRecord> record = ReadRunRecord(scratch_.filePath("whole").toStdString());
        QVERIFY(record);
        QCOMPARE(record->Verdict, std::string("finished"));
        QCOMPARE(record->Model, ws.ModelPath);

        run.Start(cuts, script("cut"), 0, &ws);
        WaitForEnd(run);
        QCOMPARE(run.Verdict()->Outcome, RunOutcome::ResultsIncomplete);
        QVERIFY(run.VerdictText().contains("node0.out has 1 step of 3"));
        QVERIFY(run.VerdictText().contains("rot0.out is missing"));
        QVERIFY(!showResults->isEnabled());
        record = ReadRunRecord(scratch_.filePath("cut").toStdString());
        QCOMPARE(record->Verdict, std::string("results-incomplete"));

        // A folder in use by another run is refused at once.
        {
            const RunFolderLock held =
                RunFolderLock::Take(scratch_.filePath("whole").toStdString());
            run.Start(records, script("whole"), 0, &ws);
            WaitForEnd(run);
            QCOMPARE(run.Verdict()->Outcome, RunOutcome::CouldNotStart);
            QVERIFY(run.VerdictText().contains(
                QString("whole is in use by another run (pid %1) since ").arg(getpid())));
        }
        // ... and the record of the finished run stays as it was.
        QCOMPARE(ReadRunRecord(scratch_.filePath("whole").toStdString())->Verdict,
                 std::string("finished"));

        DeformationDialog deformation(ws);
        deformation.SetFolder(scratch_.filePath("whole"));
        QVERIFY(RunCommand(&deformation, [&] { deformation.LoadNodeDeformation(); }));
        QCOMPARE(deformation.FolderText(), scratch_.filePath("whole"));
        QCOMPARE(deformation.FolderNote(), QString());
        QCOMPARE(ws.Results.JointDisplacements.size(), std::size_t(ws.Model.JointCount()) + 1);

        ws.Results.Clear();
        deformation.SetFolder(scratch_.filePath("cut"));
        const test::ShownBox box = test::CatchMessageBox(
            [&] { RunCommand(&deformation, [&] { deformation.LoadNodeDeformation(); }); });
        QVERIFY2(box.Text.contains("did not finish (results-incomplete"), qPrintable(box.Text));
        QVERIFY(ws.Results.JointDisplacements.empty());

        // Results without a record are drawn, with a warning under the folder.
        Workspace building;
        OpenModel(building, (results_ + "building.s2k").toStdString());
        DeformationDialog older(building);
        older.SetFolder(results_ + "building-static");
        QVERIFY(RunCommand(&older, [&] { older.LoadNodeDeformation(); }));
        QVERIFY(older.FolderNote().contains(
            "has no run record (kelvo-run.txt): its results cannot be matched to the model"));
        QVERIFY(!building.Results.JointDisplacements.empty());
    }

    void RunWindowNeverHangs()
    {
        // Each stand-in would wait for ever under a window that left its
        // standard input open or took no time limit.
        struct Case {
            const char* Name;
            const char* Body;
            int Timeout;
            const char* Verdict;
            const char* Output;
        };
        const Case cases[] = {
            {"reads its input", "echo \"read $(cat | wc -c) bytes\"\n", 0, "Finished.",
             "read 0 bytes"},
            {"the script as a file name", "echo \"argument $1\"\n", 0, "Finished.",
             "argument ./model.tcl"},
            {"runs past its limit", "echo started\nexec sleep 60\n", 1,
             "Stopped:\nthe run was stopped after 1 s, its time limit", "started"},
            {"warns on standard output", "echo 'WARNING: on standard output'\n", 0,
             "Finished with solver warnings:\nWARNING: on standard output", ""},
        };
        for (const Case& c : cases) {
            SolverRunWindow run;
            run.Start(FakeSolver(c.Name, c.Body), Script(QByteArray("run ") + c.Name), c.Timeout);
            QSignalSpy finished(&run, &SolverRunWindow::Finished);
            if (!run.Verdict()) QVERIFY2(finished.wait(10000), c.Name);
            QVERIFY2(run.VerdictText() == QString(c.Verdict), qPrintable(run.VerdictText()));
            QVERIFY2(run.Output().contains(c.Output), c.Name);
        }
    }

    // The "Processes" field: 1 is the ordinary run; 2 or more start mpirun
    // (from the user's preferences here) on OpenSeesSP, once the script is
    // one it can run; a stop ends mpirun and what it started.
    void RunWindowRunsOnSeveralProcessesThroughMpirun()
    {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, scratch_.filePath("prefs"));
        QSettings prefs(QSettings::IniFormat, QSettings::UserScope, kProductName, kSettingsName);
        const QString mpirun =
            FakeSolver("mpirun",
                       "echo \"args: $*\" > mpirun.log\n"
                       "echo \"root: ${OMPI_ALLOW_RUN_AS_ROOT:-unset}\" >> mpirun.log\n"
                       "shift 2\n[ \"$1\" = --oversubscribe ] && shift\nexec \"$@\"\n");
        prefs.setValue(kMpirunPathKey, mpirun);
        prefs.sync();
        const QString sp = FakeSolver("sp", "echo analysis\n");

        SolverRunWindow run;
        auto* field = run.findChild<QSpinBox*>("ProcessesSpin");
        QVERIFY(field);
        QSignalSpy changed(&run, &SolverRunWindow::ProcessesChanged);
        field->setValue(3);
        QCOMPARE(run.Processes(), 3);
        field->setValue(1);
        QCOMPARE(run.Processes(), 0);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed[1][0].toInt(), 0);
        run.SetProcesses(0);  // from the settings: no signal back
        QCOMPARE(field->value(), 1);
        QCOMPARE(changed.count(), 2);

        QDir(scratch_.path()).mkpath("fit");
        const QString fit = scratch_.filePath("fit/model.tcl");
        SaveLinesCrLf(fit.toStdString(), {"numberer RCM", "system Mumps", "analyze 1"});
        run.Start(sp, fit, 0, nullptr, 2);
        WaitForEnd(run);
        QCOMPARE(run.VerdictText(), QString("Finished."));
        const QList<QByteArray> log = ReadAll(scratch_.filePath("fit/mpirun.log")).split('\n');
        QCOMPARE(log.value(0), QByteArray("args: -np 2 ") +
                                   (CountCores() < 2 ? "--oversubscribe " : "") + sp.toUtf8() +
                                   " ./model.tcl");
        QCOMPARE(log.value(1), QByteArray(getuid() == 0 ? "root: 1" : "root: unset"));

        // The ordinary script would leave the processes waiting: refused.
        run.Start(sp, Script("unfit"), 0, nullptr, 2);
        WaitForEnd(run);
        QCOMPARE(run.Verdict()->Outcome, RunOutcome::CouldNotStart);
        QVERIFY(run.VerdictText().contains("no analyze or eigen"));
        QVERIFY(run.VerdictText().contains("write the script for 2 processes"));
        QVERIFY(!QFile::exists(scratch_.filePath("unfit/mpirun.log")));

        prefs.setValue(kMpirunPathKey, FakeSolver("hung-mpirun",
                                                  "setsid sleep 60 &\necho $! > child.pid\n"
                                                  "echo started\nwait\n"));
        prefs.sync();
        QDir(scratch_.path()).mkpath("hung");
        const QString hung = scratch_.filePath("hung/model.tcl");
        SaveLinesCrLf(hung.toStdString(), {"system Mumps", "analyze 1"});
        run.Start(sp, hung, 0, nullptr, 2);
        QTRY_VERIFY(run.Output().contains("started"));
        const pid_t child = ReadAll(scratch_.filePath("hung/child.pid")).trimmed().toInt();
        QVERIFY(child > 0);
        run.Stop();
        WaitForEnd(run);
        QCOMPARE(run.VerdictText(), QString("Stopped by the user."));
        QTRY_VERIFY(!Running(child));
        prefs.remove(kMpirunPathKey);
    }

    void ClosingTheRunWindowStopsTheSolver()
    {
        SolverRunWindow run;
        run.Start(FakeSolver("lingers", "echo $$ > pid.txt\necho started\nexec sleep 60\n"),
                  Script("lingers-run"));
        QTRY_VERIFY(run.Output().contains("started"));
        const pid_t pid = ReadAll(scratch_.filePath("lingers-run/pid.txt")).trimmed().toInt();
        QVERIFY(pid > 0);
        run.close();
        WaitForEnd(run);
        QCOMPARE(run.VerdictText(), QString("Stopped by the user."));
        QCOMPARE(::kill(pid, 0), -1);  // gone, and reaped
    }

    void DeformationWindowPlaysTheSteps()
    {
        Workspace ws;
        OpenModel(ws, (results_ + "building.s2k").toStdString());
        DeformationDialog dialog(ws);
        QVERIFY(!dialog.findChild<QPushButton*>("PlayButton")->isEnabled());  // no folder yet
        dialog.SetFolder(results_ + "building-static");
        QSlider* slider = dialog.StepSlider();
        QCOMPARE(slider->maximum(), 3);
        dialog.SetSpeed(5);  // ticks slower than QTRY looks

        // Without Loop it plays to the last step and stops there.
        slider->setValue(1);
        dialog.Play();
        QVERIFY(dialog.IsPlaying());
        QTRY_COMPARE(slider->value(), 2);
        QCOMPARE(ws.Settings.ResultStep, 2);
        QCOMPARE(ws.Results.JointDisplacement(180).X, -0.000589075);
        QTRY_VERIFY(!dialog.IsPlaying());
        QCOMPARE(slider->value(), 3);
        QCOMPARE(dialog.findChild<QPushButton*>("PlayButton")->text(), QString("Play"));

        // With Loop, the step after the last is the first again.
        dialog.SetLoop(true);
        dialog.Play();  // from the end: starts over at step 1
        QCOMPARE(slider->value(), 1);
        QTRY_COMPARE(slider->value(), 3);
        QTRY_COMPARE(slider->value(), 1);
        QVERIFY(dialog.IsPlaying());
        dialog.Pause();
        const int paused = slider->value();
        QTest::qWait(400);
        QCOMPARE(slider->value(), paused);

        // Another folder with one step stops the play and disables it.
        dialog.Play();
        dialog.SetFolder(results_ + "building-modal");
        QVERIFY(!dialog.IsPlaying());
    }

    void DeformationWindowLoadsStepsAndModes()
    {
        Workspace ws;
        OpenModel(ws, (results_ + "building.s2k").toStdString());
        DeformationDialog dialog(ws);
        QSignalSpy redraw(&dialog, &DeformationDialog::RedrawRequested);
        dialog.SetFolder(results_ + "building-static");
        QSlider* slider = dialog.StepSlider();
        QCOMPARE(slider->maximum(), 3);

        dialog.SetFieldText("Edit1", "100");
        slider->setValue(2);
        QCOMPARE(ws.Results.JointDisplacement(180).X, -0.000589075);
        QCOMPARE(ws.Settings.DefScale, 100.0);
        QCOMPARE(dialog.FieldText("Edit2"), QString("2"));
        QCOMPARE(redraw.count(), 1);

        // The section load fills the range boxes with what it read.
        dialog.SetFieldText("Edit2", "3");
        dialog.LoadSectionDeformation();
        QCOMPARE(ws.Results.SectionDeformation(1).I, -3.29803e-06);
        // The joints of that step come with the dots: one step is drawn.
        QCOMPARE(ws.Results.JointDisplacement(180).X, -0.000883612);
        QCOMPARE(dialog.FieldText("Edit4").toDouble(), ws.Settings.ColMin);
        QVERIFY(ws.Settings.ColMin < ws.Settings.ColMax);

        // A step the files do not hold is the last one, and said to be.
        dialog.SetFieldText("Edit2", "12");
        const test::ShownBox box = test::CatchMessageBox(
            [&] { RunCommand(&dialog, [&] { dialog.LoadNodeDeformation(); }); });
        QCOMPARE(box.Text, QString());
        QCOMPARE(dialog.StepNote(), QString("showing step 3, the last recorded"));
        QCOMPARE(ws.Results.JointDisplacement(180).X, -0.000883612);
        QCOMPARE(ws.Settings.ResultStep, 3);

        dialog.SetFolder(results_ + "building-modal");
        dialog.SetFieldText("Edit5", "1");
        dialog.LoadModeShape();
        QCOMPARE(ws.Results.ModeShown, 1);
        QCOMPARE(dialog.PeriodText(), QString("Mode 1: T = 0.1795 s"));

        dialog.SetFieldText("Edit3", "0.5");
        dialog.SetFieldText("Edit4", "-0.5");
        dialog.Accept();
        QCOMPARE(ws.Settings.ColMax, 0.5);
        QCOMPARE(ws.Settings.ColMin, -0.5);
    }

    void ReactionTableShowsTheValuesAndSums()
    {
        Workspace ws;
        MainWindow window(ws);
        window.show();
        QVERIFY(window.Run([&] { window.ImportFile(results_ + "building.s2k"); }));
        ws.Settings.LcLoadCase = 3;
        QVERIFY(window.Run(MainCommand::Reactions));
        ReactionWindow* reactions = window.Reactions();
        QVERIFY(reactions->isVisible());
        QTableWidget* joints = reactions->JointTable();
        QTableWidget* sums = reactions->SumTable();
        QCOMPARE(joints->rowCount(), 0);
        QVERIFY(reactions->StatusText().startsWith("No reactions loaded"));

        // Step 3 of the building pushed along X by 10 kN: load factor 0.3.
        // Its last base is taken for a pin, whose moments are no reactions.
        ws.Model.Joints[36].Restraint = {0, 1, 1, 1, 0, 0, 0};
        DeformationDialog* deformation = window.Deformation();
        deformation->SetFolder(results_ + "building-reactions");
        deformation->SetFieldText("Edit2", "3");
        QVERIFY(window.Run([&] { deformation->LoadNodeDeformation(); }));
        QCOMPARE(reactions->StatusText(), QString("Step 3: the reactions of 36 fixed joints."));
        QCOMPARE(joints->rowCount(), 36);
        QCOMPARE(joints->horizontalHeaderItem(1)->text(), QString("FX (N)"));
        QCOMPARE(joints->horizontalHeaderItem(4)->text(), QStringLiteral("MX (N\u00b7mm)"));
        QCOMPARE(joints->item(0, 0)->text(), QString("1"));
        QCOMPARE(joints->item(0, 1)->text(), QString("-155.994"));
        QCOMPARE(joints->item(0, 4)->text(), QString("-168274"));
        QCOMPARE(joints->item(35, 0)->text(), QString("36"));
        QCOMPARE(joints->item(35, 3)->text(), QString("22.7618"));
        QCOMPARE(joints->item(35, 4)->text(), QString());

        // The sums balance the loads: 0.3 x 10 kN along X, and their moment
        // about the origin, 0.3 x 9E7 N mm about Y, turned back.
        QCOMPARE(sums->columnCount(), 3);
        QCOMPARE(sums->horizontalHeaderItem(1)->text(), QString("Sum of reactions"));
        QCOMPARE(sums->rowCount(), 6);
        QCOMPARE(sums->item(0, 0)->text(), QString("FX (N)"));
        const auto sum = [&](int row) { return sums->item(row, 1)->text().toDouble(); };
        QVERIFY(std::abs(sum(0) + 3000) < 0.03);
        QVERIFY(std::abs(sum(2)) < 0.03);
        // Beside them the load the procedure applied: the run was a load
        // control of PUSH, at factor 0.3 at this step. No moments there.
        QCOMPARE(sums->horizontalHeaderItem(2)->text(), QString("Applied load"));
        QCOMPARE(sums->item(0, 2)->text(), QString("3000"));
        QCOMPARE(sums->item(2, 2)->text(), QString("0"));
        QCOMPARE(sums->item(4, 2)->text(), QString());
        // Save CSV: the joints' table, a blank line, the sums; a direction
        // without a value stays an empty field.
        const QString csv = scratch_.filePath("reactions.csv");
        reactions->SaveCsv(csv);
        const QList<QByteArray> lines = ReadAll(csv).split('\n');
        QCOMPARE(lines.at(0), QByteArray("Joint,FX (N),FY (N),FZ (N),MX (N\xc2\xb7mm),"
                                         "MY (N\xc2\xb7mm),MZ (N\xc2\xb7mm)\r"));
        QVERIFY(lines.at(1).startsWith("1,-155.994,"));
        QVERIFY(lines.at(36).startsWith("36,"));
        QVERIFY(lines.at(36).endsWith(",,,\r"));
        QCOMPARE(lines.at(37), QByteArray("\r"));
        QCOMPARE(lines.at(38), QByteArray("Direction,Sum of reactions,Applied load\r"));
        QVERIFY(lines.at(39).startsWith("FX (N),"));
        QVERIFY(lines.at(39).endsWith(",3000\r"));
        QVERIFY(lines.at(42).endsWith(",\r"));

        // The forces as arrows in the view, on until turned off here.
        QVERIFY(reactions->ArrowsBox()->isChecked());
        reactions->ArrowsBox()->setChecked(false);
        QVERIFY(!ws.Settings.ShowReaction);

        // The step slider takes the table along.
        deformation->StepSlider()->setValue(1);
        QCOMPARE(reactions->StatusText(), QString("Step 1: the reactions of 36 fixed joints."));
        QVERIFY(std::abs(sum(0) + 1000) < 0.01);
        // Clear Results empties it.
        QVERIFY(window.Run(MainCommand::ClearResults));
        QCOMPARE(joints->rowCount(), 0);
        QCOMPARE(sums->rowCount(), 0);
    }

    // Post > Force: the element forces of a step from the deformation
    // window's folder (frame3d as the real solver loaded it), drawn as the
    // component chosen, at the scale typed.
    void ForceWindowDrawsTheChosenComponentOfAStep()
    {
        Workspace ws;
        MainWindow window(ws);
        window.show();
        QVERIFY(window.Run([&] { window.ImportFile(KELVO_SOURCE_DIR "/examples/frame3d.s2k"); }));
        QVERIFY(window.IsEnabled(MainCommand::Force));
        window.Deformation()->SetFolder(results_ + "frame3d-forces");
        QVERIFY(window.Run(MainCommand::Force));
        ForceWindow* forces = window.Forces();
        QVERIFY(forces->isVisible());
        QCOMPARE(forces->StatusText(), QString("No force diagram shown."));
        // The last recorded step is offered.
        QCOMPARE(forces->StepBox()->value(), 2);
        QCOMPARE(forces->ComponentBox()->currentText(), QString("M3"));

        QSignalSpy redraw(forces, &ForceWindow::RedrawRequested);
        forces->ScaleEdit()->setText("2");
        QVERIFY(window.Run([&] { forces->ShowForces(); }));
        QCOMPARE(ws.Settings.ShowForce, 6);
        QCOMPARE(ws.Settings.ForceScale, 2.0);
        QCOMPARE(ws.Results.FrameForces.Step, std::int64_t{2});
        QCOMPARE(forces->StatusText(),
                 QString::fromUtf8("M3 of step 2 (time 0.02) on 64 frames, in kN\u00b7m."));
        QCOMPARE(redraw.count(), 1);

        // Another component redraws at once.
        forces->ComponentBox()->setCurrentText("P");
        QCOMPARE(ws.Settings.ShowForce, 1);
        QCOMPARE(redraw.count(), 2);

        // A bad scale or a run without element forces changes nothing.
        forces->ScaleEdit()->setText("-1");
        test::ShownBox box =
            test::CatchMessageBox([&] { RunCommand(forces, [&] { forces->ShowForces(); }); });
        QCOMPARE(box.Text, QString("Scale must be a number greater than 0, not '-1'"));
        forces->ScaleEdit()->setText("1");
        window.Deformation()->SetFolder(results_ + "frame3d-static");
        box = test::CatchMessageBox([&] { RunCommand(forces, [&] { forces->ShowForces(); }); });
        QVERIFY2(box.Text.contains("RecFrameForce"), qPrintable(box.Text));
        QCOMPARE(ws.Settings.ShowForce, 1);
        QCOMPARE(ws.Results.FrameForces.Step, std::int64_t{2});

        QVERIFY(window.Run([&] { forces->HideForces(); }));
        QCOMPARE(ws.Settings.ShowForce, 0);
        QCOMPARE(forces->StatusText(), QString("No force diagram shown."));
        // Clear Results takes the diagram away with the forces.
        window.Deformation()->SetFolder(results_ + "frame3d-forces");
        QVERIFY(window.Run([&] { forces->ShowForces(); }));
        QVERIFY(window.Run(MainCommand::ClearResults));
        QCOMPARE(ws.Settings.ShowForce, 0);
        QVERIFY(ws.Results.FrameForces.Empty());
    }

    void HistoryPlotSavesPngAndCsv()
    {
        Workspace ws;
        OpenModel(ws, (results_ + "building.s2k").toStdString());
        HistoryWindow window(ws);
        window.SetFolder(results_ + "building-static");
        window.SetJoint(180, 1);
        window.resize(400, 300);
        window.Plot();
        QCOMPARE(window.Curves().at(0).Points.size(), std::size_t(3));
        const QString csv = scratch_.filePath("h.csv");
        window.SaveCsv(csv);
        QVERIFY(ReadAll(csv).startsWith(
            "step,load factor,joint 180 U1 (mm)\r\n1,0.1,-0.000294537\r\n"));
        const QString png = scratch_.filePath("h.png");
        window.SavePng(png);
        QVERIFY(ReadAll(png).startsWith("\x89PNG"));

        // A rotation, from the rot files of a run that recorded them.
        window.SetFolder(results_ + "building-reactions");
        window.RemoveCurve(0);
        window.AddCurve(37, 4);
        window.SaveCsv(csv);
        QCOMPARE(ReadAll(csv).split('\n').at(0),
                 QByteArray("step,load factor,joint 37 R1 (rad)\r"));
        QCOMPARE(ReadAll(csv).split('\n').at(3), QByteArray("3,0.3,8.02879E-7\r"));
    }

    // Post > Storey Drifts follows the step loaded: the building's four
    // floors are diaphragms, the first one's master joint 72 at 3000 above
    // the fixed base (its displacement at step 3 from node0.out: X
    // -0.000395028, Y 0.00175729).
    void DriftTableFollowsTheStepLoaded()
    {
        Workspace ws;
        MainWindow window(ws);
        window.show();
        QVERIFY(window.Run([&] { window.ImportFile(results_ + "building.s2k"); }));
        QVERIFY(window.Run(MainCommand::StoreyDrifts));
        DriftWindow* drifts = window.Drifts();
        QVERIFY(drifts->isVisible());
        QCOMPARE(drifts->Table()->rowCount(), 0);
        QVERIFY(drifts->StatusText().startsWith("No step loaded"));
        DeformationDialog* deformation = window.Deformation();
        deformation->SetFolder(results_ + "building-reactions");
        deformation->SetFieldText("Edit2", "3");
        QVERIFY(window.Run([&] { deformation->LoadNodeDeformation(); }));
        QTableWidget* table = drifts->Table();
        QCOMPARE(table->rowCount(), 4);
        QCOMPARE(table->item(0, 2)->text(), QString("3000"));
        QCOMPARE(table->item(0, 3)->text(), QString("-1.31676e-7"));  // -0.000395028 / 3000
        QCOMPARE(table->item(0, 4)->text(), QString("5.85763e-7"));   // 0.00175729 / 3000
        QCOMPARE(table->item(3, 1)->text(), QString("9000"));
        QVERIFY(drifts->StatusText().contains("diaphragms' masters"));
        // The envelope reads the deformation window's folder: the push grows
        // step by step, so every extreme is at the last step.
        drifts->ShowEnvelope(true);
        QCOMPARE(table->rowCount(), 4);
        QCOMPARE(table->columnCount(), 7);
        QCOMPARE(table->item(0, 3)->text(), QString("-1.31676e-7"));
        QCOMPARE(table->item(0, 4)->text(), QString("3"));
        QCOMPARE(table->item(0, 6)->text(), QString("3"));
        QVERIFY(drifts->StatusText().startsWith("Envelope over the steps"));
        drifts->ShowBox()->setCurrentIndex(0);
        QCOMPARE(table->columnCount(), 5);
        QVERIFY(window.Run(MainCommand::ClearResults));
        QCOMPARE(table->rowCount(), 0);
        // The envelope comes from the folder's files, not the step cleared.
        drifts->ShowEnvelope(true);
        QCOMPARE(table->rowCount(), 4);
    }

    // The envelope of a time history, as kelvo report gives it: per storey
    // and direction the drift ratio of largest size with its sign and step.
    // A column of three joints 3000 apart (no diaphragm: each level moves as
    // its joint) over three steps whose extremes fall on different steps.
    void DriftEnvelopeOverTheSteps()
    {
        QDir(scratch_.path()).mkpath("drift");
        const QString folder = scratch_.filePath("drift");
        const auto write = [&](const char* name, const QByteArray& bytes) {
            QFile file(QDir(folder).filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        };
        write("column.s2k",
              "A column\n\nSYSTEM\n  DOF=UX,UY,UZ,RX,RY,RZ  LENGTH=MM  FORCE=N\n\n"
              "JOINT\n  1  X=0  Y=0  Z=0\n  2  X=0  Y=0  Z=3000\n"
              "  3  X=0  Y=0  Z=6000\n\nRESTRAINT\n  ADD=1  DOF=U1,U2,U3,R1,R2,R3\n\n"
              "MATERIAL\n  NAME=S  IDES=S  M=0  W=0\n    T=0  E=200000  U=0.3  A=0  "
              "FY=250\n\nFRAME SECTION\n  NAME=R  MAT=S  SH=R  T=100,100\n\n"
              "FRAME\n  1  J=1,2  SEC=R  NSEG=1  ANG=0\n"
              "  2  J=2,3  SEC=R  NSEG=1  ANG=0\n\nEND\n");
        // Storey 1: X 0.001, -0.002, 0.0005; Y 0, 0.0005, 0.
        // Storey 2: X 0, 0.001, 0;           Y -0.002, 0, 0.003.
        write("node0.out",
              "0.1 0 0 0 3 0 0 3 -6 0\n"
              "0.2 0 0 0 -6 1.5 0 -3 1.5 0\n"
              "0.3 0 0 0 1.5 0 0 1.5 9 0\n");
        Workspace ws;
        OpenModel(ws, QDir(folder).filePath("column.s2k").toStdString());
        QString shown = folder;
        DriftWindow window(ws, [&] { return shown; });
        ResultTable* table = window.Table();
        window.ShowEnvelope(true);
        QCOMPARE(window.ShowBox()->currentText(), QString("Envelope over the steps"));
        QCOMPARE(table->rowCount(), 2);
        const struct {
            int Row, Column;
            const char* Text;
        } cells[] = {
            {0, 2, "3000"}, {0, 3, "-0.002"}, {0, 4, "2"}, {0, 5, "5e-4"},  {0, 6, "2"},
            {1, 1, "3000"}, {1, 3, "0.001"},  {1, 4, "2"}, {1, 5, "0.003"}, {1, 6, "3"},
        };
        for (const auto& c : cells) QCOMPARE(table->item(c.Row, c.Column)->text(), QString(c.Text));
        const QString csv = scratch_.filePath("drift.csv");
        window.SaveCsv(csv);
        QCOMPARE(ReadAll(csv), QByteArray("Storey,Bottom,Top,Drift ratio X,Step X,Drift ratio Y,"
                                          "Step Y\r\n1,0,3000,-0.002,2,0.0005,2\r\n"
                                          "2,3000,6000,0.001,2,0.003,3\r\n"));

        // The step loaded, when the choice goes back to it.
        LoadJointStep(folder.toStdString(), ws.Model, 1, ws.Results);
        window.ShowEnvelope(false);
        QCOMPARE(table->columnCount(), 5);
        QCOMPARE(table->item(0, 3)->text(), QString("0.001"));
        QCOMPARE(table->item(1, 4)->text(), QString("-0.002"));

        // Files written again (a second run) give their own envelope.
        write("node0.out", "0.1 0 0 0 30 0 0 30 0 0\n");
        window.ShowEnvelope(true);
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(table->item(0, 3)->text(), QString("0.01"));
        QCOMPARE(table->item(0, 4)->text(), QString("1"));
        // A file that does not fit the model: the reason, no table.
        write("node0.out", "0.1 0 0 0 30\n");
        window.Fill();
        QCOMPARE(table->rowCount(), 0);
        QVERIFY(window.StatusText().startsWith("No envelope: node0.out line 1 holds 4 values"));
        shown.clear();
        window.Fill();
        QVERIFY(window.StatusText().startsWith("No results folder"));
    }

    // A cantilever's tip pushed down 2 mm a step under displacement control,
    // elastic at 100 N/mm up to 1000 N, then plastic: the window reads the
    // curve of the settings' control joint, marks the yield point and saves
    // both.
    void PushoverWindowDrawsAndSavesTheCurve()
    {
        Workspace ws;
        OpenModel(ws, KELVO_SOURCE_DIR "/tests/validation/models/steel_i_pushover.s2k");
        ws.Settings.AnalysisType = AnalysisDispControl;
        ws.Settings.DcNode = 2;
        ws.Settings.DcDof = 3;
        QDir(scratch_.path()).mkpath("push");
        QByteArray node, react;
        for (int i = 1; i <= 10; ++i) {
            const int d = 2 * i, v = d <= 10 ? 100 * d : 1000;
            node += QByteArray::number(i) + " 0 0 0 0 0 " + QByteArray::number(-d) + "\n";
            react +=
                QByteArray::number(i) + " 0 0 " + QByteArray::number(v) + " 0 0 0 0 0 0 0 0 0\n";
        }
        for (const auto& [name, bytes] :
             {std::pair{"push/node0.out", node}, {"push/react0.out", react}}) {
            QFile file(scratch_.filePath(name));
            file.open(QIODevice::WriteOnly);
            file.write(bytes);
        }
        PushoverWindow window(ws);
        window.SetFolder(scratch_.filePath("push"));
        window.resize(400, 300);
        window.Plot();
        QCOMPARE(window.Curve().Points.size(), std::size_t(10));
        QVERIFY(window.Yield());
        QVERIFY(std::abs(window.Yield()->BaseShear + 1000) < 1e-6);
        QVERIFY(std::abs(window.Yield()->Displacement + 10) < 1e-6);
        QVERIFY(window.YieldText().contains("displacement -10, base shear -1000"));
        const QString csv = scratch_.filePath("p.csv");
        window.SaveCsv(csv);
        QVERIFY(ReadAll(csv).endsWith(
            "10,10,-20,-1000\r\n# yield (equal-energy bilinear),-10,-1000\r\n"));
        const QString png = scratch_.filePath("p.png");
        window.SavePng(png);
        QVERIFY(ReadAll(png).startsWith("\x89PNG"));
        // Under load control there is no push to draw.
        ws.Settings.AnalysisType = AnalysisLoadControl;
        bool refused = false;
        try {
            window.Plot();
        } catch (const Error&) {
            refused = true;
        }
        QVERIFY(refused);
    }
};

}  // namespace kelvo

QTEST_MAIN(kelvo::ResultWindowsTest)
#include "ResultWindowsTest.moc"
