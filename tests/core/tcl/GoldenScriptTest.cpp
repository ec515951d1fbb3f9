// Whole scripts of the example models, compared line by line with the
// reviewed files in tests/data.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/model/SectionFields.h"
#include "core/s2k/ImportModel.h"
#include "core/tcl/GenerateScript.h"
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
    EXPECT_EQ(GenerateScript(ws), Lines{});

    const TextLines golden = LoadLines(std::string(KELVO_TEST_DATA) + "/" + c.Golden);
    Lines expected;
    for (std::size_t i = 0; i < golden.size(); ++i) expected.emplace_back(golden[i]);
    EXPECT_TRUE(ws.TclLines == expected) << c.Golden << " differs (- expected, + generated):\n"
                                         << Diff(expected, ws.TclLines);
}

// Realistic settings for the displacement-controlled cases: push the roof
// master joint 32 under the LIVE case.
const GoldenCase kFrame3d[] = {
    {"tcl_frame3d_load_control.tcl", "frame3d.s2k", {}, {}},
    {"tcl_frame3d_disp_control.tcl",
     "frame3d.s2k",
     {{"AnalysisType", "2"},
      {"DcLoadCase", "2"},
      {"DcNode", "32"},
      {"DcDisp", "0.5"},
      {"DcSteps", "50"}},
     {}},
    {"tcl_frame3d_pushover.tcl",
     "frame3d.s2k",
     {{"AnalysisType", "3"},
      {"LcSteps", "10"},
      {"DcLoadCase", "2"},
      {"DcNode", "32"},
      {"DcDisp", "1"},
      {"DcSteps", "40"}},
     {}},
    {"tcl_frame3d_modal.tcl", "frame3d.s2k", {{"AnalysisType", "4"}, {"RecModalShape", "1"}}, {}},
    {"tcl_frame3d_time_history.tcl", "frame3d.s2k", {{"AnalysisType", "5"}}, {}},
    {"tcl_frame3d_gravity_time_history.tcl", "frame3d.s2k", {{"AnalysisType", "6"}}, {}},
    {"tcl_frame3d_multiple_support.tcl", "frame3d.s2k", {{"AnalysisType", "7"}}, {}},
    {"tcl_frame3d_aggregator.tcl",
     "frame3d.s2k",
     {{"GenAggregator", "1"},
      {"GenPlateFiber", "0"},
      {"GenMass", "0"},
      {"NumIntgrPts", "5"},
      {"RebarMatNum", "2"},
      {"RecFrameForce", "1"},
      {"RecSecDeform", "1"}},
     {{"DB30X60.SecType", "1"}, {"EB30X50.GeoTransf", "2"}, {"NC50X50.GeoTransf", "3"}}},
};

// Shells with and without plate fibers; solids.
const GoldenCase kWallAndBlock[] = {
    {"tcl_wall_plate_fiber.tcl", "wall.s2k", {}, {}},
    {"tcl_wall_modal_no_plate_fiber.tcl",
     "wall.s2k",
     {{"GenPlateFiber", "0"}, {"AnalysisType", "4"}},
     {}},
    {"tcl_block_load_control.tcl", "block.s2k", {}, {}},
};

std::string CaseName(const testing::TestParamInfo<GoldenCase>& info)
{
    return std::filesystem::path(info.param.Golden).stem().string().substr(4);  // without "tcl_"
}

INSTANTIATE_TEST_SUITE_P(Frame3d, GoldenScript, testing::ValuesIn(kFrame3d), CaseName);
INSTANTIATE_TEST_SUITE_P(WallAndBlock, GoldenScript, testing::ValuesIn(kWallAndBlock), CaseName);

}  // namespace
}  // namespace kelvo
