/*
 * Checks what a solver run left in its folder against what the model and settings plan for it.
 * ExpectedRunOutputs gathers the recorder file names and the step and mode counts from the
 * planners. RemoveRunOutputs clears those files before a run. CheckRunOutputs scans each file in
 * fixed-size blocks, counting lines and values, and turns each shortfall into a message.
 * WithOutputShortfalls turns a finished verdict into ResultsIncomplete whenever there are such
 * messages.
 */
#include "core/solver/RunOutputs.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "core/post/ResultFiles.h"
#include "core/tcl/ScriptBlocks.h"

namespace kelvo {
namespace {

std::string Count(std::int64_t n, const char* one, const char* many)
{
    // For example, Count(1, "step", "steps") gives "1 step" and Count(0, ...) gives "0 steps".
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// The lines of a recorder file as far as the check needs them, read in
// blocks so that a file of any length costs one block of memory.
struct FileShape {
    std::int64_t Lines = 0;    // whole lines, ended by LF
    bool Cut = false;          // bytes after the last line end
    std::size_t Values = 0;    // values of the first line; all of them in Periods.txt
    std::int64_t OddLine = 0;  // the first line with another number of values
    std::size_t OddValues = 0;
};

// Empty when the file can be read, else why not.
std::string ScanFile(const std::string& path, bool sumValues, FileShape& shape)
{
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                         &std::fclose);
    if (!file)
        return errno == ENOENT ? "is missing"
                               : std::string("cannot be read: ") + std::strerror(errno);
    // A 64 KiB buffer is reused for every read, so memory does not grow with the file.
    std::vector<char> block(std::size_t{64} << 10);
    std::size_t values = 0, total = 0;
    bool inValue = false, lineHasBytes = false;
    for (;;) {
        const std::size_t n = std::fread(block.data(), 1, block.size(), file.get());
        for (std::size_t i = 0; i < n; ++i) {
            const char c = block[i];
            // A value is counted when a blank or the line end follows non-blank bytes. So "1.0
            // 2.0\r\n" counts 2: repeated blanks, leading blanks and CR add nothing.
            if (c == '\n') {
                if (inValue) ++values;
                ++shape.Lines;
                if (shape.Lines == 1)
                    shape.Values = values;
                else if (values != shape.Values && shape.OddLine == 0) {
                    shape.OddLine = shape.Lines;
                    shape.OddValues = values;
                }
                total += values;
                values = 0;
                inValue = lineHasBytes = false;
                continue;
            }
            lineHasBytes = true;
            const bool blank = c == ' ' || c == '\t' || c == '\r';
            if (blank && inValue) ++values;
            inValue = !blank;
        }
        // A short read means end of file or an error; ferror below tells which.
        if (n < block.size()) break;
    }
    if (std::ferror(file.get())) return std::string("cannot be read: ") + std::strerror(errno);
    // Bytes after the last LF are not counted in Lines, but their values still go into the total.
    shape.Cut = lineHasBytes;
    if (shape.Cut) total += values + (inValue ? 1 : 0);
    // Periods.txt may spread its eigenvalues over several lines, so Values becomes the count over
    // the whole file.
    if (sumValues) shape.Values = total;
    return {};
}

}  // namespace

ExpectedOutputs ExpectedRunOutputs(const Model& model, const Settings& settings)
{
    ExpectedOutputs expected;
    for (PlannedRecorder& r : PlanRecorders(model, settings))
        expected.Files.push_back(std::move(r.File));
    const PlannedRecording recording = PlanRecording(model, settings);
    expected.Steps = recording.Steps;
    expected.PeriodModes = recording.PeriodModes;
    return expected;
}

std::vector<std::string> CheckRunOutputs(const std::string& folder, const ExpectedOutputs& expected)
{
    std::vector<std::string> out;
    std::size_t more = 0;
    // After kMaxShortfalls messages the rest are only counted, so the list holds at most
    // kMaxShortfalls + 1 lines.
    const auto add = [&](std::string message) {
        if (out.size() < kMaxShortfalls)
            out.push_back(std::move(message));
        else
            ++more;
    };
    for (const std::string& name : expected.Files) {
        FileShape shape;
        // A file that is missing or unreadable gets only that message; its other checks are
        // skipped.
        if (std::string why = ScanFile(InFolder(folder, name), false, shape); !why.empty()) {
            add(name + " " + why);
            continue;
        }
        if (shape.Cut) add(name + " ends in a cut line");
        if (shape.OddLine != 0)
            add(name + " line " + std::to_string(shape.OddLine) + " holds " +
                Count(std::int64_t(shape.OddValues), "value", "values") + ", line 1 " +
                std::to_string(shape.Values));
        // One line is expected per step. For example, 1 line against 100 steps gives "has 1 step
        // of 100".
        if (shape.Lines < expected.Steps)
            add(name + " has " + Count(shape.Lines, "step", "steps") + " of " +
                std::to_string(expected.Steps));
        else if (shape.Lines > expected.Steps)
            add(name + " has " + Count(shape.Lines, "step", "steps") + ", more than the " +
                std::to_string(expected.Steps) + " of the analysis");
    }
    if (expected.PeriodModes > 0) {
        const std::string name(kPeriodsFile);
        FileShape shape;
        if (std::string why = ScanFile(InFolder(folder, name), true, shape); !why.empty())
            add(name + " " + why);
        else {
            if (shape.Cut) add(name + " ends in a cut line");
            // Only too few values count as a shortfall; extra eigenvalues pass.
            if (shape.Values < std::size_t(expected.PeriodModes))
                add(name + " has " + Count(std::int64_t(shape.Values), "mode", "modes") + " of " +
                    std::to_string(expected.PeriodModes));
        }
    }
    if (more > 0) out.push_back("(and " + std::to_string(more) + " more)");
    return out;
}

void RemoveRunOutputs(const std::string& folder, const ExpectedOutputs& expected)
{
    // Errors are ignored: a file that is already gone is the state wanted.
    std::error_code ec;
    for (const std::string& name : expected.Files)
        std::filesystem::remove(InFolder(folder, name), ec);
    if (expected.PeriodModes > 0)
        std::filesystem::remove(InFolder(folder, std::string(kPeriodsFile)), ec);
}

SolverVerdict WithOutputShortfalls(SolverVerdict verdict,
                                   const std::vector<std::string>& shortfalls)
{
    if (shortfalls.empty()) return verdict;
    // Verdicts other than the two finished ones are returned unchanged, and the shortfalls are
    // dropped.
    if (verdict.Outcome != RunOutcome::Finished &&
        verdict.Outcome != RunOutcome::FinishedWithWarnings)
        return verdict;
    verdict.Outcome = RunOutcome::ResultsIncomplete;
    // The shortfall first: it is why the run failed; the solver's warnings may say why.
    verdict.Details.insert(verdict.Details.begin(), shortfalls.begin(), shortfalls.end());
    return verdict;
}

}  // namespace kelvo
