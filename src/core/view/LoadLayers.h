#pragma once

#include <string>

#include "core/view/Canvas.h"
#include "core/view/Scene.h"

namespace kelvo {

// Whether the load belongs to the case shown (ShowLoadCase, 1-based): its case
// name equals that case's name exactly. A case number outside the model's
// cases matches nothing.
bool LoadInShownCase(const Model& model, const Settings& settings, const Load& load);

// "12,0,0": forces in thousands, and moments in millions, no decimals.
std::string ForceText(const Load& load);
std::string MomentText(const Load& load);
// "2,-12.50": direction and intensity of an element load.
std::string ElementLoadText(const Load& load);

// Joint forces of the shown case at their joints, forces over moments.
void DrawPointLoads(const Scene& scene, Canvas& canvas);
// Element loads of the shown case at the undeformed frame midpoints.
void DrawElementLoads(const Scene& scene, Canvas& canvas);

}  // namespace kelvo
