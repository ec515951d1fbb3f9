#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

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
        // From above, in front and to the right: +X right and nearer, +Y
        // right and away, +Z up.
        {PlaneView::ThreeD, {109, 52}, {105, 46}, {100, 41}},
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
    At(fx.M().Frames, f).VecXZ = {0, 1, 0};  // +Y: 40 pixels up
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

TEST(ZoomAll, OneJointLandsInTheCentreAtScaleOne)
{
    ViewFixture fx;
    fx.AddNode(300, -200, 40);
    fx.ws.View.PanX = 17;
    fx.ws.View.PanY = 3;
    fx.ws.View.ViewScale = 7;
    ASSERT_TRUE(ZoomAll(fx.ws, 400, 300));
    EXPECT_EQ(fx.ws.View.ViewScale, 1.0);
    fx.Project(400, 300);
    EXPECT_EQ(fx.screen.Joint(1), (Screen{200, 150}));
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

// The pixel box around every joint after a projection.
struct PixelBox {
    std::int32_t MinX, MaxX, MinY, MaxY;
};
PixelBox BoxOfJoints(const ViewFixture& fx)
{
    PixelBox b{fx.screen.Joint(1).X, fx.screen.Joint(1).X, fx.screen.Joint(1).Y,
               fx.screen.Joint(1).Y};
    for (std::int32_t n = 2; n <= fx.ws.Model.JointCount(); ++n) {
        const Screen p = fx.screen.Joint(n);
        b.MinX = std::min(b.MinX, p.X), b.MaxX = std::max(b.MaxX, p.X);
        b.MinY = std::min(b.MinY, p.Y), b.MaxY = std::max(b.MaxY, p.Y);
    }
    return b;
}

// Centred, and the larger side at 80 % of the limiting side, to the pixel.
void ExpectFitted(const ViewFixture& fx, int width, int height)
{
    const PixelBox b = BoxOfJoints(fx);
    EXPECT_NEAR(b.MinX + b.MaxX, width, 1);
    EXPECT_NEAR(b.MinY + b.MaxY, height, 1);
    const double fill =
        std::max((b.MaxX - b.MinX) / (0.8 * width), (b.MaxY - b.MinY) / (0.8 * height));
    EXPECT_NEAR(fill, 1, 2.0 / std::min(width, height));
}

TEST(ZoomAll, CentresTheModelWhereverItLiesInEveryView)
{
    struct Place {
        const char* Name;
        double X, Y, Z;  // of the corner nearest minus infinity
    };
    const Place places[] = {
        {"from the origin", 0, 0, 0},
        {"centred on the origin", -6000, -5000, -5250},
        {"200 km away", 2.0e8, -1.5e8, 300},
    };
    struct Angles {
        double Plan, Tilt;
    };
    const Angles views[] = {{0, 0}, {0, -90}, {90, -90}, {30, -60}, {-135, 200}};
    for (const Place& place : places) {
        for (const Angles& a : views) {
            ViewFixture fx;
            // A building of 12 x 10 x 10.5 m in mm.
            for (const double dz : {0.0, 10500.0})
                for (const double dy : {0.0, 10000.0})
                    for (const double dx : {0.0, 12000.0})
                        fx.AddNode(place.X + dx, place.Y + dy, place.Z + dz);
            fx.ws.View.PlanAngle = a.Plan;
            fx.ws.View.TiltAngle = a.Tilt;
            fx.ws.View.PanX = -1e9;  // nothing of the old view stays
            SCOPED_TRACE(testing::Message() << place.Name << " at " << a.Plan << ", " << a.Tilt);
            ASSERT_TRUE(ZoomAll(fx.ws, 1116, 739));
            fx.Project(1116, 739);
            ExpectFitted(fx, 1116, 739);
        }
    }
}

TEST(ZoomAll, PlaneViewsOfTheFrameShowItCentred)
{
    // The mirror side of the YZ view once held the model: +Y points left there.
    ViewFixture fx;
    fx.AddNode(0, 0, 0);
    fx.AddNode(0, 10000, 0);
    fx.AddNode(12000, 10000, 10500);
    for (const PlaneView plane : {PlaneView::XY, PlaneView::XZ, PlaneView::YZ}) {
        SetPlaneView(fx.ws.View, plane);
        ASSERT_TRUE(ZoomAll(fx.ws, 1000, 800));
        fx.Project(1000, 800);
        SCOPED_TRACE(static_cast<int>(plane));
        ExpectFitted(fx, 1000, 800);
    }
    // In YZ, Y = 0 lies right of Y = 10000.
    EXPECT_GT(fx.screen.Joint(1).X, fx.screen.Joint(2).X);
}

TEST(ZoomAll, TheDeformedShapeIsFittedWithTheUndeformedOne)
{
    ViewFixture fx;
    fx.AddNode(0, 0);
    fx.AddNode(1000, 0);
    fx.AddNode(1000, 500);
    fx.ws.Results.JointDisplacements = {{}, {}, {}, {5, 0, 0}};
    ASSERT_TRUE(ZoomAll(fx.ws, 1000, 800));
    EXPECT_DOUBLE_EQ(fx.ws.View.ViewScale, 1.25);  // DefScale 0: no displacement

    fx.ws.Settings.DefScale = 100;  // joint 3 drawn at x = 1500
    ASSERT_TRUE(ZoomAll(fx.ws, 1000, 800));
    EXPECT_DOUBLE_EQ(fx.ws.View.ViewScale, 1500 / 800.0);
    EXPECT_DOUBLE_EQ(fx.ws.View.PanX, 750);
    fx.Project(1000, 800);
    EXPECT_EQ(fx.screen.Joint(1).X, 100);
    EXPECT_EQ(fx.screen.Joint(3).X, 900);
}

TEST(ResizeView, KeepsTheCentreAndTheModelFittedBothWays)
{
    ViewFixture fx;
    fx.AddNode(2.0e8, 0, 0);
    fx.AddNode(2.0e8 + 12000, 10000, 0);
    ASSERT_TRUE(ZoomAll(fx.ws, 1000, 800));
    const ViewState fitted = fx.ws.View;
    struct Size {
        int W, H;
    };
    for (const Size size : {Size{500, 800}, Size{1000, 300}, Size{3000, 2000}, Size{1, 1}}) {
        fx.ws.View = fitted;
        ASSERT_TRUE(ResizeView(fx.ws.View, 1000, 800, size.W, size.H));
        EXPECT_EQ(fx.ws.View.PanX, fitted.PanX);
        EXPECT_EQ(fx.ws.View.PanY, fitted.PanY);
        fx.Project(size.W, size.H);
        SCOPED_TRACE(testing::Message() << size.W << "x" << size.H);
        if (size.W > 1) ExpectFitted(fx, size.W, size.H);
        // And back: shrinking and growing again gives the view it had.
        ASSERT_TRUE(ResizeView(fx.ws.View, size.W, size.H, 1000, 800));
        EXPECT_DOUBLE_EQ(fx.ws.View.ViewScale, fitted.ViewScale);
    }

    // Two wheel steps in, then a resize keeps that zoom.
    fx.ws.View = fitted;
    WheelZoom(fx.ws.View, true);
    WheelZoom(fx.ws.View, true);
    ASSERT_TRUE(ResizeView(fx.ws.View, 1000, 800, 500, 400));
    EXPECT_DOUBLE_EQ(fx.ws.View.ViewScale, fitted.ViewScale * 0.81 * 2);
}

TEST(ResizeView, BeforeAnyFitItKeepsWhatTheSurfaceShowed)
{
    ViewState view;
    view.ViewScale = 2;
    EXPECT_FALSE(ResizeView(view, 0, 0, 400, 300));  // the first show
    EXPECT_EQ(view.ViewScale, 2);
    EXPECT_FALSE(ResizeView(view, 400, 300, 0, 300));  // minimised
    ASSERT_TRUE(ResizeView(view, 400, 300, 200, 300));
    EXPECT_DOUBLE_EQ(view.ViewScale, 4);  // 800 units across 200 pixels
    ASSERT_TRUE(ResizeView(view, 200, 300, 400, 300));
    EXPECT_DOUBLE_EQ(view.ViewScale, 2);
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

TEST(WheelZoom, ThePointUnderThePointerStaysThere)
{
    struct Case {
        int X, Y;   // the pointer, on a joint
        bool Down;  // wheel direction
        int Notches;
    };
    const Case cases[] = {{130, 30, true, 5},
                          {130, 30, false, 5},
                          {0, 99, true, 12},
                          {199, 0, false, 3},
                          {100, 50, true, 4}};
    for (const Case& c : cases) {
        ViewFixture fx;
        // 200 km away and off-centre: the pan is far from 0.
        fx.ws.View.PanX = 2.0e8, fx.ws.View.PanY = -1.0e8;
        fx.ws.View.KeepWidth = 200, fx.ws.View.KeepHeight = 100;
        const std::int32_t under = fx.AddNode(2.0e8 + c.X - 100, 1.0e8 + 50 - c.Y);
        const std::int32_t other = fx.AddNode(2.0e8 + 10, 1.0e8 - 20);  // (110, 70)
        for (int k = 0; k < c.Notches; ++k) WheelZoom(fx.ws.View, c.Down, c.X, c.Y, 200, 100);
        fx.Project();
        SCOPED_TRACE(testing::Message() << c.X << "," << c.Y << " down " << c.Down);
        EXPECT_EQ(fx.screen.Joint(under), (Screen{c.X, c.Y}));
        // Everything else moves away from the pointer, or towards it.
        const double f = std::pow(c.Down ? 1 / 0.9 : 0.9, c.Notches);
        EXPECT_NEAR(fx.screen.Joint(other).X, c.X + (110 - c.X) * f, 0.5);
        EXPECT_NEAR(fx.screen.Joint(other).Y, c.Y + (70 - c.Y) * f, 0.5);
        // A resize afterwards keeps this zoom.
        EXPECT_NEAR(fx.ws.View.KeepWidth / 200, fx.ws.View.ViewScale, 1e-12);
    }
}

TEST(ZoomToWindow, TheRectangleFillsTheSurfaceCentred)
{
    struct Case {
        int X1, Y1, X2, Y2;
        double Scale;  // afterwards, from 1
    };
    const Case cases[] = {
        {40, 20, 140, 40, 0.5},  // wide: its width fills the surface
        {140, 40, 40, 20, 0.5},  // dragged up and to the left
        {90, 10, 110, 90, 0.8},  // tall: its height does
        {50, 30, 150, 30, 0.5},  // a line across has a width to fit
        {60, 60, 60, 80, 0.2},   // and one down a height
    };
    for (const Case& c : cases) {
        ViewFixture fx;
        const std::int32_t centre = fx.AddNode((c.X1 + c.X2) / 2.0 - 100, 50 - (c.Y1 + c.Y2) / 2.0);
        SCOPED_TRACE(testing::Message() << c.X1 << "," << c.Y1 << " " << c.X2 << "," << c.Y2);
        ASSERT_TRUE(ZoomToWindow(fx.ws.View, c.X1, c.Y1, c.X2, c.Y2, 200, 100));
        EXPECT_DOUBLE_EQ(fx.ws.View.ViewScale, c.Scale);
        fx.Project();
        EXPECT_EQ(fx.screen.Joint(centre), (Screen{100, 50}));
        // What a resize keeps in sight is the rectangle.
        const ViewState zoomed = fx.ws.View;
        ASSERT_TRUE(ResizeView(fx.ws.View, 200, 100, 200, 100));
        EXPECT_DOUBLE_EQ(fx.ws.View.ViewScale, zoomed.ViewScale);
    }

    // A click, or a window with no area to show, zooms nothing.
    ViewState view;
    const ViewState before = view;
    EXPECT_FALSE(ZoomToWindow(view, 50, 50, 53, 47, 200, 100));
    EXPECT_FALSE(ZoomToWindow(view, 50, 50, 90, 90, 0, 100));
    EXPECT_EQ(view.ViewScale, before.ViewScale);
    EXPECT_EQ(view.PanX, before.PanX);
    EXPECT_EQ(view.KeepWidth, before.KeepWidth);
}

}  // namespace
}  // namespace kelvo
