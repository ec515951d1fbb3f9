#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include "GuiTestSupport.h"
#include "core/post/ResultFiles.h"
#include "core/s2k/OpenModel.h"
#include "core/solver/RunFolder.h"
#include "core/tcl/GenerateScript.h"
#include "core/text/LineFile.h"
#include "gui/CommandHandler.h"
#include "gui/DeformationDialog.h"
#include "gui/HistoryWindow.h"
#include "gui/SolverRunWindow.h"

namespace kelvo {

// How the deformation and history windows take a result folder: typed into
// the field, checked against the model, its steps within what was recorded,
// and several curves drawn and saved at once.
class ResultFolderTest : public QObject {
    Q_OBJECT

    const QString results_ = QStringLiteral(KELVO_SOURCE_DIR "/tests/data/results/");
    QTemporaryDir scratch_;

    static QByteArray ReadAll(const QString& path)
    {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

    // A copy of a folder of tests/data/results, the joint files cut to their
    // first `steps` lines when `steps` > 0.
    QString CopyResults(const char* from, const char* to, int steps = 0)
    {
        const QDir source(results_ + from);
        QDir(scratch_.path()).mkpath(to);
        for (const QString& name : source.entryList(QDir::Files)) {
            QByteArray bytes = ReadAll(source.filePath(name));
            if (steps > 0) bytes = bytes.split('\n').mid(0, steps).join('\n') + '\n';
            QFile out(scratch_.filePath(QString(to) + "/" + name));
            out.open(QIODevice::WriteOnly);
            out.write(bytes);
        }
        return scratch_.filePath(to);
    }

    // The record of a finished run of `ws`'s model in `folder`.
    static void WriteFinishedRecord(const QString& folder, const Workspace& ws)
    {
        RunRecord record = StartRunRecord(ws, "/opt/OpenSees");
        EndRunRecord(record, SolverVerdict{}, "");
        WriteRunRecord(folder.toStdString(), record);
    }

    // Types `text` into the folder field of a shown dialog and presses Enter;
    // returns the text of any message box that came up.
    static QString TypeFolder(DeformationDialog& dialog, const QString& text)
    {
        auto* field = dialog.findChild<QLineEdit*>("FolderEdit");
        field->setFocus();
        field->selectAll();
        const test::ShownBox box = test::CatchMessageBox([&] {
            QTest::keyClicks(field, text);
            QTest::keyClick(field, Qt::Key_Return);
        });
        return box.Text;
    }

    static void TypeStep(DeformationDialog& dialog, const QString& text)
    {
        auto* field = dialog.findChild<QLineEdit*>("Edit2");
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }

    static double JointXAt(const Workspace& ws, const QString& folder, int step, int joint)
    {
        Results results;
        LoadJointStep(folder.toStdString(), ws.Model, step, results);
        return results.JointDisplacement(joint).X;
    }

private slots:
    void initTestCase() { QVERIFY(scratch_.isValid()); }

    // A folder typed or pasted is taken on Enter or when the field is left,
    // and its results are shown; a bad one is named beside the field, with
    // no box, nothing loaded, and the window still open.
    void TypedFolderIsTakenOrNamedBesideTheField()
    {
        Workspace ws;
        OpenModel(ws, (results_ + "building.s2k").toStdString());
        Workspace frame;
        OpenModel(frame, KELVO_SOURCE_DIR "/examples/frame3d.s2k");

        const QString other = CopyResults("building-static", "of-frame3d");
        WriteFinishedRecord(other, frame);
        const QString failed = CopyResults("building-static", "failed");
        {
            RunRecord record = StartRunRecord(ws, "/opt/OpenSees");
            EndRunRecord(record, {RunOutcome::StoppedOnError, {"analyze failed"}}, "");
            WriteRunRecord(failed.toStdString(), record);
        }
        QDir(scratch_.path()).mkpath("empty");
        // Files of another model without a record: only their width tells.
        const QString unrecorded = CopyResults("frame3d-static", "frame3d-unrecorded");

        struct Case {
            QString Folder;
            QString Note;  // what the note beside the field holds
        };
        const Case cases[] = {
            {scratch_.filePath("nowhere"), "No such folder."},
            {results_ + "building.s2k", "This is a file, not a folder."},
            {scratch_.filePath("empty"),
             "No results here: neither node0.out nor eigen1_node0.out."},
            {other, "were made from another model ("},
            {other, QStringLiteral("it had %1 joints").arg(frame.Model.JointCount())},
            {failed, "did not finish (stopped-on-error: analyze failed)"},
            {unrecorded,
             "node0.out line 1 holds 111 values after the time; the model asks for 300 "
             "(37 joints, where this model has 100"},
        };
        DeformationDialog dialog(ws);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        for (const Case& c : cases) {
            QCOMPARE(TypeFolder(dialog, c.Folder), QString());
            QVERIFY2(dialog.FolderNote().contains(c.Note),
                     qPrintable(c.Folder + ": " + dialog.FolderNote()));
            QVERIFY(ws.Results.JointDisplacements.empty());
            QVERIFY(dialog.isVisible());
        }

        // A good folder: the last step asked for is shown, the note cleared
        // of the problem (only the warning of the missing record stays).
        dialog.SetFieldText("Edit2", "2");
        QCOMPARE(TypeFolder(dialog, results_ + "building-static"), QString());
        QCOMPARE(dialog.Folder(), results_ + "building-static");
        QVERIFY2(dialog.FolderNote().startsWith("Warning: ") &&
                     dialog.FolderNote().contains("has no run record"),
                 qPrintable(dialog.FolderNote()));
        QCOMPARE(ws.Results.JointDisplacement(180).X, -0.000589075);
        QCOMPARE(dialog.StepSlider()->value(), 2);

        // Leaving the field takes it too: a modal run shows its first mode.
        auto* field = dialog.findChild<QLineEdit*>("FolderEdit");
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, results_ + "building-modal");
        dialog.findChild<QLineEdit*>("Edit1")->setFocus();
        QCOMPARE(dialog.Folder(), results_ + "building-modal");
        QCOMPARE(ws.Results.ModeShown, 1);
        QCOMPARE(dialog.PeriodText(), QString("Mode 1: T = 0.1795 s"));
    }

