#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <cstdlib>
#include <vector>

#include "BuildingGenerator.h"
#include "core/s2k/ImportModel.h"
#include "core/view/ViewTransform.h"
#include "draw/HeadlessApplication.h"
#include "draw/PainterCanvas.h"

namespace {

constexpr int Width = 1116;
constexpr int Height = 739;

int EnvInt(const char* name, int fallback)
{
    const char* v = std::getenv(name);
    return v ? std::atoi(v) : fallback;
}

// 10 storeys of 58 x 58 bays: 103,250 frames, 38,291 joints, 33,640 shells,
// seen from an angle as while rotating, fitted to the window.
kelvo::Workspace& Building()
{
    static kelvo::Workspace ws = [] {
        kelvo::Workspace w;
        const int storeys = EnvInt("KELVO_BENCH_STOREYS", 10);
        const int bays = EnvInt("KELVO_BENCH_REDRAW_BAYS", 58);
        w.Model =
            kelvo::ImportModel(kelvo::SplitLines(kelvo::GenerateBuilding(storeys, bays, bays)));
        w.View.PlanAngle = 30;
        w.View.TiltAngle = -60;
        kelvo::ZoomAll(w, Width, Height);
        return w;
    }();
    return ws;
}

void Count(benchmark::State& state)
{
    const kelvo::Model& m = Building().Model;
    state.counters["frames"] = m.FrameCount();
    state.counters["joints"] = m.JointCount();
    state.counters["shells"] = m.ShellCount();
}

// The whole redraw with the default layers: projection, background, joints,
// supports, frames, hatched shells, releases, through the Canvas interface.
void BM_Redraw(benchmark::State& state)
{
    kelvo::Workspace& ws = Building();
    kelvo::ScreenPositions screen;
    QImage image(Width, Height, QImage::Format_RGB32);
    for (auto _ : state) {
        kelvo::RenderView(ws, screen, image);
        benchmark::DoNotOptimize(image.constBits());
    }
    Count(state);
}

// The same redraw with every joint displaced (a sway growing with height):
// it should cost what the undeformed one does.
void BM_RedrawDeformed(benchmark::State& state)
{
    kelvo::Workspace ws = Building();
    ws.Results.JointDisplacements.resize(ws.Model.Joints.size());
    for (std::int32_t j = 1; j <= ws.Model.JointCount(); ++j)
        ws.Results.JointDisplacements[std::size_t(j)] = {1e-3 * ws.Model.Joints[std::size_t(j)].Z,
                                                         0, 0};
    ws.Settings.DefScale = 10;
    kelvo::ScreenPositions screen;
    QImage image(Width, Height, QImage::Format_RGB32);
    for (auto _ : state) {
        kelvo::RenderView(ws, screen, image);
        benchmark::DoNotOptimize(image.constBits());
    }
    Count(state);
}

// Baseline: the same shapes straight onto a QPainter from screen positions
// already projected, with the pen and brush changed only where the colour does.
// Argument 0 strokes the frames with a two-pixel pen; argument 1 draws each as
// two one-pixel lines in one batch per colour, the best plain QPainter offers.
void BM_BareQPainter(benchmark::State& state)
{
    const bool batched = state.range(0) == 1;
    std::vector<QLine> lines;
    kelvo::Workspace& ws = Building();
    kelvo::ScreenPositions screen;
    kelvo::Project(ws.Model, ws.Results, ws.Settings, ws.View, Width, Height, screen);
    const kelvo::Model& m = ws.Model;
    const auto color = [](kelvo::RgbColor c) {
        return QColor(kelvo::RedOf(c), kelvo::GreenOf(c), kelvo::BlueOf(c));
    };
    QImage image(Width, Height, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter p(&image);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::white);
        p.drawRect(0, 0, Width - 1, Height - 1);

        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 255));
        for (std::int32_t n = 1; n <= m.JointCount(); ++n)
            p.drawEllipse(QRect(screen.Joint(n).X - 4, screen.Joint(n).Y - 4, 8, 8));

        kelvo::RgbColor last = 0xFFFFFFFF;
        for (std::int32_t n = 1; n <= m.JointCount(); ++n) {
            const kelvo::Joint& node = kelvo::At(m.Joints, n);
            int held = 0;
            for (int k = 1; k <= 6; ++k) held += kelvo::At(node.Restraint, k) != 0;
            if (held == 0) continue;
            const kelvo::RgbColor c = kelvo::At(ws.Settings.ColorTable, held);
            if (c != last) p.setBrush(color(last = c));
            p.drawRect(QRect(screen.Joint(n).X - 5, screen.Joint(n).Y - 5, 10, 10));
        }

        last = 0xFFFFFFFF;
        const auto flush = [&] {
            p.drawLines(lines.data(), static_cast<int>(lines.size()));
            lines.clear();
        };
        for (std::int32_t f = 1; f <= m.FrameCount(); ++f) {
            const kelvo::Frame& frame = kelvo::At(m.Frames, f);
            const kelvo::FrameSection& s = kelvo::At(m.FrameSections, frame.SecNum);
            if (s.Color != last) {
                flush();
                QPen pen(color(last = s.Color), batched ? 0 : 2);
                pen.setCapStyle(Qt::RoundCap);
                pen.setJoinStyle(Qt::RoundJoin);
                p.setPen(pen);
            }
            if (s.ElemType == kelvo::ElemZeroLengthSpring) continue;
            const kelvo::ScreenPoint i = screen.Joint(frame.NodeI);
            const kelvo::ScreenPoint j = screen.Joint(frame.NodeJ);
            if (!batched) {
                p.drawLine(i.X, i.Y, j.X, j.Y);
                continue;
            }
            const bool flat = std::abs(j.X - i.X) >= std::abs(j.Y - i.Y);
            lines.emplace_back(i.X, i.Y, j.X, j.Y);
            lines.emplace_back(i.X + !flat, i.Y + flat, j.X + !flat, j.Y + flat);
        }
        flush();

        p.setPen(QPen(Qt::black, batched ? 0 : 1));
        QPolygon corners(4);
        last = 0xFFFFFFFF;
        for (std::int32_t s = 1; s <= m.ShellCount(); ++s) {
            const kelvo::Shell& shell = kelvo::At(m.Shells, s);
            const kelvo::ShellSection& sec = kelvo::At(m.ShellSections, shell.SecNum);
            if (sec.ShellType != 1) continue;
            if (sec.Color != last)
                p.setBrush(QBrush(color(last = sec.Color), Qt::DiagCrossPattern));
            for (int k = 0; k < 4; ++k)
                corners.setPoint(k, screen.Joint(kelvo::At(shell.Node, k + 1)).X,
                                 screen.Joint(kelvo::At(shell.Node, k + 1)).Y);
            p.drawPolygon(corners);
        }
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    Count(state);
}

BENCHMARK(BM_Redraw)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_RedrawDeformed)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_BareQPainter)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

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
