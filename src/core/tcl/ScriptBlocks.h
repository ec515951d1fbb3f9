#pragma once

#include <cstdint>
#include <string>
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
void WriteShellElements(const Model& model, TclScript& out);
void WriteBrickElements(const Model& model, TclScript& out);
void WriteRecorders(const Model& model, const Settings& settings, TclScript& out);
// Takes settings that CheckSettings passed. Throws kelvo::Error when the
// chosen procedure cannot be written (too few masses).
void WriteAnalysis(const Model& model, const Settings& settings, TclScript& out);

// Whether the script gives joint i a "mass" line.
bool WritesMass(const Model& model, const Settings& settings, std::int32_t i);

// Dynamic degrees of freedom of the script's masses: 3 for each rigid
// diaphragm with a massed joint, plus each non-zero translational mass of a
// massed joint in no diaphragm.
std::int32_t CountDynamicDofs(const Model& model, const Settings& settings);

// One message per tag that the plan gives to two objects of one kind.
std::vector<std::string> FindTagOverlaps(const Model& model, const Settings& settings);

}  // namespace kelvo
