#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/model/Model.h"
#include "core/model/Settings.h"
#include "core/view/Projection.h"

namespace kelvo {

// How far from its drawn line, in pixels, a click still picks a frame.
inline constexpr double kPickDistance = 5;

// The frame whose line, as the view's last projection drew it (joint i to
// joint j, displaced while results are shown), passes within kPickDistance
// pixels of (x, y); of several, the nearest, and of equally near ones the
// highest-numbered. A zero-length spring is picked within that distance of
// its joint. Sets view.SelectedFrame to it, or to 0 when none is near, and
// returns it.
std::int32_t PickFrame(const Model& model, const ScreenPositions& screen, ViewState& view, int x,
                       int y);

// The status text of a click that picked nothing.
inline constexpr const char* kNoFrameHere = "no frame here";

// "Elastic BeamColumn" ... "corotTruss", "Zero-Length Spring"; the code as a
// number for one outside the table.
std::string ElemTypeName(std::int32_t elemType);
// "Rectangle", "I-Shape", "Box", "Pipe", or "Other".
std::string ShapeName(std::int32_t shape);

// The titles of the rows every frame has, in their order.
inline constexpr std::array<const char*, 9> FramePropertyTitles = {
    "Label", "Node i", "Node j", "Angle", "Section", "Element Type", "Material", "Length", "Shape"};

// The rows of the "Frame Properties" table, title and value: "Label",
// "Node i", "Node j", "Angle", "Section", "Element Type", "Material",
// "Length", "Shape", then the section's dimensions by their names for its
// shape. Lengths are in the file's units. Throws kelvo::Error when the frame
// does not exist.
using PropertyRows = std::vector<std::pair<std::string, std::string>>;
PropertyRows FramePropertyRows(const Model& model, std::int32_t frame);

}  // namespace kelvo
