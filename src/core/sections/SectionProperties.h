#pragma once

#include "core/model/Model.h"

namespace kelvo {

// Area, I22, I33, As2, As3, J and G of one frame section from its shape, its
// dimensions and the shear modulus of its material. A section of any other
// shape keeps its derived values. Throws kelvo::Error naming the section where
// a formula would divide by zero.
void ComputeSectionProperties(FrameSection& section, double materialG);

// The same for sections 1 .. FrameSectionCount, in order, each with the G of its
// own material.
void ComputeSectionProperties(Model& model);

}  // namespace kelvo
