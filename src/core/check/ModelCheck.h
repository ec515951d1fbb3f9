#pragma once

#include <string>
#include <vector>

#include "core/model/Model.h"
#include "core/model/Settings.h"

namespace kelvo {

// What the model check found. Errors make the model unsolvable: the solver
// would stop on the script or give up on a singular system without saying
// why. Warnings are harmless to the solution but worth a look.
struct ModelCheckResult {
    std::vector<std::string> Errors;
    std::vector<std::string> Warnings;
    bool Passed() const { return Errors.empty(); }
};

// Checks the model as the script generator would write it under the
// settings: the nodes each joint becomes and their degrees of freedom, the
// elements each frame, shell and solid becomes, the springs, diaphragms and
// equalDOF ties, and the fix lines (supports, diaphragm masters, and the
// directions the model leaves out). Finds
// - elements that reference nothing: a frame without a section, a section
//   or shell section without a material, a solid whose material is missing,
//   an element whose joint is missing;
// - members of zero length (FramePlaceFaults) or zero stiffness (a section
//   without area or inertia, a material whose E is not above 0);
// - degrees of freedom that nothing holds: a joint no element touches, a
//   truss-only joint's rotations, and a part of the model, or the whole of
//   it, that its supports do not hold in some direction;
// and warns of joints that only a support holds (no element uses them) and
// of elements that join the same joints as another.
// Joints and elements are named by their numbers in the model (and the
// script), degrees of freedom as UX UY UZ RX RY RZ.
ModelCheckResult CheckModel(const Model& model, const Settings& settings);

// The findings a line each: "error: ..." first, then "warning: ...".
std::vector<std::string> CheckReportLines(const ModelCheckResult& result);

// The message that refuses to write or run a model the check failed: its
// errors, one a line after the first.
std::string CheckRefusal(const ModelCheckResult& result);

}  // namespace kelvo
