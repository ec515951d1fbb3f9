// An imported model -> the model check and the script under every
// procedure, with the settings and section fields that the input's option
// lines give. Beyond the sanitizers, a script larger than the bound that
// DESIGN.md states is a finding.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "ScriptBound.h"
#include "core/check/ModelCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace kelvo;
    const FuzzInput input = SplitFuzzInput(data, size);
    Model model;
    if (!ImportFuzzModel(input, model)) return 0;
    Settings settings;
    ViewState view;
    ApplyFuzzOptions(input, model, settings, view);
    // The check runs before every script the command line writes: it only
    // reports, whatever the model.
    CheckModel(model, settings);
    GenerateUnderEveryProcedure(model, settings, [&](std::int32_t, const auto& lines) {
        if (!WithinScriptBound(model, lines)) std::abort();
    });
    return 0;
}
