#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <vector>

#include "BenchBuildings.h"
#include "BenchDrawing.h"
#include "core/view/Navigation.h"
#include "core/view/ViewTransform.h"
#include "draw/PainterCanvas.h"
#include "draw/ViewImage.h"

namespace {

constexpr int Width = kelvo::kBenchWidth;
constexpr int Height = kelvo::kBenchHeight;

// 24 storeys of 38 x 103 bays: 101,400 joints, 288,600 frames, 93,936
// shells. KELVO_BENCH_REDRAW_BAYS makes it square (CI runs a tiny one).
kelvo::Workspace& Building()
{
    static kelvo::Workspace ws =
        kelvo::AngledBuilding(kelvo::BenchEnvInt("KELVO_BENCH_STOREYS", 24),
                              kelvo::BenchEnvInt("KELVO_BENCH_REDRAW_BAYS", 38),
                              kelvo::BenchEnvInt("KELVO_BENCH_REDRAW_BAYS", 103), Width, Height);
    return ws;
}

void Count(benchmark::State& state)
{
    const kelvo::Model& m = Building().Model;
    state.counters["frames"] = m.FrameCount();
    state.counters["joints"] = m.JointCount();
    state.counters["shells"] = m.ShellCount();
}

// What is shown besides the default layers.
enum class Shown { Plain, PointLoads, ElementLoads, Labels };

// The building's settings with `shown` switched on, restored when it goes.
class ShowFor {
public:
    explicit ShowFor(Shown shown) : ws_(Building()), saved_(ws_.Settings)
    {
        kelvo::Settings& s = ws_.Settings;
        switch (shown) {
            case Shown::Plain: break;
            case Shown::PointLoads:  // LIVE: a force on every roof joint
                s.ShowLoadCase = 2, s.ShowLoadType = kelvo::ShowPointForce;
                break;
            case Shown::ElementLoads:  // DEAD: a load on every beam
                s.ShowLoadCase = 1, s.ShowLoadType = kelvo::ShowElementLoad;
                break;
            case Shown::Labels: s.ShowNodeLabel = s.ShowFrameLabel = true; break;
        }
    }
    ~ShowFor() { ws_.Settings = saved_; }
    ShowFor(const ShowFor&) = delete;
    ShowFor& operator=(const ShowFor&) = delete;

private:
    kelvo::Workspace& ws_;
    kelvo::Settings saved_;
};

// The whole redraw: projection, background, then the default layers (joints,
// supports, frames, hatched shells, releases) and what `shown` adds, through
// the Canvas interface onto an image; or the light picture of a drag.
void BM_Redraw(benchmark::State& state, Shown shown, kelvo::RedrawDetail detail)
{
    const ShowFor show(shown);
    kelvo::RedrawEach(state, Building(), detail);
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
    kelvo::RedrawEach(state, ws);
    Count(state);
}

// The window's path for one step of a rotate drag, as the view surface runs
// it: the navigation step, the render (the light picture where the full one
// is too slow to follow the mouse) and the copy onto the screen, measured as
// drawing the image onto a window-sized RGB32 image through a fresh QPainter,
// as a paint event does onto the backing store. Argument 1: the full picture
// that follows when the mouse rests.
void BM_WindowStep(benchmark::State& state)
{
    const bool settled = state.range(0) == 1;
    kelvo::Workspace& ws = Building();
    const kelvo::ViewState saved = ws.View;
    kelvo::ViewImage view;
    view.Resize(QSize(Width, Height));
    view.Render(ws);  // as after the import: the window knows how long a full one takes
    QImage backingStore(Width, Height, QImage::Format_RGB32);
    ws.View.MouseMode = kelvo::MouseRotating;
    ws.View.LastMouseX = Width / 2, ws.View.LastMouseY = Height / 2;
    int step = 4;
    bool light = false;
    for (auto _ : state) {
        step = -step;  // to and fro, so the view stays where it was
        kelvo::MouseMove(ws.View, ws.View.LastMouseX + step, ws.View.LastMouseY, Width, Height);
        if (settled)
            view.Render(ws);
        else
            light = view.RenderMoving(ws) == kelvo::RedrawDetail::Light;
        QPainter painter(&backingStore);
        view.PaintOn(painter, QRect(0, 0, Width, Height));
        painter.end();
        benchmark::DoNotOptimize(backingStore.constBits());
    }
    ws.View = saved;
    state.counters["light"] = light;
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

using kelvo::BenchAggregated;

BENCHMARK_CAPTURE(BM_Redraw, plain, Shown::Plain, kelvo::RedrawDetail::Full)
    ->Apply(BenchAggregated);
BENCHMARK_CAPTURE(BM_Redraw, point_loads, Shown::PointLoads, kelvo::RedrawDetail::Full)
    ->Apply(BenchAggregated);
BENCHMARK_CAPTURE(BM_Redraw, element_loads, Shown::ElementLoads, kelvo::RedrawDetail::Full)
    ->Apply(BenchAggregated);
BENCHMARK_CAPTURE(BM_Redraw, labels, Shown::Labels, kelvo::RedrawDetail::Full)
    ->Apply(BenchAggregated);
BENCHMARK_CAPTURE(BM_Redraw, light, Shown::ElementLoads, kelvo::RedrawDetail::Light)
    ->Apply(BenchAggregated);
BENCHMARK(BM_RedrawDeformed)->Apply(BenchAggregated);
BENCHMARK(BM_WindowStep)->Arg(0)->Arg(1)->Apply(BenchAggregated);
BENCHMARK(BM_BareQPainter)->Arg(0)->Arg(1)->Apply(BenchAggregated);

}  // namespace

int main(int argc, char** argv)
{
    return kelvo::RunDrawingBenchmarks(argc, argv);
}
