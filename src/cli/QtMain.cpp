// kelvo-qt: what the kelvo command hands over, the window and the
// subcommands that draw (the others work here too).
#include <iostream>
#include <optional>
#include <string>

#include "cli/Commands.h"
#include "gui/RunGui.h"

int main(int argc, char** argv)
{
    const auto find = [](const std::string& name) {
        const kelvo::Subcommand drawing = kelvo::FindDrawingSubcommand(name);
        return drawing ? drawing : kelvo::FindSubcommand(name);
    };
    if (const std::optional<int> status = kelvo::RunSubcommandIfAny(argc, argv, find))
        return *status;
    if (argc == 1 || (argc == 2 && kelvo::IsModelArgument(argv[1]))) {
        return kelvo::RunGui(argc, argv);
    }
    std::cerr << kelvo::UsageText();
    return 2;
}
