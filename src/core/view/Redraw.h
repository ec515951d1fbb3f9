#pragma once

#include "core/model/Workspace.h"
#include "core/view/Canvas.h"

namespace kelvo {

// Repaints the whole view on a surface of width x height pixels: background
// and heading, projection of joints and frames, then every layer whose switch
// is on, in a fixed order, each inheriting the canvas state of the one before.
void Redraw(Workspace& ws, Canvas& canvas, int width, int height);

}  // namespace kelvo
