// Scripts of the example models, compared line by line with the reviewed
// files in tests/data: the whole script of each example, and the analysis
// block of each procedure.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "core/model/SectionFields.h"
#include "core/s2k/ImportModel.h"
#include "core/tcl/GenerateScript.h"
#include "core/tcl/ScriptBlocks.h"
#include "core/text/LineFile.h"

namespace kelvo {
namespace {

using Lines = std::vector<std::string>;
using Assignments = std::vector<std::pair<std::string, std::string>>;

struct GoldenCase {
    const char* Golden;   // in tests/data
    const char* Example;  // in examples
    Assignments Settings;
    Assignments SectionFields;
    bool ProcedureOnly;  // only the lines of the analysis procedure
    Lines Warnings;
};

// Differences as "-N expected" / "+N actual" lines, N counting from 1, by the
// longest common subsequence so that one inserted line shows as one line.
std::string Diff(const Lines& expected, const Lines& actual)
{
    const std::size_t n = expected.size(), m = actual.size();
    std::vector<std::vector<int>> common(n + 1, std::vector<int>(m + 1, 0));
    for (std::size_t i = n; i-- > 0;)
        for (std::size_t j = m; j-- > 0;)
            common[i][j] = expected[i] == actual[j] ? common[i + 1][j + 1] + 1
                                                    : std::max(common[i + 1][j], common[i][j + 1]);
    std::string out;
    int shown = 0;
    std::size_t i = 0, j = 0;
    auto show = [&](char sign, std::size_t at, const std::string& line) {
        if (++shown <= 60) out += sign + std::to_string(at + 1) + " '" + line + "'\n";
    };
    while (i < n || j < m) {
        if (i < n && j < m && expected[i] == actual[j]) {
            ++i;
            ++j;
        } else if (j < m && (i == n || common[i][j + 1] >= common[i + 1][j])) {
            show('+', j, actual[j]);
            ++j;
        } else {
            show('-', i, expected[i]);
            ++i;
        }
    }
    if (shown > 60) out += "... " + std::to_string(shown - 60) + " more\n";
    return out;
}

// A failing comparison leaves the generated text beside the build's other
// output, so that a reviewed change is one copy onto the golden.
std::string WriteActual(const std::string& golden, const Lines& lines)
{
    const std::filesystem::path dir = KELVO_GOLDEN_ACTUAL_DIR;
    std::filesystem::create_directories(dir);
    const std::filesystem::path path = dir / (golden + ".actual");
    std::ofstream file(path, std::ios::binary);
    for (const std::string& line : lines) file << line << '\n';
    return path.string();
}

void PrintTo(const GoldenCase& c, std::ostream* os)
{
    *os << c.Golden;
}

class GoldenScript : public testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenScript, MatchesTheReviewedFile)
{
    const GoldenCase& c = GetParam();
    Workspace ws;
    for (const auto& [name, value] : c.Settings) SetOption(ws.Settings, ws.View, name, value);
    ws.Model = ImportModel(LoadLines(std::string(KELVO_SOURCE_DIR) + "/examples/" + c.Example));
    for (const auto& [target, value] : c.SectionFields) SetSectionField(ws.Model, target, value);
    EXPECT_EQ(GenerateScript(ws), c.Warnings);

    Lines actual = ws.TclLines;
    if (c.ProcedureOnly) {
        actual.clear();
        TclScript out(actual);
        WriteAnalysis(ws.Model, ws.Settings, out);
        ASSERT_LE(actual.size(), ws.TclLines.size());
        EXPECT_TRUE(std::equal(actual.begin(), actual.end(), ws.TclLines.end() - actual.size()))
            << "the script does not end with its procedure";
    }

