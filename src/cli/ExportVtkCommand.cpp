/*
 * Exports a results folder of a model to the file named by -o, in binary form when --binary is
 * present, then prints how many steps, points and cells it wrote. It loads the model's workspace
 * and prints each warning CheckResultsFolder gives without stopping. It then hands the folder,
 * model, settings and output name to ExportVtk.
 */
#include <ostream>
#include <string>
#include <vector>

#include "cli/CommandArgs.h"
#include "cli/Commands.h"
#include "core/Error.h"
#include "core/post/VtkExport.h"
#include "core/solver/RunFolder.h"
#include "core/text/AtomicWrite.h"

namespace kelvo {

int RunExportVtk(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    return RunGuarded(err,  // the usage a wrong argument prints
                      CommandUsage("export-vtk"), [&] {
                          // When ListSettingsIfAsked answers, the command ends here, before any
                          // option is parsed or checked.
                          if (ListSettingsIfAsked(args, out)) return 0;
                          const CommandArgs parsed =
                              ParseCommandArgs(args, {{"--results"},
                                                      {"-o"},
                                                      {"--binary", false, true},
                                                      {"--set", true},
                                                      {"--section", true}});
                          const std::string folder = parsed.Value("--results");
                          const std::string output = parsed.Value("-o");
                          if (folder.empty()) throw UsageError("no results (--results DIR)");
                          if (output.empty()) throw UsageError("no output file (-o OUT.pvd)");
                          // Done before the workspace is loaded, so naming the model as the output
                          // fails at once.
                          CheckNotInput(output, parsed.Model);
                          Workspace ws;
                          LoadWorkspace(ws, parsed, err);
                          // These are only warnings: the export goes ahead after printing them.
                          for (const std::string& warning : CheckResultsFolder(folder, ws))
                              err << "kelvo: warning: " << warning << '\n';
                          const VtkExportSummary s = ExportVtk(folder, ws.Model, ws.Settings,
                                                               output, parsed.Has("--binary"));
                          out << "Steps " << s.Steps << "\nPoints " << s.Points << "\nCells "
                              << s.Cells << "\nWrote " << output << '\n';
                          return 0;
                      });
}

}  // namespace kelvo
