#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/CommandArgs.h"
#include "cli/Commands.h"
#include "core/Error.h"
#include "core/model/SettingsFile.h"
#include "core/session/Workspace.h"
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

        // The bytes the script window saves: every line ends with CR LF. The
        // script goes out in pieces as it is written, so that it is never held
        // whole: a building's script is several times its model. Every error
        // is found before the first piece, so standard output gets all or
        // nothing as the file does (written atomically besides).
        std::vector<std::string> warnings;
        if (!output.empty()) {
            WriteFileAtomically(output, [&](const PieceSink& put) {
                warnings = GenerateScriptPieces(ws.Model, ws.Settings, put);
            });
        } else {
            warnings = GenerateScriptPieces(ws.Model, ws.Settings, [&](std::string_view piece) {
                out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
                if (!out) throw Error("Cannot write the script to standard output.");
            });
            out.flush();
            if (!out) throw Error("Cannot write the script to standard output.");
        }
        WarnAbout(warnings, err);
        return 0;
    });
}

}  // namespace kelvo
