#pragma once

#include "core/view/Canvas.h"
#include "core/view/Scene.h"

namespace kelvo {

// The forces of the loaded reactions as arrows that end at their joints,
// the largest force of the step ReactionArrowLength pixels long and the
// others in proportion, so that the arrows compare as the forces do. A force
// along the line of sight draws nothing.
inline constexpr double ReactionArrowLength = 40;
inline constexpr RgbColor ReactionArrowColor = Rgb(0, 160, 0);
void DrawReactionArrows(const Scene& scene, Canvas& canvas);

}  // namespace kelvo