    // The step box and the slider show the same step, within the steps
    // recorded: a step beyond them, typed or kept from a longer run, is the
    // last, and the note beside the box says so.
    void StepBoxAndSliderAgree()
    {
        Workspace ws;
        OpenModel(ws, (results_ + "building.s2k").toStdString());
        const QString full = results_ + "building-static";
        DeformationDialog dialog(ws);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        dialog.SetFolder(full);
        QSlider* slider = dialog.StepSlider();

        TypeStep(dialog, "2");
        QCOMPARE(slider->value(), 2);
        QCOMPARE(ws.Results.JointDisplacement(180).X, JointXAt(ws, full, 2, 180));
        QCOMPARE(dialog.StepNote(), QString());

        slider->setValue(3);
        QCOMPARE(dialog.FieldText("Edit2"), QString("3"));
        QCOMPARE(ws.Results.JointDisplacement(180).X, JointXAt(ws, full, 3, 180));

        struct Case {
            const char* Typed;
            int Shown;
            QString Note;
        };
        const Case cases[] = {
            {"99", 3, "showing step 3, the last recorded"},
            {"4", 3, "showing step 3, the last recorded"},
            {"1", 1, ""},
        };
        for (const Case& c : cases) {
            TypeStep(dialog, c.Typed);
            QCOMPARE(dialog.FieldText("Edit2"), QString::number(c.Shown));
            QCOMPARE(slider->value(), c.Shown);
            QCOMPARE(dialog.StepNote(), c.Note);
            QCOMPARE(ws.Settings.ResultStep, c.Shown);
            QVERIFY(dialog.isVisible());  // Enter in the box is not OK
        }

        // The load button clamps as well, instead of refusing the step.
        dialog.SetFieldText("Edit2", "12");
        QCOMPARE(test::CatchMessageBox([&] {
                     RunCommand(&dialog, [&] { dialog.LoadNodeDeformation(); });
                 }).Text,
                 QString());
        QCOMPARE(dialog.FieldText("Edit2"), QString("3"));
        QCOMPARE(dialog.StepNote(), QString("showing step 3, the last recorded"));
        QCOMPARE(ws.Results.JointDisplacement(180).X, JointXAt(ws, full, 3, 180));

        // Step 3 of the longer run is not kept for a run of two steps.
        const QString shorter = CopyResults("building-static", "two-steps", 2);
        dialog.SetFolder(shorter);
        QCOMPARE(slider->maximum(), 2);
        QCOMPARE(slider->value(), 2);
        QCOMPARE(dialog.FieldText("Edit2"), QString("2"));
        QCOMPARE(dialog.StepNote(), QString("showing step 2, the last recorded"));
        QVERIFY(RunCommand(&dialog, [&] { dialog.LoadNodeDeformation(); }));
        QCOMPARE(ws.Results.JointDisplacement(180).X, JointXAt(ws, full, 2, 180));
        slider->setValue(1);
        QCOMPARE(dialog.StepNote(), QString());
        QCOMPARE(dialog.FieldText("Edit2"), QString("1"));
    }

