#pragma once

#include <cstdint>
#include <vector>

#include "core/model/Model.h"
#include "core/sections/FiberMesh.h"
#include "core/sections/SectionProperties.h"

namespace kelvo {

// What the script needs of a frame section beyond what the file and the
// section editor give it.
struct DerivedSection {
    SectionProperties Properties;
    std::vector<Fiber> Fibers;  // empty unless the formulation takes a fiber section
};

// The derived data of frame sections 1 .. FrameSectionCount, each from its own
// fields and material: element s belongs to section s, element 0 to the
// "none" section and stays empty. Throws kelvo::Error naming the first section
// that cannot be derived.
std::vector<DerivedSection> DeriveSections(const Model& model, std::int32_t rebarMatNum);

}  // namespace kelvo
