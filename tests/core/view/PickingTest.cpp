#include <gtest/gtest.h>

#include "ViewFixture.h"
#include "core/Error.h"
#include "core/text/Numbers.h"
#include "core/view/Picking.h"

namespace kelvo {
namespace {

using test::ViewFixture;

void PlaceMidpoint(ViewFixture& fx, std::int32_t frame, int x, int y)
{
    fx.screen.Frames.resize(fx.M().Frames.size());
    At(fx.screen.Frames, frame).Mid = {x, y};
}

TEST(PickFrame, TheBoxIncludesLeftAndTopAndExcludesRightAndBottom)
{
    ViewFixture fx;
    fx.AddNode(0, 0);
    fx.AddFrame(1, 1, 0);
    PlaceMidpoint(fx, 1, 100, 50);
    struct Case {
        int X, Y;
        std::int32_t Picked;
    };
    const Case cases[] = {
        {100, 50, 1}, {95, 50, 1},  {104, 50, 1}, {105, 50, 0}, {94, 50, 0},
        {100, 45, 1}, {100, 54, 1}, {100, 55, 0}, {100, 44, 0}, {95, 45, 1},
    };
    for (const Case& c : cases) {
        fx.ws.View.SelectedFrame = 7;
        EXPECT_EQ(PickFrame(fx.screen, fx.ws.View, c.X, c.Y), c.Picked) << c.X << "," << c.Y;
        EXPECT_EQ(fx.ws.View.SelectedFrame, c.Picked);
    }
}

TEST(PickFrame, TheHighestNumberUnderThePointerWins)
{
    ViewFixture fx;
    fx.AddNode(0, 0);
    for (int f = 0; f < 3; ++f) fx.AddFrame(1, 1, 0);
    PlaceMidpoint(fx, 1, 100, 50);
    PlaceMidpoint(fx, 2, 100, 50);
    PlaceMidpoint(fx, 3, 300, 50);
    EXPECT_EQ(PickFrame(fx.screen, fx.ws.View, 101, 51), 2);
}

TEST(FramePropertyValues, RowsOfTheTable)
{
    ViewFixture fx;
    fx.AddNode(0, 0);
    fx.AddNode(0, 10);
    const auto mat = fx.AddMaterial("CONC");
    const auto sec = fx.AddSection(0, ElemDispBeamColumn, "C40X40", mat);
    fx.AddFrame(1, 2, sec);
    fx.AddFrame(2, 1, 0);  // its section name matched nothing
    fx.M().Frames[1].Angle = 30.5;

    using Rows = std::array<std::string, 7>;
    EXPECT_EQ(FramePropertyValues(fx.M(), 1), (Rows{"1", "1", "2", "30.5", "C40X40", "3", "CONC"}));
    EXPECT_EQ(FramePropertyValues(fx.M(), 2), (Rows{"2", "2", "1", "0", "", "0", ""}));
    EXPECT_THROW(FramePropertyValues(fx.M(), 3), Error);
    EXPECT_THROW(FramePropertyValues(fx.M(), 0), Error);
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

}  // namespace
}  // namespace kelvo
