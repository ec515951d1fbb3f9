#include "core/view/SectionDeformation.h"

#include <cmath>

#include "core/text/Numbers.h"
#include "core/view/Layers.h"

namespace kelvo {

int DeformationColorIndex(double value, double colMin, double colMax)
{
    // An empty range gives no scale to place the value on: below it is the
    // low end, above it the high end, on it the middle of the scale.
    if (colMax == colMin) return value < colMin ? 1 : value > colMax ? 6 : 3;
    const double c = (value - colMin) / (colMax - colMin) * 6;
    if (!(c >= 1)) return 1;
    if (c > 6) return 6;
    return static_cast<int>(std::lrint(c));
}

void DrawSectionDeformation(const Scene& scene, Canvas& canvas)
{
    const Model& m = scene.Model;
    const Settings& s = scene.Settings;
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetBrushStyle(BrushStyle::Solid);
    canvas.SetPenColor(Rgb(0, 0, 0));
    canvas.SetPenWidth(1);
    for (std::int32_t f = 1; f <= m.FrameCount(); ++f) {
        const auto disc = [&](double value, int x, int y) {
            const int c = DeformationColorIndex(value, s.ColMin, s.ColMax);
            canvas.SetBrushColor(At(s.ResultColors, c));
            canvas.Ellipse(x - 5, y - 5, x + 5, y + 5);
        };
        const SectionDeformationPair value = scene.Results.SectionDeformation(f);
        const FrameScreen& p = scene.Screen.Frame(f);
        disc(value.I, p.Near.X, p.Near.Y);
        disc(value.J, p.Far.X, p.Far.Y);
    }
}

void DrawDeformationColorBar(const Scene& scene, Canvas& canvas, int height)
{
    const Settings& s = scene.Settings;
    constexpr int Band = 25, BarHeight = 14, Margin = 10;
    const int left = Margin, top = height - Margin - BarHeight;
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetPenWidth(1);
    canvas.SetPenColor(Rgb(0, 0, 0));
    canvas.SetBrushStyle(BrushStyle::Solid);
    for (int c = 1; c <= 6; ++c) {
        canvas.SetBrushColor(At(s.ResultColors, c));
        const int x = left + (c - 1) * Band;
        canvas.Rectangle(x, top, x + Band, top + BarHeight);
    }
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.SetFontName(LabelFontName);
    canvas.SetFontSize(8);
    canvas.SetFontColor(Rgb(0, 0, 0));
    canvas.TextOut(left, top - 16, "min " + FormatForPeople(s.ColMin, 4));
    canvas.TextOut(left + 6 * Band + 6, top, "max " + FormatForPeople(s.ColMax, 4));
}

}  // namespace kelvo
