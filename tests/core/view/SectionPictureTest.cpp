/*
 * Tests DrawSectionPicture, which draws a frame section's cross-section to scale about pixel (100,
 * 100) and returns the number of fibers. Picture keeps the recorded canvas calls and that count,
 * and its helpers filter the calls by operation and colour in drawing order. Each test builds a
 * FrameSection, draws it, and checks several things: the plate outlines, the blue fiber grid
 * lines, the 8-pixel red and blue bar discs and the "NUM OF FIBERS" label. Several tests also
 * check that the count equals the size of MeshFiberSection's result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "core/sections/FiberMesh.h"
#include "core/view/RecordingCanvas.h"
#include "core/view/SectionPicture.h"

namespace kelvo {
namespace {

// Red and blue mark the two kinds of bar disc, and blue pens also draw the fiber grid lines.
constexpr RgbColor kRed = Rgb(255, 0, 0);
constexpr RgbColor kBlue = Rgb(0, 0, 255);
constexpr RgbColor kBlack = Rgb(0, 0, 0);

// A rectangle as the import leaves it: 5 x 5 core, 5 bars a row, cover 35.
FrameSection Rectangle(double width, double depth)
{
    FrameSection s;
    s.Name = "C30X50";
    s.Shape = ShapeRect;
    s.ElemType = ElemNonlinearBeamColumn;
    s.Depth = depth;
    s.Width = width;
    s.MatNum = 1;
    s.DivideFX = s.DivideFY = s.BarNumNX = s.BarNumNY = 5;
    s.Cover = 35;
    s.XBarTop = s.YBarBot = 1000;
    s.SecType = SecColumn;
    return s;
}

// Calls is copied from the canvas after drawing, and Count is DrawSectionPicture's return value.
struct Picture {
    std::vector<CanvasCall> Calls;
    std::int32_t Count = 0;

    // Filtering keeps drawing order, so index 0 of the result is the first such call drawn.
    std::vector<CanvasCall> Of(CanvasOp op) const
    {
        std::vector<CanvasCall> out;
        std::copy_if(Calls.begin(), Calls.end(), std::back_inserter(out),
                     [op](const CanvasCall& c) { return c.Op == op; });
        return out;
    }
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> out;
        for (const CanvasCall& c : Of(CanvasOp::TextOut)) out.push_back(c.Text);
        return out;
    }
    // Bars: filled 8-pixel circles of one colour.
    std::vector<CanvasCall> Bars(RgbColor colour) const
    {
        std::vector<CanvasCall> out;
        for (const CanvasCall& c : Of(CanvasOp::Ellipse))
            if (c.State.BrushColor == colour && c.X2 - c.X1 == 8 && c.Y2 - c.Y1 == 8)
                out.push_back(c);
        return out;
    }
    // Lines are told apart by pen colour alone.
    std::vector<CanvasCall> Lines(RgbColor colour) const
    {
        std::vector<CanvasCall> out;
        for (const CanvasCall& c : Of(CanvasOp::Line))
            if (c.State.PenColor == colour) out.push_back(c);
        return out;
    }
};

using Box = std::array<int, 4>;
Box BoxOf(const CanvasCall& c)
{
    return {c.X1, c.Y1, c.X2, c.Y2};
}

// rebar is passed through as DrawSectionPicture's third argument and defaults to 2.
Picture Draw(const FrameSection& s, std::int32_t rebar = 2)
{
    RecordingCanvas canvas;
    Picture p;
    p.Count = DrawSectionPicture(canvas, s, rebar);
    p.Calls = canvas.Calls;
    return p;
}

TEST(SectionPicture, RectangleToScaleWithItsFrameAndClearedBackground)
{
    // The deeper side, 500 mm, spans 160 pixels, which is 0.32 pixels a millimetre; 300 mm then
    // spans 96 pixels, so x runs from 100 - 48 to 100 + 48.
    const Picture p = Draw(Rectangle(300, 500));
    const auto boxes = p.Of(CanvasOp::Rectangle);
    ASSERT_GE(boxes.size(), 2u);
    // First the whole picture cleared white with a black border.
    EXPECT_EQ(BoxOf(boxes[0]), (Box{0, 0, kSectionPictureSize, kSectionPictureSize}));
    EXPECT_EQ(boxes[0].State.BrushColor, Rgb(255, 255, 255));
    // 300 x 500 is 96 x 160 pixels about the centre.
    EXPECT_EQ(BoxOf(boxes[1]), (Box{52, 20, 148, 180}));
    EXPECT_EQ(boxes[1].State.PenColor, kBlack);
}

TEST(SectionPicture, ColumnAndBeamBarsAndCountComeFromTheMesh)
{
    FrameSection column = Rectangle(300, 500);
    const Picture c = Draw(column);
    EXPECT_EQ(c.Lines(kBlue).size(), 8u);  // a 5 x 5 grid: 4 + 4 lines
    EXPECT_EQ(c.Bars(kRed).size(), 10u);   // the top and bottom rows
    EXPECT_EQ(c.Bars(kBlue).size(), 10u);  // 5 on each side
    // 25 core fibers plus 10 red and 10 blue bars make 45.
    EXPECT_EQ(c.Texts(), std::vector<std::string>{"NUM OF FIBERS = 45"});
    EXPECT_EQ(c.Count, 45);
    const CanvasCall text = c.Of(CanvasOp::TextOut)[0];
    EXPECT_EQ(text.X1, 50);
    EXPECT_EQ(text.Y1, 180);

    // The top-left bar: cover 35 from each face, 0.32 pixels a millimetre.
    const std::vector<CanvasCall> red = c.Bars(kRed);
    const CanvasCall corner =
        *std::min_element(red.begin(), red.end(), [](const CanvasCall& a, const CanvasCall& b) {
            return std::tie(a.Y1, a.X1) < std::tie(b.Y1, b.X1);
        });
    // X1 + 4 is the centre of an 8-pixel disc. Half the width, 150, less the cover of 35 leaves
    // 115 mm, and 0.32 * 115 = 36.8 pixels, rounded to 37 left of centre. Vertically, 250 - 35 =
    // 215 mm becomes 69 pixels above centre.
    EXPECT_EQ(corner.X1 + 4, 100 - std::lrint(0.32 * 115));
    EXPECT_EQ(corner.Y1 + 4, 100 - std::lrint(0.32 * 215));

    FrameSection beam = column;
    beam.SecType = SecBeam;
    const Picture b = Draw(beam);
    // A beam has one bar row top and bottom: 25 + 5 + 5 = 35.
    EXPECT_EQ(b.Texts(), std::vector<std::string>{"NUM OF FIBERS = 35"});
    EXPECT_EQ(b.Bars(kRed).size(), 5u);   // top row
    EXPECT_EQ(b.Bars(kBlue).size(), 5u);  // bottom row
    // Screen y grows downward, so the bottom row lies below the centre row at 100.
    for (const CanvasCall& bar : b.Bars(kBlue)) EXPECT_GT(bar.Y1, 100);

    // The count is the mesh's whatever the settings: here the same code.
    for (const auto& [fx, fy, nx, ny] : {std::array{3, 7, 0, 4}, {1, 1, 1, 0}, {8, 2, 2, 9}}) {
        column.DivideFX = fx, column.DivideFY = fy, column.BarNumNX = nx, column.BarNumNY = ny;
        const Picture p = Draw(column);
        // The cases include zero bar counts and a single division, so the count and label must
        // follow the mesh rather than a formula.
        EXPECT_EQ(static_cast<std::size_t>(p.Count), MeshFiberSection(column, 2).size());
        EXPECT_EQ(p.Texts(),
                  std::vector<std::string>{"NUM OF FIBERS = " + std::to_string(p.Count)});
    }
}

TEST(SectionPicture, PipeHasTwoCirclesAndASpokePerFiberFirstPointingRight)
{
    FrameSection pipe;
    pipe.Shape = ShapePipe;
    // 400 mm of diameter fills 160 pixels, which is 0.4 pixels a millimetre: the outer circle
    // spans 20..180, and the 20 mm wall is 8 pixels, so the inner circle spans 28..172.
    pipe.Depth = 400;  // outside diameter
    pipe.Width = 20;   // wall
    pipe.DivideFX = 20;
    const Picture p = Draw(pipe);
    const auto circles = p.Of(CanvasOp::Ellipse);
    ASSERT_EQ(circles.size(), 2u);
    EXPECT_EQ(BoxOf(circles[0]), (Box{20, 20, 180, 180}));
    EXPECT_EQ(BoxOf(circles[1]), (Box{28, 28, 172, 172}));
    const auto spokes = p.Of(CanvasOp::Line);
    ASSERT_EQ(spokes.size(), 20u);
    // The first spoke runs on the centre row from the inner circle to the outer one, pointing
    // right.
    EXPECT_EQ(BoxOf(spokes[0]), (Box{172, 100, 180, 100}));
    // A pipe gets no fiber label, though its count, 20, equals DivideFX.
    EXPECT_TRUE(p.Texts().empty());
    EXPECT_EQ(p.Count, 20);
}

TEST(SectionPicture, FlangedShapesShowTheFibersTheMeshBuilds)
{
    FrameSection i;
    i.Shape = ShapeI;
    i.Depth = 310, i.Width = 165, i.FlangeThickness = 9.7, i.WebThickness = 5.8;
    i.DivideFX = 4, i.DivideFY = 6;
    const Picture ip = Draw(i);
    EXPECT_EQ(ip.Of(CanvasOp::Rectangle).size(), 4u);  // the clear, two flanges, the web
    // Each flange is split by DivideFX = 4 into 4 fibers with 3 lines, and the web by DivideFY = 6
    // into 6 fibers with 5 lines: 4 + 4 + 6 = 14 fibers.
    EXPECT_EQ(ip.Lines(kBlue).size(), 2u * 3 + 5);
    EXPECT_EQ(ip.Texts(), std::vector<std::string>{"NUM OF FIBERS = 14"});

    FrameSection box = i;
    box.Shape = ShapeBox;
    const Picture bp = Draw(box);
    // A box doubles the web: 4 + 4 + 6 + 6 = 20 fibers and 2 * 5 web lines.
    EXPECT_EQ(bp.Of(CanvasOp::Rectangle).size(), 5u);  // two flanges, two webs
    EXPECT_EQ(bp.Lines(kBlue).size(), 2u * 3 + 2 * 5);
    EXPECT_EQ(bp.Texts(), std::vector<std::string>{"NUM OF FIBERS = 20"});
    EXPECT_EQ(static_cast<std::size_t>(bp.Count), MeshFiberSection(box, 1).size());
}

// The shapes added to the format: each plate outlined and parted as the mesh
// parts it, a round bar in rings and spokes; the count is the mesh's.
TEST(SectionPicture, ChannelTeeAngleAndRoundBar)
{
    // Rectangles counts the background clear plus one per plate; BlueLines counts 3 for each
    // flange and 5 for each web, as the DivideFX and DivideFY of each case give.
    const struct {
        std::int32_t Shape;
        double Depth, Width, Flange, Web;
        std::size_t Rectangles, BlueLines, Ellipses;
    } cases[] = {
        {ShapeChannel, 300, 90, 12, 7, 1 + 3, 2 * 3 + 5, 0},
        {ShapeTee, 200, 150, 12, 8, 1 + 2, 3 + 5, 0},
        {ShapeAngle, 150, 100, 10, 10, 1 + 2, 3 + 5, 0},
        {ShapeCircle, 100, 100, 0, 0, 1, 4, 1 + 5},
    };
    for (const auto& c : cases) {
        FrameSection s;
        s.Shape = c.Shape;
        s.ElemType = ElemNonlinearBeamColumn;
        s.Depth = c.Depth, s.Width = c.Width, s.FlangeThickness = c.Flange, s.WebThickness = c.Web;
        s.DivideFX = 4, s.DivideFY = 6;
        const Picture p = Draw(s);
        SCOPED_TRACE("shape " + std::to_string(c.Shape));
        EXPECT_EQ(p.Of(CanvasOp::Rectangle).size(), c.Rectangles);
        EXPECT_EQ(p.Lines(kBlue).size(), c.BlueLines);
        EXPECT_EQ(p.Of(CanvasOp::Ellipse).size(), c.Ellipses);
        EXPECT_EQ(static_cast<std::size_t>(p.Count), MeshFiberSection(s, 0).size());
        EXPECT_EQ(p.Texts(),
                  std::vector<std::string>{"NUM OF FIBERS = " + std::to_string(p.Count)});
    }
}

// What would divide by zero draws something sensible instead.
TEST(SectionPicture, SectionWithoutSizeAndSingleBarRows)
{
    FrameSection none;  // a shape the reader did not know: no dimensions
    none.Shape = ShapeOther;
    // Both sections have no size to scale by: only the background is cleared, the label reads "no
    // picture" and the count is 0.
    for (const FrameSection& s : {none, Rectangle(0, 0)}) {
        const Picture p = Draw(s);
        EXPECT_EQ(p.Of(CanvasOp::Rectangle).size(), 1u);
        EXPECT_EQ(p.Texts(), std::vector<std::string>{"no picture"});
        EXPECT_EQ(p.Count, 0);
    }

    FrameSection beam = Rectangle(300, 500);
    beam.SecType = SecBeam;
    beam.BarNumNX = 1;
    beam.BarNumNY = 1;
    const Picture p = Draw(beam);
    ASSERT_EQ(p.Bars(kRed).size(), 1u);
    ASSERT_EQ(p.Bars(kBlue).size(), 1u);
    EXPECT_EQ(p.Bars(kRed)[0].X1 + 4, 100);  // on the centre line
    EXPECT_EQ(p.Bars(kBlue)[0].X1 + 4, 100);
    // A single bar per row sits on the centre line, and 25 + 1 + 1 = 27.
    EXPECT_EQ(p.Texts(), std::vector<std::string>{"NUM OF FIBERS = 27"});
}

}  // namespace
}  // namespace kelvo
