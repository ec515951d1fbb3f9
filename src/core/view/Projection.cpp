#include "core/view/Projection.h"

#include <cmath>
#include <numbers>

#include "core/view/ResultPicture.h"

namespace kelvo {
namespace {

ScreenPoint Along(ScreenPoint from, ScreenPoint to, double t)
{
    return {Projection::ToPixel(from.X + t * (to.X - from.X)),
            Projection::ToPixel(from.Y + t * (to.Y - from.Y))};
}

}  // namespace

Projection::Projection(const ViewState& view, int width, int height)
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

void Project(const Model& model, const Results& results, const Settings& settings,
             const ViewState& view, int width, int height, ScreenPositions& screen,
             ProjectedPoints points)
{
    const Projection project(view, width, height);
    const double k = settings.DefScale;
    screen.Width = width, screen.Height = height;
    screen.Joints.resize(model.Joints.size());
    const bool displaced = k != 0 && !results.JointDisplacements.empty();
    for (std::int32_t n = 1; n <= model.JointCount(); ++n) {
        const Joint& joint = At(model.Joints, n);
        const Displacement d = displaced ? results.JointDisplacement(n) : Displacement{};
        const auto [x, y, z] = DeformedPlace(joint, d, k);
        At(screen.Joints, n) = project(x, y, z);
    }

    if (points == ProjectedPoints::JointsOnly) {
        screen.Frames.clear();
        return;
    }
    screen.Frames.resize(model.Frames.size());
    const double axisLength = 40 * view.ViewScale;
    for (std::int32_t f = 1; f <= model.FrameCount(); ++f) {
        const Frame& frame = At(model.Frames, f);
        const Joint& i = At(model.Joints, frame.NodeI);
        const Joint& j = At(model.Joints, frame.NodeJ);
        const double mx = (i.X + j.X) / 2, my = (i.Y + j.Y) / 2, mz = (i.Z + j.Z) / 2;
        FrameScreen& s = At(screen.Frames, f);
        s.Mid = project(mx, my, mz);
        s.AxisTip = project(mx + axisLength * frame.VecXZ[0], my + axisLength * frame.VecXZ[1],
                            mz + axisLength * frame.VecXZ[2]);
        const ScreenPoint si = screen.Joint(frame.NodeI), sj = screen.Joint(frame.NodeJ);
        s.Near = Along(si, sj, 0.2);
        s.Far = Along(si, sj, 0.8);
    }
}

}  // namespace kelvo
