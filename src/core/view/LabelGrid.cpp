/*
 * Tracks which 8-pixel cells of a surface hold text. MayFit checks a corner's cell cheaply, and
 * Claim checks and then marks every cell a box overlaps. PlaceText asks MayFit before measuring
 * and Claim before drawing, so a text is measured only when its corner is free.
 */
#include "core/view/LabelGrid.h"

#include <algorithm>

namespace kelvo {

// Negative sizes count as zero, which gives an empty grid where MayFit always fails; cells round
// up, so a width of 20 pixels gets 3 columns.
LabelGrid::LabelGrid(int width, int height)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      columns_((width_ + CellSize - 1) / CellSize),
      rows_((height_ + CellSize - 1) / CellSize),
      taken_(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_))
{
}

bool LabelGrid::MayFit(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
    return !Taken(x / CellSize, y / CellSize);
}

bool LabelGrid::Claim(int x, int y, int width, int height)
{
    if (!MayFit(x, y)) return false;
    // The corner is on the surface, so only the far side needs clipping;
    // a box past the right or bottom edge is cut off there, not refused.
    const int lastColumn = std::min(columns_ - 1, (x + std::max(1, width) - 1) / CellSize);
    const int lastRow = std::min(rows_ - 1, (y + std::max(1, height) - 1) / CellSize);
    for (int row = y / CellSize; row <= lastRow; ++row)
        for (int column = x / CellSize; column <= lastColumn; ++column)
            if (Taken(column, row)) return false;
    // Every cell is checked before any is marked, so a refused box leaves the grid as it was.
    for (int row = y / CellSize; row <= lastRow; ++row)
        std::fill_n(taken_.begin() + row * columns_ + x / CellSize, lastColumn - x / CellSize + 1,
                    std::uint8_t{1});
    return true;
}

bool PlaceText(Canvas& canvas, LabelGrid& grid, int x, int y, std::string_view text)
{
    if (!grid.MayFit(x, y)) return false;
    const CanvasSize size = canvas.TextSize(text);
    if (!grid.Claim(x, y, size.Width, size.Height)) return false;
    canvas.TextOut(x, y, text);
    return true;
}

}  // namespace kelvo
