#include "cli/CommandArgs.h"

#include <ostream>

#include "cli/Commands.h"
#include "core/Error.h"
#include "core/check/ModelCheck.h"
#include "core/model/JointPlaces.h"
#include "core/model/SectionFields.h"
#include "core/model/SettingsFile.h"
#include "core/s2k/OpenModel.h"
#include "core/sections/DerivedSection.h"
#include "core/text/SafeText.h"

namespace kelvo {

std::string CommandArgs::Value(std::string_view option) const
{
    for (const auto& [name, value] : Options)
        if (name == option) return value;
    return {};
}

bool CommandArgs::Has(std::string_view option) const
{
    for (const auto& entry : Options)
        if (entry.first == option) return true;
    return false;
}

std::vector<std::string> CommandArgs::Values(std::string_view option) const
{
    std::vector<std::string> values;
    for (const auto& [name, value] : Options)
        if (name == option) values.push_back(value);
    return values;
}

CommandArgs ParseCommandArgs(const std::vector<std::string>& args,
                             std::initializer_list<OptionSpec> options, std::size_t operands)
{
    CommandArgs parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const OptionSpec* match = nullptr;
        for (const OptionSpec& o : options)
            if (a == o.Name) match = &o;
        if (!match) {
            if (!a.empty() && a[0] == '-') throw UsageError("unknown option '" + SafeText(a) + "'");
            if (parsed.Model.empty()) {
                parsed.Model = a;
            } else if (parsed.Operands.size() < operands) {
                parsed.Operands.push_back(a);
            } else {
                throw UsageError(operands ? "too many arguments at '" + a + "'"
                                          : "more than one model file");
            }
            continue;
        }
        if (match->Flag) {
            if (parsed.Has(a)) throw UsageError(a + " given twice");
            parsed.Options.emplace_back(a, "");
            continue;
        }
        if (i + 1 == args.size()) throw UsageError(a + " needs a value");
        const std::string& value = args[++i];
        if (!match->Repeatable) {
            if (!parsed.Value(a).empty()) throw UsageError(a + " given twice");
            if (value.empty()) throw UsageError(a + " needs a value");
        }
        parsed.Options.emplace_back(a, value);
    }
    if (parsed.Model.empty()) throw UsageError("no model file");
    return parsed;
}

std::pair<std::string, std::string> SplitAssignment(std::string_view option,
                                                    const std::string& text)
{
    const std::size_t eq = text.find('=');
    if (eq == std::string::npos || eq == 0)
        throw UsageError(std::string(option) + " takes NAME=VALUE, not '" + SafeText(text) + "'");
    return {text.substr(0, eq), text.substr(eq + 1)};
}

bool ListSettingsIfAsked(const std::vector<std::string>& args, std::ostream& out)
{
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] != "--set") continue;
        const bool named = i + 1 < args.size() && args[i + 1].rfind('-', 0) != 0;
        if (named && args[i + 1].find('=') != std::string::npos) continue;
        for (const std::string& line : SettingListing(named ? args[i + 1] : ""))
            out << line << '\n';
        out.flush();
        if (!out) throw Error("Cannot write the settings to standard output.");
        return true;
    }
    return false;
}

void LoadWorkspace(Workspace& ws, const CommandArgs& args, std::ostream& err)
{
    // The open clears the selection, so settings come after it.
    OpenModel(ws, args.Model);
    for (const std::string& line : ws.ImportReport) err << "kelvo: " << line << '\n';
    std::vector<std::string> warnings;
    ReadModelSettings(ws, warnings);
    for (const std::string& warning : warnings) err << "kelvo: warning: " << warning << '\n';
    for (const std::string& assignment : args.Values("--set")) {
        const auto [name, value] = SplitAssignment("--set", assignment);
        SetOption(ws.Settings, ws.View, name, value);
    }
    const RecordArray<FrameSection> before = ws.Model.FrameSections;
    for (const std::string& assignment : args.Values("--section")) {
        const auto [target, value] = SplitAssignment("--section", assignment);
        SetSectionField(ws.Model, target, value);
    }
    CheckSectionChange(ws.Model, before);
}

void RefuseUnsolvable(const Workspace& ws, const CommandArgs& args)
{
    if (args.Has("--no-check")) return;
    // What the script generator refuses first (a setting the model cannot
    // take, a section it cannot derive) keeps its own message.
    CheckSettings(ws.Settings, ws.Model);
    DeriveSections(ws.Model, ws.Settings.RebarMatNum);
    const ModelCheckResult check = CheckModel(ws.Model, ws.Settings);
    if (!check.Passed())
        throw Error(CheckRefusal(check) +
                    "\n(kelvo check lists what it found; --no-check goes on anyway)");
}

int RunGuarded(std::ostream& err, std::string_view usage, const std::function<int()>& body)
{
    try {
        return body();
    } catch (const UsageError& e) {
        ReportError(err, e.what(), 2);
        err << usage << '\n';
        return 2;
    } catch (const std::exception& e) {
        return ReportError(err, e.what(), 1);
    }
}

}  // namespace kelvo
