#include <gtest/gtest.h>

#include "ScriptTestModel.h"
#include "core/tcl/ScriptBlocks.h"

namespace kelvo {
namespace {

using test::Lines;

Lines Recorders(std::int32_t joints, std::int32_t frames, const Settings& s)
{
    Model m;
    SizeArray(m.Joints, joints);
    SizeArray(m.Frames, frames);
    Lines lines;
    TclScript out(lines);
    WriteRecorders(m, s, out);
    return lines;
}

std::string NodeLine(int file, int first, int last)
{
    return "recorder Node -file node" + std::to_string(file) + ".out -time -nodeRange " +
           std::to_string(first) + " " + std::to_string(last) + " -dof 1 2 3 disp";
}

std::string ForceLine(int file, int first, int last)
{
    return "recorder Element -file ele" + std::to_string(file) + ".out -time -eleRange " +
           std::to_string(first) + " " + std::to_string(last) + " localForce";
}

TEST(RecordersScript, JointBlocksNumberFromZero)
{
    struct Case {
        std::int32_t Joints;
        Lines Expected;
    };
    const Case cases[] = {
        {0, {}},
        {99, {NodeLine(0, 1, 99)}},
        {100, {NodeLine(0, 1, 100)}},
        {200, {NodeLine(0, 1, 100), NodeLine(1, 101, 200)}},
        {250, {NodeLine(0, 1, 100), NodeLine(1, 101, 200), NodeLine(2, 201, 250)}},
    };
    for (const Case& c : cases) {
        Lines expected = {"puts \"recorder\""};
        expected.insert(expected.end(), c.Expected.begin(), c.Expected.end());
        EXPECT_EQ(Recorders(c.Joints, 0, Settings{}), expected) << c.Joints << " joints";
    }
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

    s.ModalNum = 3;
    s.RecNodeDisp = s.RecFrameForce = s.RecSecDeform = false;
    const Lines modes = Recorders(50, 0, s);
    ASSERT_EQ(modes.size(), 4u);
    EXPECT_EQ(modes[3],
              "recorder Node -file eigen3_node0.out -time -nodeRange 1 50 -dof 1 2 3 \"eigen 3\"");
    s.ModalNum = 0;
    EXPECT_EQ(Recorders(50, 0, s).size(), 1u);
}

}  // namespace
}  // namespace kelvo
