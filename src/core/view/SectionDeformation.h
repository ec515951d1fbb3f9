#pragma once

#include "core/view/Canvas.h"
#include "core/view/Scene.h"

namespace kelvo {

// Index 1..6 into ResultColors for a section-deformation value within
// ColMin..ColMax; values outside take the end colours.
int DeformationColorIndex(double value, double colMin, double colMax);

// Coloured discs 0.2 and 0.8 of the way along every frame.
void DrawSectionDeformation(const Scene& scene, Canvas& canvas);

// The legend of the discs in the bottom-left corner of a view `height`
// pixels high: six bands from ColMin (red) to ColMax (magenta), with the two
// values written at its ends.
void DrawDeformationColorBar(const Scene& scene, Canvas& canvas, int height);

}  // namespace kelvo
