#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "core/model/Model.h"
#include "core/model/Settings.h"

namespace kelvo {

// The load that the static procedure of `settings` has applied at the
// recorded `step` whose pseudo-time is `time`, as forces along X, Y and Z:
// what the support reactions of that step balance. Load and displacement
// control apply their case times the load factor (the time); gravity then
// push applies the gravity case times its factor for its LcSteps steps,
// then the whole gravity case plus the pushing case times the push's
// factor. None for the dynamic procedures, whose reactions also balance
// inertia and damping.
std::optional<std::array<double, 3>> AppliedLoadAtStep(const Model& model, const Settings& settings,
                                                       std::int64_t step, double time);

}  // namespace kelvo
