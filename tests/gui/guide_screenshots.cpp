// Takes the window pictures of the user guide from the real windows, drawn
// offscreen, on the examples copied into WORK_DIR: the main window with a
// picked member, the settings windows, the script, and every result window
// after a real solver run of its own (a static run with forces and section
// deformations, a modal run, a push). The run folders stay in WORK_DIR for
// the command-line pictures that tools/guide-screenshots.sh takes after it.
// usage: guide_screenshots OUT_DIR WORK_DIR SOLVER
//        guide_screenshots --palette PNG... (each file rewritten with a palette)
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHash>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <limits>
#include <stdexcept>

#include "gui/AnalysisSettingsDialog.h"
#include "gui/DeformationDialog.h"
#include "gui/DriftWindow.h"
#include "gui/ForceWindow.h"
#include "gui/FrameProperties.h"
#include "gui/HistoryWindow.h"
#include "gui/MainWindow.h"
#include "gui/MaterialViewer.h"
#include "gui/PushoverWindow.h"
#include "gui/ReactionWindow.h"
#include "gui/RecorderSettingsDialog.h"
#include "gui/ScriptWindow.h"
#include "gui/SectionEditor.h"
#include "gui/SolverRunWindow.h"
#include "gui/ViewSurface.h"

using namespace kelvo;

namespace {

QDir out;

void Fail(const QString& what)
{
    throw std::runtime_error(what.toStdString());
}

// The picture with a palette of its 256 most frequent colours, every other
// colour taken to the nearest of them. A window has a few flat colours and
// the shades of its smoothed text, so this is hard to tell from the full
// picture at a third of the file's size, and the guide carries twenty.
QImage WithPalette(const QImage& picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> count;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) ++count[line[x] | 0xff000000u];
    }
    QList<QRgb> colours = count.keys();
    std::sort(colours.begin(), colours.end(),
              [&](QRgb a, QRgb b) { return count[a] != count[b] ? count[a] > count[b] : a < b; });
    const QList<QRgb> table = colours.mid(0, 256);
    QHash<QRgb, uchar> index;
    for (const QRgb c : colours) {
        int best = 0, bestDistance = std::numeric_limits<int>::max();
        for (int k = 0; k < table.size(); ++k) {
            const int dr = qRed(c) - qRed(table[k]), dg = qGreen(c) - qGreen(table[k]),
                      db = qBlue(c) - qBlue(table[k]);
            const int distance = dr * dr + dg * dg + db * db;
            if (distance < bestDistance) {
                bestDistance = distance;
                best = k;
            }
            if (distance == 0) break;
        }
        index.insert(c, uchar(best));
    }
    QImage result(image.size(), QImage::Format_Indexed8);
    result.setColorTable(table);
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        uchar* to = result.scanLine(y);
        for (int x = 0; x < image.width(); ++x) to[x] = index.value(line[x] | 0xff000000u);
    }
    return result;
}

void SavePng(const QImage& image, const QString& path)
{
    // Highest compression.
    if (!WithPalette(image).save(path, "PNG", 0)) Fail("cannot write " + path);
}

void SaveImage(const QImage& image, const char* name)
{
    QApplication::processEvents();
    SavePng(image, out.filePath(name));
    std::printf("wrote %s %dx%d\n", name, image.width(), image.height());
}

QImage Picture(QWidget* w)
{
    // Layouts settle and pending redraws land before the grab.
    for (int k = 0; k < 3; ++k) QApplication::processEvents();
    return w->grab().toImage();
}

void Save(QWidget* w, const char* name)
{
    SaveImage(Picture(w), name);
}

