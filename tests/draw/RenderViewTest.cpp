/*
 * Renders small views of a fixture model through RenderView and checks single pixels against the
 * colour each layer should draw, plus one round trip through SavePng. The fixture switches every
 * layer off in its constructor, so each test sees only the layers it turns on. Most tests render,
 * check a few pixels, switch their flag off again and check that the same pixel goes back to
 * white. Colours are compared as "(r,g,b)" text so that a failure prints readable values.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QTemporaryDir>
#include <cstdio>
#include <string>

#include "ViewFixture.h"
#include "draw/PainterCanvas.h"

namespace kelvo {
namespace {

using namespace test;

// Only red, green and blue are kept, so the alpha of the image's format never takes part in a
// comparison.
RgbColor PixelAt(const QImage& image, int x, int y)
{
    const QColor c = image.pixelColor(x, y);
    return Rgb(c.red(), c.green(), c.blue());
}

std::string Name(RgbColor c)
{
    // The longest text, "(255,255,255)", is 13 characters plus the terminator, so 16 bytes is
    // enough for any colour.
    char text[16];
    std::snprintf(text, sizeof text, "(%d,%d,%d)", RedOf(c), GreenOf(c), BlueOf(c));
    return text;
}

// Compares the texts rather than raw values, so a mismatch prints both colours, followed by the
// pixel's coordinates.
#define EXPECT_PIXEL(image, x, y, color) \
    EXPECT_EQ(Name(PixelAt(image, x, y)), Name(color)) << "at " << (x) << "," << (y)

// Views of 400 x 200 with only the layers a test switches on: model (x, y)
// lands on pixel (200 + x, 100 - y), clear of the heading in the top left.
class RenderView : public testing::Test {
protected:
    RenderView() { fx.AllFlags(false); }

    // Qualified, because inside this class the bare name RenderView means the fixture class
    // itself, not the rendering function.
    QImage Render() { return kelvo::RenderView(fx.ws, 400, 200); }

    ViewFixture fx;
};

TEST_F(RenderView, WhiteBackgroundWithABlackBorderAndTheHeading)
{
    const QImage image = Render();
    // The four corners, the middle of the top edge and a point on the left edge all lie on the
    // one-pixel border.
    for (const auto& [x, y] : {std::pair{0, 0}, {399, 0}, {0, 199}, {399, 199}, {200, 0}, {0, 150}})
        EXPECT_PIXEL(image, x, y, Black);
    // One pixel in from the border is white, and so is the centre, because no layer is on.
    for (const auto& [x, y] : {std::pair{1, 198}, {398, 1}, {398, 198}, {200, 100}})
        EXPECT_PIXEL(image, x, y, White);
    // The heading is written in the top-left corner, in black.
    int dark = 0;
    // Counts pixels with a gray level below 100 in the heading's box. More than 30 means text was
    // written there, whatever the font.
    for (int y = 5; y < 30; ++y)
        for (int x = 8; x < 120; ++x) dark += qGray(image.pixel(x, y)) < 100;
    EXPECT_GT(dark, 30);
}

TEST_F(RenderView, JointDot)
{
    fx.AddNode(0, 0);
    fx.ws.Settings.ShowNode = true;
    const QImage image = Render();
    // The dot reaches 3 pixels left and up and 2 right and down from the joint, while pixels 5
    // away stay white.
    for (const auto& [x, y] : {std::pair{200, 100}, {197, 100}, {202, 101}, {200, 97}})
        EXPECT_PIXEL(image, x, y, Blue);
    EXPECT_PIXEL(image, 205, 100, White);
    EXPECT_PIXEL(image, 200, 105, White);

    fx.ws.Settings.ShowNode = false;
    EXPECT_PIXEL(Render(), 200, 100, White);
}

TEST_F(RenderView, SupportSquareColourByRestraintCount)
{
    for (int held = 1; held <= 6; ++held) {
        // Model x = -175 + 50*held maps to pixel 25 + 50*held, so held 1 lands at x 75 and held 6
        // at x 325, and the joint gets its first `held` restraints set.
        fx.AddNode(-175 + 50 * held, 0);
        for (int k = 1; k <= held; ++k) At(fx.M().Joints.back().Restraint, k) = 1;
    }
    fx.ws.Settings.ShowNode = true;
    fx.ws.Settings.ShowSupport = true;
    QImage image = Render();
    for (int held = 1; held <= 6; ++held) {
        const int x = 25 + 50 * held;
        // The square covers the joint dot, corner to corner.
        EXPECT_PIXEL(image, x, 100, SupportColors[held - 1]);
        EXPECT_PIXEL(image, x - 5, 95, SupportColors[held - 1]);
        EXPECT_PIXEL(image, x + 3, 103, SupportColors[held - 1]);
        EXPECT_PIXEL(image, x + 6, 100, White);
    }
    fx.ws.Settings.ShowSupport = false;
    image = Render();
    // With supports off, the dot shows again at x 75, while the square's corner at (70, 95) is
    // white.
    EXPECT_PIXEL(image, 75, 100, Blue);
    EXPECT_PIXEL(image, 70, 95, White);
}

TEST_F(RenderView, FrameLineInItsSectionColourAndTheSelectionOverIt)
{
    fx.AddNode(-60, 0);
    fx.AddNode(60, 0);
    fx.AddFrame(1, 2, fx.AddSection(Teal));
    fx.ws.Settings.ShowFrame = true;
    QImage image = Render();
    EXPECT_PIXEL(image, 200, 100, Teal);
    EXPECT_PIXEL(image, 200, 103, White);

    fx.ws.View.SelectedFrame = 1;
    image = Render();
    // A selected frame becomes a 5-pixel yellow band, rows 98 to 102, over the 1-pixel teal line.
    for (int dy = -2; dy <= 2; ++dy) EXPECT_PIXEL(image, 200, 100 + dy, Yellow);
    EXPECT_PIXEL(image, 200, 97, White);
    EXPECT_PIXEL(image, 200, 103, White);

    fx.ws.Settings.ShowFrame = false;
    image = Render();
    EXPECT_PIXEL(image, 200, 100, White);
}

TEST_F(RenderView, DiaphragmLineInGray)
{
    fx.AddNode(-60, 20);
    fx.AddNode(60, 20);
    fx.AddDiaphragm({2}, 1);
    fx.ws.Settings.ShowDiaphragm = true;
    // Model y = 20 maps to pixel row 100 - 20 = 80.
    EXPECT_PIXEL(Render(), 200, 80, Gray);
    fx.ws.Settings.ShowDiaphragm = false;
    EXPECT_PIXEL(Render(), 200, 80, White);
}

TEST_F(RenderView, HatchedShellWithABlackOutline)
{
    fx.AddNode(-60, -40);
    fx.AddNode(60, -40);
    fx.AddNode(60, 40);
    fx.AddNode(-60, 40);
    fx.AddShell(fx.AddAreaSection(Red), 1, 2, 3, 4);
    fx.ws.Settings.ShowShell = true;
    QImage image = Render();
    // The shell spans model -60..60 by -40..40, which is pixels 140..260 across and rows 60..140
    // down.
    EXPECT_PIXEL(image, 140, 100, Black);  // left edge
    EXPECT_PIXEL(image, 200, 140, Black);  // bottom edge
    int hatch = 0, clear = 0, other = 0;
    // This box lies inside the outline, so only hatch or background may appear in it.
    for (int y = 70; y < 130; ++y)
        for (int x = 150; x < 250; ++x) {
            const RgbColor c = PixelAt(image, x, y);
            (c == Red ? hatch : c == White ? clear : other) += 1;
        }
    EXPECT_GT(hatch, 600);  // crossing diagonals every few pixels
    EXPECT_GT(clear, 2 * hatch);
    EXPECT_EQ(other, 0);

    fx.ws.Settings.ShowShell = false;
    EXPECT_PIXEL(Render(), 140, 100, White);
}

TEST_F(RenderView, ReleaseDiscRedInsideASectionColouredRim)
{
    fx.AddNode(0, 0);
    fx.AddNode(0, 0);
    // Two joints at one place carry a zero-length spring, drawn as a disc around the joint.
    fx.AddFrame(1, 2, fx.AddSection(Blue, ElemZeroLengthSpring));
    fx.ws.Settings.ShowSupport = true;  // leaves the brush solid
    fx.ws.Settings.ShowRelease = true;
    QImage image = Render();
    EXPECT_PIXEL(image, 200, 100, Red);
    EXPECT_PIXEL(image, 197, 100, Red);
    EXPECT_PIXEL(image, 196, 100, Blue);  // the rim: two pixels inside the box
    EXPECT_PIXEL(image, 195, 100, Blue);
    EXPECT_PIXEL(image, 200, 95, Blue);
    EXPECT_PIXEL(image, 206, 100, White);

    fx.ws.Settings.ShowRelease = false;
    EXPECT_PIXEL(Render(), 200, 100, White);
}

TEST_F(RenderView, SolidEdgesInBlack)
{
    const double x[] = {-60, 60, 60, -60};
    const double y[] = {-40, -40, 40, 40};
    // Eight joints, four at z 0 and the same four at z 10, so in this view the top face falls on
    // the bottom face's outline.
    for (int k = 0; k < 8; ++k) fx.AddNode(x[k % 4], y[k % 4], k < 4 ? 0 : 10);
    fx.AddSolid({1, 2, 3, 4, 5, 6, 7, 8});
    fx.ws.Settings.ShowSolid = true;
    QImage image = Render();
    EXPECT_PIXEL(image, 200, 140, Black);
    EXPECT_PIXEL(image, 260, 100, Black);
    EXPECT_PIXEL(image, 200, 100, White);
    fx.ws.Settings.ShowSolid = false;
    EXPECT_PIXEL(Render(), 200, 140, White);
}

TEST_F(RenderView, LabelsOnTheirPatches)
{
    fx.AddNode(0, 0);
    fx.ws.Settings.ShowNodeLabel = true;
    // The patch's top-left corner is at the joint's pixel, so (201, 101) lies just inside it.
    EXPECT_PIXEL(Render(), 201, 101, Yellow);  // the number's patch starts at the joint
    fx.ws.Settings.ShowNodeLabel = false;
    EXPECT_PIXEL(Render(), 201, 101, White);
}

TEST(SavePng, WritesAPictureThatReadsBack)
{
    QImage image(30, 20, QImage::Format_RGB32);
    // A colour that is neither black nor white, so a blank or default image cannot pass the
    // read-back check.
    image.fill(QColor(1, 2, 3));
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = dir.filePath("picture.png").toStdString();
    SavePng(image, path);
    const QImage back(QString::fromStdString(path));
    ASSERT_FALSE(back.isNull());
    EXPECT_EQ(back.size(), image.size());
    EXPECT_EQ(back.pixelColor(5, 5), QColor(1, 2, 3));
}

}  // namespace
}  // namespace kelvo
