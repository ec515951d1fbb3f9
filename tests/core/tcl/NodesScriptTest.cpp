#include <gtest/gtest.h>

#include "ScriptTestModel.h"
#include "core/Error.h"
#include "core/tcl/ScriptBlocks.h"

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

TEST(NodesScript, MassLinesKeepEveryComponentAndFollowGenMass)
{
    Model m = test::JointsAlongX(4);
    m.Joints[1].Mass = {0, 2, 3};  // no U1 mass, yet the others count
    m.Joints[2].Mass = {-1e-3, 0, 0};
    m.Joints[3].Mass = {4, 4, 0};
    m.Joints[4].Mass = {0, 0, 0};
    Settings s;
    s.AnalysisType = AnalysisNone;
    EXPECT_EQ(After(test::Generate(m, s), "puts \"mass\"", "puts \"node\""),
              (Lines{"mass 1 0 2 3 0 0 0", "mass 2 -0.001 0 0 0 0 0", "mass 3 4 4 0 0 0 0"}));
    s.GenMass = false;
    EXPECT_EQ(After(test::Generate(m, s), "puts \"mass\"", "puts \"node\""), Lines{});
}

// A table-format model's elements carry their materials' unit mass, lumped
// on their joints beside the joints' own: a frame of 150000 x 1000 at 1e-8
// with a mass modifier of 2 puts 1.5 on each end, a shell of 1000 x 1000 x
// 200 0.5 on each corner. A version-6 model's unit mass gives no mass.
TEST(NodesScript, MaterialMassIsLumpedOnTheJointsOfTableModels)
{
    Model m = test::JointsAlongX(2);
    m.Joints.push_back(Joint{0, 1000, 0, {}, {}});
    m.Joints.push_back(Joint{1000, 1000, 0, {}, {}});
    m.Joints[1].Mass = {1, 0, 0};
    const std::int32_t mat = test::AddMaterial(m, "STEEL", 200000, 0.3);
    m.Materials[static_cast<std::size_t>(mat)].UnitMass = 1e-8;
    const std::int32_t sec = test::AddSection(m, "R", ElemElasticBeamColumn, mat);
    m.FrameSections[static_cast<std::size_t>(sec)].Modifiers.Mass = 2;
    test::AddFrame(m, 1, 2, sec);
    test::AddShell(m, test::AddShellSection(m, "S", mat, 200), {0, 1, 2, 4, 3});
    Settings s;
    s.AnalysisType = AnalysisNone;
    EXPECT_EQ(After(test::Generate(m, s), "puts \"mass\"", "puts \"node\""),
              Lines{"mass 1 1 0 0 0 0 0"});
    EXPECT_EQ(CountDynamicDofs(m, s), 1);

    m.MassFromMaterials = true;
    EXPECT_EQ(After(test::Generate(m, s), "puts \"mass\"", "puts \"node\""),
              (Lines{"mass 1 3 2 2 0 0 0", "mass 2 2 2 2 0 0 0", "mass 3 0.5 0.5 0.5 0 0 0",
                     "mass 4 0.5 0.5 0.5 0 0 0"}));
    EXPECT_EQ(CountDynamicDofs(m, s), 12);
    s.GenMass = false;
    EXPECT_EQ(After(test::Generate(m, s), "puts \"mass\"", "puts \"node\""), Lines{});
    EXPECT_EQ(CountDynamicDofs(m, s), 0);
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
    // Master 3 touches no element: held out of plane beside its own supports,
    // in one line.
    EXPECT_EQ(After(lines, "puts \"node\"", "puts \"Equal DOF\""),
              (Lines{"fix 2 0 0 0 1 0 1;", "fix 3 1 0 1 1 1 0;"}));
}

// A storey of four columns: joints 1 .. 4 at the base, 5 .. 8 on top.
Model FourColumns()
{
    Model m;
    SizeArray(m.Joints, 8);
    const double plan[4][2] = {{0, 0}, {6000, 0}, {0, 4000}, {6000, 4000}};
    for (std::int32_t k = 0; k < 4; ++k) {
        for (std::int32_t level = 0; level < 2; ++level) {
            Joint& j = At(m.Joints, 1 + k + 4 * level);
            j.X = plan[k][0];
            j.Y = plan[k][1];
            j.Z = 3000.0 * level;
        }
        m.Joints[static_cast<std::size_t>(1 + k)].Restraint = {0, 1, 1, 1, 1, 1, 1};
    }
    const std::int32_t mat = test::AddMaterial(m, "CONC", 25000, 0.2);
    const std::int32_t column = test::AddSection(m, "EC1", ElemElasticBeamColumn, mat);
    for (std::int32_t k = 1; k <= 4; ++k) test::AddFrame(m, k, k + 4, column);
    return m;
}

