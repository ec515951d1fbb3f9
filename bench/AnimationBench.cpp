#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "BuildingGenerator.h"
#include "core/post/ResultFiles.h"
#include "core/post/StepStream.h"
#include "core/s2k/ImportModel.h"
#include "core/text/AtomicWrite.h"
#include "core/view/Navigation.h"
#include "core/view/ViewTransform.h"
#include "draw/HeadlessApplication.h"
#include "draw/ViewImage.h"

namespace {

constexpr int Width = 1116;
constexpr int Height = 739;

int EnvInt(const char* name, int fallback)
{
    const char* v = std::getenv(name);
    return v ? std::atoi(v) : fallback;
}

// 10 storeys of 18 x 18 bays: 3,971 joints, 10,450 frames, 3,240 shells,
// seen from an angle, fitted to the window, drawn deformed.
// KELVO_BENCH_STOREYS and KELVO_BENCH_ANIMATION_BAYS (both ways) change it,
// KELVO_BENCH_ANIMATION_STEPS the length of the animation (500 steps).
kelvo::Workspace& Building()
{
    static kelvo::Workspace ws = [] {
        kelvo::Workspace w;
        const int storeys = EnvInt("KELVO_BENCH_STOREYS", 10);
        const int bays = EnvInt("KELVO_BENCH_ANIMATION_BAYS", 18);
        w.Model =
            kelvo::ImportModel(kelvo::SplitLines(kelvo::GenerateBuilding(storeys, bays, bays)));
        w.View.PlanAngle = 30;
        w.View.TiltAngle = -60;
        kelvo::ZoomAll(w, Width, Height);
        w.Settings.DefScale = 50;
        return w;
    }();
    return ws;
}

// A time history of `steps` steps as the solver records it: node<g>.out,
// 100 joints a file, each joint swaying along X and Y with its height.
std::string Folder(int steps)
{
    const kelvo::Model& m = Building().Model;
    const std::string folder =
        (std::filesystem::temp_directory_path() /
         ("kelvo-bench-animation-" + std::to_string(m.JointCount()) + "-" + std::to_string(steps)))
            .string();
    if (std::filesystem::exists(kelvo::InFolder(folder, "done"))) return folder;
    std::filesystem::create_directories(folder);
    for (std::int32_t g = 0; 100 * g < m.JointCount(); ++g) {
        std::string text;
        for (int s = 1; s <= steps; ++s) {
            text += std::to_string(0.01 * s);
            const double phase = std::sin(0.1 * s);
            for (std::int32_t j = 100 * g + 1; j <= std::min(m.JointCount(), 100 * g + 100); ++j) {
                const double z = kelvo::At(m.Joints, j).Z;
                text += ' ' + std::to_string(1e-4 * z * phase) + ' ' +
                        std::to_string(-5e-5 * z * phase) + " 0";
            }
            text += '\n';
        }
        kelvo::WriteFileAtomically(kelvo::InFolder(folder, kelvo::JointResultFile(g)), text);
    }
    kelvo::WriteFileAtomically(kelvo::InFolder(folder, "done"), "");
    return folder;
}

// Animation frames a second, one iteration drawing one step: `fps` on the
// process's CPU time, `fps_wall` on the clock (on a shared machine the wall
// time counts the waits for a core).
void Count(benchmark::State& state, int steps, std::chrono::steady_clock::time_point start)
{
    const kelvo::Model& m = Building().Model;
    state.counters["frames"] = m.FrameCount();
    state.counters["joints"] = m.JointCount();
    state.counters["steps"] = steps;
    state.counters["fps"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.counters["fps_wall"] = seconds > 0 ? double(state.iterations()) / seconds : 0;
}

// One frame of the animation: step `step` loaded by `load`, the view
// rendered at the window's size and copied onto a window-sized image as a
// paint event does.
template <class Load>
void PlayFrames(benchmark::State& state, const Load& load)
{
    const int steps = static_cast<int>(state.range(0));
    kelvo::Workspace& ws = Building();
    const std::string folder = Folder(steps);
    kelvo::ViewImage view;
    view.Resize(QSize(Width, Height));
    QImage backingStore(Width, Height, QImage::Format_RGB32);
    int step = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        step = step % steps + 1;
        load(folder, ws, step);
        ws.Settings.ResultStep = step;
        view.Render(ws);
        QPainter painter(&backingStore);
        view.PaintOn(painter, QRect(0, 0, Width, Height));
        painter.end();
        benchmark::DoNotOptimize(backingStore.constBits());
    }
    ws.Results.Clear();
    Count(state, steps, start);
}

// What Play in the deformation window does for each step: the slider's
// move loads the step through the window's JointStepCursor, which keeps the
// joint files open while the steps come in order. The steps run 1 .. steps,
// so the time is the mean over the whole animation. Argument: the number of
// steps.
void BM_PlayStep(benchmark::State& state)
{
    kelvo::JointStepCursor cursor;
    PlayFrames(state, [&](const std::string& folder, kelvo::Workspace& ws, int step) {
        cursor.Load(folder, ws.Model, step, ws.Results);
    });
}

// The same frames with each step loaded on its own (LoadJointStep), which
// reads step n's first n lines of every file: what the cursor saves.
void BM_PlayEachStepAlone(benchmark::State& state)
{
    PlayFrames(state, [](const std::string& folder, kelvo::Workspace& ws, int step) {
        kelvo::LoadJointStep(folder, ws.Model, step, ws.Results);
    });
}

// Baseline: the render alone of one deformed step.
void BM_RenderOnly(benchmark::State& state)
{
    kelvo::Workspace& ws = Building();
    const std::string folder = Folder(static_cast<int>(state.range(0)));
    kelvo::LoadJointStep(folder, ws.Model, 1, ws.Results);
    kelvo::ViewImage view;
    view.Resize(QSize(Width, Height));
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        view.Render(ws);
        benchmark::DoNotOptimize(view.Image().constBits());
    }
    ws.Results.Clear();
    Count(state, 1, start);
}

// Each repetition plays the whole animation once: the late steps of a long
// file cost the reader more than the early ones.
void Timed(benchmark::internal::Benchmark* b)
{
    const int steps = EnvInt("KELVO_BENCH_ANIMATION_STEPS", 500);
    b->Unit(benchmark::kMillisecond)->Arg(steps)->Iterations(steps);
}

BENCHMARK(BM_PlayStep)->Apply(Timed);
BENCHMARK(BM_PlayEachStepAlone)->Apply(Timed);
BENCHMARK(BM_RenderOnly)->Apply(Timed);

}  // namespace

int main(int argc, char** argv)
{
    const kelvo::HeadlessApplication app;  // fonts need it
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