    // A golden not yet written compares as empty, which leaves its first text.
    const std::string path = std::string(KELVO_TEST_DATA) + "/" + c.Golden;
    Lines expected;
    if (std::filesystem::exists(path)) {
        const TextLines golden = LoadLines(path);
        for (std::size_t i = 0; i < golden.size(); ++i) expected.emplace_back(golden[i]);
    }
    if (actual == expected) return;
    ADD_FAILURE() << c.Golden << " differs (- expected, + generated):\n"
                  << Diff(expected, actual) << "The generated text is in "
                  << WriteActual(c.Golden, actual);
}

// The whole-script golden of frame3d shows every frame formulation, the
// aggregators and every recorder; each procedure golden is the analysis
// block that the same model gets under one procedure, pushing the roof
// master joint 32 under the LIVE case where it pushes. LIVE loads the beams
// too, and their bars yield at about ten times it: the pushes stop at a few
// millimetres, where the solver still finds the frame standing.
const Assignments kFrame3dSettings = {{"GenAggregator", "1"},
                                      {"NumIntgrPts", "5"},
                                      {"RecFrameForce", "1"},
                                      {"RecSecDeform", "1"},
                                      {"RebarMatNum", "2"}};
const Assignments kFrame3dSections = {{"DB30X60.SecType", "1"},
                                      {"EB30X50.GeoTransf", "2"},
                                      {"NC50X50.GeoTransf", "3"},
                                      {"EW310.ElemType", "4"}};

Assignments With(Assignments more)
{
    Assignments all = kFrame3dSettings;
    all.insert(all.end(), more.begin(), more.end());
    return all;
}

const GoldenCase kFrame3d[] = {
    {"tcl_frame3d.tcl", "frame3d.s2k", kFrame3dSettings, kFrame3dSections, false, {}},
    {"tcl_procedure_1_load_control.tcl",
     "frame3d.s2k",
     kFrame3dSettings,
     kFrame3dSections,
     true,
     {}},
    {"tcl_procedure_2_disp_control.tcl",
     "frame3d.s2k",
     With({{"AnalysisType", "2"},
           {"DcLoadCase", "2"},
           {"DcNode", "32"},
           {"DcDisp", "0.1"},
           {"DcSteps", "50"}}),
     kFrame3dSections,
     true,
     {}},
    {"tcl_procedure_3_pushover.tcl",
     "frame3d.s2k",
     With({{"AnalysisType", "3"},
           {"LcSteps", "10"},
           {"DcLoadCase", "2"},
           {"DcNode", "32"},
           {"DcDisp", "0.1"},
           {"DcSteps", "40"}}),
     kFrame3dSections,
     true,
     {}},
    {"tcl_procedure_4_modal.tcl",
     "frame3d.s2k",
     With({{"AnalysisType", "4"}}),
     kFrame3dSections,
     true,
     {"ModalNum is 12, but the masses of the model give only 9 modes: the script asks for 9"}},
    {"tcl_procedure_5_time_history.tcl",
     "frame3d.s2k",
     With({{"AnalysisType", "5"}}),
     kFrame3dSections,
     true,
     {}},
    {"tcl_procedure_6_gravity_time_history.tcl",
     "frame3d.s2k",
     With({{"AnalysisType", "6"}}),
     kFrame3dSections,
     true,
     {}},
    {"tcl_procedure_7_multiple_support.tcl",
     "frame3d.s2k",
     With({{"AnalysisType", "7"}}),
     kFrame3dSections,
     true,
     {}},
};

// Shells (their modal procedure without plate fibers is in the tests of the
// blocks) and solids.
const GoldenCase kWallAndBlock[] = {
    {"tcl_wall.tcl", "wall.s2k", {}, {}, false, {}},
    {"tcl_block.tcl", "block.s2k", {}, {}, false, {}},
    {"tcl_prism.tcl", "prism.s2k", {}, {}, false, {}},
};
std::string CaseName(const testing::TestParamInfo<GoldenCase>& info)
{
    return std::filesystem::path(info.param.Golden).stem().string().substr(4);  // without "tcl_"
}

INSTANTIATE_TEST_SUITE_P(Frame3d, GoldenScript, testing::ValuesIn(kFrame3d), CaseName);
INSTANTIATE_TEST_SUITE_P(WallAndBlock, GoldenScript, testing::ValuesIn(kWallAndBlock), CaseName);

}  // namespace
}  // namespace kelvo
