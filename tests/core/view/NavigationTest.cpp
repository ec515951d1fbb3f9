#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ViewFixture.h"
#include "core/view/Navigation.h"
#include "core/view/ViewTransform.h"

namespace kelvo {
namespace {

using test::ViewFixture;

enum class Event {
    ArmPan,
    ArmRotate,
    ArmZoomWindow,
    ArmSelect,
    ArmInert,
    LeftDown,
    RightDown,
    MiddleDown,
    Move,
    Up,
    MiddleUp
};

NavigationResult Send(Workspace& ws, Event e)
{
    // Every pointer event at (60, 40) on a 200 x 100 surface.
    switch (e) {
        case Event::ArmPan: return ArmPan(ws.View);
        case Event::ArmRotate: return ArmRotate(ws.View);
        case Event::ArmSelect: return ArmSelectElem(ws.View);
        case Event::ArmZoomWindow: return ArmZoomWindow(ws.View);
        case Event::ArmInert: return ArmInert(ws.View);
        case Event::LeftDown: return MouseDown(ws, {}, MouseButton::Left, 60, 40);
        case Event::RightDown: return MouseDown(ws, {}, MouseButton::Right, 60, 40);
        case Event::MiddleDown: return MouseDown(ws, {}, MouseButton::Middle, 60, 40);
        case Event::Move: return MouseMove(ws.View, 60, 40, 200, 100);
        case Event::Up: return MouseUp(ws.View, 60, 40, 200, 100);
        case Event::MiddleUp: return MouseUp(ws.View, 60, 40, 200, 100, MouseButton::Middle);
    }
    return {};
}

TEST(Navigation, StateMachine)
{
    struct Row {
        std::int32_t From;
        Event On;
        std::int32_t To;
        std::optional<std::string> Status;
        bool Redraw;
    };
    const std::optional<std::string> same;
    const Row rows[] = {
        // The commands work from any state, and each names its mode.
        {MouseNone, Event::ArmPan, MousePanArmed, "Pan", false},
        {MouseRotating, Event::ArmPan, MousePanArmed, "Pan", false},
        {MousePanning, Event::ArmRotate, MouseRotateArmed, "Rotate View", false},
        {MouseInert, Event::ArmZoomWindow, MouseZoomWindowArmed, "Zoom Window", false},
        {MouseNone, Event::ArmSelect, MouseSelectElem, "Select Elem", false},
        {MouseSelectElem, Event::ArmInert, MouseInert, "No Mouse Action", false},
        // A press starts the drag, a move drags, a release re-arms.
        {MousePanArmed, Event::LeftDown, MousePanning, same, false},
        {MousePanning, Event::Move, MousePanning, same, true},
        {MousePanning, Event::Up, MousePanArmed, "Pan", true},
        {MouseRotateArmed, Event::LeftDown, MouseRotating, same, false},
        {MouseRotating, Event::Move, MouseRotating, same, true},
        {MouseRotating, Event::Up, MouseRotateArmed, "Rotate View", true},
        // A zoom window moves only its band until the release zooms.
        {MouseZoomWindowArmed, Event::LeftDown, MouseZoomWindowDragging, same, false},
        {MouseZoomWindowDragging, Event::Move, MouseZoomWindowDragging, same, false},
        {MouseZoomWindowDragging, Event::Up, MouseZoomWindowArmed, "Zoom Window", true},
        {MouseZoomWindowDragging, Event::RightDown, MouseNone, "None", false},
        // The middle button pans from any mode but during another drag, and
        // only its own release ends that pan.
        {MouseNone, Event::MiddleDown, MouseMiddlePanning, same, false},
        {MouseInert, Event::MiddleDown, MouseMiddlePanning, same, false},
        {MouseSelectElem, Event::MiddleDown, MouseMiddlePanning, same, false},
        {MouseRotating, Event::MiddleDown, MouseRotating, same, false},
        {MouseZoomWindowDragging, Event::MiddleDown, MouseZoomWindowDragging, same, false},
        {MouseMiddlePanning, Event::Move, MouseMiddlePanning, same, true},
        {MouseMiddlePanning, Event::LeftDown, MouseMiddlePanning, same, false},
        {MouseMiddlePanning, Event::RightDown, MouseMiddlePanning, same, false},
        {MouseMiddlePanning, Event::Up, MouseMiddlePanning, same, false},
        {MousePanning, Event::MiddleUp, MousePanning, same, false},
        // A right press ends every mode, even one it has just started.
        {MousePanArmed, Event::RightDown, MouseNone, "None", false},
        {MouseRotateArmed, Event::RightDown, MouseNone, "None", false},
        {MouseSelectElem, Event::RightDown, MouseNone, "None", false},
        {MouseInert, Event::RightDown, MouseNone, "None", false},
        {MouseNone, Event::RightDown, MouseNone, "None", false},
        // Armed, idle and inert states ignore moves and releases; select and
        // inert ignore left presses (a pick that misses draws nothing).
        {MousePanArmed, Event::Move, MousePanArmed, same, false},
        {MousePanArmed, Event::Up, MousePanArmed, same, false},
        {MouseNone, Event::LeftDown, MouseNone, same, false},
        {MouseNone, Event::Move, MouseNone, same, false},
        {MouseNone, Event::Up, MouseNone, same, false},
        {MouseInert, Event::LeftDown, MouseInert, same, false},
        {MouseInert, Event::Move, MouseInert, same, false},
        {MouseInert, Event::Up, MouseInert, same, false},
        {MouseSelectElem, Event::LeftDown, MouseSelectElem, same, false},
        {MouseSelectElem, Event::Move, MouseSelectElem, same, false},
    };
    for (const Row& row : rows) {
        ViewFixture fx;
        fx.ws.View.MouseMode = row.From;
        const NavigationResult r = Send(fx.ws, row.On);
        SCOPED_TRACE(testing::Message()
                     << "from " << row.From << " event " << static_cast<int>(row.On));
        EXPECT_EQ(fx.ws.View.MouseMode, row.To);
        EXPECT_EQ(r.Status, row.Status);
        EXPECT_EQ(r.Redraw, row.Redraw);
        EXPECT_FALSE(r.ShowFrameProperties);
    }
}

TEST(Navigation, PanFollowsThePointerPixelForPixel)
{
    ViewFixture fx;
    fx.ws.View.ViewScale = 2;
    ArmPan(fx.ws.View);
    MouseDown(fx.ws, fx.screen, MouseButton::Left, 10, 10);
    MouseMove(fx.ws.View, 13, 8, 200, 100);
    EXPECT_DOUBLE_EQ(fx.ws.View.PanX, -6);
    EXPECT_DOUBLE_EQ(fx.ws.View.PanY, 4);
    // The release moves once more from the last move, and is not remembered.
    MouseUp(fx.ws.View, 14, 8, 200, 100);
    EXPECT_DOUBLE_EQ(fx.ws.View.PanX, -8);
    EXPECT_EQ(fx.ws.View.LastMouseX, 13);
}

TEST(Navigation, RotateTurnsHalfAWayPerSurfaceAndRestartsBeyondAFullTurn)
{
    ViewFixture fx;
    ArmRotate(fx.ws.View);
    MouseDown(fx.ws, fx.screen, MouseButton::Left, 0, 0);
    MouseMove(fx.ws.View, 50, 25, 200, 100);
    EXPECT_DOUBLE_EQ(fx.ws.View.PlanAngle, 45);
    EXPECT_DOUBLE_EQ(fx.ws.View.TiltAngle, 45);

    struct Case {
        double From, To;
    };
    // A drag of 10 pixels over 200 turns the plan by 9 degrees.
    for (const Case c : {Case{351, 360}, Case{352, 0}, Case{-351, -360}, Case{-352, 0}}) {
        fx.ws.View.PlanAngle = c.From;
        fx.ws.View.LastMouseX = 0;
        fx.ws.View.MouseMode = MouseRotating;
        MouseUp(fx.ws.View, c.From < 0 ? -10 : 10, 0, 200, 100);
        EXPECT_DOUBLE_EQ(fx.ws.View.PlanAngle, c.To) << c.From;
    }
}

TEST(Navigation, RotateTurnsAboutTheCentreOfTheModel)
{
    // 200 km from the origin: a turn about the origin would throw it far out.
    ViewFixture fx;
    for (const double z : {300.0, 10800.0})
        for (const double y : {-1.5e8, -1.5e8 + 10000})
            for (const double x : {2.0e8, 2.0e8 + 12000}) fx.AddNode(x, y, z);
    fx.AddNode(2.0e8 + 6000, -1.5e8 + 5000, 5550);  // the centre, joint 9
    ASSERT_TRUE(ZoomAll(fx.ws, 200, 100));
    fx.ws.View.PanX += 20 * fx.ws.View.ViewScale;  // panned aside: it stays aside
    fx.Project();
    const ScreenPoint centre = fx.screen.Joint(9);
    EXPECT_EQ(centre, (ScreenPoint{80, 50}));

    ArmRotate(fx.ws.View);
    MouseDown(fx.ws, fx.screen, MouseButton::Left, 10, 10);
    const int moves[][2] = {{30, 15}, {150, 90}, {-400, 60}, {0, -300}, {190, 5}};
    for (const auto& m : moves) {
        MouseMove(fx.ws.View, m[0], m[1], 200, 100);
        fx.Project();
        EXPECT_EQ(fx.screen.Joint(9), centre) << m[0] << "," << m[1];
    }
    MouseUp(fx.ws.View, 20, 20, 200, 100);
    fx.Project();
    EXPECT_EQ(fx.screen.Joint(9), centre);
}

TEST(Navigation, SelectModePicksOnAnyButtonThenARightPressLeavesIt)
{
    ViewFixture fx;
    fx.AddNode(-40, 10);  // (60, 40)
    fx.AddNode(-30, 10);  // (70, 40)
    fx.AddFrame(1, 2, 0);
    fx.Project();
    ArmSelectElem(fx.ws.View);

    NavigationResult r = MouseDown(fx.ws, fx.screen, MouseButton::Left, 62, 41);
    EXPECT_EQ(fx.ws.View.SelectedFrame, 1);
    EXPECT_TRUE(r.ShowFrameProperties);
    EXPECT_TRUE(r.Redraw);
    EXPECT_EQ(r.PickMessage, "");
    EXPECT_EQ(fx.ws.View.MouseMode, MouseSelectElem);

    // A miss says so, and redraws only to take the old highlight away.
    r = MouseDown(fx.ws, fx.screen, MouseButton::Left, 150, 90);
    EXPECT_EQ(fx.ws.View.SelectedFrame, 0);
    EXPECT_FALSE(r.ShowFrameProperties);
    EXPECT_TRUE(r.Redraw);
    EXPECT_EQ(r.PickMessage, "no frame here");
    r = MouseDown(fx.ws, fx.screen, MouseButton::Left, 150, 90);
    EXPECT_FALSE(r.Redraw);
    EXPECT_EQ(r.PickMessage, "no frame here");

    r = MouseDown(fx.ws, fx.screen, MouseButton::Right, 60, 40);
    EXPECT_TRUE(r.ShowFrameProperties);
    EXPECT_EQ(fx.ws.View.SelectedFrame, 1);
    EXPECT_EQ(fx.ws.View.MouseMode, MouseNone);
    EXPECT_EQ(r.Status, "None");
}

TEST(Navigation, MiddleButtonPansInEveryModeAndGivesTheModeBack)
{
    struct Case {
        std::int32_t Mode;
        const char* Status;
    };
    const Case cases[] = {{MouseNone, "None"},
                          {MousePanArmed, "Pan"},
                          {MouseRotateArmed, "Rotate View"},
                          {MouseZoomWindowArmed, "Zoom Window"},
                          {MouseSelectElem, "Select Elem"},
                          {MouseInert, "No Mouse Action"}};
    for (const Case& c : cases) {
        ViewFixture fx;
        fx.AddNode(-40, 10);  // (60, 40)
        fx.AddNode(-30, 10);  // (70, 40)
        fx.AddFrame(1, 2, 0);
        fx.Project();
        fx.ws.View.ViewScale = 2;
        fx.ws.View.MouseMode = c.Mode;
        // On the frame: select mode would pick it with another button.
        EXPECT_FALSE(MouseDown(fx.ws, fx.screen, MouseButton::Middle, 62, 40).PickMessage);
        EXPECT_EQ(ModeText(fx.ws.View), std::string(c.Status));
        MouseMove(fx.ws.View, 65, 38, 200, 100);
        const NavigationResult r = MouseUp(fx.ws.View, 66, 38, 200, 100, MouseButton::Middle);
        SCOPED_TRACE(c.Status);
        EXPECT_DOUBLE_EQ(fx.ws.View.PanX, -8);
        EXPECT_DOUBLE_EQ(fx.ws.View.PanY, 4);
        EXPECT_EQ(fx.ws.View.MouseMode, c.Mode);
        EXPECT_EQ(r.Status, c.Status);
        EXPECT_TRUE(r.Redraw);
        EXPECT_EQ(fx.ws.View.SelectedFrame, 0);
    }
}

TEST(Navigation, ZoomWindowZoomsToTheDraggedRectangle)
{
    ViewFixture fx;
    fx.AddNode(-60, 30);  // (40, 20): the top-left corner of the window
    fx.AddNode(0, 10);    // (100, 40): its bottom-right corner
    ArmZoomWindow(fx.ws.View);
    MouseDown(fx.ws, fx.screen, MouseButton::Left, 40, 20);
    EXPECT_FALSE(MouseMove(fx.ws.View, 70, 30, 200, 100).Redraw);
    EXPECT_EQ(fx.ws.View.MouseMode, MouseZoomWindowDragging);
    EXPECT_EQ(fx.ws.View.DragStartX, 40);
    EXPECT_EQ(fx.ws.View.LastMouseX, 70);
    const NavigationResult r = MouseUp(fx.ws.View, 100, 40, 200, 100);
    EXPECT_TRUE(r.Redraw);
    EXPECT_EQ(fx.ws.View.MouseMode, MouseZoomWindowArmed);
    // 60 x 20 pixels: its width fills the 200 pixels first.
    fx.Project();
    EXPECT_EQ(fx.screen.Joint(1), (ScreenPoint{0, 50 - 100 / 3}));
    EXPECT_EQ(fx.screen.Joint(2), (ScreenPoint{200, 50 + 100 / 3}));

    // A click is no window: the view stays.
    const ViewState zoomed = fx.ws.View;
    MouseDown(fx.ws, fx.screen, MouseButton::Left, 50, 50);
    EXPECT_FALSE(MouseUp(fx.ws.View, 52, 51, 200, 100).Redraw);
    EXPECT_EQ(fx.ws.View.ViewScale, zoomed.ViewScale);
    EXPECT_EQ(fx.ws.View.PanX, zoomed.PanX);
}

}  // namespace
}  // namespace kelvo
