/*
 * Checks DrawAxisTriad through the calls captured by a RecordingCanvas. Under several view angles,
 * each arm's screen direction and length are compared with the projected axes of a small model
 * built in a ViewFixture. The triad must sit in the bottom-right corner, must be the last thing
 * Redraw draws, and must be left out on a surface too small for it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "ViewFixture.h"
#include "core/view/AxisTriad.h"
#include "core/view/RecordingCanvas.h"
#include "core/view/Redraw.h"
#include "core/view/ViewTransform.h"

namespace kelvo {
namespace {

using test::ViewFixture;

// One arm as read back from the calls: its colour, and, when a line was drawn, that line's screen
// extent.
struct TriadArm {
    bool Drawn = false;  // a line, not only the letter
    double DX = 0, DY = 0;
    RgbColor Color = Rgb(0, 0, 0);
};

// The triad's arm lettered `letter`, from the calls of one drawing.
TriadArm ArmOf(const RecordingCanvas& canvas, const std::string& letter)
{
    // An arm is a TextOut of the letter preceded directly by a Line in the font's colour. If the
    // letter appears more than once, the last match wins.
    TriadArm arm;
    for (std::size_t k = 0; k < canvas.Calls.size(); ++k) {
        const CanvasCall& call = canvas.Calls[k];
        if (call.Op != CanvasOp::TextOut || call.Text != letter) continue;
        arm.Color = call.State.FontColor;
        if (k > 0 && canvas.Calls[k - 1].Op == CanvasOp::Line &&
            canvas.Calls[k - 1].State.PenColor == arm.Color) {
            const CanvasCall& line = canvas.Calls[k - 1];
            arm.Drawn = true;
            arm.DX = line.X2 - line.X1, arm.DY = line.Y2 - line.Y1;
        }
    }
    return arm;
}

TEST(AxisTriad, EachArmPointsAsTheModelsAxisIsDrawn)
{
    struct View {
        double Plan, Tilt;
    };
    const View views[] = {{0, 0},    {0, -90}, {90, -90}, {kView3DPlanAngle, kView3DTiltAngle},
                          {37, -20}, {200, 75}};
    const int w = 400, h = 300;
    for (const View& v : views) {
        ViewFixture fx;
        fx.ws.View.PlanAngle = v.Plan, fx.ws.View.TiltAngle = v.Tilt;
        // Joint(1) is taken as the origin and Joint(2 + a) as the tip of a 100-unit axis a, for a
        // = 0, 1, 2.
        fx.AddNode(0, 0, 0);
        fx.AddNode(100, 0, 0);
        fx.AddNode(0, 100, 0);
        fx.AddNode(0, 0, 100);
        fx.Project(w, h);
        RecordingCanvas canvas;
        DrawAxisTriad(fx.ws.View, canvas, w, h);
        SCOPED_TRACE(testing::Message() << "plan " << v.Plan << " tilt " << v.Tilt);
        const char* letters[] = {"X", "Y", "Z"};
        const RgbColor colors[] = {Rgb(255, 0, 0), Rgb(0, 128, 0), Rgb(0, 0, 255)};
        for (int a = 0; a < 3; ++a) {
            const TriadArm arm = ArmOf(canvas, letters[a]);
            const ScreenPoint o = fx.screen.Joint(1), tip = fx.screen.Joint(2 + a);
            const double mx = tip.X - o.X, my = tip.Y - o.Y;
            const double modelLength = std::hypot(mx, my);
            EXPECT_EQ(arm.Color, colors[a]) << letters[a];
            // An axis along the line of sight has no arm, only its letter.
            EXPECT_EQ(arm.Drawn, modelLength > 100.0 / kTriadArm) << letters[a];
            if (!arm.Drawn) continue;
            const double armLength = std::hypot(arm.DX, arm.DY);
            EXPECT_NEAR(armLength / kTriadArm, modelLength / 100, 0.05) << letters[a];
            // Same direction, to the rounding of a short line.
            const double cross = (arm.DX * my - arm.DY * mx) / (armLength * modelLength);
            const double dot = (arm.DX * mx + arm.DY * my) / (armLength * modelLength);
            EXPECT_GT(dot, 0) << letters[a];
            EXPECT_LT(std::abs(std::asin(cross)), 4 * std::numbers::pi / 180) << letters[a];
        }
        // All of it in the bottom-right corner, clear of the heading and the colour bar.
        for (const CanvasCall& call : canvas.Calls) {
            // Every call must start more than two insets from the right and bottom edges.
            EXPECT_GT(call.X1, w - 2 * kTriadInset);
            EXPECT_GT(call.Y1, h - 2 * kTriadInset);
        }
    }
}

TEST(AxisTriad, RedrawDrawsItLastWhereTheSurfaceHasRoom)
{
    ViewFixture fx;
    fx.AddNode(0, 0);
    RecordingCanvas big, triad;
    // The triad drawn alone should match the tail of a full Redraw, call for call.
    Redraw(fx.ws, fx.screen, big, 400, 300);
    DrawAxisTriad(fx.ws.View, triad, 400, 300);
    ASSERT_GT(triad.Calls.size(), 3u);
    ASSERT_GT(big.Calls.size(), triad.Calls.size());
    const std::vector<CanvasCall> last(big.Calls.end() - triad.Calls.size(), big.Calls.end());
    for (std::size_t k = 0; k < last.size(); ++k) {
        EXPECT_EQ(last[k].Op, triad.Calls[k].Op) << k;
        EXPECT_EQ(last[k].Text, triad.Calls[k].Text) << k;
        EXPECT_EQ(last[k].X1, triad.Calls[k].X1) << k;
        EXPECT_EQ(last[k].Y1, triad.Calls[k].Y1) << k;
    }
    // A surface too small to hold it beside the model.
    RecordingCanvas small;
    // One pixel short of four insets high is too small, and nothing is drawn.
    DrawAxisTriad(fx.ws.View, small, 400, 4 * kTriadInset - 1);
    EXPECT_TRUE(small.Calls.empty());
}

}  // namespace
}  // namespace kelvo
