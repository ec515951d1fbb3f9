#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/model/Model.h"

namespace kelvo {

// Named access to the user-editable fields of a frame section, for the
// command line's --section SEC.FIELD=VALUE.
std::vector<std::string> SectionFieldNames();

// `target` is "SEC.FIELD"; every section of that name gets the value.
// Throws UsageError for an unknown section, field or value.
void SetSectionField(Model& model, std::string_view target, std::string_view value);

}  // namespace kelvo
