#include <gtest/gtest.h>

#include "ViewFixture.h"
#include "core/view/LoadLayers.h"
#include "core/view/RecordingCanvas.h"
#include "core/view/ViewTransform.h"

namespace kelvo {
namespace {

using test::ViewFixture;

Load Force(std::array<double, 7> values)
{
    Load load;
    load.LoadType = LoadForce;
    load.Value = values;
    return load;
}

TEST(LoadTexts, ForcesInThousandsMomentsInMillionsElementLoadsWithTwoDecimals)
{
    const Load a = Force({0, 12000, 0, 0, 5000000, 0, 0});
    EXPECT_EQ(ForceText(a), "12,0,0");
    EXPECT_EQ(MomentText(a), "5,0,0");

    const Load b = Force({0, -1500.7, 999.4, 250000, -20000000, 0.4, 1234567890});
    EXPECT_EQ(ForceText(b), "-2,1,250");
    EXPECT_EQ(MomentText(b), "-20,0,1235");

    Load e;
    e.LoadType = LoadDistributed;
    e.Dir = 2;
    e.Value[1] = -12.5;
    EXPECT_EQ(ElementLoadText(e), "2,-12.50");
    e.Dir = 3;
    e.Value[1] = 0.004;
    EXPECT_EQ(ElementLoadText(e), "3,0.00");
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
        fx.AddLoad(LoadForce, "DEAD", 2).Value = {0, 12000, 0, 0, 5000000, 0, 0};
        fx.AddLoad(LoadForce, "dead", 1).Value[1] = 1000;  // another case by letter case
        fx.AddLoad(LoadDistributed, "DEAD", 1).Value[1] = -12.5;
        fx.M().Loads.back().Dir = 2;
        fx.AddLoad(LoadForce, "LIVE", 1).Value[3] = -3000;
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
    EXPECT_EQ(calls[0].Text, "2,-12.50");
    EXPECT_EQ(calls[0].X1, 120);
    EXPECT_EQ(calls[0].Y1, 40);
    EXPECT_EQ(calls[0].State.BrushColor, Rgb(255, 255, 0));
    EXPECT_TRUE(Draw(2, DrawElementLoads).empty());
}

TEST_F(LoadLayers, ACaseOutsideTheModelShowsNothing)
{
    for (const std::int32_t loadCase : {0, 3, -1, 11}) {
        EXPECT_TRUE(Draw(loadCase, DrawPointLoads).empty()) << loadCase;
        EXPECT_TRUE(Draw(loadCase, DrawElementLoads).empty()) << loadCase;
    }
}

}  // namespace
}  // namespace kelvo
