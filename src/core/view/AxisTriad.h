#pragma once

#include "core/model/Settings.h"
#include "core/view/Canvas.h"

namespace kelvo {

// The triad's size and place: arms of kTriadArm pixels from a centre
// kTriadInset pixels in from the bottom-right corner.
inline constexpr int kTriadArm = 30;
inline constexpr int kTriadInset = 45;

// A small axis triad in the bottom-right corner of a width x height surface:
// the global X, Y and Z directions turned as the view's angles turn the
// model, in red, green and blue, each with its letter beyond the tip. An axis
// that points at the viewer shrinks to its letter. Redraw draws it last, over
// the model; a surface too small to hold it beside the model gets none.
void DrawAxisTriad(const ViewState& view, Canvas& canvas, int width, int height);

}  // namespace kelvo
