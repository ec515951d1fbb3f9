#pragma once

#include "core/model/Workspace.h"

namespace kelvo {

// Fits the drawing into 80 % of a surface of width x height pixels (two
// passes, the second corrects the rounding of the first), changing only the
// view's scale and pan. Returns false, changing nothing, when there is nothing
// to fit (no joints, or a surface without area); the caller then need not
// redraw.
bool ZoomAll(const Model& model, const Results& results, const Settings& settings, ViewState& view,
             int width, int height);
inline bool ZoomAll(Workspace& ws, int width, int height)
{
    return ZoomAll(ws.Model, ws.Results, ws.Settings, ws.View, width, height);
}

enum class PlaneView { XY, XZ, YZ };

// Sets the angles of a plane view; the caller then redraws and zooms all.
void SetPlaneView(ViewState& view, PlaneView plane);

// One wheel step: down enlarges the drawing (scale x 0.9), up shrinks it.
void WheelZoom(ViewState& view, bool wheelDown);

}  // namespace kelvo
