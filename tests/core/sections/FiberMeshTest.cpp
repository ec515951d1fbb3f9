#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>

#include "core/Error.h"
#include "core/sections/FiberMesh.h"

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
    DiscretizeFiberSection(s, kRebar);
    return s;
}

void ExpectFiber(const FrameSection& s, int k, double y, double z, double area, std::int32_t mat)
{
    SCOPED_TRACE("fiber " + std::to_string(k));
    ASSERT_LE(k, s.FiberCount);
    const Fiber& f = s.Fibers[static_cast<std::size_t>(k)];
    EXPECT_NEAR(f.Y, y, 1e-9);
    EXPECT_NEAR(f.Z, z, 1e-9);
    EXPECT_NEAR(f.FiberArea, area, 1e-9);
    EXPECT_EQ(f.FiberMat, mat);
}

double AreaOf(const FrameSection& s, int first, int last)
{
    double sum = 0;
    for (int k = first; k <= last; ++k) sum += s.Fibers[static_cast<std::size_t>(k)].FiberArea;
    return sum;
}

TEST(FiberMesh, ColumnSectionHas45Fibers)
{
    const FrameSection s = Rectangle(SecColumn);
    ASSERT_EQ(s.FiberCount, 45);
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
    const FrameSection s = Rectangle(SecBeam);
    ASSERT_EQ(s.FiberCount, 35);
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
    DiscretizeFiberSection(s, kRebar);
    EXPECT_EQ(s.FiberCount, 35);
    ExpectFiber(s, 35, 115, 215, 200, kRebar);

    s.BarNumNY = 2;
    s.BarNumNX = 0;
    DiscretizeFiberSection(s, kRebar);
    ASSERT_EQ(s.FiberCount, 29);
    ExpectFiber(s, 26, -115, -215 + 430.0 / 3, 750, kRebar);  // straight after the core
    ExpectFiber(s, 29, 115, 215 - 430.0 / 3, 750, kRebar);

    // A negative count places nothing, like zero.
    s.BarNumNX = -3;
    s.DivideFY = -1;
    DiscretizeFiberSection(s, kRebar);
    ASSERT_EQ(s.FiberCount, 4);
    ExpectFiber(s, 1, -115, -215 + 430.0 / 3, 750, kRebar);
}

TEST(FiberMesh, SingleBarSitsOnTheCentreLine)
{
    for (const std::int32_t type : {SecBeam, SecColumn}) {
        FrameSection s = Rectangle(type);
        s.BarNumNX = 1;
        s.BarNumNY = 1;
        DiscretizeFiberSection(s, kRebar);
        SCOPED_TRACE(type);
        ExpectFiber(s, 26, 0, type == SecBeam ? 215 : -215, 1000, kRebar);
        ExpectFiber(s, 27, 0, type == SecBeam ? -215 : 215, type == SecBeam ? 1500 : 1000, kRebar);
        for (int k = 1; k <= s.FiberCount; ++k) EXPECT_TRUE(std::isfinite(s.Fibers[k].Y));
    }
}

TEST(FiberMesh, LargeMeshesAreBuiltWhole)
{
    FrameSection s = Rectangle(SecColumn);
    s.DivideFX = s.DivideFY = 10;
    s.BarNumNX = s.BarNumNY = 8;
    DiscretizeFiberSection(s, kRebar);
    ASSERT_EQ(s.FiberCount, 100 + 32);
    EXPECT_EQ(s.Fibers.size(), 133u);
    EXPECT_NEAR(AreaOf(s, 1, 100), 150000, 1e-6);
    ExpectFiber(s, 132, 115, 215 - 430.0 / 9, 187.5, kRebar);
}

// A steel shape: depth, width, flange and web thickness, material 2.
FrameSection Meshed(std::int32_t shape, std::int32_t elemType, std::array<double, 4> t,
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
    DiscretizeFiberSection(s, kRebar);
    return s;
}

