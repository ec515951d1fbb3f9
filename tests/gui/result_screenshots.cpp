// Takes the pictures of the user guide's results section from the real
// windows, drawn offscreen: the script window, a solver run, the deformed
// building with its section dots, a mode shape, the deformation window and
// the history plot.
// usage: result_screenshots OUT_DIR [SOLVER]
#include <QApplication>
#include <QDir>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>

#include "core/post/ResultFiles.h"
#include "gui/DeformationDialog.h"
#include "gui/HistoryWindow.h"
#include "gui/MainWindow.h"
#include "gui/ScriptWindow.h"
#include "gui/SolverRunWindow.h"

using namespace kelvo;

// Drives one MainWindow over a Workspace loaded from the building file, then shows, sets up and
// grabs each window in turn, saving each picture under OUT_DIR. The view angles and hinge setting
// live on the shared Workspace, so they are set before the deformed and mode-shape pictures are
// taken. The run-window picture is taken only when a second argument names a solver. Returns 2
// when no output folder is given.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2) return 2;
    const QDir out(argv[1]);
    const QString data = QStringLiteral(KELVO_SOURCE_DIR "/tests/data/results/");
    Workspace ws;
    MainWindow window(ws);
    window.show();
    window.ImportFile(data + "building.s2k");
    const auto save = [&](QWidget* w, const char* name) {
        // Pending events are processed first so the widget has laid out and repainted before
        // grab() captures it.
        QApplication::processEvents();
        w->grab().save(out.filePath(name));
    };

    window.Script()->show();
    window.Script()->Generate();
    save(window.Script(), "script-window.png");
    window.Script()->hide();

    // The script is saved into a temporary folder, which is deleted when dir goes out of scope at
    // the end of main.
    QTemporaryDir dir;
    window.Script()->SaveTo(dir.filePath("building.tcl"));
    if (argc > 2) {
        SetSolverPath(argv[2]);
        window.RunSolverOn(dir.filePath("building.tcl"));
        QSignalSpy done(window.SolverRun(), &SolverRunWindow::Finished);
        // Waits up to 300000 ms (five minutes) for Finished; the picture is saved whether or not
        // the run ended in time.
        done.wait(300000);
        save(window.SolverRun(), "run-window.png");
        window.SolverRun()->hide();
        SetSolverPath({});
    }

    ws.View.PlanAngle = 30;
    ws.View.TiltAngle = -60;
    ws.Settings.ShowHinge = true;
    DeformationDialog* deformation = window.Deformation();
    deformation->SetFolder(data + "building-static");
    deformation->show();
    deformation->SetFieldText("Edit1", "20000");
    deformation->SetFieldText("Edit2", "3");
    deformation->LoadSectionDeformation();
    deformation->StepSlider()->setValue(3);
    window.ZoomAllView();
    save(deformation, "deformation-window.png");
    save(&window, "deformed.png");

    // Hinges are turned off again so they do not appear in the mode-shape picture.
    ws.Settings.ShowHinge = false;
    deformation->SetFolder(data + "building-modal");
    deformation->SetFieldText("Edit5", "1");
    deformation->LoadModeShape();
    deformation->Accept();
    window.ZoomAllView();
    save(&window, "mode-shape.png");

    HistoryWindow history(ws);
    history.resize(640, 420);
    history.show();
    history.SetFolder(data + "building-static");
    history.AddCurve(180, 1);
    history.AddCurve(180, 2);
    save(&history, "history-plot.png");
    return 0;
}
