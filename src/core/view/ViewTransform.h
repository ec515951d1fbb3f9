#pragma once

#include <optional>

#include "core/session/Workspace.h"

namespace kelvo {

// The box around the model in view coordinates (u to the right, w downwards,
// model units, before pan and scale): every joint, and every displaced joint
// while results are drawn. Empty when there are no joints or a coordinate is
// not finite.
struct ViewBox {
    double MinU = 0, MaxU = 0, MinW = 0, MaxW = 0;
};
std::optional<ViewBox> ProjectedBox(const Model& model, const Results& results,
                                    const Settings& settings, const ViewState& view);

// Centres that box in a surface of width x height pixels and scales it so
// that its larger side fills 80 % of the surface's limiting side, changing
// only the view's scale and pan. Returns false, changing nothing, when there
// is nothing to fit (no joints, or a surface without area); the caller then
// need not redraw.
bool ZoomAll(const Model& model, const Results& results, const Settings& settings, ViewState& view,
             int width, int height);
inline bool ZoomAll(Workspace& ws, int width, int height)
{
    return ZoomAll(ws.Model, ws.Results, ws.Settings, ws.View, width, height);
}

// The centre of the box around every joint as drawn (see ProjectedBox), in
// model coordinates; empty as ProjectedBox is.
struct ModelPoint {
    double X = 0, Y = 0, Z = 0;
};
std::optional<ModelPoint> ModelCentre(const Model& model, const Results& results,
                                      const Settings& settings);

// A surface resized from old to new pixels: the model point at its centre
// stays there, and the scale changes so that what ViewState::KeepWidth and
// KeepHeight hold stays in sight, as Zoom All fitted it. Returns false,
// changing nothing, for a new surface without area, or when nothing was
// shown yet.
bool ResizeView(ViewState& view, int oldWidth, int oldHeight, int newWidth, int newHeight);

// The three plane views, and the 3-D view a new window starts from: seen
// from above, in front and to the right of the model, +Z up.
enum class PlaneView { XY, XZ, YZ, ThreeD };
inline constexpr double kView3DPlanAngle = -30;
inline constexpr double kView3DTiltAngle = -60;

// Sets the angles of a plane view; the caller then redraws and zooms all.
void SetPlaneView(ViewState& view, PlaneView plane);

// Sets the scale to `scale` keeping the model point under pixel (x, y) of a
// width x height surface where it is; what a resize keeps in sight scales
// with it. A scale that is not a positive finite number changes nothing.
void ZoomAbout(ViewState& view, double scale, double x, double y, int width, int height);

// One wheel step: zooming in enlarges the drawing (scale x 0.9), out shrinks
// it, about the pixel (x, y) under the pointer; without one, about the
// centre. Which way of the wheel zooms in is the window's business.
void WheelZoom(ViewState& view, bool zoomIn, double x, double y, int width, int height);
void WheelZoom(ViewState& view, bool zoomIn);

// A zoom window smaller than this many pixels both ways is taken for a click.
inline constexpr int kMinZoomWindow = 4;

// Zooms to the rectangle between the pixels (x1, y1) and (x2, y2), corners in
// any order: its centre comes to the centre of the surface and it fills the
// surface's width or height, whichever it reaches first. Returns false,
// changing nothing, for a rectangle under kMinZoomWindow pixels both ways or
// a surface without area.
bool ZoomToWindow(ViewState& view, int x1, int y1, int x2, int y2, int width, int height);

}  // namespace kelvo
