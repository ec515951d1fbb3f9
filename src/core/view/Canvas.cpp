#include "core/view/Canvas.h"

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

}  // namespace kelvo
