#include "core/view/Navigation.h"

#include <cmath>

#include "core/view/Picking.h"

namespace kelvo {
namespace {

NavigationResult Arm(ViewState& view, std::int32_t mode, const char* status)
{
    view.MouseMode = mode;
    NavigationResult result;
    if (status) result.Status = status;
    return result;
}

void PanStep(ViewState& view, int x, int y)
{
    view.PanX -= (x - view.LastMouseX) * view.ViewScale;
    view.PanY -= (y - view.LastMouseY) * view.ViewScale;
}

// A drag across the whole surface turns by 180 degrees. Beyond a full turn an
// angle starts again from 0.
void RotateStep(ViewState& view, int x, int y, int width, int height)
{
    if (width > 0) view.PlanAngle += static_cast<double>(x - view.LastMouseX) / width * 180;
    if (height > 0) view.TiltAngle += static_cast<double>(y - view.LastMouseY) / height * 180;
    if (std::fabs(view.PlanAngle) > 360) view.PlanAngle = 0;
    if (std::fabs(view.TiltAngle) > 360) view.TiltAngle = 0;
}

}  // namespace

NavigationResult ArmPan(ViewState& view)
{
    return Arm(view, MousePanArmed, "Pan");
}
NavigationResult ArmRotate(ViewState& view)
{
    return Arm(view, MouseRotateArmed, "Rotate View");
}
NavigationResult ArmSelectElem(ViewState& view)
{
    return Arm(view, MouseSelectElem, "Select Elem");
}
NavigationResult ArmInert(ViewState& view)
{
    return Arm(view, MouseInert, nullptr);
}

NavigationResult MouseDown(ViewState& view, const ScreenPositions& screen, MouseButton button,
                           int x, int y)
{
    NavigationResult result;
    // The checks run one after the other, so a right click in select mode
    // still picks before it ends the mode.
    if (view.MouseMode == MouseSelectElem && PickFrame(screen, view, x, y) != 0) {
        result.ShowFrameProperties = true;
        result.Redraw = true;
    }
    if (view.MouseMode == MousePanArmed) {
        view.LastMouseX = x, view.LastMouseY = y;
        view.MouseMode = MousePanning;
    }
    if (view.MouseMode == MouseRotateArmed) {
        view.LastMouseX = x, view.LastMouseY = y;
        view.MouseMode = MouseRotating;
    }
    if (button == MouseButton::Right) {
        view.MouseMode = MouseNone;
        result.Status = "None";
    }
    return result;
}

NavigationResult MouseMove(ViewState& view, int x, int y, int width, int height)
{
    NavigationResult result;
    if (view.MouseMode == MousePanning) {
        PanStep(view, x, y);
    } else if (view.MouseMode == MouseRotating) {
        RotateStep(view, x, y, width, height);
    } else {
        return result;
    }
    view.LastMouseX = x, view.LastMouseY = y;
    result.Redraw = true;
    return result;
}

NavigationResult MouseUp(ViewState& view, int x, int y, int width, int height)
{
    NavigationResult result;
    // The release position moves the view once more but is not remembered.
    if (view.MouseMode == MousePanning) {
        PanStep(view, x, y);
        view.MouseMode = MousePanArmed;
        result.Status = "Pan";
    } else if (view.MouseMode == MouseRotating) {
        RotateStep(view, x, y, width, height);
        view.MouseMode = MouseRotateArmed;
        result.Status = "Rotate View";
    } else {
        return result;
    }
    result.Redraw = true;
    return result;
}

}  // namespace kelvo
