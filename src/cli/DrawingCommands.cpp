#include "cli/Commands.h"

namespace kelvo {

Subcommand FindDrawingSubcommand(const std::string& name)
{
    if (name == "render") return &RunRender;
    return nullptr;
}

}  // namespace kelvo
