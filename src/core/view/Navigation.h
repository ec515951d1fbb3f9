#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/model/Workspace.h"
#include "core/view/Projection.h"

namespace kelvo {

// The values of ViewState::MouseMode.
enum MouseModeCode : std::int32_t {
    MouseNone = 0,
    MousePanArmed = 1,
    MousePanning = 2,
    MouseRotateArmed = 3,
    MouseRotating = 4,
    MouseSelectElem = 101,
    MouseInert = 102
};

enum class MouseButton { Left, Right, Middle };

// What the window has to do after a navigation event.
struct NavigationResult {
    bool Redraw = false;                // repaint the whole view
    std::optional<std::string> Status;  // new text of status panel 1, if it changes
    bool ShowFrameProperties = false;   // a pick hit a frame: show "Frame Properties"
    // A pick happened: the window shows the new selection (0: none) and the
    // message in the status bar's last panel ("" or "no frame here").
    std::optional<std::string> PickMessage;
};

// The commands that arm a mode: pan, rotate, select element, inert. They work
// from any state; the inert mode leaves the status text as it is.
NavigationResult ArmPan(ViewState& view);
NavigationResult ArmRotate(ViewState& view);
NavigationResult ArmSelectElem(ViewState& view);
NavigationResult ArmInert(ViewState& view);

// Mouse events on the drawing surface, x and y in its pixels. Select mode
// picks on a press of any button (PickFrame, from the screen positions of the
// view's last redraw); a right press then ends any mode. A rotate drag turns
// the view about the centre of the model, which keeps its place on the screen.
NavigationResult MouseDown(Workspace& ws, const ScreenPositions& screen, MouseButton button, int x,
                           int y);
NavigationResult MouseMove(ViewState& view, int x, int y, int width, int height);
NavigationResult MouseUp(ViewState& view, int x, int y, int width, int height);

}  // namespace kelvo
