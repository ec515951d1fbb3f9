#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/session/Workspace.h"
#include "core/view/Projection.h"

namespace kelvo {

// The values of ViewState::MouseMode.
enum MouseModeCode : std::int32_t {
    MouseNone = 0,
    MousePanArmed = 1,
    MousePanning = 2,
    MouseRotateArmed = 3,
    MouseRotating = 4,
    MouseZoomWindowArmed = 5,
    MouseZoomWindowDragging = 6,  // left button held: the band runs from DragStart to LastMouse
    MouseMiddlePanning = 7,       // middle button held: ResumeMode comes back on its release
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

// What the status bar says of the mouse mode: "Pan", "Rotate View",
// "Zoom Window", "Select Elem", "No Mouse Action" or "None"; a middle-button
// pan shows the mode it goes back to.
const char* ModeText(const ViewState& view);

// The commands that arm a mode: pan, rotate, zoom window, select element,
// inert. They work from any state, and each says its mode in the status bar.
NavigationResult ArmPan(ViewState& view);
NavigationResult ArmRotate(ViewState& view);
NavigationResult ArmZoomWindow(ViewState& view);
NavigationResult ArmSelectElem(ViewState& view);
NavigationResult ArmInert(ViewState& view);

// Mouse events on the drawing surface, x and y in its pixels. Select mode
// picks on a press of the left or right button (PickFrame, from the screen
// positions of the view's last redraw); a right press then ends any mode. A
// rotate drag turns the view about the centre of the model, which keeps its
// place on the screen. A zoom-window drag zooms to its rectangle on release.
// The middle button pans in every mode, the inert one included, and the mode
// comes back when it is released; it does nothing during another drag.
NavigationResult MouseDown(Workspace& ws, const ScreenPositions& screen, MouseButton button, int x,
                           int y);
NavigationResult MouseMove(ViewState& view, int x, int y, int width, int height);
NavigationResult MouseUp(ViewState& view, int x, int y, int width, int height,
                         MouseButton button = MouseButton::Left);

}  // namespace kelvo
