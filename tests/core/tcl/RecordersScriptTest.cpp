#include <gtest/gtest.h>

#include "ScriptTestModel.h"
#include "core/tcl/ScriptBlocks.h"

namespace kelvo {
namespace {

using test::Lines;

Lines Recorders(const Model& m, const Settings& s)
{
    Lines lines;
    TclScript out(lines);
    WriteRecorders(m, s, out);
    return lines;
}

Lines Recorders(std::int32_t joints, std::int32_t frames, const Settings& s)
{
    Model m;
    SizeArray(m.Joints, joints);
    SizeArray(m.Frames, frames);
    return Recorders(m, s);
}

std::string JointLine(const char* kind, int file, int first, int last, const char* what)
{
    return "recorder Node -file " + std::string(kind) + std::to_string(file) +
           ".out -time -nodeRange " + std::to_string(first) + " " + std::to_string(last) + what;
}

std::string NodeLine(int file, int first, int last)
{
    return JointLine("node", file, first, last, " -dof 1 2 3 disp");
}

std::string RotLine(int file, int first, int last)
{
    return JointLine("rot", file, first, last, " -dof 4 5 6 disp");
}

std::string ForceLine(int file, int first, int last)
{
    return "recorder Element -file ele" + std::to_string(file) + ".out -time -eleRange " +
           std::to_string(first) + " " + std::to_string(last) + " localForce";
}

TEST(RecordersScript, JointBlocksNumberFromZero)
{
    struct Block {
        int File, First, Last;
    };
    struct Case {
        std::int32_t Joints;
        std::vector<Block> Blocks;
    };
    const Case cases[] = {
        {0, {}},
        {99, {{0, 1, 99}}},
        {100, {{0, 1, 100}}},
        {200, {{0, 1, 100}, {1, 101, 200}}},
        {250, {{0, 1, 100}, {1, 101, 200}, {2, 201, 250}}},
    };
    for (const Case& c : cases) {
        // The rotations follow the displacements block for block.
        Lines expected = {"puts \"recorder\""};
        for (const Block& b : c.Blocks) expected.push_back(NodeLine(b.File, b.First, b.Last));
        for (const Block& b : c.Blocks) expected.push_back(RotLine(b.File, b.First, b.Last));
        EXPECT_EQ(Recorders(c.Joints, 0, Settings{}), expected) << c.Joints << " joints";
    }
}

TEST(RecordersScript, ReactionsOnlyForBlocksWithAFixedJoint)
{
    // 250 joints: a support in the first block, a diaphragm's master (which
    // the script holds out of plane) in the last, nothing fixed between.
    Model m;
    SizeArray(m.Joints, 250);
    m.Joints[7].Restraint = {0, 1, 1, 1, 0, 0, 0};
    SizeArray(m.Diaphragms, 1);
    m.Diaphragms[1] = test::MakeDiaphragm({230, 231, 250});
    Settings s;
    s.RecNodeDisp = s.RecNodeRot = false;
    // The support in what it holds, the master out of its plane.
    const std::vector<FixedJoint> fixed = FixedJoints(m);
    ASSERT_EQ(fixed.size(), 2u);
    EXPECT_EQ(fixed[0].Joint, 7);
    EXPECT_EQ(fixed[0].Dofs, (std::array<bool, 6>{true, true, true, false, false, false}));
    EXPECT_EQ(fixed[1].Joint, 250);
    EXPECT_EQ(fixed[1].Dofs, (std::array<bool, 6>{false, false, true, true, true, false}));
    EXPECT_EQ(
        Recorders(m, s),
        (Lines{"puts \"recorder\"", JointLine("react", 0, 1, 100, " -dof 1 2 3 4 5 6 reaction"),
               JointLine("react", 2, 201, 250, " -dof 1 2 3 4 5 6 reaction")}));
    s.RecReaction = false;
    EXPECT_EQ(Recorders(m, s), Lines{"puts \"recorder\""});
    m.Joints[7].Restraint = {};
    m.Diaphragms.clear();
    s.RecReaction = true;
    EXPECT_EQ(Recorders(m, s), Lines{"puts \"recorder\""});
}

TEST(RecordersScript, BricksHaveThreeReactionsAndNoRotations)
{
    // A model of one brick: joints of 3 degrees of freedom; a joint held
    // only in rotation is not held at all.
    Model m = test::JointsAlongX(8);
    const std::int32_t mat = test::AddMaterial(m, "C30", 30000, 0.2);
    test::AddSolid(m, mat, {0, 1, 2, 3, 4, 5, 6, 7, 8});
    m.Joints[1].Restraint = {0, 1, 1, 1, 0, 0, 0};
    m.Joints[2].Restraint = {0, 0, 0, 0, 1, 1, 1};
    const std::vector<FixedJoint> fixed = FixedJoints(m);
    ASSERT_EQ(fixed.size(), 1u);
    EXPECT_EQ(fixed[0].Joint, 1);
    EXPECT_EQ(Recorders(m, Settings{}),
              (Lines{"puts \"recorder\"", NodeLine(0, 1, 8),
                     JointLine("react", 0, 1, 8, " -dof 1 2 3 reaction")}));
}

TEST(RecordersScript, FrameBlocksNumberFromOneAndThePartialBlockZero)
{
    struct Case {
        std::int32_t Frames;
        Lines Expected;
    };
    const Case cases[] = {
        {50, {ForceLine(0, 1, 50)}},
        {120, {ForceLine(1, 1, 100), ForceLine(0, 101, 120)}},
        {200, {ForceLine(1, 1, 100), ForceLine(2, 101, 200)}},
    };
    Settings s;
    s.RecNodeDisp = false;
    s.RecFrameForce = true;
    for (const Case& c : cases) {
        Lines expected = {"puts \"recorder\""};
        expected.insert(expected.end(), c.Expected.begin(), c.Expected.end());
        EXPECT_EQ(Recorders(0, c.Frames, s), expected) << c.Frames << " frames";
    }
}

TEST(RecordersScript, AllFamiliesInTheirOrder)
{
    Settings s;
    s.RecFrameForce = s.RecSecDeform = s.RecModalShape = true;
    s.RecNodeRot = false;
    // A procedure that computes modes: the time history's damping does.
    s.AnalysisType = AnalysisTimeHistory;
    s.ModalNum = 1;
    s.NumIntgrPts = 5;
    const Lines expected = {
        "puts \"recorder\"",
        NodeLine(0, 1, 100),
        NodeLine(1, 101, 200),
        NodeLine(2, 201, 250),
        ForceLine(1, 1, 100),
        ForceLine(0, 101, 120),
        "recorder Element -file ele1_secs.out -time -eleRange 1 100 section 1 deformation",
        "recorder Element -file ele0_secs.out -time -eleRange 101 120 section 1 deformation",
        "recorder Element -file ele1_secn.out -time -eleRange 1 100 section 5 deformation",
        "recorder Element -file ele0_secn.out -time -eleRange 101 120 section 5 deformation",
        "recorder Node -file eigen1_node0.out -time -nodeRange 1 100 -dof 1 2 3 \"eigen 1\"",
        "recorder Node -file eigen1_node1.out -time -nodeRange 101 200 -dof 1 2 3 \"eigen 1\"",
        "recorder Node -file eigen1_node2.out -time -nodeRange 201 250 -dof 1 2 3 \"eigen 1\"",
    };
    EXPECT_EQ(Recorders(250, 120, s), expected);

    s.ModalNum = 2;
    s.RecNodeDisp = s.RecFrameForce = s.RecSecDeform = false;
    const Lines modes = Recorders(50, 0, s);
    ASSERT_EQ(modes.size(), 3u);
    EXPECT_EQ(modes[2],
              "recorder Node -file eigen2_node0.out -time -nodeRange 1 50 -dof 1 2 3 \"eigen 2\"");
    s.ModalNum = 0;
    EXPECT_EQ(Recorders(50, 0, s).size(), 1u);
}

}  // namespace
}  // namespace kelvo
