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