    // Every load of both windows refuses results of another model and says
    // what differs.
    void ResultsOfAnotherModelAreRefusedEverywhere()
    {
        Workspace ws;
        OpenModel(ws, (results_ + "building.s2k").toStdString());
        Workspace frame;
        OpenModel(frame, KELVO_SOURCE_DIR "/examples/frame3d.s2k");
        const QString other = CopyResults("building-reactions", "other-model");
        WriteFinishedRecord(other, frame);
        const QString why = QStringLiteral("it had %1 joints").arg(frame.Model.JointCount());

        DeformationDialog dialog(ws);
        dialog.SetFolder(other);
        QVERIFY2(dialog.FolderNote().contains(why), qPrintable(dialog.FolderNote()));
        const std::function<void()> loads[] = {
            [&] { dialog.LoadNodeDeformation(); },
            [&] { dialog.LoadSectionDeformation(); },
            [&] { dialog.LoadModeShape(); },
            [&] { dialog.ShowStep(1); },
        };
        for (const auto& load : loads) {
            const test::ShownBox box = test::CatchMessageBox([&] { RunCommand(&dialog, load); });
            QVERIFY2(box.Text.contains("were made from another model") && box.Text.contains(why),
                     qPrintable(box.Text));
            QVERIFY(ws.Results.JointDisplacements.empty());
        }

        HistoryWindow history(ws);
        history.SetFolder(other);
        const test::ShownBox box =
            test::CatchMessageBox([&] { RunCommand(&history, [&] { history.AddCurve(180, 1); }); });
        QVERIFY2(box.Text.contains(why), qPrintable(box.Text));
        QVERIFY(history.Curves().empty());

        // A curve drawn from this model's results is not read again from
        // another model's when the folder changes: it stays as it was.
        history.SetFolder(results_ + "building-reactions");
        history.AddCurve(180, 1);
        const std::vector<HistoryPoint> drawn = history.Curves()[0].Points;
        const test::ShownBox again =
            test::CatchMessageBox([&] { RunCommand(&history, [&] { history.SetFolder(other); }); });
        QVERIFY2(again.Text.contains(why), qPrintable(again.Text));
        QCOMPARE(history.Curves()[0].Points.size(), drawn.size());
        QCOMPARE(history.Curves()[0].Points.back().Value, drawn.back().Value);
    }

    // Several curves at once, each in its colour and named in the legend;
    // the axes say what and in which unit; the CSV has a column a curve.
    void HistoryPlotsSeveralCurves()
    {
        Workspace ws;
        OpenModel(ws, (results_ + "building.s2k").toStdString());
        QCOMPARE(ws.Model.Units.Length, std::string("mm"));
        HistoryWindow window(ws);
        window.resize(700, 480);
        window.SetFolder(results_ + "building-reactions");
        window.AddCurve(180, 1);
        window.AddCurve(180, 2);
        window.AddCurve(37, 5);
        window.AddCurve(180, 1);  // listed already
        QCOMPARE(window.Curves().size(), std::size_t(3));
        auto* list = window.findChild<QListWidget*>("CurveList");
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->item(2)->text(), QString("joint 37 R2 (rad)"));

