#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/model/Model.h"
#include "core/model/Settings.h"
#include "core/sections/DerivedSection.h"
#include "core/tcl/TagPlan.h"
#include "core/tcl/TclScript.h"

namespace kelvo {

// The steps of the script generator, in the order the driver runs them. Each
// appends its block and changes nothing in the model; tags follow the plan of
// TagPlan.h. `derived` holds the properties and fibers of frame sections
// 0 .. FrameSectionCount (DeriveSections).

void WriteNodes(const Model& model, const Settings& settings, TclScript& out);
void WriteEqualDofs(const Model& model, TclScript& out);
void WriteMaterials(const Model& model, const Settings& settings,
                    const std::vector<DerivedSection>& derived, TclScript& out);
void WriteFiberSections(const Model& model, const Settings& settings,
                        const std::vector<DerivedSection>& derived, TclScript& out);
void WritePlateFiberSections(const Model& model, const Settings& settings, TclScript& out);
void WriteFrameElements(const Model& model, const Settings& settings,
                        const std::vector<DerivedSection>& derived, TclScript& out);
void WriteShellElements(const Model& model, const Settings& settings, TclScript& out);
void WriteBrickElements(const Model& model, const Settings& settings, TclScript& out);
void WriteRecorders(const Model& model, const Settings& settings, TclScript& out);
// Takes settings that CheckSettings passed. Throws kelvo::Error when the
// chosen procedure cannot be written (too few masses); returns its warnings
// (fewer modes than ModalNum asks for).
std::vector<std::string> WriteAnalysis(const Model& model, const Settings& settings,
                                       TclScript& out);

// The uniaxial material of the zero-length springs of material m: the
// material itself while it is elastic, else an elastic copy with its E
// (written by WriteMaterials) under a tag past every other material's.
long long SpringMaterialTag(const Model& model, std::int32_t m);

// Whether the script gives joint i a "mass" line.
bool WritesMass(const Model& model, const Settings& settings, std::int32_t i);

// Degrees of freedom of every node: 3 when the model is made of solids only
// (a brick takes nothing else), otherwise 6.
int NodeDofs(const Model& model);

// The joint whose coordinates joint i takes in the script.
const Joint& ScriptPlace(const Model& model, std::int32_t i);

// Whether a diaphragm gives the script any line: only one that ties a joint
// to its master.
bool WritesDiaphragm(const Model& model, const Diaphragm& diaph);

// (retained, constrained) joints of the script's equalDOF lines, in order.
std::vector<std::pair<std::int32_t, std::int32_t>> EqualDofTies(const Model& model);

// Modes that the modal procedure asks for, and the warning when that is
// fewer than ModalNum.
struct ModalModes {
    std::int32_t Dofs = 0;  // CountDynamicDofs
    std::int32_t Count = 0;
    std::string Warning;
};
ModalModes CountModalModes(const Model& model, const Settings& settings);

// Material numbers (ascending, once each) of the solids that need an nD
// material and do not share one with the plate fibers.
std::vector<std::int32_t> BrickMaterials(const Model& model, const Settings& settings);

// Dynamic degrees of freedom of the script: the rank of the mass matrix
// that its "mass" lines define, once the supports, the rigid diaphragms and
// the equalDOF ties have taken out what they hold. No more modes exist.
std::int32_t CountDynamicDofs(const Model& model, const Settings& settings);

// One message per tag that the plan gives to two objects of one kind.
std::vector<std::string> FindTagOverlaps(const Model& model, const Settings& settings);

}  // namespace kelvo
