#include <ostream>
#include <string>
#include <vector>

#include "cli/CommandArgs.h"
#include "cli/Commands.h"
#include "core/Error.h"
#include "core/check/ModelCheck.h"
#include "core/session/Workspace.h"

namespace kelvo {

int RunCheck(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    return RunGuarded(err, CommandUsage("check"), [&] {
        if (ListSettingsIfAsked(args, out)) return 0;
        const CommandArgs parsed = ParseCommandArgs(args, {{"--set", true}, {"--section", true}});
        Workspace ws;
        LoadWorkspace(ws, parsed, err);
        const ModelCheckResult result = CheckModel(ws.Model, ws.Settings);
        for (const std::string& line : CheckReportLines(result)) out << line << '\n';
        const auto count = [](std::size_t n, const char* what) {
            return std::to_string(n) + " " + what + (n == 1 ? "" : "s");
        };
        out << (result.Passed() ? "the model passes the check (" : "the model cannot be solved (")
            << count(result.Errors.size(), "error") << ", "
            << count(result.Warnings.size(), "warning") << ")\n";
        out.flush();
        if (!out) throw Error("Cannot write the check to standard output.");
        return result.Passed() ? 0 : 1;
    });
}

}  // namespace kelvo
