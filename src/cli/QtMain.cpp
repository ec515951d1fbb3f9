// kelvo-qt: what the kelvo command hands over, the window and the
// subcommands that draw (the others work here too).
#include <iostream>
#include <optional>

#include "cli/Commands.h"
#include "gui/RunGui.h"

int main(int argc, char** argv)
{
    if (const std::optional<int> status = kelvo::RunAnySubcommandIfAny(argc, argv)) return *status;
    if (argc == 1 || (argc == 2 && kelvo::IsModelArgument(argv[1]))) {
        return kelvo::RunGui(argc, argv);
    }
    std::cerr << kelvo::UsageText();
    return 2;
}
