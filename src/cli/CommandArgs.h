#pragma once

#include <functional>
#include <initializer_list>
#include <iostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/session/Workspace.h"

namespace kelvo {

// An option that takes a value, or a flag that takes none; a single one
// may be given at most once.
struct OptionSpec {
    std::string_view Name;
    bool Repeatable = false;
    bool Flag = false;
};

// A subcommand's arguments: the one model file and the options with their
// values in the order given.
struct CommandArgs {
    std::string Model;
    std::vector<std::string> Operands;  // what follows the model file (a section's name)
    std::vector<std::pair<std::string, std::string>> Options;

    // The value of a single option, or "" when it was not given.
    std::string Value(std::string_view option) const;
    // Every value of a repeatable option, in order.
    std::vector<std::string> Values(std::string_view option) const;
    // Whether the option (a flag) was given.
    bool Has(std::string_view option) const;
};

// Anything but the listed options, one model file and up to `operands`
// further words is a UsageError.
CommandArgs ParseCommandArgs(const std::vector<std::string>& args,
                             std::initializer_list<OptionSpec> options, std::size_t operands = 0);

// "NAME=VALUE" into its two parts; `option` names the flag in the message.
std::pair<std::string, std::string> SplitAssignment(std::string_view option,
                                                    const std::string& text);

// `--set` without a value, or `--set NAME` without "=VALUE", asks for the
// settings listing (all of them, or that one): prints it on `out` and
// gives true. Throws UsageError for an unknown name.
bool ListSettingsIfAsked(const std::vector<std::string>& args, std::ostream& out);

// Opens the model into `ws`, applies its settings file when there is one
// (house.kelvo beside house.s2k), then the --set and --section values.
// Warnings about the settings file go to `err`.
void LoadWorkspace(Workspace& ws, const CommandArgs& args, std::ostream& err = std::cerr);

// Throws kelvo::Error with the check's errors (CheckModel) when the
// workspace's model cannot be solved, unless `args` hold --no-check. What
// the script generator refuses first (a setting, a section it cannot
// derive) is thrown as the generator throws it.
void RefuseUnsolvable(const Workspace& ws, const CommandArgs& args);

// Runs a subcommand's body: a UsageError prints its message and the usage
// line and gives 2, any other error prints "kelvo: MESSAGE" and gives 1.
int RunGuarded(std::ostream& err, std::string_view usage, const std::function<int()>& body);

}  // namespace kelvo
