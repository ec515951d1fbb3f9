/*
 * Tests the colouring and drawing of section deformation results. They map values to one of six
 * colour bands, draw a disc near each end of a frame, and draw a colour bar with its range labels.
 * Each drawing test builds a model in ViewFixture and sets results or settings. It then calls
 * Project to fill the screen positions, draws through View() onto a RecordingCanvas, and checks
 * the recorded calls.
 */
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
    // The cases fit index = 6t rounded half to even and kept within 1..6, where t = (value - min)
    // / (max - min); for example -0.6e-4 gives t = 0.2, so 1.2 becomes 1, and -5e-4 gives a
    // negative t, which stays at 1.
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
    // The results are indexed by frame number from 1, so the leading empty entry fills slot 0;
    // frame 1 gets -1 at its near end and 1 at its far end.
    fx.ws.Results.SectionDeformations = {{}, {-1, 1}};
    fx.Project();
    RecordingCanvas canvas;
    DrawSectionDeformation(fx.View(), canvas);
    // Exactly one call per end: the discs are the only thing drawn.
    ASSERT_EQ(canvas.Calls.size(), 2u);
    const CanvasCall& near = canvas.Calls[0];
    const CanvasCall& far = canvas.Calls[1];
    EXPECT_EQ(near.Op, CanvasOp::Ellipse);
    // The frame runs from pixel (100, 50) to (150, 50). The near point at 0.2 of the chord is x =
    // 110 and the far point at 0.8 is x = 140, each with a 5-pixel radius.
    EXPECT_EQ((std::array{near.X1, near.Y1, near.X2, near.Y2}), (std::array{105, 45, 115, 55}));
    EXPECT_EQ((std::array{far.X1, far.Y1, far.X2, far.Y2}), (std::array{135, 45, 145, 55}));
    EXPECT_EQ(near.State.BrushColor, Rgb(255, 0, 0));
    EXPECT_EQ(far.State.BrushColor, Rgb(255, 0, 255));
    EXPECT_EQ(far.State.PenColor, Rgb(0, 0, 0));
    EXPECT_EQ(far.State.PenWidth, 1);
    EXPECT_EQ(far.State.PenStyle, PenStyle::Solid);
    EXPECT_EQ(far.State.BrushStyle, BrushStyle::Solid);
}

TEST(DrawDeformationColorBar, SixBandsInTheCornerWithTheRange)
{
    ViewFixture fx;
    fx.ws.Settings.ColMin = -2.5e-4;
    fx.ws.Settings.ColMax = 0.012345;
    fx.Project();
    RecordingCanvas canvas;
    DrawDeformationColorBar(fx.View(), canvas, ViewFixture::H);
    std::vector<RgbColor> bands;
    std::vector<std::string> texts;
    for (const CanvasCall& call : canvas.Calls) {
        if (call.Op == CanvasOp::Rectangle) {
            bands.push_back(call.State.BrushColor);
            // Every band ends 10 pixels above the height passed in.
            EXPECT_EQ(call.Y2, ViewFixture::H - 10);
        }
        if (call.Op == CanvasOp::TextOut) texts.push_back(call.Text);
    }
    // Entry 0 of ResultColors is not one of the bands; the six bands are entries 1 onward, in
    // order.
    const std::vector<RgbColor> expected(fx.ws.Settings.ResultColors.begin() + 1,
                                         fx.ws.Settings.ResultColors.end());
    EXPECT_EQ(bands, expected);
    // The expected text fixes how each end of the range is formatted.
    EXPECT_EQ(texts, (std::vector<std::string>{"min -2.5e-4", "max 0.01235"}));
}

TEST(DrawSectionDeformation, DiscsFollowTheDisplacedChordAndClearResultsBringsThemBack)
{
    ViewFixture fx;
    fx.AddNode(0, 0);
    fx.AddNode(50, 0);
    fx.AddFrame(1, 2, 0);
    fx.ws.Results.JointDisplacements = {{}, {0, 0.1, 0}, {0, 0.1, 0}};
    fx.ws.Settings.DefScale = 100;  // both joints 10 units up
    fx.Project();
    RecordingCanvas canvas;
    DrawSectionDeformation(fx.View(), canvas);
    ASSERT_EQ(canvas.Calls.size(), 2u);
    EXPECT_EQ(canvas.Calls[0].Y1, 35);                            // 50 - 10 - 5
    EXPECT_EQ(canvas.Calls[0].State.BrushColor, Rgb(0, 255, 0));  // 0 is green

    // Positions are cached in fx.screen, so Project must run again before the discs can show the
    // undisplaced chord at y 50 - 5.
    fx.ws.Results.Clear();
    fx.Project();
    RecordingCanvas after;
    DrawSectionDeformation(fx.View(), after);
    EXPECT_EQ(after.Calls[0].Y1, 45);
}

}  // namespace
}  // namespace kelvo
