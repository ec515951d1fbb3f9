#pragma once

#include <cstddef>
#include <deque>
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
    TimedOut,
    Interrupted,
    ResultsIncomplete,  // the solver said nothing, but its outputs fall short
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

// The solver's output as it passes, both streams alike (a warning on
// standard output counts as one on standard error): every line is judged
// as it comes, but only a bounded tail of it is kept, so that a run that
// prints for hours holds no more memory than a short one.
class SolverOutput {
public:
    enum Stream { StandardOutput, StandardError };
    static constexpr std::size_t kTailLines = 200;
    static constexpr std::size_t kTailBytes = 64 * 1024;
    static constexpr std::size_t kMaxWarnings = 200;

    void Feed(Stream stream, std::string_view bytes);
    // Judges the run once the solver has ended; the unfinished last lines
    // count as lines.
    SolverVerdict Judge(int exitCode, bool crashed);
    // The last lines seen (at most kTailLines and about kTailBytes), and how
    // many lines before them were let go.
    const std::deque<std::string>& Tail() const { return tail_; }
    std::size_t DroppedLines() const { return dropped_; }
    // The version line of the solver's banner ("Version 3.8.0 64-Bit
    // (...)"), empty until it has come.
    const std::string& SolverVersion() const { return version_; }
    // Whether the script has stopped on an error (a Tcl trace has come).
    // OpenSeesSP on several processes never returns from a script that stops
    // before its first analyze: the other processes wait for ever.
    bool ScriptStopped() const { return traced_; }

private:
    void Line(std::string_view line);
    void Judged(std::string_view line);
    void Flush();

    std::string partial_[2];
    // Lines before the banner's last line are no complaint; until it comes
    // (or it is clearly not coming) they wait here.
    std::vector<std::string> early_;
    bool bannerDone_ = false;
    std::string version_;
    std::deque<std::string> tail_;
    std::size_t tailBytes_ = 0, dropped_ = 0;
    std::deque<std::string> lastNonEmpty_;  // the complaint before a trace or a crash
    bool traced_ = false;
    std::vector<std::string> traceDetails_;
    std::size_t afterTrace_ = 0;
    std::string analysisFailure_;
    std::deque<std::string> warnings_;
    std::size_t warningsDropped_ = 0;
};

// Judges a run that started and ended by itself.
SolverVerdict JudgeSolverRun(int exitCode, bool crashed, std::string_view standardError);
// A solver that could not be started: the path tried and why.
SolverVerdict CouldNotStart(const std::string& path, const std::string& reason);
SolverVerdict StoppedByUser();
// A run stopped at its time limit, or because kelvo itself was told to stop.
SolverVerdict TimedOut(int seconds);
SolverVerdict Interrupted(const std::string& why);

// Where the solver is looked for when no path was set: `OpenSees` beside
// the kelvo executable (in `programFolder`), then in each folder of `pathList`
// (the PATH, folders separated by ':' or ';' on Windows). Empty when none
// exists.
std::string FindSolver(const std::string& programFolder, const std::string& pathList);
// The folders those searches walk: `programFolder`, then the folders of
// `pathList` in order (empty entries skipped by the callers).
std::vector<std::string> SearchFolders(const std::string& programFolder, std::string_view pathList);

// The ground-motion files ("GMX.txt", "DM1X.txt") that a script reads from
// its own folder.
std::vector<std::string> ScriptInputFiles(const std::vector<std::string>& scriptLines);

}  // namespace kelvo
