#pragma once

#include <string>

#include "core/view/Canvas.h"
#include "core/view/Scene.h"

namespace kelvo {

// Whether the load belongs to the case shown (ShowLoadCase, 1-based): its case
// name equals that case's name exactly. A case number outside the model's
// cases matches nothing.
bool LoadInShownCase(const Model& model, const Settings& settings, const Load& load);

// One load value: whole numbers from 1000 on, else four significant digits,
// so that no load but a zero one shows as 0.
std::string LoadValueText(double value);

// "12,0,0": the forces of a joint load in kN, and its moments in kN·m,
// whatever the file's units.
std::string ForceText(const Load& load, const FileUnits& units);
std::string MomentText(const Load& load, const FileUnits& units);
// An element load with its direction and unit: "U2 −12.5 kN/m" over the
// whole frame; "U2 −10..−20 kN/m" from one end to the other; "... at
// 0.25..0.75" over part of it (fractions of the length; "at 1..2 m" for
// lengths from the I end); a concentrated load in kN: "UZ −10 kN at 0.5".
// Global directions show as UX, UY, UZ, local ones as U1, U2, U3.
std::string ElementLoadText(const Load& load, const FileUnits& units);

// Joint forces of the shown case at their joints, forces over moments.
void DrawPointLoads(const Scene& scene, Canvas& canvas);
// Element loads of the shown case at the undeformed frame midpoints.
void DrawElementLoads(const Scene& scene, Canvas& canvas);

}  // namespace kelvo
