/*
 * Plans how the solver is started and tracks the processes it spawns. PlanSolverLaunch builds the
 * command: the solver alone, or mpirun with N processes. CountCores and RunningAsRoot supply its
 * inputs, FindProgram locates executables, and ParallelScriptFaults scans a script for commands
 * its messages say break OpenSeesSP on several processes. ProcessDescendants snapshots from /proc
 * every process below a pid along with its start time. KillSeenProcesses then kills only those
 * whose pid still shows that same start time, so a pid reused in the meantime is spared.
 */
#include "core/solver/SolverLaunch.h"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include "core/solver/SolverVerdict.h"

#ifndef _WIN32
#include <sched.h>
#include <sys/types.h>
#include <unistd.h>
#endif

namespace kelvo {
namespace {

namespace fs = std::filesystem;

// The parent and the start time of a process from /proc/PID/stat; false
// when it is gone. The command name in parentheses may hold blanks and
// parentheses itself, so the fields are counted from its last ')'.
bool ReadStat(int pid, int& parent, unsigned long long& start)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    if (!in || !std::getline(in, text)) return false;
    // Fields are counted from after the last ')', because the command name itself may contain ')'
    // or blanks.
    const std::size_t close = text.rfind(')');
    if (close == std::string::npos) return false;
    std::istringstream fields(text.substr(close + 1));
    std::string field;
    // Fields after the name: state (3), ppid (4), ..., starttime (22).
    for (int n = 3; n <= 22 && fields >> field; ++n) {
        // The parent is set only if field 4 is reached, and true is returned only if field 22 (the
        // start time) is reached.
        if (n == 4) parent = std::atoi(field.c_str());
        if (n == 22) {
            start = std::strtoull(field.c_str(), nullptr, 10);
            return true;
        }
    }
    return false;
}

}  // namespace

SolverLaunch PlanSolverLaunch(const std::string& solver, const std::string& mpirun,
                              const std::string& scriptName, std::int32_t processes,
                              std::int32_t cores, bool root)
{
    SolverLaunch launch;
    launch.Processes = processes;
    // The script is named relative to the working directory, so the process must start in the
    // folder that holds it.
    const std::string script = "./" + scriptName;
    if (processes <= 0) {
        launch.Program = solver;
        launch.Arguments = {script};
        return launch;
    }
    launch.Program = mpirun;
    launch.Arguments = {"-np", std::to_string(processes)};
    // For example, 4 processes on 2 cores gives "mpirun -np 4 --oversubscribe SOLVER ./script".
    if (processes > cores) launch.Arguments.emplace_back("--oversubscribe");
    launch.Arguments.push_back(solver);
    launch.Arguments.push_back(script);
    // Only through the environment, and only when it is needed: the option
    // --allow-run-as-root would also pass for a user who is not root.
    if (root)
        launch.Environment = {{"OMPI_ALLOW_RUN_AS_ROOT", "1"},
                              {"OMPI_ALLOW_RUN_AS_ROOT_CONFIRM", "1"}};
    return launch;
}

std::vector<std::string> ParallelScriptFaults(const std::vector<std::string>& lines)
{
    std::vector<std::string> faults;
    bool analysis = false, dense = false, eigenvector = false, transient = false;
    int systems = 0;
    for (const std::string& line : lines) {
        std::istringstream words(line);
        std::string first, second;
        // Only the first two words of a line are looked at.
        words >> first >> second;
        if (first == "system") {
            ++systems;
            if (second != "Mumps")
                faults.push_back("system " + second +
                                 " aborts OpenSeesSP on several processes (system Mumps does not)");
        } else if (first == "numberer" && second != "Plain" && second != "RCM") {
            faults.push_back("numberer " + second +
                             " hangs OpenSeesSP on several processes (Plain and RCM do not)");
        }
        // Set up after the split, a transient analysis hung it.
        transient = transient || (analysis && first == "analysis" && second == "Transient");
        if (first == "analyze" || first == "eigen" || line.find("[eigen ") != std::string::npos)
            analysis = true;
        dense = dense || line.find("-fullGenLapack") != std::string::npos;
        eigenvector = eigenvector || line.find("nodeEigenvector") != std::string::npos;
    }
    // When the script has no analyze or eigen at all, the missing system command is not reported;
    // only the last fault is.
    if (systems == 0 && analysis)
        faults.emplace_back(
            "no system command: its default, ProfileSPD, aborts OpenSeesSP on "
            "several processes");
    if (systems > 1)
        faults.emplace_back(
            "a second system command hangs OpenSeesSP on several processes once "
            "the model is split: give the solver commands once");
    if (transient)
        faults.emplace_back(
            "a transient analysis set up after the first analyze or eigen hangs "
            "OpenSeesSP on several processes: set it up before");
    if (dense) faults.emplace_back("eigen -fullGenLapack hangs OpenSeesSP on several processes");
    if (eigenvector)
        faults.emplace_back(
            "nodeEigenvector crashes OpenSeesSP on several processes; record the "
            "mode shapes instead");
    if (!analysis)
        faults.emplace_back(
            "no analyze or eigen: OpenSeesSP's other processes would wait for ever");
    return faults;
}

