/*
 * Reads the pushover curve from a results folder and fits an equal-energy bilinear yield to its
 * points. It then writes the curve and the fit as CSV lines to -o, or to standard output when -o
 * is absent.
 */
#include <ostream>
#include <string>
#include <vector>

#include "cli/CommandArgs.h"
#include "cli/Commands.h"
#include "core/Error.h"
#include "core/post/Pushover.h"
#include "core/solver/RunFolder.h"
#include "core/text/AtomicWrite.h"

namespace kelvo {

int RunPushover(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    return RunGuarded(err, CommandUsage("pushover"), [&] {
        if (ListSettingsIfAsked(args, out)) return 0;
        const CommandArgs parsed =
            ParseCommandArgs(args, {{"--results"}, {"-o"}, {"--set", true}, {"--section", true}});
        const std::string folder = parsed.Value("--results");
        if (folder.empty()) throw UsageError("no results (--results DIR)");
        const std::string output = parsed.Value("-o");
        // Only a file output is checked against the model; standard output never is.
        if (!output.empty()) CheckNotInput(output, parsed.Model);
        Workspace ws;
        LoadWorkspace(ws, parsed, err);
        for (const std::string& warning : CheckResultsFolder(folder, ws))
            err << "kelvo: warning: " << warning << '\n';
        const PushoverCurve curve = ReadPushoverCurve(folder, ws.Model, ws.Settings);
        const std::optional<BilinearYield> yield = EqualEnergyYield(curve.Points);
        std::string text;
        // The whole text is built first, so the file gets one atomic write.
        for (const std::string& line : PushoverCsvLines(curve, yield)) text += line + '\n';
        if (output.empty())
            out << text;
        else
            WriteFileAtomically(output, text);
        // A curve with no yield point is not an error: the CSV is still written and the status is
        // 0.
        if (!yield) err << "kelvo: the curve gives no yield point\n";
        return 0;
    });
}

}  // namespace kelvo
