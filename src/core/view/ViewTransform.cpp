#include "core/view/ViewTransform.h"

#include <algorithm>

#include "core/view/Projection.h"

namespace kelvo {

bool ZoomAll(const Model& m, const Results& results, const Settings& settings, ViewState& view,
             int width, int height)
{
    // A surface without area would divide by zero below.
    if (m.JointCount() <= 0 || width <= 0 || height <= 0) return false;
    ScreenPositions screen;
    for (int pass = 0; pass < 2; ++pass) {
        Project(m, results, settings, view, width, height, screen);
        std::int32_t minX = screen.Joint(1).X, maxX = minX;
        std::int32_t minY = screen.Joint(1).Y, maxY = minY;
        for (std::int32_t n = 1; n <= m.JointCount(); ++n) {
            const ScreenPoint p = screen.Joint(n);
            minX = std::min(minX, p.X);
            maxX = std::max(maxX, p.X);
            minY = std::min(minY, p.Y);
            maxY = std::max(maxY, p.Y);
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
