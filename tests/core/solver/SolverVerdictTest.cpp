#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/solver/SolverVerdict.h"

namespace kelvo {
namespace {

const std::string kBanner =
    "\n         OpenSees -- Open System For Earthquake Engineering Simulation\n"
    "  (Copyright and Disclaimer @ http://www.berkeley.edu/OpenSees/copyright.html)\n\n";

TEST(JudgeSolverRun, ReadsStandardErrorNotTheExitCode)
{
    struct Case {
        const char* Name;
        int Exit;
        bool Crashed;
        std::string Stderr;
        RunOutcome Outcome;
        std::vector<std::string> Details;
    };
    const Case cases[] = {
        {"clean", 0, false, kBanner + "System\nanalysis\n", RunOutcome::Finished, {}},
        {"warning",
         0,
         false,
         kBanner + "analysis\nWARNING: analysis .. StaticAnalysis already exists => "
                   "wipeAnalysis not invoked, problems may arise\n",
         RunOutcome::FinishedWithWarnings,
         {"WARNING: analysis .. StaticAnalysis already exists => wipeAnalysis not invoked, "
          "problems may arise"}},
        // What the real solver writes for a node given twice; it exits 0.
        {"tcl error",
         0,
         false,
         kBanner + "Domain::addNode - node with tag 1 already exists in model\n"
                   "WARNING failed to add node to the domain\nnode: 1\n\n    while executing\n"
                   "\"node 1 0 0\"\n    (file \"bad.tcl\" line 4)\n",
         RunOutcome::StoppedOnError,
         {"Domain::addNode - node with tag 1 already exists in model",
          "WARNING failed to add node to the domain", "node: 1", "\"node 1 0 0\"",
          "(file \"bad.tcl\" line 4)"}},
        {"divergence",
         0,
         false,
         kBanner + "WARNING: CTestEnergyIncr::test() - failed to converge\n"
                   "after: 200 iterations\nNewtonRaphson::solveCurrentStep() -The ConvergenceTest "
                   "object failed in test()\nDirectIntegrationAnalysis::analyze() - the Algorithm "
                   "failed at time 0.02\n",
         RunOutcome::StoppedOnError,
         {"WARNING: CTestEnergyIncr::test() - failed to converge"}},
        {"crash", 0, true, kBanner, RunOutcome::StoppedOnError, {"the solver crashed"}},
        {"exit code",
         3,
         false,
         "",
         RunOutcome::StoppedOnError,
         {"the solver ended with exit code 3"}},
        {"last lines of a crash",
         0,
         true,
         kBanner + "one\ntwo\n\nthree\nfour\nfive\n",
         RunOutcome::StoppedOnError,
         {"the solver crashed", "two", "three", "four", "five"}},
    };
    for (const Case& c : cases) {
        const SolverVerdict v = JudgeSolverRun(c.Exit, c.Crashed, c.Stderr);
        EXPECT_EQ(v.Outcome, c.Outcome) << c.Name;
        EXPECT_EQ(v.Details, c.Details) << c.Name;
        EXPECT_EQ(v.ExitStatus(), c.Outcome == RunOutcome::Finished ? 0 : 1) << c.Name;
    }
    EXPECT_EQ(CouldNotStart("/opt/OpenSees", "No such file or directory").Text(),
              "Could not start the solver:\n/opt/OpenSees: No such file or directory");
}

TEST(SolverOutput, KeepsABoundedTailButJudgesEveryLine)
{
    struct Case {
        const char* Name;
        std::size_t Lines;       // of filler, each "line N"
        std::size_t LineLength;  // padded to this length
        std::size_t WarningAt;   // a WARNING on standard output after this many lines
        std::size_t TailLines;   // expected size of the tail
    };
    const Case cases[] = {
        {"short run keeps all", 10, 8, 5, 15},
        {"many lines keep the last 200", 5000, 8, 10, SolverOutput::kTailLines},
        // 1 KiB lines: 64 KiB hold fewer than 200 of them.
        {"long lines keep about 64 KiB", 1000, 1023, 500, SolverOutput::kTailBytes / 1024},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SolverOutput out;
        out.Feed(SolverOutput::StandardError, kBanner);
        for (std::size_t i = 0; i < c.Lines; ++i) {
            if (i == c.WarningAt)
                out.Feed(SolverOutput::StandardOutput, "WARNING: something on standard output\n");
            std::string line = "line " + std::to_string(i);
            line.resize(c.LineLength, '.');
            // Split mid-line: a line is a line only once its end arrives.
            out.Feed(SolverOutput::StandardError, line.substr(0, 3));
            out.Feed(SolverOutput::StandardError, line.substr(3) + "\n");
        }
        EXPECT_EQ(out.Tail().size(), c.TailLines);
        const std::size_t total = c.Lines + 1 + 4;  // the banner has four lines
        EXPECT_EQ(out.DroppedLines() + out.Tail().size(), total);
        std::string last = "line " + std::to_string(c.Lines - 1);
        last.resize(c.LineLength, '.');
        EXPECT_EQ(out.Tail().back(), last);
        const SolverVerdict v = out.Judge(0, false);
        EXPECT_EQ(v.Outcome, RunOutcome::FinishedWithWarnings);
        EXPECT_EQ(v.Details, std::vector<std::string>{"WARNING: something on standard output"});
    }
}

TEST(SolverOutput, ABannerThatNeverEndsIsJudgedAfterAll)
{
    // No copyright line: the first lines are not swallowed as a banner.
    SolverOutput out;
    out.Feed(SolverOutput::StandardError, "WARNING: early\n");
    for (int i = 0; i < 100; ++i) out.Feed(SolverOutput::StandardOutput, "x\n");
    out.Feed(SolverOutput::StandardError, "analyze failed");  // no line end
    const SolverVerdict v = out.Judge(0, false);
    EXPECT_EQ(v.Outcome, RunOutcome::StoppedOnError);
    EXPECT_EQ(v.Details, std::vector<std::string>{"analyze failed"});
    // Only the last 200 warnings' worth is kept, with the count of the rest.
    SolverOutput many;
    for (int i = 0; i < 250; ++i)
        many.Feed(SolverOutput::StandardError, "WARNING " + std::to_string(i) + "\n");
    const SolverVerdict w = many.Judge(0, false);
    ASSERT_EQ(w.Details.size(), SolverOutput::kMaxWarnings + 1);
    EXPECT_EQ(w.Details.front(), "(50 earlier warnings not shown)");
    EXPECT_EQ(w.Details.back(), "WARNING 249");
}

TEST(FindSolver, BesideTheProgramThenOnThePath)
{
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / "kelvo-find-solver";
    fs::remove_all(dir);
    for (const char* sub : {"prog", "bin1", "bin2"}) fs::create_directories(dir / sub);
    const std::string path = (dir / "bin1").string() + ":" + (dir / "bin2").string();
    EXPECT_EQ(FindSolver((dir / "prog").string(), path), "");
    std::ofstream(dir / "bin2" / "OpenSees") << "";
    EXPECT_EQ(FindSolver((dir / "prog").string(), path), (dir / "bin2" / "OpenSees").string());
    std::ofstream(dir / "prog" / "OpenSees") << "";
    EXPECT_EQ(FindSolver((dir / "prog").string(), path), (dir / "prog" / "OpenSees").string());
    fs::remove_all(dir);
}

TEST(ScriptInputFiles, TheGroundMotionsAScriptReads)
{
    EXPECT_EQ(ScriptInputFiles({"set iGMfile \"GMX.txt\";", "analyze 10"}),
              (std::vector<std::string>{"GMX.txt"}));
    EXPECT_EQ(ScriptInputFiles({"analyze 10"}), std::vector<std::string>{});
}

}  // namespace
}  // namespace kelvo
