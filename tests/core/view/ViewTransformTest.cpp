#include <gtest/gtest.h>

#include "ViewFixture.h"
#include "core/view/ViewTransform.h"

namespace kelvo {
namespace {

using test::ViewFixture;

using Screen = ScreenPoint;

TEST(Project, PlaneViewsPointTheAxesAsAnEngineerExpects)
{
    struct Case {
        PlaneView Plane;
        Screen X10, Y10, Z10;  // where the points 10 along +X, +Y, +Z land
    };
    const Case cases[] = {
        {PlaneView::XY, {110, 50}, {100, 40}, {100, 50}},  // +Y up the screen
        {PlaneView::XZ, {110, 50}, {100, 50}, {100, 40}},  // +Z up
        {PlaneView::YZ, {100, 50}, {90, 50}, {100, 40}},   // +Y to the left, X at the eye
    };
    for (const Case& c : cases) {
        ViewFixture fx;
        fx.AddNode(10, 0, 0);
        fx.AddNode(0, 10, 0);
        fx.AddNode(0, 0, 10);
        SetPlaneView(fx.ws.View, c.Plane);
        fx.Project();
        EXPECT_EQ(fx.screen.Joint(1), c.X10) << static_cast<int>(c.Plane);
        EXPECT_EQ(fx.screen.Joint(2), c.Y10) << static_cast<int>(c.Plane);
        EXPECT_EQ(fx.screen.Joint(3), c.Z10) << static_cast<int>(c.Plane);
    }
}

TEST(Project, OriginLandsOnTheNearestPixelToTheCentreTiesToEven)
{
    ViewFixture fx;
    fx.AddNode(0, 0, 0);
    fx.AddNode(0.5, 0, 0);  // 101.0 / 2 + 0.5 = 51: no tie
    fx.Project(101, 51);
    EXPECT_EQ(fx.screen.Joint(1), (Screen{50, 26}));  // 50.5 -> 50, 25.5 -> 26
    EXPECT_EQ(fx.screen.Joint(2).X, 51);
}

TEST(Project, PanAndScaleAndDisplacement)
{
    ViewFixture fx;
    fx.AddNode(200, 0, 0);
    fx.ws.View.ViewScale = 4;
    fx.ws.View.PanX = 40;
    fx.ws.View.PanY = -20;
    fx.Project();
    EXPECT_EQ(fx.screen.Joint(1), (Screen{140, 55}));  // (200-40)/4+100, (0+20)/4+50

    // Displacements count only through DefScale: 0.5 x 100 moves 50 units.
    fx.ws.View = {};
    fx.ws.View.ViewScale = 1;
    fx.ws.Results.JointDisplacements = {{}, {0.5, 0, 0}};
    fx.Project();
    EXPECT_EQ(fx.screen.Joint(1).X, 300);
    fx.ws.Settings.DefScale = 100;
    fx.Project();
    EXPECT_EQ(fx.screen.Joint(1).X, 350);
}

TEST(Project, MidpointAndAxisStayUndeformedWhileNearAndFarFollowTheJoints)
{
    ViewFixture fx;
    fx.AddNode(0, 0, 0);
    fx.AddNode(50, 0, 0);
    const auto sec = fx.AddSection(Rgb(0, 0, 0));
    const std::int32_t f = fx.AddFrame(1, 2, sec);
    At(fx.M().Frames, f).VecXZ = {0, 0, 1, 0};  // +Y: 40 pixels up
    fx.ws.Results.JointDisplacements = {{}, {}, {0, -10, 0}};
    fx.ws.Settings.DefScale = 1;
    fx.Project();

    const FrameScreen& frame = fx.screen.Frame(f);
    EXPECT_EQ(frame.Mid, (Screen{125, 50}));
    EXPECT_EQ(frame.AxisTip, (Screen{125, 10}));
    // Joint j is drawn at (150, 60): 0.2 and 0.8 of the displaced chord.
    EXPECT_EQ(frame.Near, (Screen{110, 52}));
    EXPECT_EQ(frame.Far, (Screen{140, 58}));
}

TEST(ZoomAll, FitsTheLargerExtentToEightyPercent)
{
    ViewFixture fx;
    fx.ws.View.ViewScale = 5;
    fx.AddNode(0, 0, 0);
    fx.AddNode(1000, 500, 0);
    ASSERT_TRUE(ZoomAll(fx.ws, 1000, 800));
    // First pass: extent 200 x 100 pixels at scale 5; the second finds 800 x 400.
    EXPECT_DOUBLE_EQ(fx.ws.View.ViewScale, 1.25);
    EXPECT_DOUBLE_EQ(fx.ws.View.PanX, 500);
    EXPECT_DOUBLE_EQ(fx.ws.View.PanY, -250);
    fx.Project(1000, 800);
    EXPECT_EQ(fx.screen.Joint(1), (Screen{100, 600}));
    EXPECT_EQ(fx.screen.Joint(2), (Screen{900, 200}));
}

TEST(ZoomAll, OneJointGivesScaleOneAndNoPan)
{
    ViewFixture fx;
    fx.AddNode(300, -200, 40);
    fx.ws.View.PanX = 17;
    fx.ws.View.PanY = 3;
    fx.ws.View.ViewScale = 7;
    ASSERT_TRUE(ZoomAll(fx.ws, 400, 300));
    EXPECT_EQ(fx.ws.View.ViewScale, 1.0);
    EXPECT_EQ(fx.ws.View.PanX, 0.0);
    EXPECT_EQ(fx.ws.View.PanY, 0.0);
}

TEST(ZoomAll, NothingToFitChangesNothing)
{
    ViewFixture empty;
    empty.ws.View.ViewScale = 7;
    empty.ws.View.PanX = 3;
    EXPECT_FALSE(ZoomAll(empty.ws, 400, 300));
    EXPECT_EQ(empty.ws.View.ViewScale, 7);
    EXPECT_EQ(empty.ws.View.PanX, 3);

    // A surface without area (a minimised window) would divide by zero.
    ViewFixture flat;
    flat.AddNode(0, 0);
    flat.AddNode(10, 10);
    EXPECT_FALSE(ZoomAll(flat.ws, 0, 300));
    EXPECT_FALSE(ZoomAll(flat.ws, 400, 0));
    EXPECT_EQ(flat.ws.View.ViewScale, 1);
}

TEST(ZoomAll, YzViewOfPositiveYLiesLeftOfTheCentre)
{
    ViewFixture fx;
    fx.AddNode(0, 0, 0);
    fx.AddNode(0, 600, 0);
    fx.AddNode(0, 600, 300);
    SetPlaneView(fx.ws.View, PlaneView::YZ);
    ASSERT_TRUE(ZoomAll(fx.ws, 1000, 800));
    fx.Project(1000, 800);
    for (std::int32_t n = 1; n <= fx.M().JointCount(); ++n)
        EXPECT_LE(fx.screen.Joint(n).X, 500) << n;
    EXPECT_LT(fx.screen.Joint(2).X, 500);
}

TEST(WheelZoom, DownEnlargesUpShrinks)
{
    ViewState view;
    view.ViewScale = 10;
    WheelZoom(view, true);
    EXPECT_DOUBLE_EQ(view.ViewScale, 9);
    WheelZoom(view, false);
    EXPECT_DOUBLE_EQ(view.ViewScale, 10);
}

}  // namespace
}  // namespace kelvo
