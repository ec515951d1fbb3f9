#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/model/Model.h"
#include "core/model/Settings.h"

namespace kelvo {

// The solver commands a script uses, chosen for its model (settings
// Numberer, SystemSolver, EigenSolver and Algorithm at 0, "auto") or as the
// settings force them. The rule and the measurements behind it are in
// DESIGN.md. A script for OpenSeesSP (Processes above 0) solves with Mumps
// and numbers with RCM or Plain; a setting that forces anything else is an
// error (kelvo::Error), since the parallel run would hang or abort on it.
struct SolverCommands {
    std::string_view Numberer;   // "RCM"
    std::string_view System;     // "UmfPack"
    std::string_view Algorithm;  // "Newton", or "Linear -factorOnce" for a linear model
    // Why, for the script's comment: "auto: 5000 joints, every element elastic".
    std::string Reason;
};

// The joints up to which a banded system is as quick as a sparse one.
inline constexpr std::int32_t kBandedJointLimit = 100;
// Equations beyond which the dense eigen solver's two n x n matrices
// (16 n^2 bytes) outgrow a workstation: 20,000 equations take 6.4 GB.
inline constexpr long long kDenseEigenEquationLimit = 20000;

SolverCommands ChooseSolverCommands(const Model& model, const Settings& settings);

// Whether every element and material of the script answers linearly: elastic
// beam-columns with linear transformations, fiber sections and trusses of
// elastic materials only, elastic springs, shells and solids.
bool IsLinearModel(const Model& model, const Settings& settings);

// The eigen command for `modes` modes of a model with `dofs` dynamic degrees
// of freedom: "eigen -genBandArpack", or "eigen -fullGenLapack" where
// Arnoldi cannot answer (as many modes as the mass rank, or one fewer) or
// the model is small. Throws kelvo::Error when only the dense solver can answer and the
// model is too large for it, or the script is for OpenSeesSP, where the dense
// solver hangs (there it is always Arnoldi).
std::string_view ChooseEigenCommand(const Model& model, const Settings& settings, std::int32_t dofs,
                                    std::int32_t modes);

}  // namespace kelvo
