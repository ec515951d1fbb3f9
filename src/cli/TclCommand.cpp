#include <ostream>
#include <string>
#include <vector>

#include "cli/CommandArgs.h"
#include "cli/Commands.h"
#include "core/Error.h"
#include "core/model/Workspace.h"
#include "core/tcl/GenerateScript.h"
#include "core/text/LineFile.h"

namespace kelvo {
namespace {

const char* const kTclUsage =
    "usage: kelvo tcl MODEL.s2k [-o OUT.tcl] [--set NAME=VALUE]... [--section SEC.FIELD=VALUE]...";

}  // namespace

int RunTcl(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    return RunGuarded(err, kTclUsage, [&] {
        if (ListSettingsIfAsked(args, out)) return 0;
        const CommandArgs parsed =
            ParseCommandArgs(args, {{"-o"}, {"--set", true}, {"--section", true}});
        const std::string output = parsed.Value("-o");
        if (!output.empty()) CheckNotInput(output, parsed.Model);
        Workspace ws;
        LoadWorkspace(ws, parsed);

        // The bytes the script window saves: every line ends with CR LF.
        ScriptText script;
        for (const std::string& warning : GenerateScriptText(ws.Model, ws.Settings, script))
            err << "kelvo: warning: " << warning << '\n';

        if (!output.empty()) {
            WriteFileAtomically(output, script.View());
        } else {
            out.write(script.data(), static_cast<std::streamsize>(script.size()));
            out.flush();
            if (!out) throw Error("Cannot write the script to standard output.");
        }
        return 0;
    });
}

}  // namespace kelvo
