#include "core/view/Navigation.h"

#include <cmath>

#include "core/view/Picking.h"
#include "core/view/ViewTransform.h"

namespace kelvo {
namespace {

NavigationResult Arm(ViewState& view, std::int32_t mode)
{
    view.MouseMode = mode;
    NavigationResult result;
    result.Status = ModeText(view);
    return result;
}

bool Dragging(std::int32_t mode)
{
    return mode == MousePanning || mode == MouseRotating || mode == MouseZoomWindowDragging ||
           mode == MouseMiddlePanning;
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

const char* ModeText(const ViewState& view)
{
    switch (view.MouseMode) {
        case MousePanArmed:
        case MousePanning: return "Pan";
        case MouseRotateArmed:
        case MouseRotating: return "Rotate View";
        case MouseZoomWindowArmed:
        case MouseZoomWindowDragging: return "Zoom Window";
        case MouseSelectElem: return "Select Elem";
        case MouseInert: return "No Mouse Action";
        case MouseMiddlePanning: {
            ViewState resumed;
            resumed.MouseMode = view.ResumeMode == MouseMiddlePanning ? MouseNone : view.ResumeMode;
            return ModeText(resumed);
        }
        default: return "None";
    }
}

NavigationResult ArmPan(ViewState& view)
{
    return Arm(view, MousePanArmed);
}
NavigationResult ArmRotate(ViewState& view)
{
    return Arm(view, MouseRotateArmed);
}
NavigationResult ArmZoomWindow(ViewState& view)
{
    return Arm(view, MouseZoomWindowArmed);
}
NavigationResult ArmSelectElem(ViewState& view)
{
    return Arm(view, MouseSelectElem);
}
NavigationResult ArmInert(ViewState& view)
{
    return Arm(view, MouseInert);
}

NavigationResult MouseDown(Workspace& ws, const ScreenPositions& screen, MouseButton button, int x,
                           int y)
{
    ViewState& view = ws.View;
    NavigationResult result;
    if (button == MouseButton::Middle) {
        if (!Dragging(view.MouseMode)) {
            view.ResumeMode = view.MouseMode;
            view.MouseMode = MouseMiddlePanning;
            view.LastMouseX = x, view.LastMouseY = y;
        }
        return result;
    }
    // The other buttons wait until the middle one lets the view go.
    if (view.MouseMode == MouseMiddlePanning) return result;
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
    if (view.MouseMode == MouseZoomWindowArmed) {
        view.DragStartX = view.LastMouseX = x;
        view.DragStartY = view.LastMouseY = y;
        view.MouseMode = MouseZoomWindowDragging;
    }
    if (button == MouseButton::Right) {
        view.MouseMode = MouseNone;
        result.Status = ModeText(view);
    }
    return result;
}

NavigationResult MouseMove(ViewState& view, int x, int y, int width, int height)
{
    NavigationResult result;
    if (view.MouseMode == MousePanning || view.MouseMode == MouseMiddlePanning) {
        PanStep(view, x, y);
    } else if (view.MouseMode == MouseRotating) {
        RotateStep(view, x, y, width, height);
    } else if (view.MouseMode != MouseZoomWindowDragging) {
        return result;
    }
    view.LastMouseX = x, view.LastMouseY = y;
    // A zoom window only moves its band; the view waits for the release.
    result.Redraw = view.MouseMode != MouseZoomWindowDragging;
    return result;
}

NavigationResult MouseUp(ViewState& view, int x, int y, int width, int height, MouseButton button)
{
    NavigationResult result;
    // A middle-button pan ends with its own button only, and no other drag
    // ends with that one.
    if ((view.MouseMode == MouseMiddlePanning) != (button == MouseButton::Middle)) return result;
    // The release position moves the view once more but is not remembered.
    if (view.MouseMode == MouseMiddlePanning) {
        PanStep(view, x, y);
        view.MouseMode = view.ResumeMode;
        result.Status = ModeText(view);
    } else if (view.MouseMode == MouseZoomWindowDragging) {
        view.MouseMode = MouseZoomWindowArmed;
        result.Status = ModeText(view);
        result.Redraw = ZoomToWindow(view, view.DragStartX, view.DragStartY, x, y, width, height);
        return result;
    } else if (view.MouseMode == MousePanning) {
        PanStep(view, x, y);
        view.MouseMode = MousePanArmed;
        result.Status = ModeText(view);
    } else if (view.MouseMode == MouseRotating) {
        RotateStep(view, x, y, width, height);
        view.MouseMode = MouseRotateArmed;
        result.Status = ModeText(view);
    } else {
        return result;
    }
    result.Redraw = true;
    return result;
}

}  // namespace kelvo
