// The kelvo command: the subcommands that need no drawing run here, in a
// process that loads no Qt; the window and the drawing subcommands are
// handed to kelvo-qt beside this executable, with the same arguments.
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
    std::error_code ec;
    std::filesystem::path qt = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) qt = argv[0];
    qt.replace_filename("kelvo-qt");
    execv(qt.c_str(), argv);
    // Only reached when kelvo-qt could not be started.
    std::cerr << "kelvo: cannot start " << qt.string() << ": " << std::strerror(errno) << '\n';
    return 1;
}
