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
//
// Materials and sections of frame section s or shell section a take s or a
// plus a multiple of one block: the smallest power of ten, 100 at the least,
// that no count of materials, frame sections or shell sections reaches. Each
// kind then keeps a range of its own (1 .. block - 1 for the records' own
// numbers, 2 blocks up for the Vy springs ...) at any size of the model, and
// a model of under 100 of each keeps the tags 201, 1001 ... of small models.
long long TagBlock(const Model& model);

// Aggregator materials of frame section s: the two shear springs and torsion.
inline long long ShearVyMaterialTag(const Model& model, std::int32_t s)
{
    return 2 * TagBlock(model) + s;
}
inline long long ShearVzMaterialTag(const Model& model, std::int32_t s)
{
    return 3 * TagBlock(model) + s;
}
inline long long TorsionMaterialTag(const Model& model, std::int32_t s)
{
    return 4 * TagBlock(model) + s;
}

// Sections of frame section s.
inline long long FiberSectionTag(std::int32_t s)
{
    return s;
}
inline long long AggregatorSectionTag(const Model& model, std::int32_t s)
{
    return 10 * TagBlock(model) + s;
}
// The elastic interior of a beam with hinges of frame section s.
inline long long HingeInteriorSectionTag(const Model& model, std::int32_t s)
{
    return 20 * TagBlock(model) + s;
}

// Plate-fiber material of shell section a, and its section: plate fibers, or
// an elastic membrane plate when plate fibers are off.
inline long long PlateFiberMaterialTag(const Model& model, std::int32_t a)
{
    return 6 * TagBlock(model) + a;
}
inline long long PlateSectionTag(const Model& model, std::int32_t a)
{
    return 7 * TagBlock(model) + a;
}

// A rigid diaphragm whose master joint carries elements gets a master node
// of its own after the joints.
inline long long DiaphragmNodeTag(const Model& model, std::int32_t d)
{
    return static_cast<long long>(model.JointCount()) + d;
}

// A spring to the ground gets a fixed node of its own after the diaphragms'
// nodes, its element after the bricks, and a uniaxial Elastic material per
// direction (d = 1 .. 6) from 6 blocks up, where no other uniaxial material
// lies.
inline long long GroundNodeTag(const Model& model, std::int32_t s)
{
    return DiaphragmNodeTag(model, model.DiaphragmCount()) + s;
}
inline long long GroundSpringMaterialTag(const Model& model, std::int32_t s, int d)
{
    return 6 * TagBlock(model) + 6 * (static_cast<long long>(s) - 1) + d;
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
inline long long GroundSpringElementTag(const Model& model, std::int32_t s)
{
    return BrickElementTag(model, model.SolidCount()) + s;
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
inline long long BeamColumnSectionTag(const Model& model, const Settings& settings,
                                      std::int32_t elemType, std::int32_t s)
{
    return WritesAggregatorSection(settings, elemType) ? AggregatorSectionTag(model, s)
                                                       : FiberSectionTag(s);
}

// Shell sections of type "Shell" are the ones that give shell elements and,
// when plate fibers are on, a plate-fiber material and section.
inline bool IsShellElementSection(const ShellSection& section)
{
    return section.ShellType == 1;
}
// Plate fibers see one thickness: a membrane, or a section whose bending
// takes a thickness of its own, keeps the elastic plate section.
inline bool WritesPlateFiberSection(const Settings& settings, const ShellSection& section)
{
    return settings.GenPlateFiber && IsShellElementSection(section) &&
           section.Kind != ShellMembrane && section.BendThickness == 0;
}

// Material numbers (ascending, once each) of the shell sections that get
// plate fibers: each needs an nD material of its own.
std::vector<std::int32_t> PlateFiberMaterials(const Model& model, const Settings& settings);

// The load cases whose plain patterns the chosen procedure applies, in
// order. The k-th of them (from 0) takes the tag PlainPatternTag(k), so
// gravity and push differ even when they apply one load case, and none meets
// the excitation patterns.
std::vector<std::int32_t> PatternCases(const Settings& settings);
// The uniform excitation's pattern; the series in GMX.txt takes it too.
inline constexpr long long kUniformExcitationTag = 1002;
inline long long PlainPatternTag(std::size_t k)
{
    return static_cast<long long>(k) + 1;
}

// Throws kelvo::Error when a tag of the plan would not fit the solver's
// 32-bit tags.
void CheckTagRange(const Model& model);

}  // namespace kelvo
