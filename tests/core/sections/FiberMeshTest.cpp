#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <tuple>

#include "core/Error.h"
#include "core/sections/FiberMesh.h"
#include "core/sections/SectionProperties.h"

namespace kelvo {
namespace {

constexpr std::int32_t kRebar = 9;

// A rectangle as the import leaves it: 5 x 5 core, 5 bars a row, cover 35.
FrameSection Rectangle(std::int32_t secType)
{
    FrameSection s;
    s.Name = "C30X50";
    s.Shape = ShapeRect;
    s.ElemType = ElemNonlinearBeamColumn;
    s.Depth = 500;
    s.Width = 300;
    s.MatNum = 1;
    s.DivideFX = s.DivideFY = s.BarNumNX = s.BarNumNY = 5;
    s.Cover = 35;
    s.XBarTop = 1000;
    s.YBarBot = 1500;
    s.SecType = secType;
    return s;
}

using Fibers = std::vector<Fiber>;

// Fiber k counts from 1, as the script lists them.
void ExpectFiber(const Fibers& s, int k, double y, double z, double area, std::int32_t mat)
{
    SCOPED_TRACE("fiber " + std::to_string(k));
    ASSERT_LE(static_cast<std::size_t>(k), s.size());
    const Fiber& f = At(s, k - 1);
    EXPECT_NEAR(f.Y, y, 1e-9);
    EXPECT_NEAR(f.Z, z, 1e-9);
    EXPECT_NEAR(f.FiberArea, area, 1e-9);
    EXPECT_EQ(f.FiberMat, mat);
}

double AreaOf(const Fibers& s, int first, int last)
{
    double sum = 0;
    for (int k = first; k <= last; ++k) sum += At(s, k - 1).FiberArea;
    return sum;
}

TEST(FiberMesh, ColumnSectionHas45Fibers)
{
    const Fibers s = DiscretizeFiberSection(Rectangle(SecColumn), kRebar);
    ASSERT_EQ(s.size(), 45u);
    // Core row by row from the bottom, each row from negative Y.
    ExpectFiber(s, 1, -120, -200, 6000, 1);
    ExpectFiber(s, 2, -60, -200, 6000, 1);
    ExpectFiber(s, 6, -120, -100, 6000, 1);
    ExpectFiber(s, 25, 120, 200, 6000, 1);
    EXPECT_NEAR(AreaOf(s, 1, 25), 500 * 300, 1e-6);
    // Bottom row then top row, corner to corner.
    ExpectFiber(s, 26, -115, -215, 200, kRebar);
    ExpectFiber(s, 30, 115, -215, 200, kRebar);
    ExpectFiber(s, 31, -115, 215, 200, kRebar);
    ExpectFiber(s, 35, 115, 215, 200, kRebar);
    // Side bars strictly between the rows: left from the bottom, then right.
    ExpectFiber(s, 36, -115, -215 + 430.0 / 6, 300, kRebar);
    ExpectFiber(s, 40, -115, 215 - 430.0 / 6, 300, kRebar);
    ExpectFiber(s, 41, 115, -215 + 430.0 / 6, 300, kRebar);
    ExpectFiber(s, 45, 115, 215 - 430.0 / 6, 300, kRebar);
}

TEST(FiberMesh, BeamSectionHas35Fibers)
{
    const Fibers s = DiscretizeFiberSection(Rectangle(SecBeam), kRebar);
    ASSERT_EQ(s.size(), 35u);
    ExpectFiber(s, 26, -115, 215, 200, kRebar);  // top row first
    ExpectFiber(s, 30, 115, 215, 200, kRebar);
    ExpectFiber(s, 31, -115, -215, 300, kRebar);
    ExpectFiber(s, 35, 115, -215, 300, kRebar);
    EXPECT_NEAR(AreaOf(s, 26, 30), 1000, 1e-9);
    EXPECT_NEAR(AreaOf(s, 31, 35), 1500, 1e-9);
}

TEST(FiberMesh, BarCountsOfZeroLeaveNoGaps)
{
    FrameSection s = Rectangle(SecColumn);
    s.BarNumNY = 0;
    Fibers f = DiscretizeFiberSection(s, kRebar);
    EXPECT_EQ(f.size(), 35u);
    ExpectFiber(f, 35, 115, 215, 200, kRebar);

    s.BarNumNY = 2;
    s.BarNumNX = 0;
    f = DiscretizeFiberSection(s, kRebar);
    ASSERT_EQ(f.size(), 29u);
    ExpectFiber(f, 26, -115, -215 + 430.0 / 3, 750, kRebar);  // straight after the core
    ExpectFiber(f, 29, 115, 215 - 430.0 / 3, 750, kRebar);
}

TEST(FiberMesh, SingleBarSitsOnTheCentreLine)
{
    for (const std::int32_t type : {SecBeam, SecColumn}) {
        FrameSection s = Rectangle(type);
        s.BarNumNX = 1;
        s.BarNumNY = 1;
        const Fibers f = DiscretizeFiberSection(s, kRebar);
        SCOPED_TRACE(type);
        ExpectFiber(f, 26, 0, type == SecBeam ? 215 : -215, 1000, kRebar);
        ExpectFiber(f, 27, 0, type == SecBeam ? -215 : 215, type == SecBeam ? 1500 : 1000, kRebar);
        for (const Fiber& fiber : f) EXPECT_TRUE(std::isfinite(fiber.Z));
    }
}

TEST(FiberMesh, LargeMeshesAreBuiltWhole)
{
    FrameSection s = Rectangle(SecColumn);
    s.DivideFX = s.DivideFY = 10;
    s.BarNumNX = s.BarNumNY = 8;
    const Fibers f = DiscretizeFiberSection(s, kRebar);
    ASSERT_EQ(f.size(), 100u + 32u);
    EXPECT_NEAR(AreaOf(f, 1, 100), 150000, 1e-6);
    ExpectFiber(f, 132, 115, 215 - 430.0 / 9, 187.5, kRebar);
}

// A steel shape: depth, width, flange and web thickness, material 2.
Fibers Meshed(std::int32_t shape, std::int32_t elemType, std::array<double, 4> t,
              std::int32_t divideFX, std::int32_t divideFY)
{
    FrameSection s;
    s.Shape = shape;
    s.ElemType = elemType;
    s.Depth = t[0];
    s.Width = t[1];
    s.FlangeThickness = t[2];
    s.WebThickness = t[3];
    s.MatNum = 2;
    s.DivideFX = divideFX;
    s.DivideFY = divideFY;
    return DiscretizeFiberSection(s, kRebar);
}

TEST(FiberMesh, IShapeFlangesThenWeb)
{
    const Fibers s = Meshed(ShapeI, ElemDispBeamColumn, {300, 200, 10, 6}, 4, 6);
    ASSERT_EQ(s.size(), 14u);
    ExpectFiber(s, 1, -75, -145, 500, 2);
    ExpectFiber(s, 4, 75, -145, 500, 2);
    ExpectFiber(s, 5, -75, 145, 500, 2);
    ExpectFiber(s, 9, 0, -140 + 280.0 / 12, 280.0, 2);
    ExpectFiber(s, 14, 0, 140 - 280.0 / 12, 280.0, 2);
}

TEST(FiberMesh, BoxFlangesAcrossTheWidthWebsBetweenThem)
{
    const Fibers s = Meshed(ShapeBox, ElemTruss, {400, 200, 10, 8}, 4, 3);
    ASSERT_EQ(s.size(), 2u * 4 + 2 * 3);
    ExpectFiber(s, 1, -75, -195, 500, 2);
    ExpectFiber(s, 8, 75, 195, 500, 2);
    ExpectFiber(s, 9, -96, -190 + 380.0 / 6, 380 * 8 / 3.0, 2);
    ExpectFiber(s, 11, -96, 190 - 380.0 / 6, 380 * 8 / 3.0, 2);
    ExpectFiber(s, 12, 96, -190 + 380.0 / 6, 380 * 8 / 3.0, 2);
    EXPECT_NEAR(AreaOf(s, 1, 14), 2 * (400 - 20) * 8 + 2 * 10 * 200, 1e-9);
}

TEST(FiberMesh, PipeRingStartsOnPositiveY)
{
    const Fibers s = Meshed(ShapePipe, ElemCorotTruss, {168.3, 7.1, 0, 0}, 20, 5);
    ASSERT_EQ(s.size(), 20u);
    // The radius that keeps the ring's moment of inertia.
    const double r = std::sqrt((84.15 * 84.15 + 77.05 * 77.05) / 2);
    const double area = std::numbers::pi / 4 * (168.3 * 168.3 - 154.1 * 154.1) / 20;
    ExpectFiber(s, 1, r, 0, area, 2);
    ExpectFiber(s, 6, 0, r, area, 2);
    ExpectFiber(s, 11, -r, 0, area, 2);
}

// A rectangle without a bar material (no concrete, or no steel to make
// bars of) keeps its mesh and gets no bars.
TEST(FiberMesh, NoBarMaterialNoBars)
{
    const Fibers s = DiscretizeFiberSection(Rectangle(SecColumn), 0);
    ASSERT_EQ(s.size(), 25u);
    for (const Fiber& f : s) EXPECT_EQ(f.Part, FiberPart::Body);
}

// Every shape's fibers add up to its area and balance about its centroid;
// their second moments reach the section's, short only of what one fiber
// through each plate's thickness leaves out (the plates' own bending, under
// 1 % for these thin plates; none for the rings).
TEST(FiberMesh, FibersCarryTheSectionsAreaAboutItsCentroid)
{
    const struct {
        std::int32_t Shape;
        std::array<double, 6> T;
        double InertiaShare;  // of I33 and I22 that the fibers may miss
    } cases[] = {
        {ShapeI, {300, 200, 10, 6, 120, 16}, 0.01},   {ShapeBox, {400, 200, 10, 8, 0, 0}, 0.01},
        {ShapeChannel, {300, 90, 12, 7, 0, 0}, 0.01}, {ShapeTee, {200, 150, 12, 8, 0, 0}, 0.01},
        {ShapeAngle, {150, 100, 10, 10, 0, 0}, 0.01}, {ShapePipe, {168.3, 7.1, 0, 0, 0, 0}, 1e-9},
        {ShapeCircle, {100, 100, 0, 0, 0, 0}, 1e-9},
    };
    for (const auto& c : cases) {
        FrameSection sec;
        sec.Name = "S";
        sec.Shape = c.Shape;
        sec.ElemType = ElemNonlinearBeamColumn;
        sec.MatNum = 1;
        sec.DivideFX = sec.DivideFY = MaxDivisions;
        std::tie(sec.Depth, sec.Width, sec.FlangeThickness, sec.WebThickness, sec.BottomWidth,
                 sec.BottomFlangeThickness) =
            std::tuple(c.T[0], c.T[1], c.T[2], c.T[3], c.T[4], c.T[5]);
        const SectionProperties p = ComputeSectionProperties(sec, 1);
        double a = 0, ay = 0, az = 0, ayy = 0, azz = 0;
        for (const Fiber& f : DiscretizeFiberSection(sec, 0)) {
            a += f.FiberArea;
            ay += f.FiberArea * f.Y;
            az += f.FiberArea * f.Z;
            ayy += f.FiberArea * f.Y * f.Y;
            azz += f.FiberArea * f.Z * f.Z;
        }
        SCOPED_TRACE("shape " + std::to_string(c.Shape));
        EXPECT_NEAR(a, p.Area, 1e-9 * p.Area);
        EXPECT_NEAR(ay, 0, 1e-9 * p.Area * c.T[0]);
        EXPECT_NEAR(az, 0, 1e-9 * p.Area * c.T[0]);
        EXPECT_LE(azz, p.I33 * (1 + 1e-12));
        EXPECT_GE(azz, p.I33 * (1 - c.InertiaShare) * (1 - 1e-12));
        EXPECT_LE(ayy, p.I22 * (1 + 1e-9));
        EXPECT_GE(ayy, p.I22 * (1 - c.InertiaShare) * (1 - 1e-9));
    }
}

// Elastic formulations, other shapes and rectangles of neither section kind
// write no fibers.
TEST(FiberMesh, SectionsWithoutFibers)
{
    for (const std::int32_t type : {std::int32_t{ElemElasticBeamColumn},
                                    std::int32_t{ElemZeroLengthSpring}, std::int32_t{0}}) {
        FrameSection s = Rectangle(SecColumn);
        s.ElemType = type;
        EXPECT_EQ(DiscretizeFiberSection(s, kRebar).size(), 0u) << "element type " << type;
    }
    FrameSection other = Rectangle(SecColumn);
    other.Shape = ShapeOther;
    EXPECT_EQ(DiscretizeFiberSection(other, kRebar).size(), 0u);
    FrameSection neither = Rectangle(SecColumn);
    neither.SecType = 0;
    EXPECT_EQ(DiscretizeFiberSection(neither, kRebar).size(), 0u);
}

// Each count the shape reads has a range; the largest mesh they allow is
// MaxFibersPerSection.
TEST(FiberMesh, CountsOutsideTheirRangesAreErrors)
{
    const struct {
        std::int32_t shape;
        std::int32_t FrameSection::*field;
        std::int32_t value;
        const char* says;
    } cases[] = {
        {ShapeRect, &FrameSection::DivideFX, 100000, "DivideFX=100000 is out of range (1 .. 100)"},
        {ShapeRect, &FrameSection::DivideFY, 0, "DivideFY=0 is out of range (1 .. 100)"},
        {ShapeRect, &FrameSection::BarNumNX, -3, "BarNumNX=-3 is out of range (0 .. 100)"},
        {ShapeRect, &FrameSection::BarNumNY, 101, "BarNumNY=101 is out of range (0 .. 100)"},
        {ShapeI, &FrameSection::DivideFY, 101, "DivideFY=101 is out of range (1 .. 100)"},
        {ShapeBox, &FrameSection::DivideFX, -1, "DivideFX=-1 is out of range (1 .. 100)"},
        {ShapePipe, &FrameSection::DivideFX, 2000000000,
         "DivideFX=2000000000 is out of range (1 .. 100)"},
    };
    for (const auto& c : cases) {
        FrameSection s = Rectangle(SecColumn);
        s.Shape = c.shape;
        s.*c.field = c.value;
        try {
            DiscretizeFiberSection(s, kRebar);
            ADD_FAILURE() << c.says;
        } catch (const Error& e) {
            EXPECT_EQ(std::string(e.what()), std::string("section C30X50: ") + c.says);
        }
    }

    FrameSection largest = Rectangle(SecColumn);
    largest.DivideFX = largest.DivideFY = MaxDivisions;
    largest.BarNumNX = largest.BarNumNY = MaxBars;
    EXPECT_EQ(DiscretizeFiberSection(largest, kRebar).size(),
              static_cast<std::size_t>(MaxFibersPerSection));
    // What a shape does not read may hold anything.
    FrameSection pipe = Rectangle(SecColumn);
    pipe.Shape = ShapePipe;
    pipe.DivideFY = pipe.BarNumNX = -5;
    EXPECT_EQ(DiscretizeFiberSection(pipe, kRebar).size(), 5u);
}

}  // namespace
}  // namespace kelvo
