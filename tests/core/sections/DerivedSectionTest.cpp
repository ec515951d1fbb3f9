#include <gtest/gtest.h>

#include "core/Error.h"
#include "core/sections/DerivedSection.h"

namespace kelvo {
namespace {

FrameSection Rectangle(const char* name, std::int32_t elemType, std::int32_t mat)
{
    FrameSection s;
    s.Name = name;
    s.Shape = ShapeRect;
    s.ElemType = elemType;
    s.Depth = 20;
    s.Width = 10;
    s.MatNum = mat;
    s.DivideFX = s.DivideFY = s.BarNumNX = s.BarNumNY = 2;
    s.Cover = 2;
    s.XBarTop = s.YBarBot = 1;
    s.SecType = SecBeam;
    return s;
}

TEST(DeriveSections, EachSectionFromItsOwnFieldsAndMaterial)
{
    Model m;
    SizeArray(m.Materials, 4);
    m.Materials[1].G = 100;
    m.Materials[2].G = 200;
    m.Materials[2].Design = 'C';
    m.Materials[4].Design = 'S';
    SizeArray(m.FrameSections, 3);
    m.FrameSections[1] = Rectangle("B1", ElemNonlinearBeamColumn, 2);
    m.FrameSections[2] = Rectangle("E1", ElemElasticBeamColumn, 0);  // material not found
    m.FrameSections[3] = Rectangle("T1", ElemTruss, 1);

    const std::vector<DerivedSection> d = DeriveSections(m, 4);
    ASSERT_EQ(d.size(), 4u);
    EXPECT_EQ(d[0].Properties.Area, 0);
    EXPECT_TRUE(d[0].Fibers.empty());
    EXPECT_EQ(d[1].Properties.G, 200);
    EXPECT_EQ(d[1].Properties.Area, 200);
    ASSERT_EQ(d[1].Fibers.size(), 4u + 2 + 2);
    EXPECT_EQ(d[1].Fibers.back().FiberMat, 4);  // bars take the rebar material
    EXPECT_EQ(d[1].Fibers.front().FiberMat, 2);
    EXPECT_EQ(d[2].Properties.G, 0);
    EXPECT_TRUE(d[2].Fibers.empty());
    EXPECT_EQ(d[3].Properties.G, 100);
    EXPECT_EQ(d[3].Fibers.size(), 4u);  // material 1 is no concrete: no bars
}

TEST(DeriveSections, AnErrorNamesTheSection)
{
    Model m;
    SizeArray(m.Materials, 1);
    SizeArray(m.FrameSections, 2);
    m.FrameSections[1] = Rectangle("OK", ElemTruss, 1);
    m.FrameSections[2] = Rectangle("FLAT", ElemTruss, 1);
    m.FrameSections[2].Depth = m.FrameSections[2].Width = 0;
    try {
        DeriveSections(m, 1);
        ADD_FAILURE() << "no error";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(),
                     "section FLAT: rectangle with both sides 0: Invalid floating point operation");
    }
}

}  // namespace
}  // namespace kelvo
