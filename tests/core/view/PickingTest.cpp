#include <gtest/gtest.h>

#include "ViewFixture.h"
#include "core/Error.h"
#include "core/text/Numbers.h"
#include "core/view/Picking.h"
#include "core/view/RecordingCanvas.h"
#include "core/view/Redraw.h"

namespace kelvo {
namespace {

using test::ViewFixture;

TEST(PickFrame, WithinFivePixelsOfTheDrawnLine)
{
    ViewFixture fx;
    fx.AddNode(0, 0);    // (100, 50)
    fx.AddNode(40, 0);   // (140, 50)
    fx.AddNode(-60, 0);  // (40, 50), a zero-length spring's two joints
    fx.AddNode(-60, 0);
    fx.AddFrame(1, 2, 0);
    fx.AddFrame(3, 4, 0);
    fx.Project();
    struct Case {
        int X, Y;
        std::int32_t Picked;
    };
    const Case cases[] = {
        {120, 50, 1}, {101, 50, 1}, {120, 55, 1}, {120, 45, 1}, {120, 56, 0},
        {120, 44, 0}, {145, 50, 1}, {146, 50, 0}, {95, 50, 1},  {94, 50, 0},
        {144, 53, 1}, {144, 54, 0},  // 5 and 5.66 from the end
        {40, 50, 2},  {43, 46, 2},  {44, 47, 2},  {44, 46, 0},  {36, 54, 0},
    };
    for (const Case& c : cases) {
        fx.ws.View.SelectedFrame = 7;
        EXPECT_EQ(PickFrame(fx.M(), fx.screen, fx.ws.View, c.X, c.Y), c.Picked)
            << c.X << "," << c.Y;
        EXPECT_EQ(fx.ws.View.SelectedFrame, c.Picked);
    }
}

TEST(PickFrame, TheNearestWinsAndOfEquallyNearTheHighestNumber)
{
    ViewFixture fx;
    fx.AddNode(0, 0);
    fx.AddNode(40, 0);
    fx.AddNode(0, -4);
    fx.AddNode(40, -4);
    fx.AddFrame(3, 4, 0);  // y = 54 on the screen
    fx.AddFrame(1, 2, 0);  // y = 50
    fx.AddFrame(1, 2, 0);  // the same line again
    fx.Project();
    EXPECT_EQ(PickFrame(fx.M(), fx.screen, fx.ws.View, 120, 53), 1);
    EXPECT_EQ(PickFrame(fx.M(), fx.screen, fx.ws.View, 120, 51), 3);
    EXPECT_EQ(PickFrame(fx.M(), fx.screen, fx.ws.View, 120, 52), 3);  // 2 from both lines
}

TEST(PickFrame, FollowsTheDeformedShapeAndNeverReadsStalePositions)
{
    ViewFixture fx;
    fx.AddNode(0, 0);
    fx.AddNode(40, 0);
    fx.AddFrame(1, 2, 0);
    fx.ws.Results.JointDisplacements = {{}, {0, 20, 0}, {0, 20, 0}};
    fx.ws.Settings.DefScale = 1;
    fx.Project();  // drawn at y = 30
    EXPECT_EQ(PickFrame(fx.M(), fx.screen, fx.ws.View, 120, 31), 1);
    EXPECT_EQ(PickFrame(fx.M(), fx.screen, fx.ws.View, 120, 50), 0);

    // A model imported since the last redraw: more frames than positions.
    fx.AddNode(0, 0);
    fx.AddFrame(2, 3, 0);
    EXPECT_EQ(PickFrame(fx.M(), ScreenPositions{}, fx.ws.View, 120, 31), 0);
    EXPECT_EQ(PickFrame(fx.M(), fx.screen, fx.ws.View, 120, 31), 1);
}

// A click just after a wheel notch meets the light picture, which places the
// joints but no frame points: the frame under the pointer is still found.
TEST(PickFrame, AfterTheLightPictureOfADrag)
{
    ViewFixture fx;
    fx.AddNode(0, 0);   // (100, 50)
    fx.AddNode(40, 0);  // (140, 50)
    fx.AddFrame(1, 2, 0);
    RecordingCanvas canvas;
    Redraw(fx.ws, fx.screen, canvas, ViewFixture::W, ViewFixture::H, RedrawDetail::Light);
    EXPECT_TRUE(fx.screen.Frames.empty());
    EXPECT_EQ(PickFrame(fx.M(), fx.screen, fx.ws.View, 120, 52), 1);
    EXPECT_EQ(PickFrame(fx.M(), fx.screen, fx.ws.View, 120, 60), 0);

    // The full picture places them again: the middle of the frame.
    Redraw(fx.ws, fx.screen, canvas, ViewFixture::W, ViewFixture::H);
    ASSERT_EQ(fx.screen.FrameCount(), 1);
    EXPECT_EQ(fx.screen.Frame(1).Mid, (ScreenPoint{120, 50}));
}

TEST(FramePropertyRows, RowsOfTheTableByShape)
{
    ViewFixture fx;
    fx.AddNode(0, 0);
    fx.AddNode(3000, 4000);
    fx.AddNode(3000, 4000, 3500);
    const auto mat = fx.AddMaterial("CONC");
    const auto rect = fx.AddSection(0, ElemDispBeamColumn, "C40X40", mat);
    const auto beam = fx.AddSection(0, ElemBeamWithHinge, "W310", mat);
    const auto pipe = fx.AddSection(0, ElemCorotTruss, "P100", mat);
    auto& m = fx.M();
    m.FrameSections[1].Shape = ShapeRect, m.FrameSections[1].Depth = 400;
    m.FrameSections[1].Width = 400.5;
    m.FrameSections[2].Shape = ShapeI, m.FrameSections[2].Depth = 310;
    m.FrameSections[2].Width = 165, m.FrameSections[2].FlangeThickness = 9.7;
    m.FrameSections[2].WebThickness = 5.8;
    m.FrameSections[3].Shape = ShapePipe, m.FrameSections[3].Depth = 100;
    m.FrameSections[3].Width = 4;
    fx.AddFrame(1, 2, rect);
    fx.AddFrame(2, 3, beam);
    fx.AddFrame(1, 3, pipe);
    fx.AddFrame(2, 1, 0);  // its section name matched nothing
    m.Frames[1].Angle = 30.5;

    const PropertyRows common1 = {
        {"Label", "1"},          {"Node i", "1"},       {"Node j", "2"},
        {"Angle", "30.5\u00b0"}, {"Section", "C40X40"}, {"Element Type", "Disp BeamColumn"},
        {"Material", "CONC"},    {"Length", "5000 mm"}, {"Shape", "Rectangle"},
        {"Depth", "400 mm"},     {"Width", "400.5 mm"}};
    EXPECT_EQ(FramePropertyRows(m, 1), common1);

    PropertyRows rows = FramePropertyRows(m, 2);
    ASSERT_EQ(rows.size(), 13u);
    EXPECT_EQ(rows[5].second, "Beam with Hinge");
    EXPECT_EQ(rows[7].second, "3500 mm");
    EXPECT_EQ(rows[8].second, "I-Shape");
    EXPECT_EQ(rows[11], (std::pair<std::string, std::string>{"Flange Thickness", "9.7 mm"}));
    EXPECT_EQ(rows[12], (std::pair<std::string, std::string>{"Web Thickness", "5.8 mm"}));

    rows = FramePropertyRows(m, 3);
    ASSERT_EQ(rows.size(), 11u);
    EXPECT_EQ(rows[5].second, "corotTruss");
    EXPECT_EQ(rows[7].second, "6103.28 mm");  // sqrt(5000^2 + 3500^2), six digits
    EXPECT_EQ(rows[9], (std::pair<std::string, std::string>{"Diameter", "100 mm"}));
    EXPECT_EQ(rows[10], (std::pair<std::string, std::string>{"Wall Thickness", "4 mm"}));

    rows = FramePropertyRows(m, 4);
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_EQ(rows[4].second, "");
    EXPECT_EQ(rows[5].second, "0");
    EXPECT_EQ(rows[6].second, "");
    EXPECT_EQ(rows[8].second, "Other");

    // The unit is the file's.
    m.Units.Length = "m";
    EXPECT_EQ(FramePropertyRows(m, 1)[7].second, "5000 m");
    EXPECT_EQ(FramePropertyRows(m, 1)[10].second, "400.5 m");

    EXPECT_THROW(FramePropertyRows(m, 5), Error);
    EXPECT_THROW(FramePropertyRows(m, 0), Error);
}

TEST(ElemTypeName, EveryFormulationByName)
{
    const char* names[] = {"0",
                           "Elastic BeamColumn",
                           "Nonlinear BeamColumn",
                           "Disp BeamColumn",
                           "Beam with Hinge",
                           "Truss",
                           "corotTruss",
                           "Zero-Length Spring",
                           "8"};
    for (std::int32_t code = 0; code <= 8; ++code) EXPECT_EQ(ElemTypeName(code), names[code]);
}

TEST(FormatGeneral, ShortestFormUpToFifteenDigits)
{
    struct Case {
        double Value;
        const char* Text;
    };
    const Case cases[] = {
        {0, "0"},          {-0.0, "0"},          {90, "90"},
        {-12.5, "-12.5"},  {0.1, "0.1"},         {1.0 / 3, "0.333333333333333"},
        {1e-5, "0.00001"}, {1.5e-7, "1.5E-7"},   {123456789012345, "123456789012345"},
        {1e15, "1E15"},    {-2.5e20, "-2.5E20"}, {0.000123, "0.000123"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatGeneral(c.Value), c.Text) << c.Value;
}

TEST(FormatSignificant, RoundsToTheDigitsGiven)
{
    struct Case {
        double Value;
        int Digits;
        const char* Text;
    };
    const Case cases[] = {
        {0.012345, 3, "0.0123"}, {12345, 3, "12300"},          {-0.0004, 4, "-0.0004"},
        {0.99996, 4, "1"},       {6000.0000000001, 6, "6000"}, {1.5e-9, 2, "1.5E-9"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatSignificant(c.Value, c.Digits), c.Text) << c.Value;
}

}  // namespace
}  // namespace kelvo
