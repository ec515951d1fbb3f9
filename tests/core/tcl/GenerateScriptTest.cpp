#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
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

// What the procedure at the end of the script refuses is found before the
// first piece goes out: standard output gets nothing rather than a script cut
// short.
TEST(GenerateScript, APieceGoesOutOnlyWhenNothingWillBeRefused)
{
    const struct {
        const char* Name;
        void (*Edit)(Model&, Settings&);
    } cases[] = {
        {"displacement control of a held joint",
         [](Model& m, Settings& s) {
             m.Joints[1].Restraint[1] = 1;
             s.AnalysisType = AnalysisDispControl;
             s.DcNode = 1;
             s.DcDof = 1;
         }},
        {"modes without masses", [](Model&, Settings& s) { s.AnalysisType = AnalysisModal; }},
    };
    for (const auto& c : cases) {
        Model m = SmallFrame();
        Settings s;
        c.Edit(m, s);
        int pieces = 0;
        const auto put = [&](std::string_view) { ++pieces; };
        EXPECT_THROW(GenerateScriptPieces(m, s, put, 256), Error) << c.Name;
        EXPECT_EQ(pieces, 0) << c.Name;
    }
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

// The tag of each "KIND TYPE TAG ..." line of the script, by kind.
std::map<std::string, std::vector<std::string>> TagsByKind(const Lines& lines)
{
    std::map<std::string, std::vector<std::string>> tags;
    for (const std::string& line : lines) {
        std::istringstream words(line);
        std::string kind, type, tag;
        words >> kind >> type >> tag;
        if (kind == "uniaxialMaterial" || kind == "nDMaterial" || kind == "section" ||
            kind == "pattern")
            tags[kind].push_back(tag);
    }
    return tags;
}

TEST(GenerateScript, TagsNeverMeetAtAnySize)
{
    // Counts that used to run one kind's range into another's: material 201
    // and the Vy springs from 201, section 101's Vy spring 301 and section
    // 1's Vz spring, frame section 701 and the plate sections from 701.
    const struct {
        std::int32_t Materials, FrameSections;
        std::size_t Uniaxial, Sections;  // lines of each kind
    } cases[] = {
        {2, 2, 2 + 3 * 2, 2 + 1},
        {201, 2, 201 + 3 * 2, 2 + 1},
        {2, 120, 2 + 3 * 120, 120 + 1},
        {2, 701, 2 + 3 * 701, 701 + 1},
    };
    for (const auto& c : cases) {
        Model m = SmallFrame();
        while (m.MaterialCount() < c.Materials) test::AddMaterial(m, "STEEL", 200000, 0.3);
        while (m.FrameSectionCount() < c.FrameSections) {
            std::string name = "T";
            name += std::to_string(m.FrameSectionCount() + 1);
            test::AddSection(m, name, ElemTruss, 1);
        }
        test::AddShellSection(m, "SLAB", 1, 150);
        test::AddLoadCase(m, "LIVE");
        test::AddLoadCase(m, "PUSH");
        Settings s;
        s.AnalysisType = AnalysisPushover;
        s.DcLoadCase = 2;
        s.DcNode = 2;
        s.GenAggregator = true;
        Lines lines;
        EXPECT_EQ(GenerateScript(m, s, lines), Lines{}) << c.FrameSections;
        // Section 1 has a fiber section and an aggregator, sections 3 .. are
        // trusses on a fiber section each, the slab takes a plate-fiber one.
        auto tags = TagsByKind(lines);
        EXPECT_EQ(tags["uniaxialMaterial"].size(), c.Uniaxial) << c.FrameSections;
        EXPECT_EQ(tags["section"].size(), c.Sections) << c.FrameSections;
        EXPECT_EQ(tags["pattern"], (std::vector<std::string>{"1", "2"}));
        for (auto& [kind, list] : tags) {
            std::sort(list.begin(), list.end());
            EXPECT_EQ(std::adjacent_find(list.begin(), list.end()), list.end())
                << kind << " tags meet with " << c.Materials << " materials and " << c.FrameSections
                << " frame sections";
        }
    }
}

}  // namespace
}  // namespace kelvo
