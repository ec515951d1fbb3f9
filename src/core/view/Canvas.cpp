/*
 * Holds the canvas members that are not abstract: a font-name setter that flags only real changes,
 * Line, and a text-size estimate.
 */
#include "core/view/Canvas.h"

#include <cmath>

namespace kelvo {

void Canvas::SetFontName(std::string_view name)
{
    if (state_.FontName == name) return;
    state_.FontName = name;
    fontChanged_ = true;
}

void Canvas::Line(int x1, int y1, int x2, int y2)
{
    MoveTo(x1, y1);
    LineTo(x2, y2);
}

CanvasSize Canvas::TextSize(std::string_view text)
{
    // Points become pixels at 96 per inch: 8 points give an em of about 10.67, so "12" measures 14
    // by 13 pixels.
    const double em = State().FontSize * 96.0 / 72.0;
    return {static_cast<int>(std::ceil(0.64 * em * static_cast<double>(text.size()))),
            static_cast<int>(std::ceil(1.17 * em))};
}

}  // namespace kelvo
