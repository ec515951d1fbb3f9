#include <gtest/gtest.h>

#include "ScriptTestModel.h"

namespace kelvo {
namespace {

using test::After;
using test::Lines;
using test::NoAnalysis;

TEST(ElementsScript, FormulationsAndTheirTags)
{
    Model m = test::JointsAlongX(8);
    const std::int32_t conc = test::AddMaterial(m, "CONC", 25000, 0.25);
    const std::int32_t elastic = test::AddSection(m, "E1", ElemElasticBeamColumn, conc);
    const std::int32_t disp = test::AddSection(m, "D1", ElemDispBeamColumn, conc);
    test::AddSection(m, "X3", ElemBeamWithHinge, conc);
    test::AddSection(m, "X4", ElemBeamWithHinge, conc);
    const std::int32_t nonlinear = test::AddSection(m, "N1", ElemNonlinearBeamColumn, conc);
    const std::int32_t hinge = test::AddSection(m, "H1", ElemBeamWithHinge, conc);
    const std::int32_t truss = test::AddSection(m, "T1", ElemTruss, conc);
    const std::int32_t corot = test::AddSection(m, "C1", ElemCorotTruss, conc);
    const std::int32_t spring = test::AddSection(m, "R1", ElemZeroLengthSpring, conc);
    At(m.FrameSections, nonlinear).GeoTransf = TransfPDelta;
    At(m.FrameSections, disp).GeoTransf = TransfCorotational;
    At(m.FrameSections, hinge).GeoTransf = 0;  // takes the word before it
    test::AddFrame(m, 1, 2, elastic);
    test::AddFrame(m, 2, 3, disp);
    test::AddFrame(m, 3, 7, nonlinear);
    test::AddFrame(m, 3, 4, hinge);
    test::AddFrame(m, 4, 5, truss);
    test::AddFrame(m, 5, 6, corot);
    m.Frames[test::AddFrame(m, 6, 7, spring)].ReleaseEnd = ReleaseJ;
    test::AddFrame(m, 7, 8, 0);  // no section
    m.Frames[1].VecXZ = {1, 0, 0};
    m.Frames[2].VecXZ = {-0.70711, 0.70711, -0.0001};
    Settings s = NoAnalysis();
    s.NumIntgrPts = 5;
    s.GenAggregator = true;
    const Lines lines = test::Generate(m, s);
    EXPECT_EQ(
        After(lines, "puts \"transformation\"", "puts \"element\""),
        (Lines{"geomTransf Linear 1 1 0 0 ", "geomTransf Corotational 2 -0.70711 0.70711 -1e-04 ",
               "geomTransf PDelta 3 0 0 1 ", "geomTransf PDelta 4 0 0 1 ",
               "geomTransf PDelta 8 0 0 1 "}));
    EXPECT_EQ(After(lines, "puts \"element\"", "puts \"shell element\""),
              (Lines{"element elasticBeamColumn 1 1 2 150000 25000 10000 2816262154.6938553 "
                     "3.125e+09 "
                     "1.125e+09 1",
                     "element dispBeamColumn 2 2 3 5 1002 2",
                     "element nonlinearBeamColumn 3 3 7 5 1005 3",
                     "element forceBeamColumn 4 3 4 4 HingeRadau 6 250 6 250 2006",
                     "element trussSection 5 4 5 7", "element corotTrussSection 6 5 6 8",
                     "element zeroLength 7 6 7 -mat 1 1 1 -dir 4 5 6"}));
    s.GenAggregator = false;
    const Lines plain = test::Generate(m, s);
    EXPECT_TRUE(test::Has(plain, "element nonlinearBeamColumn 3 3 7 5 5 3"));
    EXPECT_TRUE(test::Has(plain, "element dispBeamColumn 2 2 3 5 2 2"));
}

TEST(ElementsScript, BeamsWithHingesHaveAnElasticMiddle)
{
    Model m = test::JointsAlongX(4);
    const std::int32_t conc = test::AddMaterial(m, "CONC", 25000, 0.25);
    const std::int32_t shallow = test::AddSection(m, "H1", ElemBeamWithHinge, conc, 500, 300);
    const std::int32_t deep = test::AddSection(m, "H2", ElemBeamWithHinge, conc, 1200, 300);
    test::AddFrame(m, 1, 4, shallow);  // 3000 long: half the depth
    test::AddFrame(m, 1, 2, deep);     // 1000 long: a quarter of the length
    const Lines lines = test::Generate(m, NoAnalysis());
    EXPECT_EQ(After(lines, "}", "puts \"transformation\"").back(),
              "section Elastic 2002 25000 360000 2.7e+09 4.32e+10 10000 "
              "9098339849.168747");
    EXPECT_EQ(After(lines, "puts \"element\"", "puts \"shell element\""),
              (Lines{"element forceBeamColumn 1 1 4 1 HingeRadau 1 250 1 250 2001",
                     "element forceBeamColumn 2 1 2 2 HingeRadau 2 250 2 250 2002"}));
}

TEST(ElementsScript, WordOfAFrameWithoutATransformationBeforeAnyOther)
{
    Model m = test::JointsAlongX(2);
    test::AddFrame(m, 1, 2, 0);
    const Lines lines = test::Generate(m, NoAnalysis());
    EXPECT_TRUE(test::Has(lines, "geomTransf  1 0 0 1 "));
}

TEST(ElementsScript, TrussOnlyModelHasNoTransformations)
{
    Model m = test::JointsAlongX(3);
    test::AddMaterial(m, "STEEL", 200000, 0.3);
    const std::int32_t truss = test::AddSection(m, "T1", ElemTruss, 1);
    test::AddFrame(m, 1, 2, truss);
    test::AddFrame(m, 2, 3, truss);
    const Lines lines = test::Generate(m, NoAnalysis());
    EXPECT_EQ(After(lines, "puts \"transformation\"", "puts \"shell element\""),
              (Lines{"puts \"element\"", "element trussSection 1 1 2 1",
                     "element trussSection 2 2 3 1"}));
}

TEST(ElementsScript, ShellsSkipTagsAndBricksFollowThem)
{
    Model m = test::JointsAlongX(8);
    test::AddMaterial(m, "CONC", 25000, 0.2);
    const std::int32_t beam = test::AddSection(m, "E1", ElemElasticBeamColumn, 1);
    for (int f = 0; f < 10; ++f) test::AddFrame(m, 1, 2, beam);
    const std::int32_t slab = test::AddShellSection(m, "SLAB", 1, 150);
    const std::int32_t other = test::AddShellSection(m, "MEMB", 1, 150, 0);
    test::AddShell(m, slab, {0, 1, 2, 3, 4});
    test::AddShell(m, other, {0, 1, 2, 3, 4});
    test::AddShell(m, slab, {0, 5, 6, 7, 8});
    const Lines lines = test::Generate(m, NoAnalysis());
    EXPECT_EQ(After(lines, "puts \"shell element\"", "puts \"SOLID element\""),
              (Lines{"element ShellMITC4 11 1 2 3 4 701", "element ShellMITC4 13 5 6 7 8 701"}));

    // Solids alone keep the tags 1, 2, ...
    Model solids = test::JointsAlongX(8);
    test::AddMaterial(solids, "CONC", 25000, 0.2);
    test::AddSolid(solids, 1, {0, 1, 2, 3, 4, 5, 6, 7, 8});
    EXPECT_TRUE(
        test::Has(test::Generate(solids, NoAnalysis()), "element stdBrick 1 1 2 3 4 5 6 7 8 1"));
}

// What the solver would reject stops the generation with a message.
TEST(ElementsScript, BricksOnlyWithTheirMaterialAndWithoutFramesOrShells)
{
    Model m = test::JointsAlongX(8);
    test::AddMaterial(m, "CONC", 25000, 0.2);
    test::AddSolid(m, 1, {0, 1, 2, 3, 4, 5, 6, 7, 8});
    test::AddSolid(m, 100, {0, 8, 7, 6, 5, 4, 3, 2, 1});
    EXPECT_EQ(test::GenerateError(m, NoAnalysis()),
              "solid 2: material 100 is not in the model, which has 1");

    m.Solids[2].MatNum = 1;
    test::AddFrame(m, 1, 2, test::AddSection(m, "E1", ElemElasticBeamColumn, 1));
    EXPECT_EQ(test::GenerateError(m, NoAnalysis()),
              "a model with solids beside frames or shells cannot be written: bricks take "
              "joints of 3 degrees of freedom, frames and shells joints of 6");
}

TEST(ElementsScript, BricksTakeAnNdMaterialAndJointsOfThreeDofs)
{
    Model m = test::JointsAlongX(9);
    test::AddMaterial(m, "STEEL", 200000, 0.3);
    test::AddMaterial(m, "CONC", 25000, 0.2);
    test::AddSolid(m, 2, {0, 1, 2, 3, 4, 5, 6, 7, 8});
    test::AddSolid(m, 2, {0, 2, 3, 4, 5, 6, 7, 8, 9});
    m.Joints[1].Restraint = {0, 1, 1, 1, 1, 1, 1};
    m.Joints[2].Restraint = {0, 0, 0, 0, 1, 1, 1};  // rotations only: nothing to hold
    m.Joints[3].Mass = {2, 2, 2};
    Load load;
    load.LoadType = LoadForce;
    load.Case = test::AddLoadCase(m, "DEAD");
    load.Target = 9;
    load.Force = {1, 2, 3, 4, 5, 6};
    test::AddLoad(m, load);
    const Lines lines = test::Generate(m);
    EXPECT_EQ(lines[2], "model basic -ndm 3 -ndf 3");
    EXPECT_EQ(After(lines, "puts \"mass\"", "puts \"Equal DOF\""),
              (Lines{"mass 3 2 2 2", "puts \"node\"", "fix 1 1 1 1;"}));
    EXPECT_EQ(
        After(lines, "puts \"SOLID element\"", "puts \"recorder\""),
        (Lines{"nDMaterial ElasticIsotropic 2 25000 0.2", "element stdBrick 1 1 2 3 4 5 6 7 8 2",
               "element stdBrick 2 2 3 4 5 6 7 8 9 2"}));
    EXPECT_TRUE(test::Has(lines, "load 9 1 2 3"));
}

TEST(ElementsScript, ShellsWithoutPlateFibersTakeAnElasticPlate)
{
    Model m = test::JointsAlongX(4);
    test::AddMaterial(m, "CONC", 25000, 0.2);
    test::AddShellSection(m, "WALL", 1, 200);
    test::AddShellSection(m, "MEMB", 1, 150, 0);
    test::AddShell(m, 1, {0, 1, 2, 3, 4});
    Settings s = NoAnalysis();
    s.GenPlateFiber = false;
    EXPECT_EQ(After(test::Generate(m, s), "puts \"shell element\"", "puts \"SOLID element\""),
              (Lines{"section ElasticMembranePlateSection 701 25000 0.2 200 0",
                     "element ShellMITC4 1 1 2 3 4 701"}));
}

}  // namespace
}  // namespace kelvo