TEST(NodesScript, AMasterThatElementsTouchGivesTheDiaphragmANodeOfItsOwn)
{
    Model m = FourColumns();
    // Horizontal masses 2, 2, 2 and 10 (U1 + U2): their centre is at
    // (6000 * 12 / 16, 4000 * 12 / 16) = (4500, 3000).
    m.Joints[5].Mass = {1, 1, 0};
    m.Joints[6].Mass = {1, 1, 0};
    m.Joints[7].Mass = {1, 1, 0};
    m.Joints[8].Mass = {5, 5, 0};
    SizeArray(m.Diaphragms, 1);
    m.Diaphragms[1] = test::MakeDiaphragm({5, 6, 7, 8});  // master 8, a column top
    Settings s;
    s.AnalysisType = AnalysisNone;
    s.RecNodeDisp = true;
    const Lines lines = test::Generate(m, s);
    EXPECT_EQ(After(lines, "node 8 6000 4000 3000", "puts \"rigidDiaphragm\""),
              Lines{"node 9 4500 3000 3000"});
    EXPECT_EQ(After(lines, "puts \"rigidDiaphragm\"", "puts \"mass\""),
              (Lines{"rigidDiaphragm 3 9 5", "rigidDiaphragm 3 9 6", "rigidDiaphragm 3 9 7",
                     "rigidDiaphragm 3 9 8"}));
    // The joints keep their masses; the column top is not held.
    EXPECT_EQ(After(lines, "puts \"mass\"", "puts \"node\"").size(), 4u);
    EXPECT_EQ(After(lines, "puts \"node\"", "puts \"Equal DOF\""),
              (Lines{"fix 9 0 0 1 1 1 0;", "fix 1 1 1 1 1 1 1;", "fix 2 1 1 1 1 1 1;",
                     "fix 3 1 1 1 1 1 1;", "fix 4 1 1 1 1 1 1;"}));
    // The recorders keep to the joints of the model.
    EXPECT_TRUE(
        test::Has(lines, "recorder Node -file node0.out -time -nodeRange 1 8 -dof 1 2 3 disp"));
    // The floor moves in X, Y and about Z: three modes.
    EXPECT_EQ(CountDynamicDofs(m, s), 3);

    // Without masses the node stands at the joints' centroid.
    for (std::int32_t j = 5; j <= 8; ++j) m.Joints[static_cast<std::size_t>(j)].Mass = {};
    EXPECT_TRUE(test::Has(test::Generate(m, s), "node 9 3000 2000 3000"));
}

// The directions a model leaves out (a plane frame's UY RX RZ) are fixed at
// every node, in the node's one fix line: the solver refuses a second. They
// hold no support, so no reaction is read there, and carry no mode.
TEST(NodesScript, DofsTheModelLeavesOutAreFixedAtEveryNode)
{
    Model m = test::JointsAlongX(3);
    m.ActiveDofs = 0x15;                            // UX UZ RY
    m.Joints[1].Restraint = {0, 1, 0, 1, 0, 0, 0};  // a pin of the plane: U1 U3
    m.Joints[3].Restraint = {0, 0, 1, 0, 0, 0, 0};  // U2 only, which the model leaves out
    m.Joints[2].Mass = {1, 1, 1};
    Settings s;
    s.AnalysisType = AnalysisNone;
    EXPECT_EQ(After(test::Generate(m, s), "puts \"node\"", "puts \"Equal DOF\""),
              (Lines{"fix 1 1 1 1 1 0 1;", "fix 2 0 1 0 1 0 1;", "fix 3 0 1 0 1 0 1;"}));
    const std::vector<FixedJoint> fixed = FixedJoints(m);
    ASSERT_EQ(fixed.size(), 1u);
    EXPECT_EQ(fixed[0].Joint, 1);
    EXPECT_EQ(fixed[0].Dofs, (std::array<bool, 6>{true, false, true, false, false, false}));
    EXPECT_EQ(CountDynamicDofs(m, s), 2);  // UX and UZ of joint 2
    // Nothing moves there to push.
    EXPECT_EQ(DisplacementControlNode(m, 2, 1).Node, 2);
    try {
        DisplacementControlNode(m, 2, 2);
        ADD_FAILURE() << "DcDof=2 of a model without UY was taken";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(),
                     "DcDof=2 is a degree of freedom the model leaves out (DOF= of its SYSTEM "
                     "table)");
    }

    // A diaphragm's own master node takes them beside its out-of-plane ones.
    Model floor = FourColumns();
    floor.ActiveDofs = 0x07;  // translations only
    for (std::size_t j = 5; j <= 8; ++j) floor.Joints[j].Mass = {1, 1, 0};
    SizeArray(floor.Diaphragms, 1);
    floor.Diaphragms[1] = test::MakeDiaphragm({5, 6, 7, 8});
    EXPECT_EQ(After(test::Generate(floor, s), "puts \"node\"", "puts \"Equal DOF\""),
              (Lines{"fix 9 0 0 1 1 1 1;", "fix 1 1 1 1 1 1 1;", "fix 2 1 1 1 1 1 1;",
                     "fix 3 1 1 1 1 1 1;", "fix 4 1 1 1 1 1 1;", "fix 5 0 0 0 1 1 1;",
                     "fix 6 0 0 0 1 1 1;", "fix 7 0 0 0 1 1 1;", "fix 8 0 0 0 1 1 1;"}));
    EXPECT_EQ(CountDynamicDofs(floor, s), 2);  // the floor moves in X and Y, never about Z
}

