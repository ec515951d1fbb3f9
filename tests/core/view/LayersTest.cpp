#include <gtest/gtest.h>

#include <functional>

#include "ViewFixture.h"
#include "core/view/Layers.h"
#include "core/view/LoadLayers.h"
#include "core/view/RecordingCanvas.h"
#include "core/view/Redraw.h"
#include "core/view/SectionDeformation.h"
#include "core/view/ViewTransform.h"

namespace kelvo {
namespace {

using namespace test;
using Layer = std::function<void(const Scene&, Canvas&)>;

// Projects, then draws one layer on a fresh recording canvas.
std::vector<CanvasCall> DrawLayer(ViewFixture& fx, const Layer& layer)
{
    fx.Project();
    RecordingCanvas canvas;
    layer(fx.View(), canvas);
    return canvas.Calls;
}

void ExpectBox(const CanvasCall& call, CanvasOp op, int x1, int y1, int x2, int y2)
{
    EXPECT_EQ(call.Op, op);
    EXPECT_EQ(call.X1, x1);
    EXPECT_EQ(call.Y1, y1);
    EXPECT_EQ(call.X2, x2);
    EXPECT_EQ(call.Y2, y2);
}

void ExpectText(const CanvasCall& call, int x, int y, const std::string& text)
{
    EXPECT_EQ(call.Op, CanvasOp::TextOut);
    EXPECT_EQ(call.X1, x);
    EXPECT_EQ(call.Y1, y);
    EXPECT_EQ(call.Text, text);
}

// One of everything the layers draw, on screen at known pixels.
ViewFixture Everything()
{
    ViewFixture fx;
    fx.AddNode(-50, 0);   // 1 at (50, 50)
    fx.AddNode(50, 0);    // 2 at (150, 50)
    fx.AddNode(50, 30);   // 3 at (150, 20)
    fx.AddNode(-50, 30);  // 4 at (50, 20)
    fx.AddNode(-50, 0);   // 5: the spring's other end
    fx.M().Joints[1].Restraint = {0, 1, 1, 1, 1, 1, 1};
    const auto beam = fx.AddSection(Red);
    const auto spring = fx.AddSection(Blue, ElemZeroLengthSpring);
    fx.AddFrame(1, 2, beam);
    fx.AddFrame(1, 5, spring);
    fx.M().Frames[1].VecXZ = {0, 0, 1};
    fx.AddDiaphragm({1, 2, 3}, 4);
    fx.AddShell(fx.AddAreaSection(Rgb(0, 94, 31)), 1, 2, 3, 4);
    fx.AddSolid({1, 2, 3, 4, 1, 2, 3, 4});
    fx.AddCase("DEAD");
    fx.AddLoad(LoadForce, "DEAD", 2).Force.UX = 12000;
    fx.AddLoad(LoadDistributed, "DEAD", 1).Span = {0, 1, -12.5, -12.5, 0};
    fx.M().Loads[2].Dir = 2;
    fx.ws.View.SelectedFrame = 1;
    fx.ws.Settings.ShowLoadCase = 1;
    return fx;
}

TEST(DrawBackground, WhiteSurfaceWithBorderAndThreeHeadingLines)
{
    RecordingCanvas canvas;
    DrawBackground(canvas, 300, 200);
    ASSERT_EQ(canvas.Calls.size(), 4u);
    const CanvasCall& rect = canvas.Calls[0];
    ExpectBox(rect, CanvasOp::Rectangle, 0, 0, 300, 200);
    EXPECT_EQ(rect.State.BrushColor, White);
    EXPECT_EQ(rect.State.BrushStyle, BrushStyle::Solid);
    EXPECT_EQ(rect.State.PenColor, Black);
    EXPECT_EQ(rect.State.PenStyle, PenStyle::Solid);
    EXPECT_EQ(rect.State.PenWidth, 1);

    ExpectText(canvas.Calls[1], 8, 5, "Kelvo Program");
    ExpectText(canvas.Calls[2], 8, 32, "by Morven");
    ExpectText(canvas.Calls[3], 8, 50, MakerWebAddress);
    for (int k = 1; k <= 3; ++k) {
        const CanvasState& s = At(canvas.Calls, k).State;
        EXPECT_EQ(s.FontName, "Comic Sans MS");
        EXPECT_EQ(s.FontSize, k == 1 ? 14 : 8);
        EXPECT_EQ(s.FontColor, Black);
        EXPECT_EQ(s.BrushStyle, BrushStyle::Clear);  // transparent text
    }
}

TEST(DrawNodes, BlueDotWithoutOutline)
{
    ViewFixture fx;
    fx.AddNode(10, 20);
    const auto calls = DrawLayer(fx, DrawNodes);
    ASSERT_EQ(calls.size(), 1u);
    ExpectBox(calls[0], CanvasOp::Ellipse, 106, 26, 114, 34);
    EXPECT_EQ(calls[0].State.BrushColor, Blue);
    EXPECT_EQ(calls[0].State.BrushStyle, BrushStyle::Solid);
    EXPECT_EQ(calls[0].State.PenStyle, PenStyle::Clear);
}

TEST(DrawSupports, ColourTellsHowManyDirectionsAreHeld)
{
    ViewFixture fx;
    for (int held = 0; held <= 6; ++held) {
        fx.AddNode(held * 10, 0);
        // Rotations first, so the colour follows the count, not which ones.
        for (int k = 0; k < held; ++k) At(fx.M().Joints.back().Restraint, 6 - k) = 1;
    }
    const auto calls = DrawLayer(fx, DrawSupports);
    ASSERT_EQ(calls.size(), 6u);  // the free joint has no square
    for (int held = 1; held <= 6; ++held) {
        const CanvasCall& c = At(calls, held - 1);
        ExpectBox(c, CanvasOp::Rectangle, 95 + 10 * held, 45, 105 + 10 * held, 55);
        EXPECT_EQ(c.State.BrushColor, SupportColors[held - 1]) << held;
        EXPECT_EQ(c.State.PenStyle, PenStyle::Clear);
        EXPECT_EQ(c.State.BrushStyle, BrushStyle::Solid);
    }
}

TEST(DrawFrames, SectionColouredLinesButNoSprings)
{
    ViewFixture fx = Everything();
    const auto calls = DrawLayer(fx, DrawFrames);
    ASSERT_EQ(calls.size(), 1u);
    ExpectBox(calls[0], CanvasOp::Line, 50, 50, 150, 50);
    EXPECT_EQ(calls[0].State.PenColor, Red);
    EXPECT_EQ(calls[0].State.PenWidth, 2);
    EXPECT_EQ(calls[0].State.PenStyle, PenStyle::Solid);

    // The spring still set its colour: the next layer inherits it.
    RecordingCanvas canvas;
    DrawFrames(fx.View(), canvas);
    EXPECT_EQ(canvas.State().PenColor, Blue);
}

TEST(DrawSelectedFrame, FiveYellowPixelsAlsoForASpring)
{
    ViewFixture fx = Everything();
    for (const std::int32_t selected : {1, 2}) {
        fx.ws.View.SelectedFrame = selected;
        const auto calls = DrawLayer(fx, DrawSelectedFrame);
        ASSERT_EQ(calls.size(), 1u);
        ExpectBox(calls[0], CanvasOp::Line, 50, 50, selected == 1 ? 150 : 50, 50);
        EXPECT_EQ(calls[0].State.PenColor, Yellow);
        EXPECT_EQ(calls[0].State.PenWidth, 5);
    }
    // A selection left over from a bigger model draws nothing.
    fx.ws.View.SelectedFrame = 3;
    EXPECT_TRUE(DrawLayer(fx, DrawSelectedFrame).empty());
}

TEST(DrawLabels, NumbersOnColouredPatches)
{
    ViewFixture fx;
    fx.AddNode(0, 0);      // (100, 50)
    fx.AddNode(-63, 33);   // (37, 17)
    fx.AddNode(61, -29);   // (161, 79)
    fx.AddFrame(1, 2, 0);  // midpoint (68.5, 33.5): ties to even
    fx.AddFrame(1, 3, 0);  // (130.5, 64.5)

    // Last to first, so that of labels that would pile up the top one stays.
    auto calls = DrawLayer(fx, DrawNodeLabels);
    ASSERT_EQ(calls.size(), 3u);
    ExpectText(calls[1], 37, 17, "2");
    EXPECT_EQ(calls[1].State.BrushColor, Yellow);
    EXPECT_EQ(calls[1].State.BrushStyle, BrushStyle::Solid);
    EXPECT_EQ(calls[1].State.FontSize, 10);
    EXPECT_EQ(calls[1].State.FontColor, Black);

    calls = DrawLayer(fx, DrawFrameLabels);
    ASSERT_EQ(calls.size(), 2u);
    ExpectText(calls[0], 130, 64, "2");
    ExpectText(calls[1], 68, 34, "1");
    EXPECT_EQ(calls[0].State.BrushColor, Rgb(0, 255, 0));
}

// The recording canvas sizes a size-10 label as 9 pixels a digit by 16.
TEST(DrawLabels, OnlyLabelsThatFitAreWritten)
{
    ViewFixture fx;
    fx.AddNode(0, 0);     // 1 at (100, 50): under 2, left out
    fx.AddNode(3, -3);    // 2 at (103, 53)
    fx.AddNode(20, 0);    // 3 at (120, 50): clear of 2's box 103..112
    fx.AddNode(-150, 0);  // 4 at (-50, 50): off the surface
    fx.AddNode(95, -45);  // 5 at (195, 95): runs off the edge, still written
    fx.AddNode(20, 0);    // 6 on top of 3: 3 is left out
    fx.AddNode(10, -22);  // 7 at (110, 72): clear of 2's box, which ends at row 68
    std::vector<std::string> texts;
    for (const CanvasCall& call : DrawLayer(fx, DrawNodeLabels)) texts.push_back(call.Text);
    EXPECT_EQ(texts, (std::vector<std::string>{"7", "6", "5", "2"}));

    // Frames with their labels in one spot: the highest number only.
    fx.AddFrame(1, 3, 0);  // (110, 50)
    fx.AddFrame(1, 6, 0);  // (110, 50)
    fx.AddFrame(5, 5, 0);  // (195, 95)
    const auto calls = DrawLayer(fx, DrawFrameLabels);
    ASSERT_EQ(calls.size(), 2u);
    ExpectText(calls[0], 195, 95, "3");
    ExpectText(calls[1], 110, 50, "2");
}

TEST(DrawShellAndSolidLabels, AtTheRoundedCentreOfTheCorners)
{
    ViewFixture fx;
    fx.AddNode(0, 0);                                    // (100, 50)
    fx.AddNode(1, 0);                                    // (101, 50)
    fx.AddNode(1, -1);                                   // (101, 51)
    fx.AddNode(0, -1);                                   // (100, 51)
    fx.AddShell(fx.AddAreaSection(Red, 0), 1, 2, 3, 4);  // not a shell section
    fx.AddShell(fx.AddAreaSection(Red), 1, 2, 3, 4);
    fx.AddSolid({1, 2, 3, 4, 2, 2, 3, 3});  // centre (100.75, 50.5)

    auto calls = DrawLayer(fx, DrawShellLabels);
    ASSERT_EQ(calls.size(), 1u);
    ExpectText(calls[0], 100, 50, "2");  // 100.5, 50.5 to even
    EXPECT_EQ(calls[0].State.BrushColor, Gray);

    calls = DrawLayer(fx, DrawSolidLabels);
    ASSERT_EQ(calls.size(), 1u);
    ExpectText(calls[0], 101, 50, "1");
    EXPECT_EQ(calls[0].State.BrushColor, Gray);
}

TEST(DrawFrameAxes, GreenFromTheMidpointToTheTip)
{
    ViewFixture fx = Everything();
    const auto calls = DrawLayer(fx, DrawFrameAxes);
    ASSERT_EQ(calls.size(), 2u);
    // VecXZ along +Z points at the viewer in plan: the mark has no length.
    ExpectBox(calls[0], CanvasOp::Line, 100, 50, 100, 50);
    EXPECT_EQ(calls[0].State.PenColor, Rgb(0, 128, 0));
    EXPECT_EQ(calls[0].State.PenWidth, 1);
}

TEST(DrawDiaphragms, GrayStarFromTheMaster)
{
    ViewFixture fx = Everything();
    const auto calls = DrawLayer(fx, DrawDiaphragms);
    ASSERT_EQ(calls.size(), 3u);
    ExpectBox(calls[0], CanvasOp::Line, 50, 20, 50, 50);
    ExpectBox(calls[1], CanvasOp::Line, 50, 20, 150, 50);
    ExpectBox(calls[2], CanvasOp::Line, 50, 20, 150, 20);
    EXPECT_EQ(calls[2].State.PenColor, Gray);
    EXPECT_EQ(calls[2].State.PenWidth, 1);
}

TEST(DrawShells, HatchedInTheSectionColourOnlyForShellSections)
{
    ViewFixture fx = Everything();
    fx.AddShell(fx.AddAreaSection(Red, 0), 1, 2, 3, 4);
    RecordingCanvas canvas;
    fx.Project();
    DrawShells(fx.View(), canvas);
    ASSERT_EQ(canvas.Calls.size(), 1u);
    const CanvasCall& c = canvas.Calls[0];
    EXPECT_EQ(c.Op, CanvasOp::Polygon);
    EXPECT_EQ(c.Points, (std::vector<CanvasPoint>{{50, 50}, {150, 50}, {150, 20}, {50, 20}}));
    EXPECT_EQ(c.State.BrushStyle, BrushStyle::DiagonalCross);
    EXPECT_EQ(c.State.BrushColor, Rgb(0, 94, 31));
    EXPECT_EQ(c.State.PenColor, Black);
    EXPECT_EQ(c.State.PenWidth, 1);
    EXPECT_EQ(canvas.State().BrushStyle, BrushStyle::Solid);  // what the layer leaves
}

TEST(DrawReleases, RedDiscAtTheTruncatedMidpointInTheSectionColour)
{
    ViewFixture fx;
    fx.AddNode(-103, 0);   // x = -3
    fx.AddNode(-100, -1);  // (0, 51)
    fx.AddFrame(1, 2, fx.AddSection(Red));
    fx.AddFrame(1, 2, fx.AddSection(Blue, ElemZeroLengthSpring));
    const auto calls = DrawLayer(fx, DrawReleases);
    ASSERT_EQ(calls.size(), 1u);
    // (-3 + 0) / 2 truncates towards zero to -1; (50 + 51) / 2 to 50.
    ExpectBox(calls[0], CanvasOp::Ellipse, -6, 45, 4, 55);
    EXPECT_EQ(calls[0].State.BrushColor, Red);
    EXPECT_EQ(calls[0].State.PenColor, Blue);
    EXPECT_EQ(calls[0].State.PenWidth, 2);
}

TEST(DrawSolids, TwoFacesThenFourEdges)
{
    ViewFixture fx;
    for (int k = 0; k < 8; ++k) fx.AddNode(k, 0);  // joint k at x = 99 + k
    fx.AddSolid({1, 2, 3, 4, 5, 6, 7, 8});
    const auto calls = DrawLayer(fx, DrawSolids);
    std::vector<std::pair<CanvasOp, int>> seen;
    for (const CanvasCall& c : calls) {
        seen.emplace_back(c.Op, c.X1 - 99);
        if (c.Op == CanvasOp::Line) seen.emplace_back(c.Op, c.X2 - 99);
        EXPECT_EQ(c.State.PenColor, Black);
    }
    using P = std::pair<CanvasOp, int>;
    const auto M = CanvasOp::MoveTo, L = CanvasOp::LineTo, E = CanvasOp::Line;
    EXPECT_EQ(seen, (std::vector<P>{{M, 1},
                                    {L, 2},
                                    {L, 3},
                                    {L, 4},
                                    {L, 1},
                                    {M, 5},
                                    {L, 6},
                                    {L, 7},
                                    {L, 8},
                                    {L, 5},
                                    {E, 1},
                                    {E, 5},
                                    {E, 2},
                                    {E, 6},
                                    {E, 3},
                                    {E, 7},
                                    {E, 4},
                                    {E, 8}}));
}

// Redraw runs exactly the layers switched on, in their order, each on the
// state the one before left.
void DrawInOrder(ViewFixture& fx, Canvas& canvas)
{
    const Layer layers[] = {
        DrawNodes,       DrawSupports,  DrawFrames,     DrawSelectedFrame,      DrawNodeLabels,
        DrawFrameLabels, DrawFrameAxes, DrawDiaphragms, DrawSectionDeformation, DrawShells,
        DrawShellLabels, DrawReleases,  DrawSolids,     DrawSolidLabels,        DrawPointLoads};
    DrawBackground(canvas, ViewFixture::W, ViewFixture::H);
    fx.Project();
    for (const Layer& layer : layers) layer(fx.View(), canvas);
    // The legend of the dots comes last, over everything.
    DrawDeformationColorBar(fx.View(), canvas, ViewFixture::H);
}

TEST(Redraw, EveryLayerInOrder)
{
    ViewFixture fx = Everything();
    fx.AllFlags(true);
    fx.ws.Settings.ShowLoadType = ShowPointForce;
    RecordingCanvas actual, expected;
    Redraw(fx.ws, fx.screen, actual, ViewFixture::W, ViewFixture::H);
    DrawInOrder(fx, expected);
    EXPECT_EQ(actual.Calls, expected.Calls);
}

TEST(Redraw, EachSwitchShowsItsLayerAlone)
{
    struct Case {
        const char* Name;
        bool Settings::*Flag;
        Layer Draws;
    };
    const auto frames = [](const Scene& scene, Canvas& c) {
        DrawFrames(scene, c);
        DrawSelectedFrame(scene, c);
    };
    const auto dots = [](const Scene& scene, Canvas& c) {
        DrawSectionDeformation(scene, c);
        DrawDeformationColorBar(scene, c, ViewFixture::H);
    };
    const Case cases[] = {
        {"nodes", &Settings::ShowNode, DrawNodes},
        {"supports", &Settings::ShowSupport, DrawSupports},
        {"frames", &Settings::ShowFrame, frames},
        {"node labels", &Settings::ShowNodeLabel, DrawNodeLabels},
        {"frame labels", &Settings::ShowFrameLabel, DrawFrameLabels},
        {"axes", &Settings::ShowFrameAxis, DrawFrameAxes},
        {"diaphragms", &Settings::ShowDiaphragm, DrawDiaphragms},
        {"hinges", &Settings::ShowHinge, dots},
        {"shells", &Settings::ShowShell, DrawShells},
        {"shell labels", &Settings::ShowShellLabel, DrawShellLabels},
        {"releases", &Settings::ShowRelease, DrawReleases},
        {"solids", &Settings::ShowSolid, DrawSolids},
        {"solid labels", &Settings::ShowSolidLabel, DrawSolidLabels},
    };
    for (const Case& c : cases) {
        ViewFixture fx = Everything();
        fx.AllFlags(false);
        fx.ws.Settings.ShowLoadCase = 0;
        fx.ws.Settings.*c.Flag = true;
        RecordingCanvas actual, expected;
        Redraw(fx.ws, fx.screen, actual, ViewFixture::W, ViewFixture::H);
        DrawBackground(expected, ViewFixture::W, ViewFixture::H);
        c.Draws(fx.View(), expected);
        EXPECT_GT(expected.Calls.size(), 4u) << c.Name;
        EXPECT_EQ(actual.Calls, expected.Calls) << c.Name;
    }

    // Everything off: the background alone, the selection included.
    ViewFixture fx = Everything();
    fx.AllFlags(false);
    fx.ws.Settings.ShowLoadCase = 0;
    RecordingCanvas canvas;
    Redraw(fx.ws, fx.screen, canvas, ViewFixture::W, ViewFixture::H);
    EXPECT_EQ(canvas.Calls.size(), 4u);
}

// While the mouse drags: the lines of the model and nothing else, whatever
// else is switched on; shell outlines when the frames are off.
TEST(Redraw, LightPictureIsFramesSelectionAndSolids)
{
    ViewFixture fx = Everything();
    fx.AllFlags(true);
    fx.ws.Settings.ShowLoadType = ShowElementLoad;
    RecordingCanvas light, expected;
    Redraw(fx.ws, fx.screen, light, ViewFixture::W, ViewFixture::H, RedrawDetail::Light);
    DrawBackground(expected, ViewFixture::W, ViewFixture::H);
    for (const Layer& layer : {Layer(DrawFrames), Layer(DrawSelectedFrame), Layer(DrawSolids)})
        layer(fx.View(), expected);
    EXPECT_EQ(light.Calls, expected.Calls);
    for (std::size_t k = 4; k < light.Calls.size(); ++k) {
        const CanvasOp op = light.Calls[k].Op;
        EXPECT_TRUE(op == CanvasOp::Line || op == CanvasOp::MoveTo || op == CanvasOp::LineTo) << k;
    }

    fx.ws.Settings.ShowFrame = false;
    fx.ws.Settings.ShowSolid = false;
    RecordingCanvas outlines;
    Redraw(fx.ws, fx.screen, outlines, ViewFixture::W, ViewFixture::H, RedrawDetail::Light);
    ASSERT_EQ(outlines.Calls.size(), 5u);
    EXPECT_EQ(outlines.Calls[4].Op, CanvasOp::Polygon);
    EXPECT_EQ(outlines.Calls[4].State.BrushStyle, BrushStyle::Clear);
    EXPECT_EQ(outlines.Calls[4].State.PenColor, Black);

    fx.ws.Settings.ShowShell = false;
    RecordingCanvas bare;
    Redraw(fx.ws, fx.screen, bare, ViewFixture::W, ViewFixture::H, RedrawDetail::Light);
    EXPECT_EQ(bare.Calls.size(), 4u);
}

TEST(Redraw, ReleaseDiscsAreHollowWhenNoFilledLayerRanBefore)
{
    ViewFixture fx = Everything();
    fx.AllFlags(false);
    fx.ws.Settings.ShowRelease = true;
    fx.ws.Settings.ShowFrame = true;  // lines only: the brush stays clear
    RecordingCanvas hollow;
    Redraw(fx.ws, fx.screen, hollow, ViewFixture::W, ViewFixture::H);
    EXPECT_EQ(hollow.Calls.back().Op, CanvasOp::Ellipse);
    EXPECT_EQ(hollow.Calls.back().State.BrushStyle, BrushStyle::Clear);

    fx.ws.Settings.ShowNode = true;
    RecordingCanvas filled;
    Redraw(fx.ws, fx.screen, filled, ViewFixture::W, ViewFixture::H);
    EXPECT_EQ(filled.Calls.back().State.BrushStyle, BrushStyle::Solid);
    EXPECT_EQ(filled.Calls.back().State.BrushColor, Red);
}

}  // namespace
}  // namespace kelvo
