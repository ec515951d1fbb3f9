#include "core/view/ViewTransform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kelvo {
namespace {

// Nearest pixel, ties to even; far-off points are held within 32 bits.
std::int32_t ToPixel(double value)
{
    constexpr double limit = 1.0e9;
    if (!(value > -limit)) return static_cast<std::int32_t>(-limit);
    if (!(value < limit)) return static_cast<std::int32_t>(limit);
    return static_cast<std::int32_t>(std::lrint(value));
}

// Model point to pixel for one view; the angles are evaluated once per redraw.
class Projector {
public:
    Projector(const ViewState& view, int width, int height)
        : panX_(view.PanX),
          panY_(view.PanY),
          scale_(view.ViewScale),
          halfW_(width / 2.0),
          halfH_(height / 2.0)
    {
        const double a = view.PlanAngle * std::numbers::pi / 180;
        const double b = view.TiltAngle * std::numbers::pi / 180;
        cosA_ = std::cos(a);
        sinA_ = std::sin(a);
        cosB_ = std::cos(b);
        sinB_ = std::sin(b);
    }

    void operator()(double x, double y, double z, std::int32_t& screenX,
                    std::int32_t& screenY) const
    {
        const double u = cosA_ * x - sinA_ * y;
        const double v = sinA_ * x + cosA_ * y;
        const double w = sinB_ * z - cosB_ * v;
        screenX = ToPixel((u - panX_) / scale_ + halfW_);
        screenY = ToPixel((w - panY_) / scale_ + halfH_);
    }

private:
    double cosA_, sinA_, cosB_, sinB_;
    double panX_, panY_, scale_, halfW_, halfH_;
};

std::int32_t Along(std::int32_t from, std::int32_t to, double t)
{
    return ToPixel(from + t * (to - from));
}

}  // namespace

void ProjectNodes(Model& model, const Settings& settings, const ViewState& view, int width,
                  int height)
{
    const Projector project(view, width, height);
    const double k = settings.DefScale;
    for (std::int32_t n = 1; n <= model.JointCount; ++n) {
        Joint& node = model.Joints[static_cast<std::size_t>(n)];
        project(node.X + k * node.DispX, node.Y + k * node.DispY, node.Z + k * node.DispZ,
                node.ScreenX, node.ScreenY);
    }
}

void ProjectFrames(Model& model, const ViewState& view, int width, int height)
{
    const Projector project(view, width, height);
    const double axisLength = 40 * view.ViewScale;
    for (std::int32_t f = 1; f <= model.FrameCount; ++f) {
        Frame& frame = model.Frames[static_cast<std::size_t>(f)];
        const Joint& i = model.Joints[static_cast<std::size_t>(frame.NodeI)];
        const Joint& j = model.Joints[static_cast<std::size_t>(frame.NodeJ)];
        const double mx = (i.X + j.X) / 2, my = (i.Y + j.Y) / 2, mz = (i.Z + j.Z) / 2;
        project(mx, my, mz, frame.ScreenX, frame.ScreenY);
        project(mx + axisLength * frame.VecXZ[1], my + axisLength * frame.VecXZ[2],
                mz + axisLength * frame.VecXZ[3], frame.AxisTipX, frame.AxisTipY);
        frame.NearX = Along(i.ScreenX, j.ScreenX, 0.2);
        frame.NearY = Along(i.ScreenY, j.ScreenY, 0.2);
        frame.FarX = Along(i.ScreenX, j.ScreenX, 0.8);
        frame.FarY = Along(i.ScreenY, j.ScreenY, 0.8);
    }
}

void ProjectAll(Workspace& ws, int width, int height)
{
    ProjectNodes(ws.Model, ws.Settings, ws.View, width, height);
    ProjectFrames(ws.Model, ws.View, width, height);
}

bool ZoomAll(Workspace& ws, int width, int height)
{
    const Model& m = ws.Model;
    // A surface without area would divide by zero below.
    if (m.JointCount <= 0 || width <= 0 || height <= 0) return false;
    ViewState& view = ws.View;
    for (int pass = 0; pass < 2; ++pass) {
        ProjectAll(ws, width, height);
        std::int32_t minX = m.Joints[1].ScreenX, maxX = minX;
        std::int32_t minY = m.Joints[1].ScreenY, maxY = minY;
        for (std::int32_t n = 1; n <= m.JointCount; ++n) {
            const Joint& node = m.Joints[static_cast<std::size_t>(n)];
            minX = std::min(minX, node.ScreenX);
            maxX = std::max(maxX, node.ScreenX);
            minY = std::min(minY, node.ScreenY);
            maxY = std::max(maxY, node.ScreenY);
        }
        const double extentX = static_cast<double>(maxX) - minX;
        const double extentY = static_cast<double>(maxY) - minY;
        // Only the extent counts, not where it lies: a building on positive
        // coordinates ends up centred in the plan and XZ views.
        view.PanX = extentX / 2 * view.ViewScale;
        view.PanY = -extentY / 2 * view.ViewScale;
        const double f = std::max(extentX / (width * 0.8), extentY / (height * 0.8));
        view.ViewScale = f != 0 ? view.ViewScale * f : 1.0;
    }
    ProjectAll(ws, width, height);
    return true;
}

void SetPlaneView(ViewState& view, PlaneView plane)
{
    switch (plane) {
        case PlaneView::XY: view.PlanAngle = 0, view.TiltAngle = 0; break;
        case PlaneView::XZ: view.PlanAngle = 0, view.TiltAngle = -90; break;
        case PlaneView::YZ: view.PlanAngle = 90, view.TiltAngle = -90; break;
    }
}

void WheelZoom(ViewState& view, bool wheelDown)
{
    if (wheelDown)
        view.ViewScale *= 0.9;
    else
        view.ViewScale /= 0.9;
}

}  // namespace kelvo
