#include <ostream>

#include "cli/Commands.h"
#include "core/Error.h"
#include "core/s2k/ImportModel.h"

namespace kelvo {

int RunInfo(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    if (args.size() != 1) return ReportError(err, "usage: kelvo info MODEL.s2k", 2);
    try {
        const Model m = ImportModel(LoadLines(args[0]));
        out << "Node " << m.NodeCount << '\n'
            << "Frame " << m.FrameCount << '\n'
            << "Shell " << m.ShellElemCount << '\n'
            << "Solid " << m.SolidCount << '\n'
            << "Mat " << m.MatCount << '\n'
            << "Fsec " << m.SectionCount << '\n'
            << "Wsec " << m.AreaSecCount << '\n';
        return 0;
    } catch (const std::exception& e) {
        return ReportError(err, e.what(), 1);
    }
}

}  // namespace kelvo
