#pragma once

#include <cstdint>

#include "core/model/Model.h"

namespace kelvo {

// Builds the fiber table of one frame section whose element formulation is
// fiber based (nonlinear or displacement beam-column, truss, corotational
// truss); other formulations and shapes keep the table they have. Bars get
// the material `rebarMatNum`, everything else the section's own material.
void DiscretizeFiberSection(FrameSection& section, std::int32_t rebarMatNum);

// The same for sections 1 .. FrameSectionCount.
void DiscretizeFiberSections(Model& model, std::int32_t rebarMatNum);

// True for the formulations that take a fiber section.
bool UsesFiberSection(std::int32_t elemType);

}  // namespace kelvo
