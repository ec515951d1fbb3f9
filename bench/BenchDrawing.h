#pragma once

#include <benchmark/benchmark.h>

#include "core/session/Workspace.h"
#include "core/view/Redraw.h"

namespace kelvo {

// The drawing benchmarks draw at the size of the program's window on a laptop.
inline constexpr int kBenchWidth = 1116;
inline constexpr int kBenchHeight = 739;

// The whole redraw of `ws` onto a window-sized image, once an iteration.
void RedrawEach(benchmark::State& state, const Workspace& ws,
                RedrawDetail detail = RedrawDetail::Full);

// main() of a drawing benchmark: text needs fonts, and fonts an application.
int RunDrawingBenchmarks(int argc, char** argv);

}  // namespace kelvo
