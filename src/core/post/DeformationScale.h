#pragma once

#include "core/model/Model.h"
#include "core/post/Results.h"

namespace kelvo {

// The share of the model's size the largest displacement is drawn as when no
// scale is given: large enough to see, small enough to keep the shape.
inline constexpr double kDeformedShapeFraction = 0.1;

// The scale of the deformed shape that draws the largest joint displacement
// loaded in `results` as `fraction` of the model's size (the longest side of
// the box around its joints). 1 when there is nothing to go by: no
// displacement, or all joints at one point.
double AutomaticDeformationScale(const Model& model, const Results& results,
                                 double fraction = kDeformedShapeFraction);

}  // namespace kelvo
