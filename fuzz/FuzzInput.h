#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/model/Model.h"
#include "core/model/Settings.h"

namespace kelvo {

// A fuzz input is a model file, optionally followed by a line "%%kelvo" and
// option lines as a user would give them on the command line:
//   set NAME=VALUE          a setting or view value (--set)
//   section SEC.FIELD=VALUE a frame section field (--section)
//   size WxH                the drawing surface (redraw only)
// so that the seeds stay readable and the dictionary's names fit in.
struct FuzzInput {
    std::string_view ModelBytes;
    std::vector<std::pair<std::string_view, std::string_view>> Options;  // keyword, rest
};

FuzzInput SplitFuzzInput(const std::uint8_t* data, std::size_t size);

// Imports the model part; false when the import refuses it.
bool ImportFuzzModel(const FuzzInput& input, Model& model);

// Applies every "set" and "section" line that the command line would take;
// those it would refuse are skipped, as a usage error would stop there.
void ApplyFuzzOptions(const FuzzInput& input, Model& model, Settings& settings, ViewState& view);

}  // namespace kelvo