// `main` with `other` laid over it at `at` (main's pixels), as a user sees
// a window beside the drawing; without a window manager the offscreen
// platform keeps every window in a picture of its own.
void SaveOver(QWidget* main, QWidget* other, QPoint at, const char* name)
{
    QImage image = Picture(main).convertToFormat(QImage::Format_RGB32);
    const QImage top = Picture(other);
    at.setX(std::clamp(at.x(), 0, std::max(0, image.width() - top.width())));
    at.setY(std::clamp(at.y(), 0, std::max(0, image.height() - top.height())));
    QPainter painter(&image);
    painter.drawImage(at, top);
    painter.setPen(QColor(90, 90, 110));
    painter.drawRect(QRect(at, top.size()).adjusted(0, 0, -1, -1));
    painter.end();
    SaveImage(image, name);
}

// `left` and `right` side by side on one picture.
void SaveBeside(QWidget* left, QWidget* right, const char* name)
{
    const QImage a = Picture(left), b = Picture(right);
    constexpr int kGap = 6;
    QImage image(a.width() + kGap + b.width(), std::max(a.height(), b.height()),
                 QImage::Format_RGB32);
    image.fill(QColor(255, 255, 255));
    QPainter painter(&image);
    painter.drawImage(0, 0, a);
    painter.drawImage(a.width() + kGap, 0, b);
    painter.end();
    SaveImage(image, name);
}

void Require(bool ok, const QString& what)
{
    if (!ok) Fail(what);
}

template <class T>
T* Child(QObject* parent, const QString& name = {})
{
    T* child = parent->findChild<T*>(name);
    if (!child) Fail("no child " + name + " of " + parent->objectName());
    return child;
}

QPushButton* Button(QWidget* parent, const QString& text)
{
    for (QPushButton* b : parent->findChildren<QPushButton*>())
        if (b->text() == text) return b;
    Fail("no button " + text);
    return nullptr;
}

// A message box or any other modal window waits for a click that never
// comes offscreen: close it at once, and fail with its text afterwards.
QString modalSeen;

// Writes the script of the model open into WORK_DIR/FOLDER and runs the
// solver there as Run OpenSEES does; the finished run opens its results.
void RunSolver(MainWindow& window, const QString& folder, const QString& script)
{
    QDir().mkpath(folder);
    window.Script()->Generate();
    const QString path = QDir(folder).filePath(script);
    window.Script()->SaveTo(path);
    QSignalSpy done(window.SolverRun(), &SolverRunWindow::Finished);
    window.RunSolverOn(path);
    Require(modalSeen.isEmpty(), "a window came up instead of the run: " + modalSeen);
    Require(done.count() > 0 || done.wait(300000), "the solver run did not finish");
    const std::optional<SolverVerdict> verdict = window.SolverRun()->Verdict();
    Require(verdict && verdict->Outcome == RunOutcome::Finished,
            "the run in " + folder + " failed: " + window.SolverRun()->VerdictText());
    QApplication::processEvents();
}

void WatchForModals(QTimer& poll)
{
    poll.setInterval(100);
    QObject::connect(&poll, &QTimer::timeout, [] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        const auto* box = qobject_cast<QMessageBox*>(modal);
        modalSeen = modal->windowTitle() + ": " + (box ? box->text() : QString("(window)"));
        std::fprintf(stderr, "closed a modal window: %s\n", qPrintable(modalSeen));
        modal->close();
    });
    poll.start();
}

