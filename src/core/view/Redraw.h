#pragma once

#include "core/model/Workspace.h"
#include "core/view/Canvas.h"
#include "core/view/Projection.h"

namespace kelvo {

// Repaints the whole view on a surface of width x height pixels: background
// and heading, projection of joints and frames into the view's `screen`, then
// every layer whose switch is on, in a fixed order, each inheriting the canvas
// state of the one before, and last the axis triad.
void Redraw(const Workspace& ws, ScreenPositions& screen, Canvas& canvas, int width, int height);

}  // namespace kelvo
