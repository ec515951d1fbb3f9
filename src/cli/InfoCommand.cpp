#include <ostream>

#include "cli/CommandArgs.h"
#include "cli/Commands.h"

namespace kelvo {

int RunInfo(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    return RunGuarded(err, "usage: kelvo info MODEL.s2k", [&] {
        Workspace ws;
        LoadWorkspace(ws, ParseCommandArgs(args, {}));
        const Model& m = ws.Model;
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
