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

// The derived data of frame section s (1 .. FrameSectionCount) from its own
// fields and its material. Throws kelvo::Error naming the section when it
// cannot be derived.
DerivedSection DeriveSection(const Model& model, std::int32_t s, std::int32_t rebarMatNum);

// The same for every frame section: element s belongs to section s, element 0
// to the "none" section and stays empty. The first section that cannot be
// derived ends it.
std::vector<DerivedSection> DeriveSections(const Model& model, std::int32_t rebarMatNum);

}  // namespace kelvo
