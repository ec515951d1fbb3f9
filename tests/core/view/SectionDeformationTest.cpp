#include <gtest/gtest.h>

#include "ViewFixture.h"
#include "core/view/RecordingCanvas.h"
#include "core/view/SectionDeformation.h"
#include "core/view/ViewTransform.h"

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
    fx.M().Frames[1].SecDefI = -1;
    fx.M().Frames[1].SecDefJ = 1;
    ProjectAll(fx.ws, ViewFixture::W, ViewFixture::H);
    RecordingCanvas canvas;
    DrawSectionDeformation(fx.ws, canvas);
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

TEST(ClearResults, ZeroesDisplacementsAndSectionValuesOnly)
{
    ViewFixture fx;
    fx.AddNode(1, 2, 3);
    fx.AddFrame(1, 1, 0);
    fx.M().Joints[1].DispX = fx.M().Joints[1].DispY = fx.M().Joints[1].DispZ = 0.5;
    fx.M().Frames[1].SecDefI = fx.M().Frames[1].SecDefJ = 2e-4;
    fx.ws.Settings.DefScale = 100;
    ClearResults(fx.M());
    EXPECT_EQ(fx.M().Joints[1].DispX, 0);
    EXPECT_EQ(fx.M().Joints[1].DispY, 0);
    EXPECT_EQ(fx.M().Joints[1].DispZ, 0);
    EXPECT_EQ(fx.M().Joints[1].X, 1);
    EXPECT_EQ(fx.M().Frames[1].SecDefI, 0);
    EXPECT_EQ(fx.M().Frames[1].SecDefJ, 0);
    EXPECT_EQ(fx.ws.Settings.DefScale, 100);
}

}  // namespace
}  // namespace kelvo
