#include "cli/Commands.h"

#include <algorithm>
#include <iostream>
#include <vector>

#include "cli/CommandArgs.h"
#include "core/Version.h"
#include "core/model/Settings.h"

namespace kelvo {
namespace {

constexpr OptionHelp kSet = {"--set NAME=VALUE",
                             "change a setting for this run (repeatable; `kelvo settings` lists "
                             "them, `--set` alone too)"};
constexpr OptionHelp kSection = {"--section SEC.FIELD=VALUE",
                                 "change a field of a frame section (repeatable)"};
constexpr OptionHelp kNoCheck = {"--no-check", "go on even when the model check finds errors"};

constexpr OptionHelp kInfoOptions[] = {
    {"--loads", "print each load case's total force along X, Y, Z instead of the counts"}};
constexpr OptionHelp kCheckOptions[] = {kSet, kSection};
constexpr OptionHelp kTclOptions[] = {
    {"-o OUT.tcl", "write the script there instead of on standard output"},
    kSet,
    kSection,
    kNoCheck};
constexpr OptionHelp kRenderOptions[] = {
    {"-o OUT.png", "the picture to write (required)"},
    {"--view xy|xz|yz", "the plane looked at (default xy)"},
    {"--size WxH", "picture size in pixels (default 1116x739)"},
    kSet,
    {"--results DIR", "draw the deformed shape read from a results folder"},
    {"--step N", "the recorded step to draw (default the last)"},
    {"--mode M", "draw mode shape M instead of a step"},
    {"--scale S", "scale of the deformed shape"},
    {"--dots axial|kz|ky", "colour the section-deformation dots by that component"},
    {"--forces P|V2|V3|T|M2|M3", "draw that member force along the frames"},
    {"--force-scale F", "scale of the force diagram"},
    {"--animate", "every step (or a swing of --mode M) into OUT.gif, OUT.mp4, DIR/ or OUT%04d.png"},
    {"--every K", "with --animate: every K-th step only (the last always)"},
    {"--fps N", "with --animate: frames per second of a .gif or .mp4 (default 10)"}};
constexpr OptionHelp kForcesOptions[] = {
    {"--results DIR", "the results folder of a run (required)"},
    {"--step N", "the recorded step (default the last)"},
    {"--frame E", "only that frame"},
    {"--component P|V2|V3|T|M2|M3", "only that force (default all six)"},
    {"--at X", "the value at that distance from the I end (with --frame and --component)"},
    kSet,
    kSection};
constexpr OptionHelp kRunOptions[] = {
    {"-d DIR", "the folder for the script and the results (default MODEL-run beside the model)"},
    {"--solver PATH", "the OpenSees executable (default one beside kelvo or on the PATH)"},
    {"--np N", "run OpenSeesSP on N processes under mpirun (--solver then names OpenSeesSP)"},
    {"--mpirun PATH", "the mpirun to start it with (default the PATH's)"},
    {"--timeout SECONDS", "stop the solver after that long (0: no limit)"},
    kSet,
    kSection,
    kNoCheck};
constexpr OptionHelp kSectionOptions[] = {
    {"-o PICTURE.png", "also draw the section and its fibers"},
    {"--section NAME.FIELD=VALUE", "change a field of the section first (repeatable)"}};
constexpr OptionHelp kConvertOptions[] = {
    {"-o OUT.s2k", "write there instead of on standard output"}};
constexpr OptionHelp kReportOptions[] = {
    {"--results DIR", "the results folder of a run (required)"},
    {"--step N", "the step reported (default the last)"},
    {"--csv", "comma-separated tables instead of aligned text"},
    kSet,
    kSection};
constexpr OptionHelp kPushoverOptions[] = {
    {"--results DIR", "the results folder of a run (required)"},
    {"-o OUT.csv", "write the curve there instead of on standard output"},
    kSet,
    kSection};
constexpr OptionHelp kExportVtkOptions[] = {
    {"--results DIR", "the results folder of a run (required)"},
    {"-o OUT.pvd", "the collection file to write; one .vtu per step beside it (required)"},
    {"--binary", "base64-encoded arrays instead of ASCII"},
    kSet,
    kSection};

const CommandInfo kCommands[] = {
    {"info", &RunInfo, false, "MODEL.s2k [--loads]",
     "print the counts of a model's joints, frames, shells, solids, materials and sections",
     kInfoOptions, "info house.s2k --loads"},
    {"check", &RunCheck, false, "MODEL.s2k [--set NAME=VALUE]... [--section SEC.FIELD=VALUE]...",
     "check that a model can be solved and print what is wrong", kCheckOptions,
     "check house.s2k --set AnalysisType=4"},
    {"tcl", &RunTcl, false,
     "MODEL.s2k [-o OUT.tcl] [--set NAME=VALUE]... [--section SEC.FIELD=VALUE]... [--no-check]",
     "write the OpenSees Tcl script of a model", kTclOptions,
     "tcl house.s2k -o house.tcl --set AnalysisType=modal"},
    {"render", nullptr, true,
     "MODEL.s2k -o OUT.png [--view xy|xz|yz] [--size WxH] [--set NAME=VALUE]...\n"
     "    [--results DIR [--step N | --mode M] [--scale S] [--dots axial|kz|ky]\n"
     "    [--forces P|V2|V3|T|M2|M3 [--force-scale F]]\n"
     "    [--animate [--every K] [--fps N]]]",
     "draw a model, or its deformed shape, into a PNG picture", kRenderOptions,
     "render house.s2k -o house.png --view xz --results house_out --scale 50"},
    {"run", nullptr, true,
     "MODEL.s2k [-d DIR] [--solver PATH] [--np N [--mpirun PATH]] [--timeout SECONDS]\n"
     "    [--set NAME=VALUE]... [--section SEC.FIELD=VALUE]... [--no-check]",
     "write the script, run the solver on it and keep its results in a folder", kRunOptions,
     "run house.s2k -d house_out --solver /opt/opensees/bin/OpenSees"},
    {"forces", &RunForces, false,
     "MODEL.s2k --results DIR [--step N] [--frame E] [--component P|V2|V3|T|M2|M3]\n"
     "    [--at X] [--set NAME=VALUE]... [--section SEC.FIELD=VALUE]...",
     "print the member forces of a run along the frames", kForcesOptions,
     "forces house.s2k --results house_out --frame 12 --component M3"},
    {"section", nullptr, true, "MODEL.s2k NAME [-o PICTURE.png] [--section NAME.FIELD=VALUE]...",
     "print the properties of a frame section worked out from its shape", kSectionOptions,
     "section house.s2k COL40 -o col40.png"},
    {"convert-v14", &RunConvertV14, false, "IN.s2k [-o OUT.s2k]",
     "convert a model file of the older layout into the current one", kConvertOptions,
     "convert-v14 old.s2k -o new.s2k"},
    {"report", &RunReport, false,
     "MODEL.s2k --results DIR [--step N] [--csv] [--set NAME=VALUE]...\n"
     "    [--section SEC.FIELD=VALUE]...",
     "print the results of a run as tables: periods, displacements, reactions, drifts",
     kReportOptions, "report house.s2k --results house_out --csv"},
    {"pushover", &RunPushover, false,
     "MODEL.s2k --results DIR [-o OUT.csv] [--set NAME=VALUE]... [--section SEC.FIELD=VALUE]...",
     "print the pushover curve of a run: control displacement against base shear", kPushoverOptions,
     "pushover house.s2k --results house_out -o curve.csv"},
    {"export-vtk", &RunExportVtk, false,
     "MODEL.s2k --results DIR -o OUT.pvd [--binary] [--set NAME=VALUE]...\n"
     "    [--section SEC.FIELD=VALUE]...",
     "write the results of a run as VTK files for a post-processor", kExportVtkOptions,
     "export-vtk house.s2k --results house_out -o house.pvd"},
    {"settings",
     &RunSettings,
     false,
     "[NAME]",
     "list every setting with its kind, default, range or choices and meaning",
     {},
     "settings AnalysisType"},
};

bool AsksForHelp(const std::string& word)
{
    return word == "-h" || word == "--help";
}

}  // namespace

std::span<const CommandInfo> CommandTable()
{
    return kCommands;
}

const CommandInfo* FindCommand(std::string_view name)
{
    for (const CommandInfo& c : kCommands)
        if (c.Name == name) return &c;
    return nullptr;
}

Subcommand FindSubcommand(const std::string& name)
{
    const CommandInfo* c = FindCommand(name);
    return c && !c->Drawing ? c->Run : nullptr;
}

std::string UsageText()
{
    std::string text = "usage: kelvo [MODEL.s2k]          open the window\n";
    for (const CommandInfo& c : kCommands) {
        text += "       kelvo " + std::string(c.Name) + ' ';
        text += c.Synopsis.substr(0, c.Synopsis.find('\n'));
        text += c.Synopsis.find('\n') == std::string_view::npos ? "\n" : " ...\n";
    }
    text +=
        "       kelvo --version\n"
        "       kelvo --help, kelvo help COMMAND, kelvo COMMAND --help\n";
    return text;
}

std::string CommandUsage(std::string_view name)
{
    const CommandInfo* c = FindCommand(name);
    if (!c) return "usage: kelvo " + std::string(name);
    std::string text = "usage: kelvo " + std::string(c->Name) + ' ';
    for (const char ch : c->Synopsis) {
        text += ch;
        // Continuation lines line up under the first argument.
        if (ch == '\n') text += "      ";
    }
    return text;
}

std::string CommandHelp(const CommandInfo& c)
{
    std::string text = "kelvo " + std::string(c.Name) + ": " + std::string(c.Summary) + "\n\n";
    text += CommandUsage(c.Name) + "\n";
    if (!c.Options.empty()) {
        std::size_t width = 0;
        for (const OptionHelp& o : c.Options) width = std::max(width, o.Form.size());
        text += "\noptions:\n";
        for (const OptionHelp& o : c.Options) {
            text += "  " + std::string(o.Form);
            text.append(width - o.Form.size() + 2, ' ');
            text += std::string(o.Meaning) + '\n';
        }
    }
    text += "\nexample:\n  kelvo " + std::string(c.Example) + '\n';
    return text;
}

std::string VersionText()
{
    return "kelvo " + std::string(kVersion) + "\nbuilt with Qt " KELVO_QT_VERSION "\n";
}

bool IsDrawingSubcommandName(const std::string& name)
{
    const CommandInfo* c = FindCommand(name);
    return c && c->Drawing;
}

std::optional<int> RunSubcommandIfAny(int argc, char** argv,
                                      const std::function<Subcommand(const std::string&)>& find)
{
    if (argc < 2) return std::nullopt;
    const std::string name = argv[1];
    if (AsksForHelp(name)) {
        std::cout << UsageText();
        return 0;
    }
    if (name == "--version") {
        std::cout << VersionText();
        return 0;
    }
    if (name == "help") {
        if (argc == 2) {
            std::cout << UsageText();
            return 0;
        }
        if (const CommandInfo* c = FindCommand(argv[2]); c && argc == 3) {
            std::cout << CommandHelp(*c);
            return 0;
        }
        std::cerr << "kelvo: unknown command '" << argv[2] << "'\n" << UsageText();
        return 2;
    }
    const std::vector<std::string> args(argv + 2, argv + argc);
    // Help needs no Qt: the drawing commands answer it here too.
    if (const CommandInfo* c = FindCommand(name);
        c && std::any_of(args.begin(), args.end(), AsksForHelp)) {
        std::cout << CommandHelp(*c);
        return 0;
    }
    const Subcommand command = find(name);
    if (!command) return std::nullopt;
    return command(args, std::cout, std::cerr);
}

int RunSettings(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    return RunGuarded(err, CommandUsage("settings"), [&] {
        if (args.size() > 1) throw UsageError("more than one setting name");
        for (const std::string& line : SettingListing(args.empty() ? "" : args[0]))
            out << line << '\n';
        return 0;
    });
}

int ReportError(std::ostream& err, const std::string& message, int status)
{
    err << "kelvo: " << message << '\n';
    return status;
}

}  // namespace kelvo
