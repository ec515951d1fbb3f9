#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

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

TEST(SectionProperties, Rectangle300By500)
{
    FrameSection s = Section(ShapeRect, 500, 300);
    ComputeSectionProperties(s, 10416.7);
    EXPECT_DOUBLE_EQ(s.Area, 150000);
    EXPECT_DOUBLE_EQ(s.I33, 3.125e9);
    EXPECT_DOUBLE_EQ(s.I22, 1.125e9);
    EXPECT_DOUBLE_EQ(s.As2, 125000);
    EXPECT_DOUBLE_EQ(s.As3, 125000);
    EXPECT_NEAR(s.J, 2.81737e9, 0.00001e9);
    EXPECT_DOUBLE_EQ(s.G, 10416.7);

    // Turned on its side: same torsion, the two bending axes swap.
    FrameSection flat = Section(ShapeRect, 300, 500);
    ComputeSectionProperties(flat, 1);
    EXPECT_DOUBLE_EQ(flat.J, s.J);
    EXPECT_DOUBLE_EQ(flat.I22, s.I33);
    EXPECT_DOUBLE_EQ(flat.I33, s.I22);
}

TEST(SectionProperties, SquareTorsionConstant)
{
    FrameSection s = Section(ShapeRect, 400, 400);
    ComputeSectionProperties(s, 1);
    const double a = 200;
    EXPECT_DOUBLE_EQ(s.J, std::pow(a, 4) * (16.0 / 3 - 3.36 * (1 - 1.0 / 12)));
    EXPECT_NEAR(s.J / std::pow(a, 4), 2.2533, 0.0001);
}

TEST(SectionProperties, IShapeTakesTheTopFlangeForBoth)
{
    FrameSection s = Section(ShapeI, 310, 165, 9.7, 5.8);
    s.BottomWidth = 200;  // a wider bottom flange is ignored
    s.BottomFlangeThickness = 20;
    ComputeSectionProperties(s, 76923);
    EXPECT_NEAR(s.Area, (310 - 2 * 9.7) * 5.8 + 2 * 9.7 * 165, 1e-9);
    EXPECT_NEAR(s.As2, 5.0 / 6 * 310 * 5.8, 1e-9);
    EXPECT_NEAR(s.As3, 5.0 / 3 * 165 * 9.7, 1e-9);
    EXPECT_NEAR(s.I22, 310 * std::pow(5.8, 3) / 12 + 9.7 * std::pow(165, 3) / 6, 1e-6);
    EXPECT_NEAR(s.I33,
                2 * 165 * 9.7 * std::pow(310 / 2.0 - 9.7 / 2, 2) + 5.8 * std::pow(310, 3) / 12,
                1e-3);
    EXPECT_NEAR(s.J, (310 * std::pow(5.8, 3) + 2 * 165 * std::pow(9.7, 3)) / 3, 1e-9);
}

TEST(SectionProperties, BoxOnItsOutsideDimensions)
{
    FrameSection s = Section(ShapeBox, 400, 200, 10, 8);
    ComputeSectionProperties(s, 1);
    EXPECT_DOUBLE_EQ(s.Area, 2 * (400 - 20) * 8 + 2 * 10 * 200);
    EXPECT_DOUBLE_EQ(s.As2, 2 * 400 * 8);
    EXPECT_DOUBLE_EQ(s.As3, 2 * 200 * 10);
    EXPECT_DOUBLE_EQ(s.I22, 2 * 400 * 8 * 96.0 * 96 + 2 * 10 * 8e6 / 12);
    EXPECT_DOUBLE_EQ(s.I33, 2 * 200 * 10 * 195.0 * 195 + 2 * 8 * 6.4e7 / 12);
    EXPECT_DOUBLE_EQ(s.J, 2 * 80000.0 * 80000 / (20 + 50));
}

TEST(SectionProperties, PipeWithAWallThickerThanItsRadius)
{
    const double pi = std::numbers::pi;
    FrameSection s = Section(ShapePipe, 100, 70);  // inside diameter -40
    ComputeSectionProperties(s, 1);
    EXPECT_NEAR(s.Area, pi / 4 * (1e4 - 1600), 1e-9);
    EXPECT_DOUBLE_EQ(s.As2, s.Area);
    EXPECT_DOUBLE_EQ(s.As3, s.Area);
    EXPECT_NEAR(s.I22, pi / 64 * (1e8 - 2.56e6), 1e-6);
    EXPECT_DOUBLE_EQ(s.I33, s.I22);
    EXPECT_NEAR(s.J, pi / 2 * (6.25e6 - 1.6e5), 1e-6);
}

TEST(SectionProperties, OtherShapesKeepTheirValues)
{
    FrameSection s = Section(ShapeOther, 500, 300);
    s.Area = 7;
    s.J = 8;
    s.G = 9;
    ComputeSectionProperties(s, 1);
    EXPECT_EQ(s.Area, 7);
    EXPECT_EQ(s.J, 8);
    EXPECT_EQ(s.G, 9);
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
        FrameSection s = c.Sec;
        try {
            ComputeSectionProperties(s, 1);
            ADD_FAILURE() << "no error for " << c.Message;
        } catch (const Error& e) {
            EXPECT_STREQ(e.what(), c.Message);
        }
    }
    // One side 0 is a flat strip, not an error.
    FrameSection strip = Section(ShapeRect, 0, 300);
    ComputeSectionProperties(strip, 1);
    EXPECT_EQ(strip.J, 0);
}

TEST(SectionProperties, WholeModelTakesEachSectionsMaterial)
{
    Model m;
    SizeArray(m.Materials, m.MaterialCount, 2);
    m.Materials[1].G = 100;
    m.Materials[2].G = 200;
    SizeArray(m.FrameSections, m.FrameSectionCount, 3);
    m.FrameSections[1] = Section(ShapeRect, 10, 10);
    m.FrameSections[1].MatNum = 2;
    m.FrameSections[2] = Section(ShapePipe, 10, 1);
    m.FrameSections[2].MatNum = 0;  // material not found at import
    m.FrameSections[3] = Section(ShapeRect, 20, 10);
    m.FrameSections[3].MatNum = 1;
    ComputeSectionProperties(m);
    EXPECT_EQ(m.FrameSections[1].G, 200);
    EXPECT_EQ(m.FrameSections[2].G, 0);
    EXPECT_EQ(m.FrameSections[3].G, 100);
    EXPECT_EQ(m.FrameSections[3].Area, 200);
}

}  // namespace
}  // namespace kelvo
