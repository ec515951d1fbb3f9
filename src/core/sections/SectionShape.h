#pragma once

#include <vector>

#include "core/model/Model.h"

namespace kelvo {

// One rectangle of a section built of plates: from Y0 to Y1 along the width
// and from Z0 to Z1 along the depth, about the section's centroid.
struct Plate {
    double Y0 = 0, Y1 = 0, Z0 = 0, Z1 = 0;
    double Width = 0, Height = 0;  // Y1 - Y0 and Z1 - Z0 as the dimensions give them, unrounded
    bool Flange = false;  // meshed along its width (a flange), else along its height (a web)
};

// The plates of an I-shape, box, channel, tee or angle, placed about the
// centroid, none overlapping another; empty for the other shapes. Throws
// kelvo::Error naming the section when its thicknesses do not fit its depth
// or width.
std::vector<Plate> SectionPlates(const FrameSection& section);

// The bottom flange of an I-shape: t5 and t6 where the file gives them,
// else the top flange's.
double BottomFlangeWidth(const FrameSection& section);
double BottomFlangeThicknessOf(const FrameSection& section);

}  // namespace kelvo
