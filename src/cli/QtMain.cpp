// kelvo-qt: what the kelvo command hands over, the window and the
// subcommands that draw (the others work here too).
#include <iostream>
#include <string>
#include <vector>

#include "cli/Commands.h"
#include "gui/RunGui.h"

int main(int argc, char** argv)
{
    if (argc >= 2) {
        const std::string name = argv[1];
        if (name == "-h" || name == "--help") {
            std::cout << kelvo::kUsage;
            return 0;
        }
        kelvo::Subcommand command = kelvo::FindDrawingSubcommand(name);
        if (!command) command = kelvo::FindSubcommand(name);
        if (command) {
            const std::vector<std::string> args(argv + 2, argv + argc);
            return command(args, std::cout, std::cerr);
        }
    }
    if (argc == 1 || (argc == 2 && kelvo::IsModelArgument(argv[1]))) {
        return kelvo::RunGui(argc, argv);
    }
    std::cerr << kelvo::kUsage;
    return 2;
}
