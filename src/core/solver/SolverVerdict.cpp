#include "core/solver/SolverVerdict.h"

#include <algorithm>
#include <filesystem>

namespace kelvo {
namespace {

std::vector<std::string_view> LinesOf(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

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
    }
    for (const std::string& line : Details) text += "\n" + line;
    return text;
}

SolverVerdict JudgeSolverRun(int exitCode, bool crashed, std::string_view standardError)
{
    std::vector<std::string_view> lines = LinesOf(standardError);
    // The banner ends with the copyright line; nothing in it is a complaint.
    const auto banner = std::find_if(lines.begin(), lines.end(), [](std::string_view l) {
        return Has(l, "Copyright and Disclaimer");
    });
    if (banner != lines.end()) lines.erase(lines.begin(), banner + 1);

    SolverVerdict v;
    const auto trace = std::find_if(lines.begin(), lines.end(), [](std::string_view l) {
        return Trimmed(l) == "while executing";
    });
    if (trace != lines.end()) {
        // The complaint is the last few lines before the trace; the command
        // and where it stands in the script follow it.
        v.Outcome = RunOutcome::StoppedOnError;
        std::vector<std::string> before;
        for (auto it = lines.begin(); it != trace; ++it)
            if (!Trimmed(*it).empty()) before.emplace_back(Trimmed(*it));
        const std::size_t keep = std::min<std::size_t>(before.size(), 4);
        v.Details.assign(before.end() - static_cast<std::ptrdiff_t>(keep), before.end());
        for (auto it = trace + 1; it != lines.end() && it <= trace + 2; ++it)
            if (!Trimmed(*it).empty()) v.Details.emplace_back(Trimmed(*it));
        return v;
    }
    for (const std::string_view line : lines) {
        if (IsAnalysisFailure(line)) {
            v.Outcome = RunOutcome::StoppedOnError;
            v.Details.emplace_back(Trimmed(line));
            return v;
        }
    }
    if (crashed || exitCode != 0) {
        v.Outcome = RunOutcome::StoppedOnError;
        v.Details.push_back(crashed
                                ? "the solver crashed"
                                : "the solver ended with exit code " + std::to_string(exitCode));
        return v;
    }
    for (const std::string_view line : lines)
        if (Has(line, "WARNING")) v.Details.emplace_back(Trimmed(line));
    if (!v.Details.empty()) v.Outcome = RunOutcome::FinishedWithWarnings;
    return v;
}

SolverVerdict CouldNotStart(const std::string& path, const std::string& reason)
{
    return {RunOutcome::CouldNotStart, {path + ": " + reason}};
}

SolverVerdict StoppedByUser()
{
    return {RunOutcome::StoppedByUser, {}};
}

std::string FindSolver(const std::string& programFolder, const std::string& pathList)
{
    namespace fs = std::filesystem;
#ifdef _WIN32
    const char* const names[] = {"OpenSees.exe", "opensees.exe"};
    const char separator = ';';
#else
    const char* const names[] = {"OpenSees"};
    const char separator = ':';
#endif
    std::vector<std::string> folders{programFolder};
    for (std::string_view rest = pathList; !rest.empty();) {
        const std::size_t end = rest.find(separator);
        if (end != 0) folders.emplace_back(rest.substr(0, end));
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    for (const std::string& folder : folders) {
        if (folder.empty()) continue;
        for (const char* name : names) {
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
        const std::string quoted = std::string("\"") + name + "\"";
        if (std::any_of(scriptLines.begin(), scriptLines.end(),
                        [&](const std::string& line) { return Has(line, quoted); }))
            files.emplace_back(name);
    }
    return files;
}

}  // namespace kelvo
