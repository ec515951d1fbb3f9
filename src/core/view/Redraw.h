#pragma once

#include "core/session/Workspace.h"
#include "core/view/Canvas.h"
#include "core/view/Projection.h"

namespace kelvo {

// How much a redraw shows. While the mouse drags the view of a big model the
// window draws the light picture, which keeps up with the mouse, and the full
// one once it stops.
enum class RedrawDetail {
    Full,
    // The background, the frames with the selection and the solids' edges:
    // lines only, no dots, squares, hatching or texts. Shell outlines stand in
    // for the frames when those are switched off.
    Light,
};

// Repaints the whole view on a surface of width x height pixels: background
// and heading, projection of joints and frames into the view's `screen`, then
// every layer whose switch is on, in a fixed order, each inheriting the canvas
// state of the one before, and last the axis triad.
void Redraw(const Workspace& ws, ScreenPositions& screen, Canvas& canvas, int width, int height,
            RedrawDetail detail = RedrawDetail::Full);

}  // namespace kelvo
