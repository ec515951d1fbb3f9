#include <gtest/gtest.h>

#include "ScriptTestModel.h"

namespace kelvo {
namespace {

using test::After;
using test::Lines;

TEST(NodesScript, TwoJointsWithADiaphragmAndAMass)
{
    Model m = test::JointsAlongX(2);
    m.Joints[1].Restraint = {0, 1, 1, 1, 1, 1, 1};
    m.Joints[2].Mass[0] = 1.5;
    SizeArray(m.Diaphragms, 1);
    m.Diaphragms[1].SlaveCount = 1;
    m.Diaphragms[1].Slaves = {0, 2, 1};  // joints 2 and 1 listed: master 1
    m.Diaphragms[1].Master = 1;
    Settings s;
    s.AnalysisType = AnalysisNone;
    const Lines lines = test::Generate(m, s);
    const Lines expected = {
        "wipe",
        "puts \"System\"",
        "model basic -ndm 3 -ndf 6",
        "puts \"restraint\"",
        "node 1 0 0 0",
        "node 2 1000 0 0",
        "puts \"rigidDiaphragm\"",
        "rigidDiaphragm 3 1 2",
        "puts \"mass\"",
        "mass 2 1.5 0 0 0 0 0",
        "puts \"node\"",
        "fix 1 0 0 1 1 1 0",
        "fix 1 1 1 1 1 1 1;",
        "puts \"Equal DOF\"",
        "puts \"material\"",
    };
    ASSERT_GE(lines.size(), expected.size());
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + static_cast<long>(expected.size())), expected);
}

TEST(NodesScript, EmptyModelStillWritesEveryHeading)
{
    Model m;
    const Lines expected = {
        "wipe",
        "puts \"System\"",
        "model basic -ndm 3 -ndf 6",
        "puts \"restraint\"",
        "puts \"rigidDiaphragm\"",
        "puts \"mass\"",
        "puts \"node\"",
        "puts \"Equal DOF\"",
        "puts \"material\"",
        "",
        "puts \"transformation\"",
        "puts \"element\"",
        "puts \"shell element\"",
        "puts \"SOLID element\"",
        "puts \"recorder\"",
    };
    Settings s;
    s.AnalysisType = AnalysisNone;
    EXPECT_EQ(test::Generate(m, s), expected);
}

TEST(NodesScript, MassLinesFollowTheFirstComponentAndGenMass)
{
    Model m = test::JointsAlongX(3);
    m.Joints[1].Mass = {0, 2, 3};  // no U1 mass: no line
    m.Joints[2].Mass = {-1e-3, 0, 0};
    m.Joints[3].Mass = {4, 4, 0};
    Settings s;
    s.AnalysisType = AnalysisNone;
    EXPECT_EQ(After(test::Generate(m, s), "puts \"mass\"", "puts \"node\""),
              (Lines{"mass 2 -0.001 0 0 0 0 0", "mass 3 4 4 0 0 0 0"}));
    s.GenMass = false;
    EXPECT_EQ(After(test::Generate(m, s), "puts \"mass\"", "puts \"node\""), Lines{});
}

TEST(NodesScript, SupportsAndDiaphragmMasters)
{
    Model m = test::JointsAlongX(4);
    m.Joints[2].Restraint = {0, 0, 0, 0, 1, 0, 1};  // rotations only
    m.Joints[3].Restraint = {0, 1, 0, 1, 0, 0, 0};
    SizeArray(m.Diaphragms, 3);
    m.Diaphragms[1] = test::MakeDiaphragm({4, 3});
    m.Diaphragms[2] = test::MakeDiaphragm({});   // no joints: nothing
    m.Diaphragms[3] = test::MakeDiaphragm({1});  // its master alone: no support
    Settings s;
    s.AnalysisType = AnalysisNone;
    const Lines lines = test::Generate(m, s);
    EXPECT_EQ(After(lines, "puts \"rigidDiaphragm\"", "puts \"mass\""),
              Lines{"rigidDiaphragm 3 3 4"});
    EXPECT_EQ(After(lines, "puts \"node\"", "puts \"Equal DOF\""),
              (Lines{"fix 3 0 0 1 1 1 0", "fix 2 0 0 0 1 0 1;", "fix 3 1 0 1 0 0 0;"}));
}

TEST(NodesScript, ZeroLengthSpringJointsShareTheirPlaceAndTranslations)
{
    Model m = test::JointsAlongX(4);
    const std::int32_t mat = test::AddMaterial(m, "CONC", 25000, 0.2);
    const std::int32_t spring = test::AddSection(m, "RS1", ElemZeroLengthSpring, mat);
    const std::int32_t beam = test::AddSection(m, "EB1", ElemElasticBeamColumn, mat);
    test::AddFrame(m, 1, 2, spring);
    m.Frames[1].ReleaseEnd = ReleaseI;  // joint 2 takes joint 1's place
    test::AddFrame(m, 3, 2, spring);
    m.Frames[2].ReleaseEnd = ReleaseJ;
    test::AddFrame(m, 3, 4, spring);  // no released end: no tie
    test::AddFrame(m, 1, 4, beam);
    m.Frames[4].ReleaseEnd = ReleaseI;  // not a spring: no tie
    m.Joints[2].CoincideWith = 1;
    m.Joints[3].CoincideWith = 2;  // one level only: joint 2's own place
    Settings s;
    s.AnalysisType = AnalysisNone;
    const Lines lines = test::Generate(m, s);
    EXPECT_EQ(After(lines, "puts \"restraint\"", "puts \"rigidDiaphragm\""),
              (Lines{"node 1 0 0 0", "node 2 0 0 0", "node 3 1000 0 0", "node 4 3000 0 0"}));
    EXPECT_EQ(After(lines, "puts \"Equal DOF\"", "puts \"material\""),
              (Lines{"equalDOF 1 2 1 2 3", "equalDOF 2 3 1 2 3"}));
}

}  // namespace
}  // namespace kelvo
