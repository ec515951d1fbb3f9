#include "cli/Commands.h"

namespace kelvo {

// The table's drawing rows get their functions here, where they are linked.
Subcommand FindDrawingSubcommand(const std::string& name)
{
    const CommandInfo* c = FindCommand(name);
    if (!c || !c->Drawing) return nullptr;
    if (name == "render") return &RunRender;
    if (name == "run") return &RunRun;  // the solver runs through Qt's process class
    if (name == "section") return &RunSection;
    return nullptr;
}

std::optional<int> RunAnySubcommandIfAny(int argc, char** argv)
{
    return RunSubcommandIfAny(argc, argv, [](const std::string& name) {
        const Subcommand drawing = FindDrawingSubcommand(name);
        return drawing ? drawing : FindSubcommand(name);
    });
}

}  // namespace kelvo
