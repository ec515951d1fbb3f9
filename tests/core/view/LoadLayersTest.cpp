#include <gtest/gtest.h>

#include <cmath>

#include "ViewFixture.h"
#include "core/view/LoadLayers.h"
#include "core/view/RecordingCanvas.h"
#include "core/view/ViewTransform.h"

namespace kelvo {
namespace {

using test::ViewFixture;

Load Force(ForceValues values)
{
    Load load;
    load.LoadType = LoadForce;
    load.Force = values;
    return load;
}

Load Distributed(std::int32_t dir, double r1, double r2, double w1, double w2,
                 bool absolute = false)
{
    Load load;
    load.LoadType = LoadDistributed;
    load.Dir = dir;
    load.Span = {r1, r2, w1, w2, absolute};
    return load;
}

Load Concentrated(std::int32_t dir, double at, double p, bool absolute = false)
{
    Load load;
    load.LoadType = LoadConcentrated;
    load.Dir = dir;
    load.Span = {at, at, p, p, absolute};
    return load;
}

FileUnits Units(const char* force, double forceInKN, const char* length, double lengthInM)
{
    return {force, length, forceInKN, lengthInM};
}

TEST(LoadTexts, ForcesInKilonewtonsMomentsInKilonewtonMetresWhateverTheFile)
{
    const FileUnits nMm = Units("N", 1e-3, "mm", 1e-3);
    const FileUnits kNm = Units("kN", 1, "m", 1);
    const FileUnits kipFt = Units("kip", 4.4482216152605, "ft", 0.3048);
    struct Case {
        const FileUnits& In;
        ForceValues Values;
        const char* Forces;
        const char* Moments;
    };
    const Case cases[] = {
        {nMm, {12000, 0, 0, 5000000, 0, 0}, "12,0,0", "5,0,0"},
        // Nothing that is not zero shows as 0; thousands show whole.
        {nMm,
         {-1500.7, 0.4, 250000, -20000000, 0.4, 1234567890},
         "-1.501,4e-4,250",
         "-20,4e-7,1235"},
        {kNm, {12, -0.5, 0, 5, 0, -2500.4}, "12,-0.5,0", "5,0,-2500"},
        {kNm, {1e-9, 0, 0, 0, 0, 0}, "1e-9,0,0", "0,0,0"},
        {kipFt, {1, 0, 0, 1, 0, 0}, "4.448,0,0", "1.356,0,0"},
    };
    for (const Case& c : cases) {
        const Load load = Force(c.Values);
        EXPECT_EQ(ForceText(load, c.In), c.Forces) << c.Forces;
        EXPECT_EQ(MomentText(load, c.In), c.Moments) << c.Moments;
    }
}

TEST(LoadTexts, ElementLoadsInKilonewtonsPerMetreWithTheirEnds)
{
    const FileUnits nMm = Units("N", 1e-3, "mm", 1e-3);
    const FileUnits kNm = Units("kN", 1, "m", 1);
    const FileUnits nM = Units("N", 1e-3, "m", 1);
    struct Case {
        const FileUnits& In;
        Load Value;
        const char* Text;
    };
    const Case cases[] = {
        {nMm, Distributed(2, 0, 1, -25, -25), "U2 \u221225 kN/m"},
        {kNm, Distributed(2, 0, 1, -12.5, -12.5), "U2 \u221212.5 kN/m"},
        {nM, Distributed(3, 0, 1, 4, 4), "U3 0.004 kN/m"},
        {nM, Distributed(3, 0, 1, 0.04, 0.04), "U3 4e-5 kN/m"},
        {kNm, Distributed(2, 0, 1, -10, -20), "U2 \u221210..\u221220 kN/m"},
        {kNm, Distributed(1, 0.25, 0.75, -10, -10), "U1 \u221210 kN/m at 0.25..0.75"},
        {nMm, Distributed(2, 0, 0.5, 0, -4), "U2 0..\u22124 kN/m at 0..0.5"},
        // Global directions by their letter; lengths from the I end in metres.
        {nMm, Distributed(DirGlobalZ, 0, 1, -25, -25), "UZ \u221225 kN/m"},
        {kNm, Distributed(DirGlobalX, 1.5, 4.5, 2, 2, true), "UX 2 kN/m at 1.5..4.5 m"},
        {nMm, Distributed(DirGlobalY, 1500, 4500, 2, 2, true), "UY 2 kN/m at 1.5..4.5 m"},
        // A concentrated load is a force, in kN.
        {nMm, Concentrated(DirGlobalZ, 0.5, -10000), "UZ \u221210 kN at 0.5"},
        {kNm, Concentrated(3, 2, 7, true), "U3 7 kN at 2 m"},
    };
    for (const Case& c : cases) EXPECT_EQ(ElementLoadText(c.Value, c.In), c.Text);
}

class LoadLayers : public testing::Test {
protected:
    void SetUp() override
    {
        fx.AddNode(0, 0);      // (100, 50)
        fx.AddNode(40, 20);    // (140, 30)
        fx.AddFrame(1, 2, 0);  // midpoint (120, 40)
        fx.AddCase("DEAD");
        fx.AddCase("LIVE");
        fx.AddCase("dead");
        fx.AddLoad(LoadForce, "DEAD", 2).Force = {12000, 0, 0, 5000000, 0, 0};
        fx.AddLoad(LoadForce, "dead", 1).Force.UX = 1000;  // another case by letter case
        Load& element = fx.AddLoad(LoadDistributed, "DEAD", 1);
        element = Distributed(2, 0, 1, -12.5, -12.5);
        element.Case = fx.CaseNumber("DEAD"), element.Target = 1;
        fx.AddLoad(LoadForce, "LIVE", 1).Force.UZ = -3000;
        fx.Project();
    }

