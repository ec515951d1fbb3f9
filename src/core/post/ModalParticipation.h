#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/model/Model.h"

namespace kelvo {

// The share of the model's mass that a mode moves along each axis: the
// effective modal mass (sum m phi)^2 / (sum m phi^2) over the total mass
// along that axis, with the joints' lumped masses (the only masses the
// script writes). A direction without mass reads 0.
struct ModeParticipation {
    std::int32_t Mode = 0;
    std::array<double, 3> Ratio{};  // X, Y, Z
};

// From the mode shapes recorded in `folder` (eigen<m>_node<g>.out) for
// modes 1..`modes`. Throws kelvo::Error when one is missing or does not
// fit the model.
std::vector<ModeParticipation> ModalParticipation(const std::string& folder, const Model& model,
                                                  std::int32_t modes);

// The model's total lumped mass along X, Y and Z.
std::array<double, 3> TotalJointMass(const Model& model);

}  // namespace kelvo
