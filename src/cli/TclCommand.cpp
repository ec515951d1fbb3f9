#include <ostream>
#include <string>
#include <vector>

#include "cli/CommandArgs.h"
#include "cli/Commands.h"
#include "core/Error.h"
#include "core/model/SettingsFile.h"
#include "core/model/Workspace.h"
#include "core/tcl/GenerateScript.h"
#include "core/text/AtomicWrite.h"
#include "core/text/LineFile.h"

namespace kelvo {
namespace {

void WarnAbout(const std::vector<std::string>& warnings, std::ostream& err)
{
    for (const std::string& warning : warnings) err << "kelvo: warning: " << warning << '\n';
}

}  // namespace

int RunTcl(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    return RunGuarded(err, CommandUsage("tcl"), [&] {
        if (ListSettingsIfAsked(args, out)) return 0;
        const CommandArgs parsed = ParseCommandArgs(
            args, {{"-o"}, {"--set", true}, {"--section", true}, {"--no-check", false, true}});
        const std::string output = parsed.Value("-o");
        if (!output.empty()) {
            CheckNotInput(output, parsed.Model);
            CheckNotInput(output, SettingsPathFor(parsed.Model));
        }
        Workspace ws;
        LoadWorkspace(ws, parsed, err);
        RefuseUnsolvable(ws, parsed);

        // The bytes the script window saves: every line ends with CR LF. A
        // file takes the script in pieces as it is written; standard output
        // takes it whole, so that an error leaves nothing there.
        if (!output.empty()) {
            std::vector<std::string> warnings;
            WriteFileAtomically(output, [&](const PieceSink& put) {
                warnings = GenerateScriptPieces(ws.Model, ws.Settings, put);
            });
            WarnAbout(warnings, err);
        } else {
            ScriptText script;
            WarnAbout(GenerateScriptText(ws.Model, ws.Settings, script), err);
            out.write(script.data(), static_cast<std::streamsize>(script.size()));
            out.flush();
            if (!out) throw Error("Cannot write the script to standard output.");
        }
        return 0;
    });
}

}  // namespace kelvo
