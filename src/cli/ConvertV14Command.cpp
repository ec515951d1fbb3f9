/*
 * Converts a model file through ConvertV14File and writes the result to the -o file, or to
 * standard output when -o is absent. The conversion's report lines go to standard error, so they
 * never mix with the model text.
 */
#include <ostream>
#include <string>
#include <vector>

#include "cli/CommandArgs.h"
#include "cli/Commands.h"
#include "core/Error.h"
#include "core/s2k/ConvertV14.h"
#include "core/text/AtomicWrite.h"
#include "core/text/LineFile.h"

namespace kelvo {

int RunConvertV14(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    return RunGuarded(err, CommandUsage("convert-v14"), [&] {
        const CommandArgs parsed = ParseCommandArgs(args, {{"-o"}});
        const std::string output = parsed.Value("-o");
        // Checked before the model is read, so an -o that names the model itself fails before
        // anything is converted or written.
        if (!output.empty()) CheckNotInput(output, parsed.Model);
        const V14Conversion converted = ConvertV14File(parsed.Model);
        if (!output.empty()) {
            WriteFileAtomically(output, converted.Text);
        } else {
            out << converted.Text;
            out.flush();
            if (!out) throw Error("Cannot write the converted model to standard output.");
        }
        for (const std::string& line : converted.Report) err << line << '\n';
        return 0;
    });
}

}  // namespace kelvo
