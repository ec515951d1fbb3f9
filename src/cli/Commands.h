#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace kelvo {

// Runs one subcommand with its arguments (the subcommand's own name not
// included). Returns the exit status: 0 done, 1 error, 2 usage.
using Subcommand = int (*)(const std::vector<std::string>& args, std::ostream& out,
                           std::ostream& err);

// The subcommand of that name that needs no drawing, or nullptr. These run in
// the `kelvo` process itself, which loads no Qt.
Subcommand FindSubcommand(const std::string& name);
// The subcommand of that name that draws (Qt Gui), or nullptr. Only
// `kelvo-qt` holds these.
Subcommand FindDrawingSubcommand(const std::string& name);

// The usage text of the whole command line.
extern const char* const kUsage;

// What both executables do first with their arguments: "-h" or "--help"
// prints the usage and gives 0; a subcommand that `find` knows runs on the
// rest and gives its status. Anything else gives no status.
std::optional<int> RunSubcommandIfAny(int argc, char** argv,
                                      const std::function<Subcommand(const std::string&)>& find);

int RunInfo(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunTcl(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunCheck(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunRender(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunConvertV14(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunRun(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunReport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunExportVtk(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunPushover(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunSection(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// Shared by the subcommands: "kelvo: MESSAGE" on standard error.
int ReportError(std::ostream& err, const std::string& message, int status);

}  // namespace kelvo
