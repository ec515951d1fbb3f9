#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/Commands.h"
#include "core/Error.h"
#include "core/model/SectionFields.h"
#include "core/model/Workspace.h"
#include "core/s2k/ImportModel.h"
#include "core/tcl/GenerateScript.h"
#include "core/text/LineFile.h"

namespace kelvo {
namespace {

const char* const kTclUsage =
    "usage: kelvo tcl MODEL.s2k [-o OUT.tcl] [--set NAME=VALUE]... [--section SEC.FIELD=VALUE]...";

struct TclArgs {
    std::string Model;
    std::string Output;  // empty: standard output
    std::vector<std::pair<std::string, std::string>> Settings;
    std::vector<std::pair<std::string, std::string>> SectionFields;
};

std::pair<std::string, std::string> SplitAssignment(const std::string& option,
                                                    const std::string& text)
{
    const std::size_t eq = text.find('=');
    if (eq == std::string::npos || eq == 0)
        throw UsageError(option + " takes NAME=VALUE, not '" + text + "'");
    return {text.substr(0, eq), text.substr(eq + 1)};
}

TclArgs ParseArgs(const std::vector<std::string>& args)
{
    TclArgs parsed;
    bool haveOutput = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool takesValue = a == "-o" || a == "--set" || a == "--section";
        if (takesValue && i + 1 == args.size()) throw UsageError(a + " needs a value");
        if (a == "-o") {
            if (haveOutput) throw UsageError("-o given twice");
            parsed.Output = args[++i];
            haveOutput = true;
            if (parsed.Output.empty()) throw UsageError("-o needs a file name");
        } else if (a == "--set") {
            parsed.Settings.push_back(SplitAssignment(a, args[++i]));
        } else if (a == "--section") {
            parsed.SectionFields.push_back(SplitAssignment(a, args[++i]));
        } else if (!a.empty() && a[0] == '-') {
            throw UsageError("unknown option '" + a + "'");
        } else if (parsed.Model.empty()) {
            parsed.Model = a;
        } else {
            throw UsageError("more than one model file");
        }
    }
    if (parsed.Model.empty()) throw UsageError("no model file");
    return parsed;
}

}  // namespace

int RunTcl(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    try {
        const TclArgs parsed = ParseArgs(args);
        Workspace ws;
        for (const auto& [name, value] : parsed.Settings)
            SetOption(ws.Settings, ws.View, name, value);
        ws.S2kLines = LoadLines(parsed.Model);
        ws.ModelPath = parsed.Model;
        ws.Model = ImportModel(ws.S2kLines);
        for (const auto& [target, value] : parsed.SectionFields)
            SetSectionField(ws.Model, target, value);

        for (const std::string& warning : GenerateScript(ws))
            err << "kelvo: warning: " << warning << '\n';

        // The bytes the script window saves: every line ends with CR LF.
        if (!parsed.Output.empty()) {
            SaveLinesCrLf(parsed.Output, ws.TclLines);
        } else {
            for (const std::string& line : ws.TclLines) out << line << "\r\n";
            out.flush();
            if (!out) throw Error("Cannot write the script to standard output.");
        }
        return 0;
    } catch (const UsageError& e) {
        ReportError(err, e.what(), 2);
        err << kTclUsage << '\n';
        return 2;
    } catch (const std::exception& e) {
        return ReportError(err, e.what(), 1);
    }
}

}  // namespace kelvo
