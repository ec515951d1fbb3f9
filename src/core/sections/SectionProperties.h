#pragma once

#include "core/model/Model.h"

namespace kelvo {

// The elastic constants of a frame section, in the model's own units.
struct SectionProperties {
    double Area = 0;
    double I22 = 0, I33 = 0;  // about the axis along the depth / along the width
    double As2 = 0, As3 = 0;  // shear parallel to the depth / to the width
    double J = 0;
    double G = 0;  // of the section's material
};

// The properties of one frame section and the shear modulus of its
// material: the ones the file gives (FrameSection::Given) when it gives
// them, else those of its shape and dimensions, times the file's modifiers.
// A section of any other shape without given properties has none (all
// zero). Throws kelvo::Error naming the section where a formula would divide
// by zero.
SectionProperties ComputeSectionProperties(const FrameSection& section, double materialG);

// The area that the section's weight and mass come from: given or of its
// shape, without the stiffness modifiers (the file has modifiers of its own
// for weight and mass).
double SectionGrossArea(const FrameSection& section);

}  // namespace kelvo
