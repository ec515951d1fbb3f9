#include "cli/Commands.h"

#include <ostream>

namespace kelvo {

const char* const kUsage =
    "usage: kelvo [MODEL.s2k]\n"
    "       kelvo info MODEL.s2k\n"
    "       kelvo tcl MODEL.s2k [-o OUT.tcl] [--set NAME=VALUE]... [--section SEC.FIELD=VALUE]...\n"
    "       kelvo render MODEL.s2k -o OUT.png [--view xy|xz|yz] [--size WxH] [--set "
    "NAME=VALUE]...\n";

Subcommand FindSubcommand(const std::string& name)
{
    if (name == "info") return &RunInfo;
    if (name == "tcl") return &RunTcl;
    return nullptr;
}

int ReportError(std::ostream& err, const std::string& message, int status)
{
    err << "kelvo: " << message << '\n';
    return status;
}

}  // namespace kelvo