    std::vector<CanvasCall> Draw(std::int32_t loadCase, void (*layer)(const Scene&, Canvas&))
    {
        fx.ws.Settings.ShowLoadCase = loadCase;
        RecordingCanvas canvas;
        layer(fx.View(), canvas);
        return canvas.Calls;
    }

    ViewFixture fx;
};

TEST_F(LoadLayers, PointLoadsOfTheShownCaseForcesOverMoments)
{
    auto calls = Draw(1, DrawPointLoads);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].Text, "12,0,0");
    EXPECT_EQ(calls[0].X1, 140);
    EXPECT_EQ(calls[0].Y1, 30);
    EXPECT_EQ(calls[1].Text, "5,0,0");
    EXPECT_EQ(calls[1].X1, 140);
    EXPECT_EQ(calls[1].Y1, 45);
    const CanvasState& s = calls[0].State;
    EXPECT_EQ(s.BrushColor, Rgb(240, 240, 240));
    EXPECT_EQ(s.BrushStyle, BrushStyle::Solid);
    EXPECT_EQ(s.FontSize, 10);
    EXPECT_EQ(s.FontColor, Rgb(0, 0, 0));

    calls = Draw(2, DrawPointLoads);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].Text, "0,0,-3");
    EXPECT_EQ(calls[0].X1, 100);
}

TEST_F(LoadLayers, ElementLoadsAtTheFrameMidpoint)
{
    auto calls = Draw(1, DrawElementLoads);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].Text, "U2 \u221212.5 kN/m");
    EXPECT_EQ(calls[0].X1, 120);
    EXPECT_EQ(calls[0].Y1, 40);
    EXPECT_EQ(calls[0].State.BrushColor, Rgb(255, 255, 0));
    EXPECT_TRUE(Draw(2, DrawElementLoads).empty());
}

TEST_F(LoadLayers, ALoadOnPartOfAFrameStandsAtTheMiddleOfThatPart)
{
    // The frame runs from (100, 50) to (140, 30), 44.7 model units long.
    Load& point = fx.AddLoad(LoadConcentrated, "LIVE", 1);
    point = Concentrated(DirGlobalZ, 0.25, -5000);
    point.Case = fx.CaseNumber("LIVE"), point.Target = 1;
    auto calls = Draw(2, DrawElementLoads);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].Text, "UZ \u22125 kN at 0.25");
    EXPECT_EQ(calls[0].X1, 110);
    EXPECT_EQ(calls[0].Y1, 45);
    // Over the second half given as lengths: at three quarters of the way.
    const double length = std::hypot(40.0, 20.0);
    point = Distributed(2, 0.5 * length, length, -1000, -1000, true);
    point.Case = fx.CaseNumber("LIVE"), point.Target = 1;
    calls = Draw(2, DrawElementLoads);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].X1, 130);
    EXPECT_EQ(calls[0].Y1, 35);
}

// The recording canvas sizes a size-10 text as 9 pixels a character by 16.
TEST_F(LoadLayers, OnlyTextsThatFitAreWrittenTheLaterOnTop)
{
    // A second load on joint 2 hides the first; a later one on joint 1 at
    // (100, 50), 43 pixels wide and 31 high, runs into joint 2's texts at
    // (140, 30), which give way.
    fx.AddLoad(LoadForce, "DEAD", 2).Force.UX = 3000;
    auto calls = Draw(1, DrawPointLoads);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].Text, "3,0,0");
    EXPECT_EQ(calls[1].Text, "0,0,0");
    EXPECT_EQ(calls[1].Y1, 45);
    fx.AddLoad(LoadForce, "DEAD", 1).Force.UX = 2000;
    calls = Draw(1, DrawPointLoads);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].Text, "2,0,0");
    EXPECT_EQ(calls[0].X1, 100);

    // Two element loads on one frame: the later one shows.
    Load& second = fx.AddLoad(LoadDistributed, "DEAD", 1);
    second = Distributed(1, 0, 1, 4, 4);
    second.Case = fx.CaseNumber("DEAD"), second.Target = 1;
    calls = Draw(1, DrawElementLoads);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].Text, "U1 4 kN/m");

    // A load on a joint off the surface writes nothing.
    fx.AddLoad(LoadForce, "LIVE", fx.AddNode(-500, 0)).Force.UX = 1000;
    fx.Project();
    calls = Draw(2, DrawPointLoads);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].X1, 100);
}

TEST_F(LoadLayers, ACaseOutsideTheModelShowsNothing)
{
    for (const std::int32_t loadCase : {0, 4, -1, 11}) {
        EXPECT_TRUE(Draw(loadCase, DrawPointLoads).empty()) << loadCase;
        EXPECT_TRUE(Draw(loadCase, DrawElementLoads).empty()) << loadCase;
    }
}

}  // namespace
}  // namespace kelvo