std::int32_t CountCores()
{
#ifdef _WIN32
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
#else
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    // If the affinity mask cannot be read, masked is false and every listed processor counts.
    const bool masked = sched_getaffinity(0, sizeof allowed, &allowed) == 0;
    // Hardware threads of one core share its "physical id" and "core id".
    std::ifstream in("/proc/cpuinfo");
    std::set<std::pair<std::string, std::string> > cores;
    std::string line, physical, core;
    int processor = -1;
    const auto value = [](const std::string& l) {
        const std::size_t colon = l.find(':');
        return colon == std::string::npos ? std::string() : l.substr(colon + 1);
    };
    // A blank line in cpuinfo ends one processor's block. The block counts only with a core id
    // present and, under a mask, only with its processor allowed. For example, 8 processors
    // pairing up on 4 core ids under one physical id gives 4.
    const auto close = [&] {
        if (processor >= 0 && !core.empty() &&
            (!masked || (processor < CPU_SETSIZE && CPU_ISSET(processor, &allowed))))
            cores.emplace(physical, core);
        processor = -1;
        physical.clear();
        core.clear();
    };
    while (std::getline(in, line)) {
        if (line.empty()) {
            close();
        } else if (line.starts_with("processor")) {
            processor = std::atoi(value(line).c_str());
        } else if (line.starts_with("physical id")) {
            physical = value(line);
        } else if (line.starts_with("core id")) {
            core = value(line);
        }
    }
    close();
    // Without core ids in cpuinfo the set stays empty, and the count falls back to the affinity
    // mask and then to hardware_concurrency, each at least 1.
    if (!cores.empty()) return static_cast<std::int32_t>(cores.size());
    if (masked) return std::max(1, CPU_COUNT(&allowed));
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
#endif
}

bool RunningAsRoot()
{
#ifdef _WIN32
    return false;
#else
    return geteuid() == 0;
#endif
}

std::string FindProgram(const std::string& name, const std::string& programFolder,
                        const std::string& pathList)
{
#ifdef _WIN32
    const std::string file = name + ".exe";
#else
    const std::string& file = name;
#endif
    // The first folder, in SearchFolders order, that holds a regular file with that name wins;
    // empty entries are skipped, and an empty string means none was found.
    for (const std::string& folder : SearchFolders(programFolder, pathList)) {
        if (folder.empty()) continue;
        std::error_code ec;
        const fs::path candidate = fs::path(folder) / file;
        if (fs::is_regular_file(candidate, ec)) return candidate.string();
    }
    return {};
}

std::vector<SeenProcess> ProcessDescendants(int pid)
{
    std::vector<SeenProcess> all;
    std::vector<int> parents;
    std::error_code ec;
    // This takes one snapshot of every process and its parent. A process that exits between the
    // listing and ReadStat is skipped, and without /proc the list stays empty.
    for (fs::directory_iterator it("/proc", ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.empty() || !std::all_of(name.begin(), name.end(), ::isdigit)) continue;
        SeenProcess seen;
        seen.Pid = std::atoi(name.c_str());
        int parent = 0;
        if (!ReadStat(seen.Pid, parent, seen.Start)) continue;
        all.push_back(seen);
        parents.push_back(parent);
    }
    std::vector<SeenProcess> below;
    std::vector<int> frontier{pid};
    // Each found child goes onto the frontier so that its own children are collected too. The
    // starting pid itself is never put into the result.
    while (!frontier.empty()) {
        const int p = frontier.back();
        frontier.pop_back();
        for (std::size_t i = 0; i < all.size(); ++i)
            if (parents[i] == p && all[i].Pid != pid) {
                below.push_back(all[i]);
                frontier.push_back(all[i].Pid);
            }
    }
    return below;
}

void KillSeenProcesses(const std::vector<SeenProcess>& processes)
{
#ifndef _WIN32
    for (const SeenProcess& p : processes) {
        int parent = 0;
        unsigned long long start = 0;
        // A process that has exited, or whose pid now shows a different start time, is left alone.
        if (ReadStat(p.Pid, parent, start) && start == p.Start) ::kill(p.Pid, SIGKILL);
    }
#else
    (void)processes;
#endif
}

}  // namespace kelvo
