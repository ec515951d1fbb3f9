#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

#include "BenchBuildings.h"
#include "BenchDrawing.h"
#include "core/loads/MemberLoads.h"
#include "core/post/MemberForces.h"

namespace {

// 13 storeys of 50 x 50 bays: 100,113 frames, with the element forces of one
// step loaded: every frame's end forces and the DEAD case's loads on the
// beams' spans, so that every beam draws a curve. KELVO_BENCH_STOREYS and
// KELVO_BENCH_REDRAW_BAYS make it smaller (CI runs a tiny one).
kelvo::Workspace& Building()
{
    static kelvo::Workspace ws = [] {
        const int bays = kelvo::BenchEnvInt("KELVO_BENCH_REDRAW_BAYS", 50);
        kelvo::Workspace w =
            kelvo::AngledBuilding(kelvo::BenchEnvInt("KELVO_BENCH_STOREYS", 13), bays, bays,
                                  kelvo::kBenchWidth, kelvo::kBenchHeight);
        kelvo::FrameForceResults& f = w.Results.FrameForces;
        const auto n = static_cast<std::size_t>(w.Model.FrameCount()) + 1;
        f.EndForces.assign(n, {});
        f.Recorded.assign(n, 1);
        f.Recorded[0] = 0;
        f.Lengths.assign(n, 0);
        for (std::int32_t k = 1; k <= w.Model.FrameCount(); ++k) {
            const double length = kelvo::FrameAxesOf(w.Model, k).Length;
            f.Lengths[std::size_t(k)] = length;
            // A sway moment that the shear carries, different on every frame.
            auto& e = f.EndForces[std::size_t(k)];
            e[0] = 1000.0 * (k % 7 - 3);
            e[2] = 50.0 * (k % 5 + 1);
            e[4] = -e[2] * length / 2;
        }
        kelvo::CollectSpanLoads(w.Model, {{1, 1.0}}, f);
        f.Step = 1;
        return w;
    }();
    return ws;
}

// The whole redraw with the diagram of `component` (0: none, the plain
// redraw it is measured against) over every frame.
void BM_ForceRedraw(benchmark::State& state)
{
    kelvo::Workspace& ws = Building();
    ws.Settings.ShowForce = static_cast<std::int32_t>(state.range(0));
    kelvo::RedrawEach(state, ws);
    ws.Settings.ShowForce = 0;
    state.counters["frames"] = ws.Model.FrameCount();
    state.counters["span_loads"] = static_cast<double>(ws.Results.FrameForces.Loads.size());
}

// The diagrams' values alone, without drawing: what the layer computes.
void BM_DiagramValues(benchmark::State& state)
{
    const kelvo::FrameForceResults& f = Building().Results.FrameForces;
    kelvo::ForceDiagram d;
    for (auto _ : state) {
        double largest = 0;
        for (std::int32_t k = 1; k <= f.FrameCount(); ++k) {
            kelvo::DiagramOf(kelvo::MemberForcesOf(f, k), kelvo::ForceComponent::M3, d);
            largest = std::max(largest, std::abs(d.Extreme.Value));
        }
        benchmark::DoNotOptimize(largest);
    }
    state.counters["frames"] = f.FrameCount();
}

using kelvo::BenchAggregated;

// 0: plain; 6: M3 (curves on the loaded beams); 1: P (straight lines).
BENCHMARK(BM_ForceRedraw)->Arg(0)->Arg(6)->Arg(1)->Apply(BenchAggregated);
BENCHMARK(BM_DiagramValues)->Apply(BenchAggregated);

}  // namespace

int main(int argc, char** argv)
{
    return kelvo::RunDrawingBenchmarks(argc, argv);
}
