#include "cli/Commands.h"

namespace kelvo {

Subcommand FindDrawingSubcommand(const std::string& name)
{
    if (name == "render") return &RunRender;
    if (name == "run") return &RunRun;  // the solver runs through Qt's process class
    if (name == "section") return &RunSection;
    return nullptr;
}

}  // namespace kelvo
