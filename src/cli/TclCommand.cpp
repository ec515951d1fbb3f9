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

        for (const std::string& warning : GenerateScript(ws))
            err << "kelvo: warning: " << warning << '\n';

        // The bytes the script window saves: every line ends with CR LF.
        if (!output.empty()) {
            SaveLinesCrLf(output, ws.TclLines);
        } else {
            for (const std::string& line : ws.TclLines) out << line << "\r\n";
            out.flush();
            if (!out) throw Error("Cannot write the script to standard output.");
        }
        return 0;
    });
}

}  // namespace kelvo
