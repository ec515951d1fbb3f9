#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/view/Canvas.h"

namespace kelvo {

// Which parts of a surface the texts of one layer already cover, in coarse
// cells, so that a text that would overlap one written before is left out.
// On a big model most texts then cost one look-up and are never formatted.
class LabelGrid {
public:
    static constexpr int CellSize = 8;  // pixels

    LabelGrid(int width, int height);

    // Whether a text with its top-left corner at (x, y) may still fit: the
    // corner lies on the surface and its cell is free. Ask before formatting.
    bool MayFit(int x, int y) const;
    // Takes the cells of the box from (x, y), width x height pixels, when the
    // corner may fit and none of the cells on the surface is taken yet;
    // returns whether it did.
    bool Claim(int x, int y, int width, int height);

private:
    bool Taken(int column, int row) const { return taken_[row * columns_ + column] != 0; }

    int width_, height_, columns_, rows_;
    std::vector<std::uint8_t> taken_;
};

// Writes the text at (x, y) in the canvas's font when it fits beside the
// texts placed in the grid before; returns whether it did.
bool PlaceText(Canvas& canvas, LabelGrid& grid, int x, int y, std::string_view text);

}  // namespace kelvo
