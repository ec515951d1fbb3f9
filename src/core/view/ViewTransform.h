#pragma once

#include "core/model/Workspace.h"

namespace kelvo {

// Writes ScreenX, ScreenY of joints 1..JointCount for a drawing surface of
// width x height pixels: displaced position, plan rotation, tilt, pan, scale.
void ProjectNodes(Model& model, const Settings& settings, const ViewState& view, int width,
                  int height);

// Writes the frames' midpoint, axis tip, and the points 0.2 and 0.8 of the way
// along; the last two from the joints' screen positions, so ProjectNodes first.
void ProjectFrames(Model& model, const ViewState& view, int width, int height);

// Both projections.
void ProjectAll(Workspace& ws, int width, int height);

// Fits the drawing into 80 % of the surface (two passes, the second corrects
// the rounding of the first) and leaves the screen fields projected with the
// new view. Returns false, changing nothing, when there is nothing to fit (no
// joints, or a surface without area); the caller then need not redraw.
bool ZoomAll(Workspace& ws, int width, int height);

enum class PlaneView { XY, XZ, YZ };

// Sets the angles of a plane view; the caller then redraws and zooms all.
void SetPlaneView(ViewState& view, PlaneView plane);

// One wheel step: down enlarges the drawing (scale x 0.9), up shrinks it.
void WheelZoom(ViewState& view, bool wheelDown);

}  // namespace kelvo
