#include <iostream>
#include <string>
#include <vector>

#include "cli/Commands.h"
#include "gui/RunGui.h"

namespace {

const char* const kUsage =
    "usage: kelvo [MODEL.s2k]\n"
    "       kelvo info MODEL.s2k\n"
    "       kelvo tcl MODEL.s2k [-o OUT.tcl] [--set NAME=VALUE]... [--section SEC.FIELD=VALUE]...\n"
    "       kelvo render MODEL.s2k -o OUT.png [--view xy|xz|yz] [--size WxH] [--set "
    "NAME=VALUE]...\n"
    "                    [--results DIR [--step N | --mode M] [--scale S] [--dots axial|kz|ky]]\n"
    "       kelvo run MODEL.s2k [-d DIR] [--solver PATH] [--set NAME=VALUE]... [--section "
    "SEC.FIELD=VALUE]...\n"
    "       kelvo convert-v14 IN.s2k [-o OUT.s2k]\n"

    "       kelvo section MODEL.s2k NAME [-o PICTURE.png] [--section NAME.FIELD=VALUE]...\n";

}  // namespace

int main(int argc, char** argv)
{
    if (argc >= 2) {
        const std::string name = argv[1];
        if (name == "-h" || name == "--help") {
            std::cout << kUsage;
            return 0;
        }
        if (const kelvo::Subcommand command = kelvo::FindSubcommand(name)) {
            const std::vector<std::string> args(argv + 2, argv + argc);
            return command(args, std::cout, std::cerr);
        }
    }
    if (argc == 1 || (argc == 2 && kelvo::IsModelArgument(argv[1]))) {
        return kelvo::RunGui(argc, argv);
    }
    std::cerr << kUsage;
    return 2;
}
