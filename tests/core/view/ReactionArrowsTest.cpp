#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "ViewFixture.h"
#include "core/view/ReactionArrows.h"
#include "core/view/RecordingCanvas.h"
#include "core/view/Redraw.h"

namespace kelvo {
namespace {

using test::ViewFixture;

std::array<int, 4> Ends(const CanvasCall& call)
{
    return {call.X1, call.Y1, call.X2, call.Y2};
}

// In plan, at one model unit a pixel: joints at (0, 0), (50, 0), (-50, 0) on
// pixels (100, 50), (150, 50), (50, 50).
struct Fixture : ViewFixture {
    Fixture()
    {
        AddNode(0, 0);
        AddNode(50, 0);
        AddNode(-50, 0);
        ws.Results.Reactions = {
            {1, {1000, 0, 0, 0, 0, 0}, {true, true, true, true, true, true}},
            {2, {0, -500, 0, 0, 0, 3e6}, {true, true, true, true, true, true}},
            // Along the line of sight, and a moment: no arrow.
            {3, {0, 0, 800, 5e6, 0, 0}, {true, true, true, true, true, true}},
        };
        Project();
    }
};

TEST(DrawReactionArrows, ForcesEndAtTheirJointsInProportion)
{
    Fixture fx;
    RecordingCanvas canvas;
    DrawReactionArrows(fx.View(), canvas);
    ASSERT_EQ(canvas.Calls.size(), 6u);
    // The largest force is the longest arrow, pushing along +X onto joint 1,
    // with a head of two strokes 25 degrees off the shaft.
    EXPECT_EQ(Ends(canvas.Calls[0]), (std::array{60, 50, 100, 50}));
    EXPECT_EQ(Ends(canvas.Calls[1]), (std::array{100, 50, 93, 47}));
    EXPECT_EQ(Ends(canvas.Calls[2]), (std::array{100, 50, 93, 53}));
    // Half the force, half the length; -Y points down the screen in plan.
    EXPECT_EQ(Ends(canvas.Calls[3]), (std::array{150, 30, 150, 50}));
    for (const CanvasCall& call : canvas.Calls) {
        EXPECT_EQ(call.Op, CanvasOp::Line);
        EXPECT_EQ(call.State.PenColor, ReactionArrowColor);
        EXPECT_EQ(call.State.PenWidth, 2);
    }
}

TEST(DrawReactionArrows, DrawnOnlyWithReactionsLoadedAndTheLayerOn)
{
    const auto arrows = [](const Workspace& ws) {
        ScreenPositions screen;
        RecordingCanvas canvas;
        Redraw(ws, screen, canvas, ViewFixture::W, ViewFixture::H);
        return std::count_if(canvas.Calls.begin(), canvas.Calls.end(), [](const CanvasCall& c) {
            return c.State.PenColor == ReactionArrowColor && c.Op == CanvasOp::Line;
        });
    };
    Fixture fx;
    EXPECT_EQ(arrows(fx.ws), 6);
    fx.ws.Settings.ShowReaction = false;
    EXPECT_EQ(arrows(fx.ws), 0);
    fx.ws.Settings.ShowReaction = true;
    fx.ws.Results.Clear();
    EXPECT_EQ(arrows(fx.ws), 0);
}

}  // namespace
}  // namespace kelvo
