#include "core/view/Navigation.h"

#include <cmath>

#include "core/view/Picking.h"
#include "core/view/ViewTransform.h"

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
// angle starts again from 0. The pivot keeps its place on the screen, so the
// model turns about it instead of swinging about the model's origin.
void RotateStep(ViewState& view, int x, int y, int width, int height)
{
    const auto pivot = [&view] {
        return Projection(view, 1, 1).ToView(view.PivotX, view.PivotY, view.PivotZ);
    };
    const Projection::ViewPoint before = pivot();
    if (width > 0) view.PlanAngle += static_cast<double>(x - view.LastMouseX) / width * 180;
    if (height > 0) view.TiltAngle += static_cast<double>(y - view.LastMouseY) / height * 180;
    if (std::fabs(view.PlanAngle) > 360) view.PlanAngle = 0;
    if (std::fabs(view.TiltAngle) > 360) view.TiltAngle = 0;
    const Projection::ViewPoint after = pivot();
    view.PanX += after.U - before.U;
    view.PanY += after.W - before.W;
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

NavigationResult MouseDown(Workspace& ws, const ScreenPositions& screen, MouseButton button, int x,
                           int y)
{
    ViewState& view = ws.View;
    NavigationResult result;
    // The checks run one after the other, so a right click in select mode
    // still picks before it ends the mode.
    if (view.MouseMode == MouseSelectElem) {
        const std::int32_t before = view.SelectedFrame;
        if (PickFrame(ws.Model, screen, view, x, y) != 0) {
            result.ShowFrameProperties = true;
            result.Redraw = true;
            result.PickMessage = "";
        } else {
            // Only an old highlight needs a redraw to go.
            result.Redraw = before != 0;
            result.PickMessage = kNoFrameHere;
        }
    }
    if (view.MouseMode == MousePanArmed) {
        view.LastMouseX = x, view.LastMouseY = y;
        view.MouseMode = MousePanning;
    }
    if (view.MouseMode == MouseRotateArmed) {
        // The centre of the model rather than the point under the centre of
        // the window: it needs no depth, and the model stays in sight even
        // when it was panned aside.
        const ModelPoint centre =
            ModelCentre(ws.Model, ws.Results, ws.Settings).value_or(ModelPoint{});
        view.PivotX = centre.X, view.PivotY = centre.Y, view.PivotZ = centre.Z;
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
