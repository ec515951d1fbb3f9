#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kelvo {

// How a solver run ended, as the engineer needs to know it. The solver
// exits with 0 even when the script stopped on an error, so the verdict is
// read from its standard error: a Tcl error trace ("while executing") means
// the script never reached its end; an analysis that gave up says so; any
// other WARNING line is a warning.
enum class RunOutcome {
    Finished,
    FinishedWithWarnings,
    StoppedOnError,
    CouldNotStart,
    StoppedByUser,
};

struct SolverVerdict {
    RunOutcome Outcome = RunOutcome::Finished;
    std::vector<std::string> Details;  // the warnings, or the lines of the error

    // "Finished.", "Finished with solver warnings:", ... then the details,
    // one a line.
    std::string Text() const;
    // 0 only for a clean finish.
    int ExitStatus() const { return Outcome == RunOutcome::Finished ? 0 : 1; }
};

// Judges a run that started and ended by itself.
SolverVerdict JudgeSolverRun(int exitCode, bool crashed, std::string_view standardError);
// A solver that could not be started: the path tried and why.
SolverVerdict CouldNotStart(const std::string& path, const std::string& reason);
SolverVerdict StoppedByUser();

// Where the solver is looked for when no path was set: `OpenSees` beside
// the kelvo executable (in `programFolder`), then in each folder of `pathList`
// (the PATH, folders separated by ':' or ';' on Windows). Empty when none
// exists.
std::string FindSolver(const std::string& programFolder, const std::string& pathList);

// The ground-motion files ("GMX.txt", "DM1X.txt") that a script reads from
// its own folder.
std::vector<std::string> ScriptInputFiles(const std::vector<std::string>& scriptLines);

}  // namespace kelvo
