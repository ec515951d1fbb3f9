#pragma once

#include <cstdint>

#include "core/model/Model.h"

namespace kelvo {

class Canvas;

// The side of the section picture, in pixels.
inline constexpr int kSectionPictureSize = 200;

// Draws frame section `section` to scale onto a 200 x 200 canvas: centre at
// (100, 100), the width to the right and the depth upwards, the larger of
// depth and width over 160 pixels; its outline, the partition of its fiber
// mesh in blue, the bars of a rectangle (red rows, blue sides; a beam's
// bottom row blue) and "NUM OF FIBERS = N" under a rectangle, I-shape or box.
// N and the bars come from MeshFiberSection, so they are the fibers the
// script writes once the formulation takes a fiber section. A section
// without a size gets the cleared picture and "no picture".
// Returns the number of fibers of the mesh.
std::int32_t DrawSectionPicture(Canvas& canvas, const FrameSection& section,
                                std::int32_t rebarMatNum);

}  // namespace kelvo
