#include <gtest/gtest.h>

#include "ViewFixture.h"
#include "core/view/RecordingCanvas.h"
#include "core/view/SectionDeformation.h"

namespace kelvo {
namespace {

using test::ViewFixture;

TEST(DeformationColorIndex, SixBandsOverTheRange)
{
    struct Case {
        double Value;
        int Index;
    };
    const Case cases[] = {
        {-1e-4, 1},  {-5e-4, 1},   {-0.6e-4, 1}, {-0.4e-4, 2}, {0, 3},  // 3.0 exactly
        {0.2e-4, 4}, {0.6e-4, 5},  {0.8e-4, 5},  {0.9e-4, 6},  {1e-4, 6},
        {1, 6},      {-0.5e-4, 2},  // t = 0.25: 1.5 rounds to even 2
    };
    for (const Case& c : cases)
        EXPECT_EQ(DeformationColorIndex(c.Value, -1e-4, 1e-4), c.Index) << c.Value;

    // An empty range has nothing to divide by: ends outside it, middle on it.
    EXPECT_EQ(DeformationColorIndex(-1, 2, 2), 1);
    EXPECT_EQ(DeformationColorIndex(2, 2, 2), 3);
    EXPECT_EQ(DeformationColorIndex(3, 2, 2), 6);
}

TEST(DrawSectionDeformation, DiscsNearBothEndsWithABlackOutline)
{
    ViewFixture fx;
    fx.AddNode(0, 0);
    fx.AddNode(50, 0);
    fx.AddFrame(1, 2, 0);
    fx.ws.Results.SectionDeformations = {{}, {-1, 1}};
    fx.Project();
    RecordingCanvas canvas;
    DrawSectionDeformation(fx.View(), canvas);
    ASSERT_EQ(canvas.Calls.size(), 2u);
    const CanvasCall& near = canvas.Calls[0];
    const CanvasCall& far = canvas.Calls[1];
    EXPECT_EQ(near.Op, CanvasOp::Ellipse);
    EXPECT_EQ((std::array{near.X1, near.Y1, near.X2, near.Y2}), (std::array{105, 45, 115, 55}));
    EXPECT_EQ((std::array{far.X1, far.Y1, far.X2, far.Y2}), (std::array{135, 45, 145, 55}));
    EXPECT_EQ(near.State.BrushColor, Rgb(255, 0, 0));
    EXPECT_EQ(far.State.BrushColor, Rgb(255, 0, 255));
    EXPECT_EQ(far.State.PenColor, Rgb(0, 0, 0));
    EXPECT_EQ(far.State.PenWidth, 1);
    EXPECT_EQ(far.State.PenStyle, PenStyle::Solid);
    EXPECT_EQ(far.State.BrushStyle, BrushStyle::Solid);
}

}  // namespace
}  // namespace kelvo