        QChart* chart = window.Chart();
        QVERIFY(chart->legend()->isVisible());
        const QList<QAbstractSeries*> series = chart->series();
        QCOMPARE(series.size(), 3);
        QSet<QRgb> colors;
        for (QAbstractSeries* s : series)
            colors.insert(static_cast<QLineSeries*>(s)->color().rgb());
        QCOMPARE(colors.size(), 3);
        QCOMPARE(series[0]->name(), QString("joint 180 U1 (mm)"));
        QCOMPARE(series[2]->name(), QString("joint 37 R2 (rad)"));
        const auto title = [&](Qt::Alignment side) {
            const QList<QAbstractAxis*> axes = chart->axes(Qt::Horizontal | Qt::Vertical);
            for (QAbstractAxis* a : axes)
                if (a->alignment() == side) return a->titleText();
            return QString();
        };
        QCOMPARE(title(Qt::AlignBottom), QString("Load factor"));
        QCOMPARE(title(Qt::AlignLeft), QString("Displacement (mm)"));
        QCOMPARE(title(Qt::AlignRight), QString("Rotation (rad)"));
        // The left axis spans both translations, not only the first drawn.
        const QValueAxis* left = nullptr;
        for (QAbstractAxis* a : chart->axes(Qt::Vertical))
            if (a->alignment() == Qt::AlignLeft) left = static_cast<QValueAxis*>(a);
        QVERIFY(left);
        for (const HistoryCurve& c : window.Curves())
            for (const HistoryPoint& p : c.Points)
                if (c.Dof <= 3)
                    QVERIFY2(left->min() <= p.Value && p.Value <= left->max(),
                             qPrintable(QStringLiteral("%1 outside %2 .. %3")
                                            .arg(p.Value)
                                            .arg(left->min())
                                            .arg(left->max())));
        // The rotation is read on its own axis.
        QStringList attached;
        for (const QAbstractAxis* a : series[2]->attachedAxes()) attached << a->titleText();
        QCOMPARE(attached.size(), 2);
        QVERIFY2(attached.contains("Rotation (rad)"), qPrintable(attached.join(", ")));

        window.SetStepAxis(true);
        QCOMPARE(title(Qt::AlignBottom), QString("Step"));
        const auto* first = static_cast<QLineSeries*>(chart->series().at(0));
        QCOMPARE(first->at(2).x(), 3.0);
        window.SetStepAxis(false);
        QCOMPARE(static_cast<QLineSeries*>(chart->series().at(0))->at(2).x(), 0.3);

        const QString csv = scratch_.filePath("curves.csv");
        window.SaveCsv(csv);
        const QList<QByteArray> lines = ReadAll(csv).split('\n');
        QCOMPARE(lines.at(0),
                 QByteArray("step,load factor,joint 180 U1 (mm),joint 180 U2 (mm),joint 37 R2 "
                            "(rad)\r"));
        QCOMPARE(lines.size(), 5);  // three steps and the end of the last line
        QCOMPARE(lines.at(3).split(',').size(), 5);
        QVERIFY(lines.at(3).endsWith(",1.19166E-6\r"));

        // Removing one leaves the others, in their colours.
        const QColor second = HistoryWindow::CurveColor(1);
        window.RemoveCurve(0);
        QCOMPARE(window.Curves().size(), std::size_t(2));
        QCOMPARE(chart->series().size(), 2);
        QCOMPARE(chart->series().at(0)->name(), QString("joint 180 U2 (mm)"));
        QCOMPARE(static_cast<QLineSeries*>(chart->series().at(0))->color(),
                 HistoryWindow::CurveColor(0));
        QVERIFY(second != HistoryWindow::CurveColor(0));

