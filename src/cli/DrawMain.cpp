// kelvo-draw: the subcommands that draw (render, run, section), which the
// kelvo command hands over. It links Qt's drawing alone, without the
// window's libraries, which would cost a picture's start-up more than its
// drawing on a small model.
#include <iostream>
#include <optional>

#include "cli/Commands.h"

int main(int argc, char** argv)
{
    if (const std::optional<int> status = kelvo::RunAnySubcommandIfAny(argc, argv)) return *status;
    std::cerr << kelvo::UsageText();
    return 2;
}
