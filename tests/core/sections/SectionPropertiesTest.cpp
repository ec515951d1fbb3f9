// Each shape against published values of one real section. The tolerances
// are what the code's simplified formulas give away, not test slack.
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
// by Timoshenko to three digits. The code's approximation is within 0.2 % of
// the exact series; 0.5 % also covers the table's rounding.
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
// Ix 999, Iy 362, J 4.06. The formulas ignore the root fillets, which leaves
// the area about 1.5 % and the torsion constant about 5 % low, and take the
// web over the full depth, which puts I33 about 1 % high.
TEST(SectionProperties, RolledIShapeW14x90)
{
    FrameSection w = Section(ShapeI, 14.0, 14.5, 0.710, 0.440);
    const SectionProperties p = ComputeSectionProperties(w, 11200);
    ExpectWithin(p.Area, 26.5, 0.02, "A");
    ExpectWithin(p.I33, 999, 0.02, "Ix");
    ExpectWithin(p.I22, 362, 0.01, "Iy");
    ExpectWithin(p.J, 4.06, 0.06, "J");
    EXPECT_EQ(p.G, 11200);

    // The bottom flange is taken equal to the top one, whatever the file says.
    w.BottomWidth = 20;
    w.BottomFlangeThickness = 2;
    const SectionProperties unequal = ComputeSectionProperties(w, 11200);
    EXPECT_EQ(unequal.Area, p.Area);
    EXPECT_EQ(unequal.I33, p.I33);
    EXPECT_EQ(unequal.J, p.J);
}

// A welded box 400 x 200 with 10 mm flanges and 8 mm webs, against the
// closed forms of the sharp-cornered hollow rectangle: A and I from the outer
// minus the inner rectangle, J by Bredt on the wall centre line (Roark). The
// code counts the corners twice and drops each wall's bending about its own
// axis (I about 4 to 6 % high here), and takes J on the outside dimensions
// (about 11 % high); both errors grow with the wall thickness.
TEST(SectionProperties, HollowBox)
{
    const double d = 400, b = 200, tf = 10, tw = 8;
    const double di = d - 2 * tf, bi = b - 2 * tw;
    const SectionProperties p = ComputeSectionProperties(Section(ShapeBox, d, b, tf, tw), 1);
    ExpectWithin(p.Area, b * d - bi * di, 1e-12, "A");
    ExpectWithin(p.I33, (b * d * d * d - bi * di * di * di) / 12, 0.06, "I33");
    ExpectWithin(p.I22, (d * b * b * b - di * bi * bi * bi) / 12, 0.06, "I22");
    const double enclosed = (b - tw) * (d - tf);
    const double bredt = 4 * enclosed * enclosed / (2 * (b - tw) / tf + 2 * (d - tf) / tw);
    ExpectWithin(p.J, bredt, 0.12, "J");
    EXPECT_GT(p.J, bredt);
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

TEST(SectionProperties, DivisionsByZeroAreErrorsNamingTheSection)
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
         "section S1: box torsion constant: Floating point division by zero"},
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
