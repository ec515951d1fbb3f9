#pragma once

#include <string>
#include <vector>

#include "core/model/Model.h"

namespace kelvo {

// The total force that a load case applies, along the global axes: joint
// forces, loads on frames resolved from their own axes, and the self-weight
// its SW= asks for. What the support reactions must balance.
struct LoadTotal {
    std::string Case;
    double FX = 0, FY = 0, FZ = 0;
};

// One total per load case, in the file's order; cases of one name share
// their loads, so they share their totals too.
std::vector<LoadTotal> LoadTotals(const Model& model);

}  // namespace kelvo
