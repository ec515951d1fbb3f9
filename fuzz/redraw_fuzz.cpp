// A model -> Zoom All and a redraw on the recording canvas, with the view
// settings, view state and surface size that the input's option lines give.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzInput.h"
#include "core/Error.h"
#include "core/session/Workspace.h"
#include "core/text/Numbers.h"
#include "core/view/RecordingCanvas.h"
#include "core/view/Redraw.h"
#include "core/view/ViewTransform.h"

namespace {

// The window's surface unless a "size WxH" line says otherwise; at most what
// the command line's render takes.
void SurfaceSize(const kelvo::FuzzInput& input, int& width, int& height)
{
    for (const auto& [keyword, text] : input.Options) {
        if (keyword != "size") continue;
        const std::size_t x = text.find('x');
        if (x == std::string_view::npos) continue;
        try {
            const int w = kelvo::ParseInt(text.substr(0, x)),
                      h = kelvo::ParseInt(text.substr(x + 1));
            if (w < 0 || h < 0 || w > 16384 || h > 16384) continue;
            width = w;
            height = h;
        } catch (const kelvo::Error&) {
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace kelvo;
    const FuzzInput input = SplitFuzzInput(data, size);
    Workspace ws;
    if (!ImportFuzzModel(input, ws.Model)) return 0;
    int width = 1116, height = 739;
    SurfaceSize(input, width, height);
    // As an import in the window: fit, then the user's view on top of it.
    ZoomAll(ws, width, height);
    ApplyFuzzOptions(input, ws.Model, ws.Settings, ws.View);
    try {
        CheckViewSettings(ws.Settings, ws.View, ws.Model);
    } catch (const Error&) {
        return 0;
    }
    ScreenPositions screen;
    RecordingCanvas canvas;
    Redraw(ws, screen, canvas, width, height);
    return 0;
}
