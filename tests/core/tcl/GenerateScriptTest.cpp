#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "ScriptTestModel.h"
#include "core/tcl/GenerateScript.h"

namespace kelvo {
namespace {

using test::Lines;

// A nonlinear column and an elastic beam on three joints, one load case.
Model SmallFrame()
{
    Model m = test::JointsAlongX(3);
    test::AddMaterial(m, "CONC", 25000, 0.2);
    m.Materials[1].Design = 'C';  // the column's bars need a concrete section and a steel
    test::AddMaterial(m, "STEEL", 200000, 0.3);
    m.Materials[2].Design = 'S';
    const std::int32_t column = test::AddSection(m, "C1", ElemNonlinearBeamColumn, 1);
    const std::int32_t beam = test::AddSection(m, "B1", ElemElasticBeamColumn, 1);
    test::AddFrame(m, 1, 2, column);
    test::AddFrame(m, 2, 3, beam);
    test::AddLoadCase(m, "DEAD");
    return m;
}

TEST(GenerateScript, RunsTheStepsOnTheWorkspace)
{
    Workspace ws;
    ws.Model = SmallFrame();
    ws.Settings.NumIntgrPts = 4;
    ws.TclLines = {"old"};
    EXPECT_EQ(GenerateScript(ws), std::vector<std::string>{});
    EXPECT_EQ(ws.TclLines.front(), "wipe");
    EXPECT_TRUE(test::Has(ws.TclLines, "element nonlinearBeamColumn 1 1 2 4 1 1"));

    // A second run gives the same script.
    const Lines first = ws.TclLines;
    GenerateScript(ws);
    EXPECT_EQ(ws.TclLines, first);
}

std::size_t FiberLines(const Lines& lines)
{
    return static_cast<std::size_t>(std::count_if(
        lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("fiber "); }));
}

// Nothing of an earlier run is left to carry over: after an edit the script
// is the one a fresh start gives.
TEST(GenerateScript, EarlierRunsLeaveNothingBehind)
{
    for (const auto edit : {+[](FrameSection& s) { s.SecType = 0; },
                            +[](FrameSection& s) { s.Shape = ShapeOther; }}) {
        Workspace ws;
        ws.Model = SmallFrame();
        GenerateScript(ws);
        ASSERT_EQ(FiberLines(ws.TclLines), 45u);

        edit(ws.Model.FrameSections[1]);
        GenerateScript(ws);
        Model fresh = SmallFrame();
        edit(fresh.FrameSections[1]);
        EXPECT_EQ(ws.TclLines, test::Generate(fresh));
        EXPECT_EQ(FiberLines(ws.TclLines), 0u);
    }
}

// A script handed on in pieces while it is written (into a file) adds up to
// the whole text, in several pieces when it outgrows one.
TEST(GenerateScript, PiecesAddUpToTheWholeText)
{
    const Model m = SmallFrame();
    const Settings settings;
    ScriptText whole;
    const std::vector<std::string> warnings = GenerateScriptText(m, settings, whole);
    std::string joined;
    int pieces = 0;
    const auto put = [&](std::string_view piece) {
        joined.append(piece);
        ++pieces;
    };
    EXPECT_EQ(GenerateScriptPieces(m, settings, put, 256), warnings);
    EXPECT_EQ(joined, whole.View());
    EXPECT_GT(pieces, 1);
}

TEST(GenerateScript, AFailedGenerationKeepsThePreviousScript)
{
    Model m = SmallFrame();
    const std::int32_t box = test::AddSection(m, "BOX1", ElemDispBeamColumn, 1);
    At(m.FrameSections, box).Shape = ShapeBox;
    At(m.FrameSections, box).FlangeThickness = 10;  // the web thickness stays 0
    EXPECT_EQ(test::GenerateError(m, Settings{}),
              "section BOX1: box with a wall thickness of 0: Floating point division by zero");

    // So does one that fails after the sections were done.
    At(m.FrameSections, box).WebThickness = 8;
    Settings s;
    s.LcSteps = 0;
    EXPECT_NE(test::GenerateError(m, s), "");
}

TEST(GenerateScript, TagsGivenTwiceAreWarnings)
{
    Model m = SmallFrame();
    Lines lines;
    Settings s;
    s.AnalysisType = AnalysisPushover;
    EXPECT_EQ(GenerateScript(m, s, lines), (Lines{"load pattern tag 1 is given to the pattern of "
                                                  "load case 1 (DEAD) and to the pattern of "
                                                  "load case 1 (DEAD)"}));

    // Material 201 meets the Vy shear material of section 1 under aggregators.
    SizeArray(m.Materials, 201);
    m.Materials[1] = test::MakeMaterial("CONC", 25000, 0.2);
    m.Materials[201] = test::MakeMaterial("STEEL", 200000, 0.3);
    s.AnalysisType = AnalysisLoadControl;
    s.GenAggregator = true;
    EXPECT_EQ(
        GenerateScript(m, s, lines),
        (Lines{"uniaxial material tag 201 is given to material 201 (STEEL) and to the Vy shear "
               "material of frame section 1 (C1)"}));
    EXPECT_TRUE(test::Has(lines, "uniaxialMaterial Elastic 201 2e+05"));
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.starts_with("uniaxialMaterial Elastic 201 1302");
    }));

    // Frame section 701 meets the plate-fiber section of shell section 1.
    Model big = SmallFrame();
    while (big.FrameSectionCount() < 701) {
        std::string name = "T";
        name += std::to_string(big.FrameSectionCount() + 1);
        test::AddSection(big, name, ElemTruss, 1);
    }
    test::AddShellSection(big, "SLAB", 1, 150);
    const Lines warnings = GenerateScript(big, Settings{}, lines);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(
        warnings[0],
        "section tag 701 is given to the fiber section of frame section 701 (T701) and to the "
        "plate-fiber section of shell section 1 (SLAB)");
    Settings noPlates;
    noPlates.GenPlateFiber = false;
    // Without plate fibers the shells take an elastic plate under that tag.
    EXPECT_EQ(GenerateScript(big, noPlates, lines),
              Lines{"section tag 701 is given to the fiber section of frame section 701 (T701) "
                    "and to the elastic plate section of shell section 1 (SLAB)"});
}

}  // namespace
}  // namespace kelvo
