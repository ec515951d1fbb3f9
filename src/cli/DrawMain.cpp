// kelvo-draw: the subcommands that draw (render, run, section), which the
// kelvo command hands over. It links Qt's drawing alone, without the
// window's libraries, which would cost a picture's start-up more than its
// drawing on a small model.
#include <iostream>
#include <optional>
#include <string>

#include "cli/Commands.h"

int main(int argc, char** argv)
{
    const auto find = [](const std::string& name) {
        const kelvo::Subcommand drawing = kelvo::FindDrawingSubcommand(name);
        return drawing ? drawing : kelvo::FindSubcommand(name);
    };
    if (const std::optional<int> status = kelvo::RunSubcommandIfAny(argc, argv, find))
        return *status;
    std::cerr << kelvo::UsageText();
    return 2;
}
