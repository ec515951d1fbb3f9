#include "core/view/AxisTriad.h"

#include <cmath>

#include "core/view/Projection.h"

namespace kelvo {

void DrawAxisTriad(const ViewState& view, Canvas& canvas, int width, int height)
{
    if (width < 4 * kTriadInset || height < 4 * kTriadInset) return;
    struct Axis {
        double X, Y, Z;
        RgbColor Color;
        const char* Letter;
    };
    static constexpr Axis kAxes[] = {{1, 0, 0, Rgb(255, 0, 0), "X"},
                                     {0, 1, 0, Rgb(0, 128, 0), "Y"},
                                     {0, 0, 1, Rgb(0, 0, 255), "Z"}};
    // Only the angles matter: the view coordinates of a unit vector.
    const Projection turn(view, 1, 1);
    const int cx = width - kTriadInset, cy = height - kTriadInset;
    const auto at = [](int from, double length) {
        return from + static_cast<int>(std::lrint(length));
    };
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetPenWidth(2);
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.SetFontSize(8);
    for (const Axis& axis : kAxes) {
        const Projection::ViewPoint d = turn.ToView(axis.X, axis.Y, axis.Z);
        const int tipX = at(cx, kTriadArm * d.U), tipY = at(cy, kTriadArm * d.W);
        canvas.SetFontColor(axis.Color);
        if (tipX == cx && tipY == cy) {
            // Along the line of sight: the letter beside the centre, off the other arms.
            canvas.TextOut(cx - 14, cy + 2, axis.Letter);
            continue;
        }
        canvas.SetPenColor(axis.Color);
        canvas.Line(cx, cy, tipX, tipY);
        // The letter's top-left corner, so that the letter centres a little
        // beyond the tip.
        canvas.TextOut(at(cx, (kTriadArm + 8) * d.U) - 3, at(cy, (kTriadArm + 8) * d.W) - 6,
                       axis.Letter);
    }
}

}  // namespace kelvo