// A joint tie meets the directions a model leaves out as it meets a
// support: the fix keeps them, so a rigid body becomes equalDOF ties of the
// directions left free.
TEST(NodesScript, JointTiesLeaveTheDirectionsLeftOutToTheFix)
{
    Model m = test::JointsAlongX(3);
    m.ActiveDofs = 0x15;  // UX UZ RY
    m.Joints[1].Restraint = {0, 1, 1, 1, 1, 1, 1};
    m.Joints[2].Restraint = {0, 0, 0, 1, 0, 0, 0};
    SizeArray(m.Ties, 2);
    m.Ties[1] = {1, 1, {0, 1, 1, 1, 1, 1, 1}, {2, 3}};
    m.Ties[2] = {3, 0, {0, 0, 1, 1, 0, 0, 1}, {2}};  // all of them fixed at joint 2
    EXPECT_EQ(
        After(test::Generate(m, test::NoAnalysis()), "puts \"Joint ties\"", "puts \"material\""),
        (Lines{"equalDOF 1 2 1 5", "equalDOF 1 3 1 3 5"}));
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
    m.Frames[2].ReleaseEnd = ReleaseJ;  // joint 3 takes joint 2's, which is joint 1's
    test::AddFrame(m, 1, 4, beam);
    m.Frames[3].ReleaseEnd = ReleaseI;  // not a spring: no tie
    Settings s;
    s.AnalysisType = AnalysisNone;
    const Lines lines = test::Generate(m, s);
    EXPECT_EQ(After(lines, "puts \"restraint\"", "puts \"rigidDiaphragm\""),
              (Lines{"node 1 0 0 0", "node 2 0 0 0", "node 3 0 0 0", "node 4 3000 0 0"}));
    EXPECT_EQ(After(lines, "puts \"Equal DOF\"", "puts \"material\""),
              (Lines{"equalDOF 1 2 1 2 3", "equalDOF 1 3 1 2 3"}));  // to the chain's root

    // The places follow the section's type when the script is written: as a
    // beam, the frame runs between the joints where the model has them.
    m.FrameSections[spring].ElemType = ElemElasticBeamColumn;
    const Lines beams = test::Generate(m, s);
    EXPECT_EQ(After(beams, "puts \"restraint\"", "puts \"rigidDiaphragm\""),
              (Lines{"node 1 0 0 0", "node 2 1000 0 0", "node 3 2000 0 0", "node 4 3000 0 0"}));
    EXPECT_EQ(After(beams, "puts \"Equal DOF\"", "puts \"material\""), Lines{});
}

}  // namespace

// The constraint handler loses the force through a joint tied to a joint
// that is itself tied: a spring end on a diaphragm's joint joins the
// diaphragm and follows that joint only vertically.
TEST(NodesScript, ASpringEndOnADiaphragmJointJoinsTheDiaphragm)
{
    Model m = FourColumns();
    SizeArray(m.Diaphragms, 1);
    m.Diaphragms[1] = test::MakeDiaphragm({5, 6, 7, 8});  // master 8 gets node 9
    Joint end = m.Joints[5];
    end.X += 300;  // drawn apart so that the spring shows
    m.Joints.push_back(end);
    const std::int32_t mat = test::AddMaterial(m, "CONC", 25000, 0.2);
    const std::int32_t spring = test::AddSection(m, "RS1", ElemZeroLengthSpring, mat);
    const std::int32_t f = test::AddFrame(m, 5, 9, spring);
    m.Frames[static_cast<std::size_t>(f)].ReleaseEnd = ReleaseI;  // joint 9 stands on joint 5
    Settings s;
    s.AnalysisType = AnalysisNone;
    const Lines lines = test::Generate(m, s);
    EXPECT_EQ(After(lines, "puts \"Equal DOF\"", "puts \"material\""),
              (Lines{"rigidDiaphragm 3 10 9", "equalDOF 5 9 3"}));
}

}  // namespace kelvo
