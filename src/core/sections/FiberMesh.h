#pragma once

#include <cstdint>
#include <vector>

#include "core/model/Model.h"
#include "core/model/SectionFields.h"

namespace kelvo {

// What a fiber stands for; the section picture colours the bars by it.
enum class FiberPart : std::int32_t { Body, TopBar, BottomBar, SideBar };

inline constexpr std::int32_t MaxFibersPerSection = MaxDivisions * MaxDivisions + 4 * MaxBars;

struct Fiber {
    double Y = 0;  // along the width
    double Z = 0;  // along the depth
    double FiberArea = 0;
    std::int32_t FiberMat = 0;
    FiberPart Part = FiberPart::Body;
};

// The fibers of one frame section, in the order the script lists them. Only
// the fiber-based formulations (nonlinear or displacement beam-column, beam
// with hinges, truss, corotational truss) have any. A rectangle's bars get
// the material `rebarMatNum` (BarMaterialOf); 0 leaves them out. Everything
// else takes the section's own material. Throws kelvo::Error naming the
// section when a count it reads is out of its range; within them a section
// has at most MaxFibersPerSection fibers (a rectangular column: the mesh and
// four rows of bars).
std::vector<Fiber> DiscretizeFiberSection(const FrameSection& section, std::int32_t rebarMatNum);

// The mesh of the section's shape and settings whatever its formulation: what
// DiscretizeFiberSection gives once the formulation takes a fiber section,
// and what the section picture draws and counts.
std::vector<Fiber> MeshFiberSection(const FrameSection& section, std::int32_t rebarMatNum);

// A section that the file gives by its properties alone (a shape Kelvo does
// not know, such as "General"): nothing to mesh, so it stays elastic, and a
// truss of it takes its area (element truss) instead of a fiber section.
inline bool IsGivenOnly(const FrameSection& section)
{
    return section.Shape == ShapeOther && section.Given.Given;
}

// Whether the script writes a fiber section for this section.
inline bool WritesFiberSection(const FrameSection& section)
{
    return UsesFiberSection(section.ElemType) && !IsGivenOnly(section);
}

}  // namespace kelvo
