#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kelvo {

// Runs one subcommand with its arguments (the subcommand's own name not
// included). Returns the exit status: 0 done, 1 error, 2 usage.
using Subcommand = int (*)(const std::vector<std::string>& args, std::ostream& out,
                           std::ostream& err);

// One option of a subcommand as its help shows it.
struct OptionHelp {
    std::string_view Form;  // "-o OUT.tcl"
    std::string_view Meaning;
};

// One row per subcommand: what dispatches it and everything its help says.
struct CommandInfo {
    std::string_view Name;
    // The subcommand itself; nullptr for those that draw, which only
    // `kelvo-qt` holds (FindDrawingSubcommand).
    Subcommand Run;
    bool Drawing;
    std::string_view Synopsis;  // the arguments after "kelvo NAME"
    std::string_view Summary;   // one line: what it does
    std::span<const OptionHelp> Options;
    std::string_view Example;  // the arguments after "kelvo"
};

std::span<const CommandInfo> CommandTable();
// nullptr for a name that is not a subcommand.
const CommandInfo* FindCommand(std::string_view name);

// The subcommand of that name that needs no drawing, or nullptr. These run in
// the `kelvo` process itself, which loads no Qt.
Subcommand FindSubcommand(const std::string& name);
// The subcommand of that name that draws (Qt Gui), or nullptr. Only
// `kelvo-draw` and `kelvo-qt` hold these.
Subcommand FindDrawingSubcommand(const std::string& name);
// Whether FindDrawingSubcommand knows the name: what `kelvo` asks before it
// hands a lone argument to the drawing program rather than the window.
bool IsDrawingSubcommandName(const std::string& name);

// The usage text of the whole command line: every subcommand's synopsis and
// summary.
std::string UsageText();
// "usage: kelvo NAME SYNOPSIS", what a usage error prints after its message.
std::string CommandUsage(std::string_view name);
// The whole help of one subcommand: summary, usage, options, an example.
std::string CommandHelp(const CommandInfo& command);
// "kelvo VERSION" and the Qt the build was made with.
std::string VersionText();

// What both executables do first with their arguments: "-h" or "--help"
// prints the usage and gives 0, "--version" the version; "help [CMD]" and
// "CMD --help" print that help; a subcommand that `find` knows runs on the
// rest and gives its status. Anything else gives no status.
std::optional<int> RunSubcommandIfAny(int argc, char** argv,
                                      const std::function<Subcommand(const std::string&)>& find);
// The same over every subcommand, those that draw among them: what
// `kelvo-draw` and `kelvo-qt` do first.
std::optional<int> RunAnySubcommandIfAny(int argc, char** argv);

int RunInfo(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunTcl(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunCheck(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunRender(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunConvertV14(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunRun(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunForces(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunReport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunExportVtk(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunPushover(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunSection(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunSettings(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// Shared by the subcommands: "kelvo: MESSAGE" on standard error.
int ReportError(std::ostream& err, const std::string& message, int status);

}  // namespace kelvo