        // Rotations alone take the left axis; a transient run's time is in s.
        window.RemoveCurve(0);
        ws.Settings.AnalysisType = AnalysisTimeHistory;
        window.Plot();
        QCOMPARE(title(Qt::AlignLeft), QString("Rotation (rad)"));
        QCOMPARE(title(Qt::AlignRight), QString());
        QCOMPARE(title(Qt::AlignBottom), QString("Time (s)"));
        window.SaveCsv(csv);
        QVERIFY(ReadAll(csv).startsWith("step,time (s),joint 37 R2 (rad)\r\n1,0.1,"));
    }

    // The whole loop with the real solver: a run of the example in the run
    // window, its folder typed into the deformation window, a step beyond
    // the run clamped, two curves of the top joint plotted and saved, and
    // the folder refused for another model.
    void RealRunThroughTheWindows()
    {
        const QString solver = qEnvironmentVariable("KELVO_OPENSEES");
        if (solver.isEmpty() || !QFileInfo(solver).isExecutable())
            QSKIP("no OpenSees (KELVO_OPENSEES) to try");
        Workspace ws;
        OpenModel(ws, KELVO_SOURCE_DIR "/examples/frame3d.s2k");
        ws.Settings.AnalysisType = AnalysisLoadControl;
        ws.Settings.LcSteps = 4;
        GenerateScript(ws);
        QDir(scratch_.path()).mkpath("real");
        const QString script = scratch_.filePath("real/frame3d.tcl");
        SaveLinesCrLf(script.toStdString(), ws.TclLines);
        SolverRunWindow run;
        QSignalSpy finished(&run, &SolverRunWindow::Finished);
        run.Start(solver, script, 120, &ws);
        if (!run.Verdict()) QVERIFY(finished.wait(130000));
        QVERIFY2(run.Verdict()->Outcome == RunOutcome::Finished, qPrintable(run.VerdictText()));

        DeformationDialog dialog(ws);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        dialog.SetFieldText("Edit2", "50");
        QCOMPARE(TypeFolder(dialog, scratch_.filePath("real")), QString());
        QCOMPARE(dialog.FolderNote(), QString());  // a finished run of this model
        QCOMPARE(dialog.StepSlider()->maximum(), 4);
        QCOMPARE(dialog.FieldText("Edit2"), QString("4"));
        QCOMPARE(dialog.StepNote(), QString("showing step 4, the last recorded"));
        const std::int32_t top = ws.Model.JointCount();
        const Displacement last = ws.Results.JointDisplacement(top);
        QVERIFY(last.X != 0 || last.Y != 0);

        HistoryWindow history(ws);
        history.SetFolder(scratch_.filePath("real"));
        history.AddCurve(top, 1);
        history.AddCurve(top, 2);
        const std::vector<HistoryCurve>& curves = history.Curves();
        QCOMPARE(curves.size(), std::size_t(2));
        QCOMPARE(curves[0].Points.size(), std::size_t(4));
        // Load control in 4 steps: the load factor goes 0.25 a step up to 1.
        QCOMPARE(curves[0].Points.front().Time, 0.25);
        QCOMPARE(curves[0].Points.back().Time, 1.0);
        QCOMPARE(curves[0].Points.back().Value, last.X);
        QCOMPARE(curves[1].Points.back().Value, last.Y);
        const QString csv = scratch_.filePath("real.csv");
        history.SaveCsv(csv);
        const QList<QByteArray> lines = ReadAll(csv).split('\n');
        QCOMPARE(lines.at(0), QStringLiteral("step,load factor,joint %1 U1 (mm),joint %1 U2 (mm)\r")
                                  .arg(top)
                                  .toUtf8());
        QVERIFY(lines.at(4).startsWith("4,1,"));

        Workspace storey;
        OpenModel(storey, KELVO_SOURCE_DIR "/tests/data/one_storey.s2k");
        DeformationDialog refused(storey);
        refused.SetFolder(scratch_.filePath("real"));
        QVERIFY2(refused.FolderNote().contains(
                     QStringLiteral("it had %1 joints").arg(ws.Model.JointCount())),
                 qPrintable(refused.FolderNote()));
    }
};

}  // namespace kelvo

QTEST_MAIN(kelvo::ResultFolderTest)
#include "ResultFolderTest.moc"
