#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QSettings>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BenchBuildings.h"
#include "BuildingGenerator.h"
#include "core/text/LineFile.h"
#include "draw/PainterCanvas.h"
#include "gui/MainWindow.h"
#include "gui/ViewSurface.h"

// The main window itself, offscreen, on a generated building: the time of one
// rotate step and of one wheel notch from the event to the picture in the
// window's backing store, beside the headless render of the same picture.
// Each step sends the event as the window system would and then lets Qt run
// what it queued (the repaint, the flush of the backing store, the timers).

namespace {

constexpr int WindowWidth = 1200;
constexpr int WindowHeight = 860;

// One window per building size, opened on the file once and kept.
struct OpenWindow {
    kelvo::Workspace Workspace;
    std::unique_ptr<kelvo::MainWindow> Window;
};

QTemporaryDir& Folder()
{
    static QTemporaryDir folder;
    return folder;
}

// 10 storeys (KELVO_BENCH_STOREYS) of bays x bays: 10 x 58 x 58 has 103,250
// frames, 10 x 100 x 100 has 304,010.
// Closed before the application ends: a window outliving it crashes on X11.
std::map<int, std::unique_ptr<OpenWindow>>& Windows()
{
    static std::map<int, std::unique_ptr<OpenWindow>> windows;
    return windows;
}

OpenWindow& WindowOn(int bays)
{
    std::unique_ptr<OpenWindow>& slot = Windows()[bays];
    if (slot) return *slot;
    const int storeys = kelvo::BenchEnvInt("KELVO_BENCH_STOREYS", 10);
    const QString path = QDir(Folder().path()).filePath(QString("building-%1.s2k").arg(bays));
    kelvo::WriteFileAtomically(path.toStdString(), kelvo::GenerateBuilding(storeys, bays, bays));
    slot = std::make_unique<OpenWindow>();
    slot->Window = std::make_unique<kelvo::MainWindow>(slot->Workspace);
    kelvo::MainWindow& window = *slot->Window;
    window.resize(WindowWidth, WindowHeight);
    window.show();
    QApplication::processEvents();
    if (!window.Run([&] { window.ImportFile(path); })) std::abort();
    window.Run(kelvo::MainCommand::View3D);
    QApplication::processEvents();
    return *slot;
}

void Count(benchmark::State& state, const kelvo::Model& m)
{
    state.counters["frames"] = m.FrameCount();
    state.counters["joints"] = m.JointCount();
}

// Counts the paint events of the view surface, to show that every step
// reached the screen and not only the image behind it.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) : widget_(widget) { widget_->installEventFilter(this); }
    ~PaintCounter() override { widget_->removeEventFilter(this); }
    PaintCounter(const PaintCounter&) = delete;
    PaintCounter& operator=(const PaintCounter&) = delete;
    int Paints() const { return paints_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) ++paints_;
        return false;
    }

private:
    QWidget* widget_;
    int paints_ = 0;
};

void Report(benchmark::State& state, const OpenWindow& open, const PaintCounter& paints)
{
    state.counters["steps_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["paints_per_step"] =
        static_cast<double>(paints.Paints()) / static_cast<double>(state.iterations());
    Count(state, open.Workspace.Model);
}

void SendMouse(QWidget* to, QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::MouseButtons held)
{
    QMouseEvent event(type, QPointF(at), to->mapToGlobal(QPointF(at)), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(to, &event);
}

// Steps of a rotate drag with the left button, to and fro so that the view
// stays where it was: each step is the mouse event and the repaint it asks for.
void BM_WindowRotate(benchmark::State& state)
{
    OpenWindow& open = WindowOn(static_cast<int>(state.range(0)));
    kelvo::MainWindow& window = *open.Window;
    kelvo::ViewSurface* surface = window.Surface();
    window.Run(kelvo::MainCommand::Rotate);
    const QPoint centre(surface->width() / 2, surface->height() / 2);
    SendMouse(surface, QEvent::MouseButtonPress, centre, Qt::LeftButton, Qt::LeftButton);
    QApplication::processEvents();
    const PaintCounter paints(surface);
    int step = 4;
    for (auto _ : state) {
        step = -step;
        SendMouse(surface, QEvent::MouseMove, centre + QPoint(step, step / 2), Qt::NoButton,
                  Qt::LeftButton);
        QApplication::processEvents();
    }
    SendMouse(surface, QEvent::MouseButtonRelease, centre, Qt::LeftButton, Qt::NoButton);
    QApplication::processEvents();
    window.Run(kelvo::MainCommand::Inert);
    Report(state, open, paints);
}

// Wheel notches over the middle of the drawing, in then out.
void BM_WindowWheel(benchmark::State& state)
{
    OpenWindow& open = WindowOn(static_cast<int>(state.range(0)));
    kelvo::MainWindow& window = *open.Window;
    kelvo::ViewSurface* surface = window.Surface();
    const QPoint centre(surface->width() / 2, surface->height() / 2);
    const QPointF inWindow = surface->mapTo(&window, QPointF(centre));
    const PaintCounter paints(surface);
    int notch = 120;
    for (auto _ : state) {
        notch = -notch;
        QWheelEvent event(inWindow, surface->mapToGlobal(QPointF(centre)), QPoint(),
                          QPoint(0, notch), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&window, &event);
        QApplication::processEvents();
    }
    Report(state, open, paints);
}

// Baseline: the headless render of the same view at the surface's size, the
// full picture (argument 1) and the light one of a drag (argument 0).
void BM_HeadlessRender(benchmark::State& state)
{
    OpenWindow& open = WindowOn(static_cast<int>(state.range(0)));
    const kelvo::RedrawDetail detail =
        state.range(1) == 1 ? kelvo::RedrawDetail::Full : kelvo::RedrawDetail::Light;
    const QSize size = open.Window->Surface()->size();
    QImage image(size, QImage::Format_RGB32);
    kelvo::ScreenPositions screen;
    for (auto _ : state) {
        kelvo::RenderView(open.Workspace, screen, image, detail);
        benchmark::DoNotOptimize(image.constBits());
    }
    Count(state, open.Workspace.Model);
}

// 58 and 100 bays a side, or the one size KELVO_BENCH_WINDOW_BAYS names (CI
// runs a tiny one). The CPU column is the whole process's: Qt may paint on
// threads of its own.
std::vector<int> BaySizes()
{
    const int only = kelvo::BenchEnvInt("KELVO_BENCH_WINDOW_BAYS", 0);
    return only > 0 ? std::vector<int>{only} : std::vector<int>{58, 100};
}

void Sizes(benchmark::internal::Benchmark* b)
{
    for (const int bays : BaySizes()) b->Arg(bays);
    b->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
}

void SizesAndDetail(benchmark::internal::Benchmark* b)
{
    for (const int bays : BaySizes()) b->Args({bays, 0})->Args({bays, 1});
    b->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
}

BENCHMARK(BM_WindowRotate)->Apply(Sizes);
BENCHMARK(BM_WindowWheel)->Apply(Sizes);
BENCHMARK(BM_HeadlessRender)->Apply(SizesAndDetail);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt wants a runtime folder readable by its owner alone; a temporary one is.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(Folder().path()));
    QApplication app(argc, argv);
    // Recent Files goes into the temporary folder, not the user's settings.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, Folder().path());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Windows().clear();
    return 0;
}
