#include "cli/Commands.h"

#include <ostream>

namespace kelvo {

Subcommand FindSubcommand(const std::string& name)
{
    if (name == "info") return &RunInfo;
    if (name == "tcl") return &RunTcl;
    if (name == "render") return &RunRender;
    if (name == "convert-v14") return &RunConvertV14;
    if (name == "run") return &RunRun;
    if (name == "section") return &RunSection;
    return nullptr;
}

int ReportError(std::ostream& err, const std::string& message, int status)
{
    err << "kelvo: " << message << '\n';
    return status;
}

}  // namespace kelvo