void Shoot(const QString& work, const QString& solver)
{
    // Relative folders read as a user's would in the pictures.
    QDir::setCurrent(work);
    SetSolverPath(solver);

    Workspace ws;
    MainWindow window(ws);
    window.show();
    Require(window.Run([&] { window.ImportFile("frame3d.s2k"); }), "frame3d.s2k did not open");

    // A roof beam picked in the 3-D view, its properties beside it.
    Require(window.Run(MainCommand::View3D), "3-D View");
    Require(window.Run(MainCommand::Select), "Select Element");
    constexpr std::int32_t kRoofBeam = 62;
    const ScreenPoint mid = window.Surface()->Screen().Frame(kRoofBeam).Mid;
    QTest::mouseClick(window.Surface(), Qt::LeftButton, {}, QPoint(mid.X, mid.Y));
    FrameProperties* properties = window.FramePropertiesWindow();
    Require(properties->isVisible() && ws.View.SelectedFrame == kRoofBeam,
            "the pick did not open Frame Properties");
    SaveOver(&window, properties, QPoint(775, 110), "window.png");
    properties->hide();
    Require(window.Run(MainCommand::Inert), "No Mouse Action");

    const std::pair<MainCommand, const char*> settings[] = {
        {MainCommand::FrameSection, "section-window.png"},
        {MainCommand::Material, "material-window.png"},
        {MainCommand::AnalysisCase, "analysis-window.png"},
        {MainCommand::RecorderSetting, "recorder-window.png"},
    };
    const QList<QWidget*> settingWindows = {
        window.SectionEditorWindow(), window.MaterialViewerWindow(),
        window.AnalysisSettingsWindow(), window.RecorderSettingsWindow()};
    for (std::size_t k = 0; k < std::size(settings); ++k) {
        Require(window.Run(settings[k].first), settings[k].second);
        Save(settingWindows[int(k)], settings[k].second);
        settingWindows[int(k)]->hide();
    }

    // The dead load in 10 steps, recording forces and section deformations.
    ws.Settings.AnalysisType = AnalysisLoadControl;
    ws.Settings.LcLoadCase = 1;
    ws.Settings.LcSteps = 10;
    ws.Settings.RecFrameForce = true;
    ws.Settings.RecSecDeform = true;
    Require(window.Run(MainCommand::TclFile), "the script window");
    window.Script()->Generate();
    Save(window.Script(), "script-window.png");
    window.Script()->hide();
    RunSolver(window, "frame3d-static", "frame3d.tcl");
    Save(window.SolverRun(), "run-window.png");
    window.SolverRun()->hide();

    // The last step at the automatic scale the finished run chose, with the
    // axial strain of the frames' sections as dots.
    DeformationDialog* deformation = window.Deformation();
    deformation->SetFolder("frame3d-static");
    ws.View.SelectedFrame = 0;
    ws.Settings.ShowHinge = true;
    deformation->SetFieldText("Edit2", "10");
    Require(window.Run([&] { deformation->LoadSectionDeformation(); }), "section deformations");
    Require(window.Run([&] { deformation->Accept(); }), "the scale");
    deformation->show();
    deformation->StepSlider()->setValue(deformation->StepSlider()->maximum());
    window.ZoomAllView();
    Save(deformation, "deformation-window.png");
    Save(&window, "deformed.png");
    ws.Settings.ShowHinge = false;

    Require(window.Run(MainCommand::Reactions), "Post > Reactions");
    ReactionWindow* reactions = window.Reactions();
    reactions->resize(reactions->width(), 640);
    Save(reactions, "reactions-window.png");
    reactions->hide();

    Require(window.Run(MainCommand::PlaneXZ), "XZ View");
    Require(window.Run(MainCommand::Force), "Post > Force");
    ForceWindow* forces = window.Forces();
    forces->ComponentBox()->setCurrentText("M3");
    Require(window.Run([&] { forces->ShowForces(); }), "the M3 diagram");
    Save(forces, "force-window.png");
    forces->hide();
    Save(&window, "force-diagram.png");
    Require(window.Run([&] { forces->HideForces(); }), "Hide");

    // The first three modes; the finished run shows mode 1 and its period.
    // The drawing alone, smaller, leaves room for the deformation window.
    ws.Settings.AnalysisType = AnalysisModal;
    ws.Settings.ModalNum = 3;
    ws.Settings.RecModalShape = true;
    ws.Settings.RecFrameForce = false;
    ws.Settings.RecSecDeform = false;
    RunSolver(window, "frame3d-modal", "frame3d.tcl");
    window.SolverRun()->hide();
    deformation->SetFolder("frame3d-modal");
    deformation->SetFieldText("Edit5", "1");
    Require(window.Run([&] { deformation->LoadModeShape(); }), "mode 1");
    Require(deformation->PeriodText().contains("T ="), "no period shown");
    window.resize(800, 600);
    Require(window.Run(MainCommand::View3D), "3-D View");
    SaveBeside(window.centralWidget(), deformation, "mode-shape.png");

    // Shaken along X by a sine pulse of 0.1 g (GMX.txt beside the model): the
    // roof's and the second floor's history over the run.
    ws.Settings.AnalysisType = AnalysisTimeHistory;
    ws.Settings.RecModalShape = false;
    ws.Settings.ThSteps = 300;
    ws.Settings.ThDt = 0.01;
    ws.Settings.GmDt = 0.01;
    ws.Settings.GmFactor = 1000;
    ws.Settings.GmDirection = 1;
    // Newton with the current-stiffness damping stops on this record at
    // about 0.6 s; the stiffness factorised once carries the run through.
    ws.Settings.Algorithm = 2;
    // The window's run reads the record beside its script.
    QDir().mkpath("frame3d-shake");
    QFile::copy("GMX.txt", "frame3d-shake/GMX.txt");
    RunSolver(window, "frame3d-shake", "frame3d.tcl");
    window.SolverRun()->hide();
    deformation->SetFolder("frame3d-shake");
    Button(deformation, "History Plot...")->click();
    auto* history = Child<HistoryWindow>(deformation);
    history->resize(760, 420);
    Require(window.Run([&] {
        history->AddCurve(32, 1);
        history->AddCurve(23, 1);
    }),
            "the history plot");
    Save(history, "history-plot.png");
    history->hide();
    deformation->hide();

    window.resize(1116, 739);

    // The wall under its lateral case: the drifts of its levels.
    Require(window.Run([&] { window.ImportFile("wall.s2k"); }), "wall.s2k did not open");
    ws.Settings.AnalysisType = AnalysisLoadControl;
    ws.Settings.LcLoadCase = 2;
    ws.Settings.LcSteps = 10;
    RunSolver(window, "wall-lateral", "wall.tcl");
    window.SolverRun()->hide();
    Require(window.Run(MainCommand::StoreyDrifts), "Post > Storey Drifts");
    Save(window.Drifts(), "drift-window.png");
    window.Drifts()->hide();

    // A steel cantilever of fiber sections pushed down at its tip past
    // yielding, after its (empty) first case.
    Require(window.Run([&] { window.ImportFile("steel_i_pushover.s2k"); }),
            "steel_i_pushover.s2k did not open");
    ws.Settings.AnalysisType = AnalysisPushover;
    ws.Settings.LcLoadCase = 1;
    ws.Settings.DcLoadCase = 2;
    ws.Settings.DcNode = 2;
    ws.Settings.DcDof = 3;
    ws.Settings.DcDisp = -1;
    ws.Settings.DcSteps = 100;
    RunSolver(window, "steel-push", "steel.tcl");
    window.SolverRun()->hide();
    deformation->SetFolder("steel-push");
    Require(window.Run([&] { Button(deformation, "Pushover Curve...")->click(); }),
            "the pushover curve");
    auto* pushover = Child<PushoverWindow>(deformation);
    pushover->resize(560, 400);
    Save(pushover, "pushover-window.png");
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc >= 2 && QByteArray(argv[1]) == "--palette") {
        // The pictures of the command line, made smaller the same way.
        try {
            for (int k = 2; k < argc; ++k) SavePng(QImage(argv[k]), argv[k]);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "guide_screenshots: %s\n", e.what());
            return 1;
        }
        return 0;
    }
    if (argc != 4) {
        std::fprintf(stderr, "usage: guide_screenshots OUT_DIR WORK_DIR SOLVER\n");
        return 2;
    }
    out = QDir(QDir(argv[1]).absolutePath());
    QTimer poll;
    WatchForModals(poll);
    try {
        Shoot(QDir(argv[2]).absolutePath(), QFileInfo(argv[3]).absoluteFilePath());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "guide_screenshots: %s\n", e.what());
        return 1;
    }
    if (!modalSeen.isEmpty()) {
        std::fprintf(stderr, "guide_screenshots: a modal window came up\n");
        return 1;
    }
    return 0;
}
