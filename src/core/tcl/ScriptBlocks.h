#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/model/Model.h"
#include "core/model/Settings.h"
#include "core/tcl/TclScript.h"

namespace kelvo {

// The steps of the script generator, in the order the driver runs them. Each
// appends its block and changes nothing in the model. Tags follow the fixed
// plan: node i, material m, aggregator materials 200+s / 300+s / 400+s,
// fiber section s, aggregator section 1000+s, plate fiber 600+a / 700+a,
// transformation and frame element f, shell FrameCount+k, brick
// FrameCount+ShellCount+b.

void WriteNodes(const Model& model, const Settings& settings, TclScript& out);
void WriteEqualDofs(const Model& model, TclScript& out);
void WriteMaterials(const Model& model, const Settings& settings, TclScript& out);
void WriteFiberSections(const Model& model, const Settings& settings, TclScript& out);
void WritePlateFiberSections(const Model& model, const Settings& settings, TclScript& out);
void WriteFrameElements(const Model& model, const Settings& settings, TclScript& out);
void WriteShellElements(const Model& model, TclScript& out);
void WriteBrickElements(const Model& model, TclScript& out);
void WriteRecorders(const Model& model, const Settings& settings, TclScript& out);
// Takes settings that CheckSettings passed. Throws kelvo::Error when the
// chosen procedure cannot be written (too few masses).
void WriteAnalysis(const Model& model, const Settings& settings, TclScript& out);

// Whether the script gives joint i a "mass" line.
bool WritesMass(const Model& model, const Settings& settings, std::int32_t i);

// Material numbers (ascending, once each) of the shell sections that get
// plate fibers: each needs an nD material of its own.
std::vector<std::int32_t> PlateFiberMaterials(const Model& model, const Settings& settings);

// Dynamic degrees of freedom of the script's masses: 3 for each rigid
// diaphragm with a massed joint, plus each non-zero translational mass of a
// massed joint in no diaphragm.
std::int32_t CountDynamicDofs(const Model& model, const Settings& settings);

// One message per tag that the plan gives to two objects of one kind.
std::vector<std::string> FindTagOverlaps(const Model& model, const Settings& settings);

// The load cases that the procedure turns into plain patterns, in order.
std::vector<std::int32_t> PatternCases(const Settings& settings);

}  // namespace kelvo
