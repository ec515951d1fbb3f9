// The kelvo command: the subcommands that need no drawing run here, in a
// process that loads no Qt; the window is handed to kelvo-qt beside this
// executable and everything else (the drawing subcommands, and the usage
// error of a name that is none) to kelvo-draw, with the same arguments.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "cli/Commands.h"

int main(int argc, char** argv)
{
    if (const std::optional<int> status =
            kelvo::RunSubcommandIfAny(argc, argv, &kelvo::FindSubcommand))
        return *status;
    // The window: no arguments, or one that is no subcommand (kelvo-qt
    // tells a model from a mistyped name). The drawing program loads fewer
    // libraries, so a picture starts sooner there.
    const bool window = argc == 1 || (argc == 2 && !kelvo::IsDrawingSubcommandName(argv[1]));
    std::error_code ec;
    std::filesystem::path qt = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) qt = argv[0];
    qt.replace_filename(window ? "kelvo-qt" : "kelvo-draw");
    execv(qt.c_str(), argv);
    // Only reached when kelvo-qt could not be started.
    std::cerr << "kelvo: cannot start " << qt.string() << ": " << std::strerror(errno) << '\n';
    return 1;
}
