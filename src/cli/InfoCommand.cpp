/*
 * Prints counts of a model's nodes, frames, shells, solids, materials, frame sections and shell
 * sections, one "Name count" line each. With --loads it instead prints one line per load case with
 * its total FX, FY and FZ.
 */
#include <ostream>
#include <string>
#include <vector>

#include "cli/CommandArgs.h"
#include "cli/Commands.h"
#include "core/loads/LoadTotals.h"
#include "core/text/Numbers.h"

namespace kelvo {

int RunInfo(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    return RunGuarded(err, CommandUsage("info"), [&] {
        std::vector<std::string> rest;
        bool loads = false;
        // --loads is taken out by hand, so ParseCommandArgs, given no options at all, sees only
        // the remaining arguments.
        for (const std::string& a : args) {
            if (a == "--loads")
                loads = true;
            else
                rest.push_back(a);
        }
        Workspace ws;
        LoadWorkspace(ws, ParseCommandArgs(rest, {}), err);
        const Model& m = ws.Model;
        // --loads replaces the count lines; it does not add to them.
        if (loads) {
            for (const LoadTotal& t : LoadTotals(m))
                out << "Load " << t.Case << ' ' << FormatShortest(t.FX) << ' '
                    << FormatShortest(t.FY) << ' ' << FormatShortest(t.FZ) << '\n';
            return 0;
        }
        out << "Node " << m.JointCount() << '\n'
            << "Frame " << m.FrameCount() << '\n'
            << "Shell " << m.ShellElemCount << '\n'
            << "Solid " << m.SolidCount() << '\n'
            << "Mat " << m.MaterialCount() << '\n'
            << "Fsec " << m.FrameSectionCount() << '\n'
            << "Wsec " << m.ShellSectionCount() << '\n';
        return 0;
    });
}

}  // namespace kelvo
