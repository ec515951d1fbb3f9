#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ViewFixture.h"
#include "core/view/Navigation.h"
#include "core/view/ViewTransform.h"

namespace kelvo {
namespace {

using test::ViewFixture;

enum class Event { ArmPan, ArmRotate, ArmSelect, ArmInert, LeftDown, RightDown, Move, Up };

NavigationResult Send(Workspace& ws, Event e)
{
    // Every pointer event at (60, 40) on a 200 x 100 surface.
    switch (e) {
        case Event::ArmPan: return ArmPan(ws.View);
        case Event::ArmRotate: return ArmRotate(ws.View);
        case Event::ArmSelect: return ArmSelectElem(ws.View);
        case Event::ArmInert: return ArmInert(ws.View);
        case Event::LeftDown: return MouseDown(ws, {}, MouseButton::Left, 60, 40);
        case Event::RightDown: return MouseDown(ws, {}, MouseButton::Right, 60, 40);
        case Event::Move: return MouseMove(ws.View, 60, 40, 200, 100);
        case Event::Up: return MouseUp(ws.View, 60, 40, 200, 100);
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
        // The commands work from any state; the inert one leaves the text.
        {MouseNone, Event::ArmPan, MousePanArmed, "Pan", false},
        {MouseRotating, Event::ArmPan, MousePanArmed, "Pan", false},
        {MousePanning, Event::ArmRotate, MouseRotateArmed, "Rotate View", false},
        {MouseNone, Event::ArmSelect, MouseSelectElem, "Select Elem", false},
        {MouseSelectElem, Event::ArmInert, MouseInert, same, false},
        // A press starts the drag, a move drags, a release re-arms.
        {MousePanArmed, Event::LeftDown, MousePanning, same, false},
        {MousePanning, Event::Move, MousePanning, same, true},
        {MousePanning, Event::Up, MousePanArmed, "Pan", true},
        {MouseRotateArmed, Event::LeftDown, MouseRotating, same, false},
        {MouseRotating, Event::Move, MouseRotating, same, true},
        {MouseRotating, Event::Up, MouseRotateArmed, "Rotate View", true},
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

}  // namespace
}  // namespace kelvo
