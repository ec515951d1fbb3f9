/*
 * Measures the model as drawn and moves the ViewState that maps it onto a surface of pixels. Two
 * helpers gather every joint, plus its displaced place while results are shown, into ranges:
 * projected for ProjectedBox and in model coordinates for ModelCentre. The functions below share
 * three things in ViewState. PanX and PanY are the view point at the surface's centre, and
 * ViewScale is model units per pixel. KeepWidth and KeepHeight are the extent a resize keeps in
 * sight, set by ZoomAll or ZoomToWindow and scaled by ZoomAbout.
 */
#include "core/view/ViewTransform.h"

#include <algorithm>
#include <cmath>

#include "core/view/Projection.h"
#include "core/view/ResultPicture.h"

namespace kelvo {

namespace {

// Every joint, and while results are drawn every displaced joint too: frame
// midpoints, axis marks and element-load texts stay at the undeformed places.
template <class Fn>
void ForEachDrawnJoint(const Model& m, const Results& results, const Settings& settings, Fn&& fn)
{
    const double k = settings.DefScale;
    // Displaced places are added only with a nonzero deformation scale and computed displacements.
    const bool displaced = k != 0 && !results.JointDisplacements.empty();
    for (std::int32_t n = 1; n <= m.JointCount(); ++n) {
        const Joint& joint = At(m.Joints, n);
        fn(joint.X, joint.Y, joint.Z);
        if (!displaced) continue;
        const auto [x, y, z] = DeformedPlace(joint, results.JointDisplacement(n), k);
        fn(x, y, z);
    }
}

struct Range {
    // Starting at +HUGE_VAL and -HUGE_VAL leaves a range that took nothing not Finite, so no
    // joints gives an empty result.
    double Min = HUGE_VAL, Max = -HUGE_VAL;
    void Take(double v) { Min = std::min(Min, v), Max = std::max(Max, v); }
    bool Finite() const { return std::isfinite(Min) && std::isfinite(Max); }
    double Centre() const { return Min + (Max - Min) / 2; }
};

}  // namespace

std::optional<ViewBox> ProjectedBox(const Model& m, const Results& results,
                                    const Settings& settings, const ViewState& view)
{
    const Projection project(view, 1, 1);
    Range u, w;
    ForEachDrawnJoint(m, results, settings, [&](double x, double y, double z) {
        const Projection::ViewPoint p = project.ToView(x, y, z);
        u.Take(p.U);
        w.Take(p.W);
    });
    if (!u.Finite() || !w.Finite()) return std::nullopt;
    return ViewBox{u.Min, u.Max, w.Min, w.Max};
}

std::optional<ModelPoint> ModelCentre(const Model& m, const Results& results,
                                      const Settings& settings)
{
    Range x, y, z;
    ForEachDrawnJoint(m, results, settings, [&](double px, double py, double pz) {
        x.Take(px);
        y.Take(py);
        z.Take(pz);
    });
    if (!x.Finite() || !y.Finite() || !z.Finite()) return std::nullopt;
    return ModelPoint{x.Centre(), y.Centre(), z.Centre()};
}

bool ResizeView(ViewState& view, int oldWidth, int oldHeight, int newWidth, int newHeight)
{
    if (newWidth <= 0 || newHeight <= 0) return false;
    if (!(view.KeepWidth > 0 || view.KeepHeight > 0)) {
        if (oldWidth <= 0 || oldHeight <= 0) return false;
        // No extent kept yet: the old surface at the old scale, e.g. 800 px at 0.05 units per
        // pixel keeps 40 units.
        view.KeepWidth = oldWidth * view.ViewScale;
        view.KeepHeight = oldHeight * view.ViewScale;
    }
    // The pan is the view point at the centre, whatever the size: it stays.
    const double f = std::max(view.KeepWidth / newWidth, view.KeepHeight / newHeight);
    // A zero kept extent gives f = 0: the scale stays, yet true is returned.
    if (f > 0 && std::isfinite(f)) view.ViewScale = f;
    return true;
}

bool ZoomAll(const Model& m, const Results& results, const Settings& settings, ViewState& view,
             int width, int height)
{
    // A surface without area would divide by zero below.
    if (width <= 0 || height <= 0) return false;
    const std::optional<ViewBox> box = ProjectedBox(m, results, settings, view);
    if (!box) return false;
    const double extentU = box->MaxU - box->MinU;
    const double extentW = box->MaxW - box->MinW;
    // The pan is the view point at the centre of the surface: the box's centre.
    view.PanX = box->MinU + extentU / 2;
    view.PanY = box->MinW + extentW / 2;
    // The box fills 80 % of the limiting side, e.g. 100 units across 500 px gives 100 / 400 = 0.25
    // units per pixel.
    const double f = std::max(extentU / (width * 0.8), extentW / (height * 0.8));
    // A single point has no extent to fit; 1 unit per pixel is as good as any.
    view.ViewScale = f > 0 && std::isfinite(f) ? f : 1.0;
    if (f > 0 && std::isfinite(f)) {
        // Keeping extent / 0.8 lets a later ResizeView restore the same 80 % fit.
        view.KeepWidth = extentU / 0.8;
        view.KeepHeight = extentW / 0.8;
    } else {
        // A single point keeps the surface's size at 1 unit per pixel.
        view.KeepWidth = width * view.ViewScale;
        view.KeepHeight = height * view.ViewScale;
    }
    return true;
}

void SetPlaneView(ViewState& view, PlaneView plane)
{
    switch (plane) {
        case PlaneView::XY: view.PlanAngle = 0, view.TiltAngle = 0; break;
        case PlaneView::XZ: view.PlanAngle = 0, view.TiltAngle = -90; break;
        case PlaneView::YZ: view.PlanAngle = 90, view.TiltAngle = -90; break;
        case PlaneView::ThreeD:
            view.PlanAngle = kView3DPlanAngle, view.TiltAngle = kView3DTiltAngle;
            break;
    }
}

void ZoomAbout(ViewState& view, double scale, double x, double y, int width, int height)
{
    if (!(scale > 0) || !std::isfinite(scale)) return;
    // The view point under (x, y) is (x - width / 2) * scale + pan before and after.
    const double dx = x - width / 2.0, dy = y - height / 2.0;
    // This keeps the point under the pointer fixed, e.g. dx = 100 from 0.9 to 0.81 moves the pan
    // by 100 x 0.09 = 9 units.
    view.PanX += dx * (view.ViewScale - scale);
    view.PanY += dy * (view.ViewScale - scale);
    const double ratio = scale / view.ViewScale;
    view.KeepWidth *= ratio, view.KeepHeight *= ratio;
    view.ViewScale = scale;
}

void WheelZoom(ViewState& view, bool zoomIn, double x, double y, int width, int height)
{
    // Fewer units per pixel draws the model larger, and ten wheel steps in give 0.9^10 ≈ 0.35 of
    // the scale.
    ZoomAbout(view, zoomIn ? view.ViewScale * 0.9 : view.ViewScale / 0.9, x, y, width, height);
}

void WheelZoom(ViewState& view, bool zoomIn)
{
    // With all zeros dx and dy are 0, so the pan stays and the zoom is about the centre.
    WheelZoom(view, zoomIn, 0, 0, 0, 0);
}

bool ZoomToWindow(ViewState& view, int x1, int y1, int x2, int y2, int width, int height)
{
    const double across = std::abs(x2 - x1), down = std::abs(y2 - y1);
    if (width <= 0 || height <= 0) return false;
    if (across < kMinZoomWindow && down < kMinZoomWindow) return false;
    const double s = view.ViewScale;
    // The window's centre, in pixels from the surface's centre, becomes the new pan at the old
    // scale; the scale changes only after.
    view.PanX += ((x1 + x2) / 2.0 - width / 2.0) * s;
    view.PanY += ((y1 + y2) / 2.0 - height / 2.0) * s;
    view.KeepWidth = across * s, view.KeepHeight = down * s;
    // The larger ratio makes the whole window fit, e.g. 200 of 800 px across and 50 of 600 down
    // gives 0.25 times the scale.
    view.ViewScale = s * std::max(across / width, down / height);
    return true;
}

}  // namespace kelvo
