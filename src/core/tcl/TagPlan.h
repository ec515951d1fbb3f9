#pragma once

#include <cstdint>
#include <vector>

#include "core/model/Model.h"
#include "core/model/Settings.h"

namespace kelvo {

// Every object of the script takes its tag from its place in the model by
// these fixed rules; no writer keeps a running counter. The writers and the
// overlap check both ask here, so what the check looks at is what the script
// holds. Besides these, nodes take the joint index, uniaxial materials of type
// Elastic and plate-fiber nD materials the material number, a frame's
// transformation and element the frame index; the time-history procedures
// write their excitation patterns with the fixed tags 1002 (uniform) and 1, 2
// (multiple support).

// Aggregator materials of frame section s: the two shear springs and torsion.
inline long long ShearVyMaterialTag(std::int32_t s)
{
    return 200LL + s;
}
inline long long ShearVzMaterialTag(std::int32_t s)
{
    return 300LL + s;
}
inline long long TorsionMaterialTag(std::int32_t s)
{
    return 400LL + s;
}

// Sections of frame section s.
inline long long FiberSectionTag(std::int32_t s)
{
    return s;
}
inline long long AggregatorSectionTag(std::int32_t s)
{
    return 1000LL + s;
}
// The elastic interior of a beam with hinges of frame section s.
inline long long HingeInteriorSectionTag(std::int32_t s)
{
    return 2000LL + s;
}

// Plate-fiber material of shell section a, and its section: plate fibers, or
// an elastic membrane plate when plate fibers are off.
inline long long PlateFiberMaterialTag(std::int32_t a)
{
    return 600LL + a;
}
inline long long PlateSectionTag(std::int32_t a)
{
    return 700LL + a;
}

// Shells follow the frames, bricks follow both, so that no two elements share
// a tag; a skipped shell still uses up its tag.
inline long long ShellElementTag(const Model& model, std::int32_t k)
{
    return static_cast<long long>(model.FrameCount()) + k;
}
inline long long BrickElementTag(const Model& model, std::int32_t b)
{
    return static_cast<long long>(model.FrameCount()) + model.ShellCount() + b;
}

// Every frame section gets the three aggregator materials, whatever its
// formulation, when aggregators are on.
inline bool WritesAggregatorMaterials(const Settings& settings)
{
    return settings.GenAggregator;
}

// Only the beam-columns on a fiber section get an aggregator around it.
inline bool WritesAggregatorSection(const Settings& settings, std::int32_t elemType)
{
    return WritesAggregatorMaterials(settings) &&
           (elemType == ElemNonlinearBeamColumn || elemType == ElemDispBeamColumn);
}

// The section a beam-column of frame section s refers to.
inline long long BeamColumnSectionTag(const Settings& settings, std::int32_t elemType,
                                      std::int32_t s)
{
    return WritesAggregatorSection(settings, elemType) ? AggregatorSectionTag(s)
                                                       : FiberSectionTag(s);
}

// Shell sections of type "Shell" are the ones that give shell elements and,
// when plate fibers are on, a plate-fiber material and section.
inline bool IsShellElementSection(const ShellSection& section)
{
    return section.ShellType == 1;
}
inline bool WritesPlateFiberSection(const Settings& settings, const ShellSection& section)
{
    return settings.GenPlateFiber && IsShellElementSection(section);
}

// Material numbers (ascending, once each) of the shell sections that get
// plate fibers: each needs an nD material of its own.
std::vector<std::int32_t> PlateFiberMaterials(const Model& model, const Settings& settings);

// The load cases whose plain patterns the chosen procedure applies, in
// order; each pattern's tag is its load case.
std::vector<std::int32_t> PatternCases(const Settings& settings);

}  // namespace kelvo