TEST(FiberMesh, IShapeFlangesThenWeb)
{
    const FrameSection s = Meshed(ShapeI, ElemDispBeamColumn, {300, 200, 10, 6}, 4, 6);
    ASSERT_EQ(s.FiberCount, 14);
    ExpectFiber(s, 1, -75, -145, 500, 2);
    ExpectFiber(s, 4, 75, -145, 500, 2);
    ExpectFiber(s, 5, -75, 145, 500, 2);
    ExpectFiber(s, 9, 0, -140 + 280.0 / 12, 280.0, 2);
    ExpectFiber(s, 14, 0, 140 - 280.0 / 12, 280.0, 2);
}

TEST(FiberMesh, BoxFlangesAcrossTheWidthWebsBetweenThem)
{
    const FrameSection s = Meshed(ShapeBox, ElemTruss, {400, 200, 10, 8}, 4, 3);
    ASSERT_EQ(s.FiberCount, 2 * 4 + 2 * 3);
    ExpectFiber(s, 1, -75, -195, 500, 2);
    ExpectFiber(s, 8, 75, 195, 500, 2);
    ExpectFiber(s, 9, -96, -190 + 380.0 / 6, 380 * 8 / 3.0, 2);
    ExpectFiber(s, 11, -96, 190 - 380.0 / 6, 380 * 8 / 3.0, 2);
    ExpectFiber(s, 12, 96, -190 + 380.0 / 6, 380 * 8 / 3.0, 2);
    EXPECT_NEAR(AreaOf(s, 1, 14), 2 * (400 - 20) * 8 + 2 * 10 * 200, 1e-9);
}

TEST(FiberMesh, PipeRingStartsOnPositiveY)
{
    const FrameSection s = Meshed(ShapePipe, ElemCorotTruss, {168.3, 7.1, 0, 0}, 20, 5);
    ASSERT_EQ(s.FiberCount, 20);
    const double r = 168.3 / 2 - 7.1 / 2;
    const double area = std::numbers::pi / 4 * (168.3 * 168.3 - 154.1 * 154.1) / 20;
    ExpectFiber(s, 1, r, 0, area, 2);
    ExpectFiber(s, 6, 0, r, area, 2);
    ExpectFiber(s, 11, -r, 0, area, 2);
}

TEST(FiberMesh, OnlyFiberFormulationsAreMeshed)
{
    for (const std::int32_t type : {ElemElasticBeamColumn, ElemZeroLengthSpring}) {
        FrameSection s = Rectangle(SecColumn);
        s.ElemType = type;
        s.DivideFX = 2;
        DiscretizeFiberSection(s, kRebar);
        EXPECT_EQ(s.FiberCount, 45) << "element type " << type;
    }
    FrameSection other = Rectangle(SecColumn);
    other.Shape = ShapeOther;
    other.DivideFX = 2;
    DiscretizeFiberSection(other, kRebar);
    EXPECT_EQ(other.FiberCount, 45);
}

TEST(FiberMesh, RectangleOfNeitherKindGetsItsCoreAndKeepsItsCount)
{
    FrameSection s = Rectangle(SecColumn);
    s.SecType = 0;
    s.DivideFX = 2;
    s.DivideFY = 2;
    DiscretizeFiberSection(s, kRebar);
    EXPECT_EQ(s.FiberCount, 45);
    ASSERT_EQ(s.Fibers.size(), 46u);
    ExpectFiber(s, 1, -75, -125, 37500, 1);
    ExpectFiber(s, 45, 115, 215 - 430.0 / 6, 300, kRebar);  // left as it was
}

TEST(FiberMesh, WholeModelUsesTheRebarMaterial)
{
    Model m;
    SizeArray(m.FrameSections, m.FrameSectionCount, 2);
    m.FrameSections[1] = Rectangle(SecBeam);
    m.FrameSections[1].FiberCount = 0;
    m.FrameSections[2] = Rectangle(SecColumn);
    m.FrameSections[2].ElemType = ElemElasticBeamColumn;
    m.FrameSections[2].FiberCount = 0;
    DiscretizeFiberSections(m, 4);
    EXPECT_EQ(m.FrameSections[1].FiberCount, 35);
    EXPECT_EQ(m.FrameSections[1].Fibers[35].FiberMat, 4);
    EXPECT_EQ(m.FrameSections[2].FiberCount, 0);
}

}  // namespace
}  // namespace kelvo
