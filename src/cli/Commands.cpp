#include "cli/Commands.h"

#include <iostream>
#include <vector>

namespace kelvo {

const char* const kUsage =
    "usage: kelvo [MODEL.s2k]\n"
    "       kelvo info MODEL.s2k [--loads]\n"
    "       kelvo check MODEL.s2k [--set NAME=VALUE]... [--section SEC.FIELD=VALUE]...\n"
    "       kelvo tcl MODEL.s2k [-o OUT.tcl] [--set NAME=VALUE]... [--section SEC.FIELD=VALUE]...\n"
    "                 [--no-check]\n"
    "       kelvo render MODEL.s2k -o OUT.png [--view xy|xz|yz] [--size WxH] [--set "
    "NAME=VALUE]...\n"
    "                    [--results DIR [--step N | --mode M] [--scale S] [--dots axial|kz|ky]\n"
    "                    [--forces P|V2|V3|T|M2|M3 [--force-scale F]]]\n"
    "       kelvo run MODEL.s2k [-d DIR] [--solver PATH] [--np N [--mpirun PATH]]\n"
    "                 [--timeout SECONDS] [--set NAME=VALUE]... [--section SEC.FIELD=VALUE]...\n"
    "                 [--no-check]\n"
    "       kelvo forces MODEL.s2k --results DIR [--step N] [--frame E] [--component C] [--at X]\n"
    "                    [--set NAME=VALUE]... [--section SEC.FIELD=VALUE]...\n"
    "       kelvo section MODEL.s2k NAME [-o PICTURE.png] [--section NAME.FIELD=VALUE]...\n"
    "       kelvo convert-v14 IN.s2k [-o OUT.s2k]\n"
    "       kelvo report MODEL.s2k --results DIR [--step N] [--csv] [--set NAME=VALUE]...\n"
    "       kelvo pushover MODEL.s2k --results DIR [-o OUT.csv] [--set NAME=VALUE]...\n"
    "       kelvo export-vtk MODEL.s2k --results DIR -o OUT.pvd [--binary] [--set NAME=VALUE]...\n";

Subcommand FindSubcommand(const std::string& name)
{
    if (name == "info") return &RunInfo;
    if (name == "tcl") return &RunTcl;
    if (name == "check") return &RunCheck;
    if (name == "convert-v14") return &RunConvertV14;
    if (name == "forces") return &RunForces;
    if (name == "report") return &RunReport;
    if (name == "pushover") return &RunPushover;
    if (name == "export-vtk") return &RunExportVtk;
    return nullptr;
}

bool IsDrawingSubcommandName(const std::string& name)
{
    return name == "render" || name == "run" || name == "section";
}

std::optional<int> RunSubcommandIfAny(int argc, char** argv,
                                      const std::function<Subcommand(const std::string&)>& find)
{
    if (argc < 2) return std::nullopt;
    const std::string name = argv[1];
    if (name == "-h" || name == "--help") {
        std::cout << kUsage;
        return 0;
    }
    const Subcommand command = find(name);
    if (!command) return std::nullopt;
    const std::vector<std::string> args(argv + 2, argv + argc);
    return command(args, std::cout, std::cerr);
}

int ReportError(std::ostream& err, const std::string& message, int status)
{
    err << "kelvo: " << message << '\n';
    return status;
}

}  // namespace kelvo
