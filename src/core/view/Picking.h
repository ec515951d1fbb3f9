#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/model/Model.h"
#include "core/model/Settings.h"
#include "core/view/Projection.h"

namespace kelvo {

// The frame whose midpoint, as the view's last projection put it, lies in the
// 10 x 10 pixel box around (x, y) (left and top edges in, right and bottom
// out); of several, the highest-numbered. Sets view.SelectedFrame to it, or to
// 0 when none is hit, and returns it.
std::int32_t PickFrame(const ScreenPositions& screen, ViewState& view, int x, int y);

// Row titles and values of the "Frame Properties" table, rows 0 to 6:
// "Label", "Node i", "Node j", "Angle", "Section", "Element Type", "Material".
inline constexpr std::array<const char*, 7> FramePropertyTitles = {
    "Label", "Node i", "Node j", "Angle", "Section", "Element Type", "Material"};
// Throws kelvo::Error when the frame does not exist.
std::array<std::string, 7> FramePropertyValues(const Model& model, std::int32_t frame);

}  // namespace kelvo
