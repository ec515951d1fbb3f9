#pragma once

#include <array>

#include "core/model/Model.h"

namespace kelvo {

// Orientation vector of a frame's geometric transformation, from its end
// joints and the rotation of its local axes (degrees).
// Throws "Invalid floating point operation" when the two ends coincide, and
// an overflow error when the ends lie too far apart for the length to be held.
std::array<double, 3> FrameVecXZ(const Joint& i, const Joint& j, double angle);

}  // namespace kelvo
