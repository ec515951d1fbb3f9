#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "../text/ScratchFolder.h"
#include "core/s2k/OpenModel.h"
#include "core/solver/RunOutputs.h"
#include "core/tcl/GenerateScript.h"

namespace kelvo {
namespace {

using Lines = std::vector<std::string>;

class RunOutputs : public ScratchFolder {
protected:
    void Write(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(Path(name), std::ios::binary) << bytes;
    }
};

TEST_F(RunOutputs, EachShortfallIsNamed)
{
    const ExpectedOutputs expected{{"node0.out"}, 3, 0};
    struct Case {
        const char* Name;
        const char* Bytes;  // nullptr: no file
        Lines Shortfalls;
    };
    const Case cases[] = {
        {"whole", "0.1 1 2\n0.2 1 2\n0.3 1 2\n", {}},
        {"CR LF lines", "0.1 1 2\r\n0.2 1 2\r\n0.3 1 2\r\n", {}},
        {"blanks around values", " 0.1  1\t2 \n0.2 1 2\n0.3 1 2\n", {}},
        {"a blank before every line end (OpenSeesSP)", "0.1 1 2 \n0.2 1 2 \n0.3 1 2 \n", {}},
        {"missing", nullptr, {"node0.out is missing"}},
        {"empty", "", {"node0.out has 0 steps of 3"}},
        {"one step", "0.1 1 2\n", {"node0.out has 1 step of 3"}},
        {"torn last line",
         "0.1 1 2\n0.2 1 2\n0.3 1",
         {"node0.out ends in a cut line", "node0.out has 2 steps of 3"}},
        {"torn after its last value",
         "0.1 1 2\n0.2 1 2\n0.3 1 2",
         {"node0.out ends in a cut line", "node0.out has 2 steps of 3"}},
        {"a line short of values",
         "0.1 1 2\n0.2 1\n0.3 1 2\n",
         {"node0.out line 2 holds 2 values, line 1 3"}},
        {"a blank line", "0.1 1 2\n\n0.3 1 2\n", {"node0.out line 2 holds 0 values, line 1 3"}},
        {"more lines than steps",
         "0.1 1 2\n0.2 1 2\n0.3 1 2\n0.4 1 2\n",
         {"node0.out has 4 steps, more than the 3 of the analysis"}},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(Path("node0.out"));
        if (c.Bytes) Write("node0.out", c.Bytes);
        EXPECT_EQ(CheckRunOutputs(dir.string(), expected), c.Shortfalls) << c.Name;
    }
}

TEST_F(RunOutputs, PeriodsHoldAsManyModesAsAsked)
{
    const ExpectedOutputs expected{{}, 1, 3};
    struct Case {
        const char* Bytes;
        Lines Shortfalls;
    };
    const Case cases[] = {
        {" 10 20 30\n", {}},
        {" 10 20\n30\n", {}},
        {nullptr, {"Periods.txt is missing"}},
        {" 10 20\n", {"Periods.txt has 2 modes of 3"}},
        {" 10 20 30", {"Periods.txt ends in a cut line"}},
        {"", {"Periods.txt has 0 modes of 3"}},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(Path("Periods.txt"));
        if (c.Bytes) Write("Periods.txt", c.Bytes);
        EXPECT_EQ(CheckRunOutputs(dir.string(), expected), c.Shortfalls)
            << (c.Bytes ? c.Bytes : "none");
    }
}

TEST_F(RunOutputs, ManyShortfallsEndInACount)
{
    ExpectedOutputs expected{{}, 1, 0};
    for (int g = 0; g < 25; ++g) expected.Files.push_back("node" + std::to_string(g) + ".out");
    const Lines found = CheckRunOutputs(dir.string(), expected);
    ASSERT_EQ(found.size(), kMaxShortfalls + 1);
    EXPECT_EQ(found.front(), "node0.out is missing");
    EXPECT_EQ(found.back(), "(and 5 more)");
}

TEST_F(RunOutputs, RemovedBeforeARunButNothingElse)
{
    const ExpectedOutputs expected{{"node0.out", "rot0.out"}, 1, 2};
    for (const char* name : {"node0.out", "rot0.out", "Periods.txt", "GMX.txt", "model.tcl"})
        Write(name, "1\n");
    RemoveRunOutputs(dir.string(), expected);
    EXPECT_EQ(Others(""), 2);
    EXPECT_TRUE(std::filesystem::exists(Path("GMX.txt")));
    EXPECT_TRUE(std::filesystem::exists(Path("model.tcl")));
}

// The files expected are the very ones the script's recorders name, and
// the steps those its analyze commands run.
TEST(ExpectedRunOutputs, FollowTheScript)
{
    Workspace ws;
    OpenModel(ws, std::string(KELVO_SOURCE_DIR) + "/examples/frame3d.s2k");
    ws.Settings.RecFrameForce = ws.Settings.RecSecDeform = ws.Settings.RecModalShape = true;
    ws.Settings.LcSteps = 7;
    ws.Settings.DcSteps = 11;
    ws.Settings.DcNode = 32;
    ws.Settings.DcLoadCase = 2;
    struct Case {
        std::int32_t Type;
        std::int64_t Steps;
    };
    const Case cases[] = {
        {AnalysisLoadControl, 7},        {AnalysisDispControl, 11},
        {AnalysisPushover, 18},          {AnalysisModal, 1},
        {AnalysisTimeHistory, 1000},     {AnalysisGravityTimeHistory, 1007},
        {AnalysisMultipleSupport, 1000},
    };
    const std::regex file(R"(^recorder .* -file (\S+) )");
    const std::regex analyze(R"(^analyze (\d+))");
    const std::regex modes(R"(^set numModes (\d+))");
    for (const Case& c : cases) {
        ws.Settings.AnalysisType = c.Type;
        GenerateScript(ws);
        Lines files;
        std::int64_t steps = 0;
        std::int32_t periods = 0;
        std::smatch m;
        for (const std::string& line : ws.TclLines) {
            if (std::regex_search(line, m, file)) files.push_back(m[1]);
            if (std::regex_search(line, m, analyze)) steps += std::stoll(m[1]);
            if (std::regex_search(line, m, modes)) periods = std::stoi(m[1]);
        }
        const ExpectedOutputs expected = ExpectedRunOutputs(ws.Model, ws.Settings);
        EXPECT_EQ(expected.Files, files) << c.Type;
        EXPECT_FALSE(files.empty()) << c.Type;
        EXPECT_EQ(expected.Steps, c.Type == AnalysisModal ? 1 : steps) << c.Type;
        EXPECT_EQ(expected.Steps, c.Steps) << c.Type;
        EXPECT_EQ(expected.PeriodModes, periods) << c.Type;
        EXPECT_EQ(periods > 0, c.Type == AnalysisModal) << c.Type;
    }
}

TEST(WithOutputShortfalls, OnlyAFinishTurnsIntoAFailure)
{
    const Lines shortfalls{"node0.out has 1 step of 100"};
    SolverVerdict clean;
    const SolverVerdict failed = WithOutputShortfalls(clean, shortfalls);
    EXPECT_EQ(failed.Outcome, RunOutcome::ResultsIncomplete);
    EXPECT_NE(failed.ExitStatus(), 0);
    EXPECT_EQ(failed.Text(), "Results incomplete:\nnode0.out has 1 step of 100");

    const SolverVerdict warned{RunOutcome::FinishedWithWarnings, {"WARNING: x"}};
    EXPECT_EQ(WithOutputShortfalls(warned, shortfalls).Details,
              (Lines{"node0.out has 1 step of 100", "WARNING: x"}));
    const SolverVerdict error{RunOutcome::StoppedOnError, {"analyze failed"}};
    EXPECT_EQ(WithOutputShortfalls(error, shortfalls).Details, error.Details);
    EXPECT_EQ(WithOutputShortfalls(clean, {}).Outcome, RunOutcome::Finished);
}

}  // namespace
}  // namespace kelvo
