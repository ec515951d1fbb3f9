#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace kelvo {

// How a solver run is started: a program, its arguments (no shell) and the
// variables added to its environment. It starts in the script's folder.
struct SolverLaunch {
    std::string Program;
    std::vector<std::string> Arguments;
    std::vector<std::pair<std::string, std::string>> Environment;
    std::int32_t Processes = 0;  // 0: the sequential solver alone
};

// The run of `scriptName` (a file name in the run folder) by `solver`:
// the solver itself when `processes` is 0; else `mpirun -np N SOLVER` with
// `--oversubscribe` when N exceeds `cores` (mpirun refuses more processes
// than cores without it) and, when the run is `root`, the two variables
// that let mpirun run as root (it refuses otherwise). The script is passed
// as "./NAME", so a name such as "-m.tcl" is no option.
SolverLaunch PlanSolverLaunch(const std::string& solver, const std::string& mpirun,
                              const std::string& scriptName, std::int32_t processes,
                              std::int32_t cores, bool root);

// What in a script would hang or abort OpenSeesSP on several processes, one
// message each: a system other than Mumps (or none, which is ProfileSPD, or
// a second one), a numberer other than Plain or RCM, the dense eigen
// solver, nodeEigenvector, a transient analysis set up after the first
// analyze or eigen, and no analyze or eigen at all (the other processes
// would wait for ever). Empty when the script is fit for it. For a script
// edited or written elsewhere: Kelvo writes one fit for it when Processes
// is set.
std::vector<std::string> ParallelScriptFaults(const std::vector<std::string>& lines);

// The cores this process may run on, as mpirun counts them: physical cores,
// not hardware threads; at least 1.
std::int32_t CountCores();
// Whether this process runs as root.
bool RunningAsRoot();

// `name` beside the kelvo executable (in `programFolder`), then in each
// folder of `pathList` (the PATH); empty when none exists.
std::string FindProgram(const std::string& name, const std::string& programFolder,
                        const std::string& pathList);

// A process as it was seen: its id and its start time (in clock ticks since
// boot), so that an id the system has since given to another process is not
// taken for it.
struct SeenProcess {
    int Pid = 0;
    unsigned long long Start = 0;
};
// Every process below `pid` (its children, theirs ...), read from /proc;
// empty where there is none. mpirun puts each of its processes into a
// process group of its own, so a group signal would miss them.
std::vector<SeenProcess> ProcessDescendants(int pid);
// Sends SIGKILL to each process that is still the one seen.
void KillSeenProcesses(const std::vector<SeenProcess>& processes);

}  // namespace kelvo
