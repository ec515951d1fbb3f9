/*
 * Turns what the solver prints into a verdict on how its run ended. Feed cuts each stream's bytes
 * into lines, and Line keeps a bounded tail of them. Once the banner has passed, Judged looks at
 * each line for a Tcl trace, an analysis failure or a warning. Judge first judges any unfinished
 * lines, then ranks what was seen: trace first, then analysis failure, then crash or nonzero exit,
 * then warnings. The rest builds fixed verdicts, finds the solver in the program folder and then
 * the PATH, and lists the ground-motion files a script names.
 */
#include "core/solver/SolverVerdict.h"

#include <algorithm>
#include <filesystem>

namespace kelvo {
namespace {

// Strips only spaces and tabs; a trailing carriage return has already been cut off in Line.
std::string_view Trimmed(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

bool Has(std::string_view line, std::string_view what)
{
    return line.find(what) != std::string_view::npos;
}

// An analysis that gave up lets the script go on, but its results stop there.
bool IsAnalysisFailure(std::string_view line)
{
    return Has(line, "analyze failed") || Has(line, "failed to converge") ||
           Has(line, "failed in solve");
}

}  // namespace

std::string SolverVerdict::Text() const
{
    std::string text;
    switch (Outcome) {
        case RunOutcome::Finished: text = "Finished."; break;
        case RunOutcome::FinishedWithWarnings: text = "Finished with solver warnings:"; break;
        case RunOutcome::StoppedOnError: text = "Stopped on an error:"; break;
        case RunOutcome::CouldNotStart: text = "Could not start the solver:"; break;
        case RunOutcome::StoppedByUser: text = "Stopped by the user."; break;
        case RunOutcome::TimedOut: text = "Stopped:"; break;
        case RunOutcome::Interrupted: text = "Stopped:"; break;
        case RunOutcome::ResultsIncomplete: text = "Results incomplete:"; break;
    }
    for (const std::string& line : Details) text += "\n" + line;
    return text;
}

void SolverOutput::Feed(Stream stream, std::string_view bytes)
{
    // Each stream keeps its own unfinished line, so chunks of standard output and standard error
    // arriving in turns never join into one line. For example, Feed "ab" then "c\nd" yields the
    // line "abc" and leaves "d" waiting.
    std::string& partial = partial_[stream];
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        if (end == std::string_view::npos) {
            partial.append(bytes);
            // A line without end is judged in pieces rather than held whole.
            if (partial.size() > kTailBytes) {
                Line(partial);
                partial.clear();
            }
            return;
        }
        partial.append(bytes.substr(0, end));
        Line(partial);
        partial.clear();
        bytes.remove_prefix(end + 1);
    }
}

void SolverOutput::Line(std::string_view line)
{
    // Removes one carriage return so that lines ending in CR LF compare like LF ones.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    tail_.emplace_back(line);
    // Each kept line counts its length plus one for its newline.
    tailBytes_ += line.size() + 1;
    // Drops the oldest lines while over 200 lines or over 64 KiB, but always keeps the newest
    // line, even when it alone is over the byte limit.
    while (tail_.size() > kTailLines || (tail_.size() > 1 && tailBytes_ > kTailBytes)) {
        tailBytes_ -= tail_.front().size() + 1;
        tail_.pop_front();
        ++dropped_;
    }
    if (bannerDone_) {
        Judged(line);
        return;
    }
    // The banner ends with the copyright line; nothing in it is a complaint.
    if (Has(line, "Copyright and Disclaimer")) {
        early_.clear();
        bannerDone_ = true;
        return;
    }
    if (const std::string_view t = Trimmed(line); version_.empty() && t.starts_with("Version "))
        version_ = t.substr(0, 200);
    early_.emplace_back(line);
    if (early_.size() > 50) Flush();
}

void SolverOutput::Flush()
{
    // Set before judging, so that later lines go straight to Judged.
    bannerDone_ = true;
    std::vector<std::string> early;
    early.swap(early_);
    for (const std::string& line : early) Judged(line);
}

void SolverOutput::Judged(std::string_view line)
{
    const std::string_view trimmed = Trimmed(line);
    if (traced_) {
        // The command and where it stands in the script follow the trace.
        if (afterTrace_ < 2) {
            ++afterTrace_;
            if (!trimmed.empty()) traceDetails_.emplace_back(trimmed);
        }
        return;
    }
    if (trimmed == "while executing") {
        // The complaint is the last few lines before the trace.
        traced_ = true;
        // Up to four of the last non-empty lines before the trace become the error's details.
        traceDetails_.assign(lastNonEmpty_.begin(), lastNonEmpty_.end());
        return;
    }
    if (!trimmed.empty()) {
        lastNonEmpty_.emplace_back(trimmed);
        if (lastNonEmpty_.size() > 4) lastNonEmpty_.pop_front();
    }
    // Only the first analysis failure is kept; later ones add nothing.
    if (analysisFailure_.empty() && IsAnalysisFailure(line)) analysisFailure_ = trimmed;
    if (Has(line, "WARNING")) {
        warnings_.emplace_back(trimmed);
        // Keeps the newest 200 warnings and counts how many older ones were let go.
        if (warnings_.size() > kMaxWarnings) {
            warnings_.pop_front();
            ++warningsDropped_;
        }
    }
}

SolverVerdict SolverOutput::Judge(int exitCode, bool crashed)
{
    // Standard output's leftover line is judged before standard error's.
    for (std::string& partial : partial_) {
        if (!partial.empty()) Line(partial);
        partial.clear();
    }
    if (!bannerDone_) Flush();

    SolverVerdict v;
    if (traced_) {
        v.Outcome = RunOutcome::StoppedOnError;
        v.Details = traceDetails_;
        return v;
    }
    // An analysis that gave up lets the script go on, but its results stop there.
    if (!analysisFailure_.empty()) {
        v.Outcome = RunOutcome::StoppedOnError;
        v.Details.push_back(analysisFailure_);
        return v;
    }
    if (crashed || exitCode != 0) {
        v.Outcome = RunOutcome::StoppedOnError;
        v.Details.push_back(crashed
                                ? "the solver crashed"
                                : "the solver ended with exit code " + std::to_string(exitCode));
        // Its last words are the best clue to why.
        v.Details.insert(v.Details.end(), lastNonEmpty_.begin(), lastNonEmpty_.end());
        return v;
    }
    if (warningsDropped_ > 0) {
        std::string note = "(";
        note += std::to_string(warningsDropped_);
        note += " earlier warnings not shown)";
        v.Details.push_back(std::move(note));
    }
    v.Details.insert(v.Details.end(), warnings_.begin(), warnings_.end());
    // With no warnings and no dropped count, the outcome stays Finished.
    if (!v.Details.empty()) v.Outcome = RunOutcome::FinishedWithWarnings;
    return v;
}

SolverVerdict JudgeSolverRun(int exitCode, bool crashed, std::string_view standardError)
{
    SolverOutput output;
    // Everything is fed as standard error, which Judge treats the same as standard output.
    output.Feed(SolverOutput::StandardError, standardError);
    return output.Judge(exitCode, crashed);
}

SolverVerdict CouldNotStart(const std::string& path, const std::string& reason)
{
    return {RunOutcome::CouldNotStart, {path + ": " + reason}};
}

SolverVerdict StoppedByUser()
{
    return {RunOutcome::StoppedByUser, {}};
}

SolverVerdict TimedOut(int seconds)
{
    return {RunOutcome::TimedOut,
            {"the run was stopped after " + std::to_string(seconds) + " s, its time limit"}};
}

SolverVerdict Interrupted(const std::string& why)
{
    return {RunOutcome::Interrupted, {why}};
}

std::vector<std::string> SearchFolders(const std::string& programFolder, std::string_view pathList)
{
#ifdef _WIN32
    const char separator = ';';
#else
    const char separator = ':';
#endif
    // The program folder comes first even when empty; FindSolver skips it then.
    std::vector<std::string> folders{programFolder};
    for (std::string_view rest = pathList; !rest.empty();) {
        const std::size_t end = rest.find(separator);
        // Skips empty entries: "/usr/bin::/bin" gives the program folder, "/usr/bin", "/bin". A
        // trailing separator ends the loop with no empty entry.
        if (end != 0) folders.emplace_back(rest.substr(0, end));
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return folders;
}

std::string FindSolver(const std::string& programFolder, const std::string& pathList)
{
    namespace fs = std::filesystem;
#ifdef _WIN32
    // Both spellings are tried in each folder before moving on to the next.
    const char* const names[] = {"OpenSees.exe", "opensees.exe"};
#else
    const char* const names[] = {"OpenSees"};
#endif
    for (const std::string& folder : SearchFolders(programFolder, pathList)) {
        if (folder.empty()) continue;
        for (const char* name : names) {
            // The error_code form makes a folder that cannot be read count as not holding the
            // file, rather than throwing.
            std::error_code ec;
            const fs::path candidate = fs::path(folder) / name;
            if (fs::is_regular_file(candidate, ec)) return candidate.string();
        }
    }
    return {};
}

std::vector<std::string> ScriptInputFiles(const std::vector<std::string>& scriptLines)
{
    std::vector<std::string> files;
    for (const char* name : {"GMX.txt", "DM1X.txt"}) {
        // Only the name inside double quotes counts, so a bare or braced name is not found. Each
        // file is listed at most once, in this fixed order.
        const std::string quoted = std::string("\"") + name + "\"";
        if (std::any_of(scriptLines.begin(), scriptLines.end(),
                        [&](const std::string& line) { return Has(line, quoted); }))
            files.emplace_back(name);
    }
    return files;
}

}  // namespace kelvo
