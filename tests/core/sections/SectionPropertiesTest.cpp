// Each shape against hand values and published values of real sections; the
// tolerances against published tables are what the plates' sharp corners
// give away, not test slack.
#include <gtest/gtest.h>

#include <cmath>

#include "core/Error.h"
#include "core/sections/SectionProperties.h"

namespace kelvo {
namespace {

FrameSection Section(std::int32_t shape, double t1, double t2, double t3 = 0, double t4 = 0)
{
    FrameSection s;
    s.Name = "S1";
    s.Shape = shape;
    s.Depth = t1;
    s.Width = t2;
    s.FlangeThickness = t3;
    s.WebThickness = t4;
    return s;
}

void ExpectWithin(double actual, double published, double relative, const char* what)
{
    EXPECT_NEAR(actual, published, relative * std::abs(published)) << what;
}

TEST(SectionProperties, RectangleByTheClosedForm)
{
    const SectionProperties p = ComputeSectionProperties(Section(ShapeRect, 500, 300), 10416.7);
    EXPECT_DOUBLE_EQ(p.Area, 500 * 300);
    EXPECT_DOUBLE_EQ(p.I33, 300 * 500.0 * 500 * 500 / 12);
    EXPECT_DOUBLE_EQ(p.I22, 500 * 300.0 * 300 * 300 / 12);
    EXPECT_DOUBLE_EQ(p.As2, 5.0 / 6 * 500 * 300);  // Timoshenko's shear coefficient 5/6
    EXPECT_DOUBLE_EQ(p.As3, p.As2);
    EXPECT_DOUBLE_EQ(p.G, 10416.7);
}

// Saint-Venant torsion of a solid rectangle, J = k h b^3, with k as tabulated
// by Timoshenko to three digits; 0.5 % covers the table's rounding.
TEST(SectionProperties, RectangleTorsionAgainstTheTabulatedCoefficients)
{
    const struct {
        double Ratio, K;
    } table[] = {{1, 0.141}, {1.5, 0.196}, {2, 0.229}, {3, 0.263}, {5, 0.291}, {10, 0.312}};
    const double b = 200;
    for (const auto& row : table) {
        const double h = row.Ratio * b;
        const SectionProperties deep = ComputeSectionProperties(Section(ShapeRect, h, b), 1);
        const SectionProperties flat = ComputeSectionProperties(Section(ShapeRect, b, h), 1);
        SCOPED_TRACE("h/b = " + std::to_string(row.Ratio));
        ExpectWithin(deep.J, row.K * h * b * b * b, 0.005, "J");
        // Turned on its side: the same torsion, the bending axes swap.
        EXPECT_DOUBLE_EQ(flat.J, deep.J);
        EXPECT_DOUBLE_EQ(flat.I22, deep.I33);
        EXPECT_DOUBLE_EQ(flat.I33, deep.I22);
    }
}

// W14x90, inches: d 14.0, bf 14.5, tf 0.710, tw 0.440; published A 26.5,
// Ix 999, Iy 362, J 4.06. The plates leave out the root fillets, which
// leaves the area and Ix about 1.5 % low and the torsion constant about 5 %.
TEST(SectionProperties, RolledIShapeW14x90)
{
    const SectionProperties p =
        ComputeSectionProperties(Section(ShapeI, 14.0, 14.5, 0.710, 0.440), 11200);
    ExpectWithin(p.Area, 26.5, 0.02, "A");
    ExpectWithin(p.I33, 999, 0.02, "Ix");
    EXPECT_LT(p.I33, 999);
    ExpectWithin(p.I22, 362, 0.01, "Iy");
    ExpectWithin(p.J, 4.06, 0.06, "J");
    EXPECT_EQ(p.G, 11200);
}

// Every shape against values worked out by hand, by another route than the
// code's (outer rectangle less the cut-outs where that is shorter, moments
// about an edge moved to the centroid), to the last digits a double keeps.
TEST(SectionProperties, EveryShapeAgainstHandValues)
{
    struct Case {
        const char* What;
        std::int32_t Shape;
        double T[6];
        double Area, I33, I22, J, As2, As3;
    };
    const Case cases[] = {
        // Rectangle 500 x 300: J by the series 1/3 h b^3 (1 - 192 b / (pi^5 h) ...).
        {"rectangle",
         ShapeRect,
         {500, 300},
         150000,
         3.125e9,
         1.125e9,
         2816262154.694,
         125000,
         125000},
        // Welded I 400 deep: top flange 200 x 16, bottom flange 300 x 20, web 10;
        // centroid 158.6 mm above the bottom.
        {"I with a wider bottom flange",
         ShapeI,
         {400, 200, 16, 10, 300, 20},
         12840,
         354114744.922,
         55697000,
         1200400,
         4000,
         7666.66666667},
        // Box 400 x 200, flanges 10, webs 8: J by Bredt on the centre line,
        // 4 (192 x 390)^2 / (2 x 192 / 10 + 2 x 390 / 8).
        {"box", ShapeBox, {400, 200, 10, 8}, 10080, 225296000, 69399040, 165033536.424, 6400, 4000},
        // Channel 300 x 90, flanges 12, web 7: 25.41 mm from the web's back.
        {"channel",
         ShapeChannel,
         {300, 90, 12, 7},
         4092,
         57080016,
         3222280.96481,
         132576,
         2100,
         1800},
        // Tee 200 deep, flange 150 x 12, web 8: 51.52 mm below the top.
        {"tee",
         ShapeTee,
         {200, 150, 12, 8},
         3304,
         12645085.9338,
         3383021.33333,
         119509.333333,
         1600,
         1500},
        // Angle 150 x 100 x 10: 48.75 up and 23.75 in from the heel.
        {"angle",
         ShapeAngle,
         {150, 100, 10, 10},
         2400,
         5576250,
         2026250,
         80000,
         1250,
         833.333333333},
        // Pipe 168.3 x 7.1: shear area half the ring's area.
        {"pipe",
         ShapePipe,
         {168.3, 7.1},
         3595.61562389,
         11701863.6301,
         11701863.6301,
         23403727.2603,
         1797.80781194,
         1797.80781194},
        // Round bar 100: shear coefficient 0.9.
        {"circle",
         ShapeCircle,
         {100, 100},
         7853.98163397,
         4908738.52123,
         4908738.52123,
         9817477.04247,
         7068.58347058,
         7068.58347058},
    };
    for (const Case& c : cases) {
        FrameSection s = Section(c.Shape, c.T[0], c.T[1], c.T[2], c.T[3]);
        s.BottomWidth = c.T[4];
        s.BottomFlangeThickness = c.T[5];
        const SectionProperties p = ComputeSectionProperties(s, 1);
        SCOPED_TRACE(c.What);
        ExpectWithin(p.Area, c.Area, 1e-9, "A");
        ExpectWithin(p.I33, c.I33, 1e-9, "I33");
        ExpectWithin(p.I22, c.I22, 1e-9, "I22");
        ExpectWithin(p.J, c.J, 1e-9, "J");
        ExpectWithin(p.As2, c.As2, 1e-9, "As2");
        ExpectWithin(p.As3, c.As3, 1e-9, "As3");
    }
}

// An I-shape without t5 and t6 (a file that gives four dimensions) takes the
// bottom flange equal to the top one.
TEST(SectionProperties, IShapeWithoutABottomFlangeTakesTheTopOne)
{
    FrameSection equal = Section(ShapeI, 400, 200, 16, 10);
    const SectionProperties four = ComputeSectionProperties(equal, 1);
    equal.BottomWidth = 200;
    equal.BottomFlangeThickness = 16;
    const SectionProperties six = ComputeSectionProperties(equal, 1);
    EXPECT_EQ(four.Area, six.Area);
    EXPECT_EQ(four.I33, six.I33);
    EXPECT_EQ(four.J, six.J);
    ExpectWithin(four.I33, (200 * 400.0 * 400 * 400 - 190 * 368.0 * 368 * 368) / 12, 1e-12, "I33");
}

// 8 inch schedule 40 pipe: OD 8.625, wall 0.322; published A 8.40, I 72.5.
// The ring formulas are exact, so only the table's rounding is allowed; the
// polar moment is twice I.
TEST(SectionProperties, PipeEightInchSchedule40)
{
    const SectionProperties p = ComputeSectionProperties(Section(ShapePipe, 8.625, 0.322), 1);
    ExpectWithin(p.Area, 8.40, 0.001, "A");
    ExpectWithin(p.I22, 72.5, 0.001, "I");
    EXPECT_DOUBLE_EQ(p.I33, p.I22);
    ExpectWithin(p.J, 2 * 72.5, 0.001, "J");
}

TEST(SectionProperties, OtherShapesHaveNone)
{
    const SectionProperties p = ComputeSectionProperties(Section(ShapeOther, 500, 300), 7);
    for (const double v : {p.Area, p.I22, p.I33, p.As2, p.As3, p.J, p.G}) EXPECT_EQ(v, 0);
}

TEST(SectionProperties, ImpossibleDimensionsAreErrorsNamingTheSection)
{
    struct Case {
        FrameSection Sec;
        const char* Message;
    };
    const Case cases[] = {
        {Section(ShapeRect, 0, 0),
         "section S1: rectangle with both sides 0: Invalid floating point operation"},
        {Section(ShapeBox, 400, 200, 0, 8),
         "section S1: box with a wall thickness of 0: Floating point division by zero"},
        {Section(ShapeBox, 400, 200, 10, 0),
         "section S1: box with a wall thickness of 0: Floating point division by zero"},
        {Section(ShapeBox, 0, 0, 10, 8),
         "section S1: its thicknesses do not fit in its depth and width"},
        {Section(ShapeI, 300, 200, 160, 6),
         "section S1: its thicknesses do not fit in its depth and width"},
        {Section(ShapeChannel, 300, 5, 10, 6),
         "section S1: its thicknesses do not fit in its depth and width"},
        {Section(ShapePipe, 100, 60), "section S1: pipe wall thicker than its radius"},
    };
    for (const Case& c : cases) {
        try {
            ComputeSectionProperties(c.Sec, 1);
            ADD_FAILURE() << "no error for " << c.Message;
        } catch (const Error& e) {
            EXPECT_STREQ(e.what(), c.Message);
        }
    }
    // One side 0 is a flat strip, not an error.
    EXPECT_EQ(ComputeSectionProperties(Section(ShapeRect, 0, 300), 1).J, 0);
}

}  // namespace
}  // namespace kelvo
