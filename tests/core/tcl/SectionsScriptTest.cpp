#include <gtest/gtest.h>

#include "ScriptTestModel.h"
#include "core/tcl/ScriptBlocks.h"

namespace kelvo {
namespace {

using test::After;
using test::Lines;

Lines Block(void (*write)(const Model&, const Settings&, TclScript&), const Model& m,
            const Settings& s)
{
    Lines lines;
    TclScript out(lines);
    write(m, s, out);
    return lines;
}

using DerivedWriter = void (*)(const Model&, const Settings&, const std::vector<DerivedSection>&,
                               TclScript&);

Lines Block(DerivedWriter write, const Model& m, const Settings& s,
            const std::vector<DerivedSection>& derived)
{
    Lines lines;
    TclScript out(lines);
    write(m, s, derived, out);
    return lines;
}

TEST(SectionsScript, FiberSectionCarriesTorsionAndTheAggregatorTheShear)
{
    Model m;
    test::AddMaterial(m, "CONC", 25000, 0.25);
    test::AddSection(m, "E1", ElemElasticBeamColumn, 1);
    test::AddSection(m, "T1", ElemTruss, 1);
    test::AddSection(m, "C50X50", ElemNonlinearBeamColumn, 1);
    std::vector<DerivedSection> derived(4);
    derived[3].Properties.G = 10000;
    derived[3].Properties.J = 2.5e9;
    derived[3].Fibers = {test::MakeFiber(-100, -200, 5000, 1), test::MakeFiber(100, 200, 5000, 3)};
    derived[2].Properties.G = 2;
    derived[2].Properties.J = 3;
    Settings settings;
    settings.GenAggregator = true;
    EXPECT_EQ(
        Block(WriteFiberSections, m, settings, derived),
        (Lines{"##T1 ", "section Fiber 2 -GJ 6 {", "}", "##C50X50 ",
               "section Fiber 3 -GJ 2.5e+13 {", "fiber -100 -200 5000 1", "fiber 100 200 5000 3",
               "}", "section Aggregator 1003 203 Vy 303 Vz -section 3"}));
}

TEST(SectionsScript, AggregatorMaterialsForEverySection)
{
    Model m;
    SizeArray(m.Materials, 2);  // materials of other types write nothing
    m.Materials[1].Type = MatSteel01;
    m.Materials[1].E = 5;
    test::AddMaterial(m, "STEEL", 200000, 0.3);
    std::vector<DerivedSection> derived(1);
    for (const std::int32_t type :
         {ElemElasticBeamColumn, ElemBeamWithHinge, ElemZeroLengthSpring}) {
        const std::int32_t s = test::AddSection(m, "S", type, 3);
        DerivedSection& d = derived.emplace_back();
        d.Properties.G = s;
        d.Properties.As2 = 10;
        d.Properties.As3 = 20;
        d.Properties.J = 30;
    }
    Settings settings;
    EXPECT_EQ(Block(WriteMaterials, m, settings, derived),
              (Lines{"puts \"material\"", "uniaxialMaterial Elastic 3 2e+05"}));
    settings.GenAggregator = true;
    const Lines lines = Block(WriteMaterials, m, settings, derived);
    ASSERT_EQ(lines.size(), 2u + 9u);
    EXPECT_EQ(lines[2], "uniaxialMaterial Elastic 201 10");
    EXPECT_EQ(lines[3], "uniaxialMaterial Elastic 301 20");
    EXPECT_EQ(lines[4], "uniaxialMaterial Elastic 401 30");
    EXPECT_EQ(lines[10], "uniaxialMaterial Elastic 403 90");
    // Only the beam with hinges has a fiber section, for its hinges, and
    // no aggregator.
    EXPECT_EQ(Block(WriteFiberSections, m, settings, derived),
              (Lines{"##S ", "section Fiber 2 -GJ 60 {", "}"}));
}

TEST(SectionsScript, PlateFibersGetTheirNdMaterialOncePerMaterial)
{
    Model m;
    test::AddMaterial(m, "CONC", 25000, 0.2);
    test::AddMaterial(m, "STEEL", 200000, 0.3);
    test::AddShellSection(m, "SLAB", 2, 150);
    test::AddShellSection(m, "WALL", 1, 200.555);
    test::AddShellSection(m, "MEMBRANE", 1, 99, 0);  // not a shell: nothing
    test::AddShellSection(m, "ROOF", 2, 120);
    Settings s;
    EXPECT_EQ(Block(WritePlateFiberSections, m, s),
              (Lines{"", "nDMaterial ElasticIsotropic 1 25000 0.2",
                     "nDMaterial ElasticIsotropic 2 2e+05 0.3", "##SLAB ",
                     "nDMaterial PlateFiber 601 2", "section PlateFiber 701 601 150", "##WALL ",
                     "nDMaterial PlateFiber 602 1", "section PlateFiber 702 602 200.555", "##ROOF ",
                     "nDMaterial PlateFiber 604 2", "section PlateFiber 704 604 120"}));
    s.GenPlateFiber = false;
    EXPECT_EQ(Block(WritePlateFiberSections, m, s), Lines{""});
}

TEST(SectionsScript, TrailingBackslashesOfNamesDoNotReachTheComments)
{
    Model m;
    test::AddMaterial(m, "CONC", 25000, 0.2);
    test::AddSection(m, "C1\\\\", ElemNonlinearBeamColumn, 1);
    test::AddShellSection(m, "W\\1\\", 1, 150);
    test::AddLoadCase(m, "DEAD\\");
    const Lines lines = test::Generate(m);
    EXPECT_TRUE(test::Has(lines, "##C1 "));
    EXPECT_TRUE(test::Has(lines, "##W\\1 "));
    EXPECT_TRUE(test::Has(lines, "## Load Case = DEAD"));
}

}  // namespace
}  // namespace kelvo
