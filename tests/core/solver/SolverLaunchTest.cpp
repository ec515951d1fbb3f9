#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "../text/ScratchFolder.h"
#include "core/solver/SolverLaunch.h"

extern char** environ;

namespace kelvo {
namespace {

using Args = std::vector<std::string>;
using Env = std::vector<std::pair<std::string, std::string>>;

TEST(PlanSolverLaunch, TheSolverAloneOrUnderMpirun)
{
    const Env root = {{"OMPI_ALLOW_RUN_AS_ROOT", "1"}, {"OMPI_ALLOW_RUN_AS_ROOT_CONFIRM", "1"}};
    struct Case {
        const char* What;
        std::int32_t Processes, Cores;
        bool Root;
        std::string Program;
        Args Arguments;
        Env Environment;
    };
    const Case cases[] = {
        {"sequential", 0, 2, true, "/s/OpenSees", {"./-m.tcl"}, {}},
        {"one process", 1, 2, false, "/usr/bin/mpirun", {"-np", "1", "/s/SP", "./-m.tcl"}, {}},
        {"as many as the cores",
         2,
         2,
         false,
         "/usr/bin/mpirun",
         {"-np", "2", "/s/SP", "./-m.tcl"},
         {}},
        {"more than the cores",
         3,
         2,
         false,
         "/usr/bin/mpirun",
         {"-np", "3", "--oversubscribe", "/s/SP", "./-m.tcl"},
         {}},
        {"as root", 2, 4, true, "/usr/bin/mpirun", {"-np", "2", "/s/SP", "./-m.tcl"}, root},
    };
    for (const Case& c : cases) {
        const std::string solver = c.Processes > 0 ? "/s/SP" : "/s/OpenSees";
        const SolverLaunch launch =
            PlanSolverLaunch(solver, "/usr/bin/mpirun", "-m.tcl", c.Processes, c.Cores, c.Root);
        EXPECT_EQ(launch.Program, c.Program) << c.What;
        EXPECT_EQ(launch.Arguments, c.Arguments) << c.What;
        EXPECT_EQ(launch.Environment, c.Environment) << c.What;
        EXPECT_EQ(launch.Processes, c.Processes) << c.What;
    }
}

TEST(ParallelScriptFaults, WhatHangsOrAbortsOpenSeesSP)
{
    const Args fit = {"numberer RCM", "system Mumps", "analyze 10"};
    struct Case {
        const char* What;
        Args Lines;
        Args Faults;
    };
    const Case cases[] = {
        {"fit", fit, {}},
        {"modal, Plain",
         {"numberer Plain", "system Mumps", "set lambda [eigen -genBandArpack 4]"},
         {}},
        {"sequential system",
         {"numberer RCM", "system UmfPack", "analyze 10"},
         {"system UmfPack aborts OpenSeesSP on several processes (system Mumps does not)"}},
        {"no system",
         {"analyze 1"},
         {"no system command: its default, ProfileSPD, aborts OpenSeesSP on several processes"}},
        {"AMD",
         {"numberer AMD", "system Mumps", "analyze 1"},
         {"numberer AMD hangs OpenSeesSP on several processes (Plain and RCM do not)"}},
        {"dense eigen",
         {"system Mumps", "set lambda [eigen -fullGenLapack  $numModes]"},
         {"eigen -fullGenLapack hangs OpenSeesSP on several processes"}},
        {"eigenvector",
         {"system Mumps", "eigen 2", "puts [nodeEigenvector 3 1]"},
         {"nodeEigenvector crashes OpenSeesSP on several processes; record the mode shapes "
          "instead"}},
        {"pushover giving the solver commands twice",
         {"system Mumps", "analyze 10", "loadConst -time 0.0", "system Mumps", "analyze 10"},
         {"a second system command hangs OpenSeesSP on several processes once the model is "
          "split: give the solver commands once"}},
        {"time history set up before the split",
         {"system Mumps", "analysis Transient", "set lambdaN [eigen 2]", "analyze 1000 0.02"},
         {}},
        {"time history after the gravity steps",
         {"system Mumps", "analyze 10", "analysis Transient", "analyze 1000 0.02"},
         {"a transient analysis set up after the first analyze or eigen hangs OpenSeesSP on "
          "several processes: set it up before"}},
        {"model only",
         {"node 1 0 0 0", "# analyze 3"},
         {"no analyze or eigen: OpenSeesSP's other processes would wait for ever"}},
    };
    for (const Case& c : cases) EXPECT_EQ(ParallelScriptFaults(c.Lines), c.Faults) << c.What;
}

TEST(CountCores, AtLeastOneAndNoMoreThanTheHardwareThreads)
{
    const std::int32_t cores = CountCores();
    EXPECT_GE(cores, 1);
    EXPECT_LE(cores, std::max(1, static_cast<int>(std::thread::hardware_concurrency())));
}

class SolverLaunchFiles : public ScratchFolder {};

TEST_F(SolverLaunchFiles, FindProgramBesideTheProgramThenOnThePath)
{
    namespace fs = std::filesystem;
    fs::create_directories(Path("a"));
    fs::create_directories(Path("b"));
    std::ofstream(Path("b/mpirun")) << "#!/bin/sh\n";
    std::ofstream(Path("a/OpenSeesSP")) << "#!/bin/sh\n";
    const std::string path = Path("a") + ":" + Path("b");
    EXPECT_EQ(FindProgram("mpirun", "", path), Path("b") + "/mpirun");
    EXPECT_EQ(FindProgram("OpenSeesSP", Path("b"), path), Path("a") + "/OpenSeesSP");
    EXPECT_EQ(FindProgram("OpenSeesMP", Path("b"), path), "");
}

bool Alive(int pid)
{
    // A killed child of ours stays a zombie until reaped; look at its state.
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    if (!std::getline(in, text)) return false;
    const std::size_t close = text.rfind(')');
    return close != std::string::npos && close + 2 < text.size() && text[close + 2] != 'Z';
}

// A shell that starts a grandchild in a process group of its own, as mpirun
// does: the tree below the shell is found and killed, group or not.
TEST_F(SolverLaunchFiles, ProcessDescendantsFindsAndKillsTheWholeTreeBelow)
{
    const std::string pidFile = Path("grandchild.pid");
    const std::string script = "setsid sleep 60 & echo $! > " + pidFile + "; sleep 60 & wait";
    const char* argv[] = {"/bin/sh", "-c", script.c_str(), nullptr};
    pid_t shell = 0;
    ASSERT_EQ(posix_spawn(&shell, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), environ),
              0);
    int grandchild = 0;
    for (int i = 0; i < 100 && grandchild == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::ifstream(pidFile) >> grandchild;
    }
    ASSERT_GT(grandchild, 0);
    std::vector<SeenProcess> below;
    for (int i = 0; i < 100 && below.size() < 2; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        below = ProcessDescendants(shell);
    }
    ASSERT_EQ(below.size(), 2u);
    EXPECT_TRUE(std::any_of(below.begin(), below.end(),
                            [&](const SeenProcess& p) { return p.Pid == grandchild; }));
    ::kill(shell, SIGKILL);
    waitpid(shell, nullptr, 0);
    EXPECT_TRUE(Alive(grandchild)) << "the grandchild should outlive its parent's kill";
    KillSeenProcesses(below);
    bool gone = false;
    for (int i = 0; i < 100 && !gone; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        gone = !Alive(grandchild);
    }
    EXPECT_TRUE(gone);
    // A process seen once but gone since is passed over; no id is reused.
    KillSeenProcesses({{shell, 1}});
    EXPECT_TRUE(ProcessDescendants(shell).empty());
}

}  // namespace
}  // namespace kelvo
