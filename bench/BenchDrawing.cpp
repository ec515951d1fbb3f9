/*
 * Times the whole redraw of a workspace onto a window-sized RGB32 image, and runs the registered
 * drawing benchmarks inside a headless application.
 */
#include "BenchDrawing.h"

#include <QImage>

#include "draw/HeadlessApplication.h"
#include "draw/PainterCanvas.h"

namespace kelvo {

void RedrawEach(benchmark::State& state, const Workspace& ws, RedrawDetail detail)
{
    // The screen positions and the image are made once and reused by every iteration.
    ScreenPositions screen;
    QImage image(kBenchWidth, kBenchHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        RenderView(ws, screen, image, detail);
        benchmark::DoNotOptimize(image.constBits());
    }
}

int RunDrawingBenchmarks(int argc, char** argv)
{
    const HeadlessApplication app;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace kelvo
