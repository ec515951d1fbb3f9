#include "core/view/SectionPicture.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "core/sections/FiberMesh.h"
#include "core/sections/SectionShape.h"
#include "core/view/Canvas.h"

namespace kelvo {
namespace {

constexpr int kCentre = kSectionPictureSize / 2;
constexpr double kSpan = 160;  // pixels over the larger of depth and width
constexpr int kBarRadius = 4;

constexpr RgbColor kBlack = Rgb(0, 0, 0);
constexpr RgbColor kWhite = Rgb(255, 255, 255);
constexpr RgbColor kRed = Rgb(255, 0, 0);
constexpr RgbColor kBlue = Rgb(0, 0, 255);

// Section lengths to pixels, rounded to nearest with ties to even.
class PictureScale {
public:
    explicit PictureScale(double scale) : scale_(scale) {}
    int Px(double length) const { return static_cast<int>(std::lrint(scale_ * length)); }
    // Section y (right) and z (up) to picture x and y.
    int X(double y) const { return kCentre + Px(y); }
    int Y(double z) const { return kCentre - Px(z); }

private:
    double scale_;
};

void Outline(Canvas& canvas, int x1, int y1, int x2, int y2)
{
    canvas.SetPenColor(kBlack);
    canvas.SetBrushColor(kWhite);
    canvas.SetBrushStyle(BrushStyle::Solid);
    canvas.Rectangle(x1, y1, x2, y2);
}

// Lines across a strip from (x1, y1) to (x2, y2) that part it into `parts`
// along x (vertical lines) or along y (horizontal lines). `at(l)` gives the
// position of the l-th line.
template <class Position>
void Partition(Canvas& canvas, long long parts, bool vertical, int from, int to, Position at)
{
    canvas.SetPenColor(kBlue);
    for (long long l = 1; l < parts; ++l) {
        const int p = at(l);
        if (vertical)
            canvas.Line(p, from, p, to);
        else
            canvas.Line(from, p, to, p);
    }
}

long long Parts(std::int32_t n)
{
    return std::max<std::int32_t>(n, 0);
}

void Rectangle(Canvas& canvas, const FrameSection& s, const PictureScale& px,
               const std::vector<Fiber>& fibers)
{
    const double w = s.Width, h = s.Depth;
    const int left = kCentre - px.Px(w / 2), right = kCentre + px.Px(w / 2);
    const int top = kCentre - px.Px(h / 2), bottom = kCentre + px.Px(h / 2);
    Outline(canvas, left, top, right, bottom);
    const long long nx = Parts(s.DivideFX), ny = Parts(s.DivideFY);
    Partition(canvas, nx, true, top, bottom,
              [&](long long f) { return kCentre - px.Px(w / 2 - f * w / nx); });
    Partition(canvas, ny, false, left, right,
              [&](long long g) { return kCentre - px.Px(h / 2 - g * h / ny); });

    // The bars where the mesh puts them: red rows, blue sides, and in a beam
    // a blue bottom row.
    canvas.SetBrushStyle(BrushStyle::Solid);
    for (const Fiber& f : fibers) {
        if (f.Part == FiberPart::Body) continue;
        const bool red = f.Part == FiberPart::TopBar ||
                         (f.Part == FiberPart::BottomBar && s.SecType == SecColumn);
        canvas.SetPenColor(red ? kRed : kBlue);
        canvas.SetBrushColor(red ? kRed : kBlue);
        const int x = px.X(f.Y), y = px.Y(f.Z);
        canvas.Ellipse(x - kBarRadius, y - kBarRadius, x + kBarRadius, y + kBarRadius);
    }
}

void Pipe(Canvas& canvas, const FrameSection& s, const PictureScale& px)
{
    const double outer = s.Depth / 2, inner = (s.Depth - 2 * s.Width) / 2;
    canvas.SetPenColor(kBlack);
    canvas.SetBrushColor(kWhite);
    canvas.SetBrushStyle(BrushStyle::Solid);
    for (const double r : {outer, inner})
        canvas.Ellipse(kCentre - px.Px(r), kCentre - px.Px(r), kCentre + px.Px(r),
                       kCentre + px.Px(r));
    // A spoke through each fiber, at the angles the mesh places them.
    const long long n = Parts(s.DivideFX);
    for (long long i = 0; i < n; ++i) {
        const long double theta = (360.0L / n) * i * std::numbers::pi_v<long double> / 180;
        const double c = static_cast<double>(std::cos(theta));
        const double sn = static_cast<double>(std::sin(theta));
        canvas.Line(px.X(inner * c), px.Y(inner * sn), px.X(outer * c), px.Y(outer * sn));
    }
}

// A shape of plates (I, box, channel, tee, angle): each plate where the
// mesh places it about the centroid, parted into its fibers.
void PlateShape(Canvas& canvas, const FrameSection& s, const PictureScale& px)
{
    const long long nf = Parts(s.DivideFX), nw = Parts(s.DivideFY);
    for (const Plate& p : SectionPlates(s)) {
        const int left = px.X(p.Y0), right = px.X(p.Y1), top = px.Y(p.Z1), bottom = px.Y(p.Z0);
        Outline(canvas, left, top, right, bottom);
        if (p.Flange)
            Partition(canvas, nf, true, top, bottom,
                      [&](long long l) { return px.X(p.Y0 + l * (p.Y1 - p.Y0) / nf); });
        else
            Partition(canvas, nw, false, left, right,
                      [&](long long l) { return px.Y(p.Z0 + l * (p.Z1 - p.Z0) / nw); });
    }
}

// A solid round bar: its rings and a spoke at each fiber's angle.
void Circle(Canvas& canvas, const FrameSection& s, const PictureScale& px)
{
    const double outer = s.Depth / 2;
    canvas.SetPenColor(kBlack);
    canvas.SetBrushColor(kWhite);
    canvas.SetBrushStyle(BrushStyle::Solid);
    canvas.Ellipse(kCentre - px.Px(outer), kCentre - px.Px(outer), kCentre + px.Px(outer),
                   kCentre + px.Px(outer));
    canvas.SetPenColor(kBlue);
    canvas.SetBrushStyle(BrushStyle::Clear);
    const long long rings = Parts(s.DivideFY);
    for (long long k = 1; k < rings; ++k) {
        const int r = px.Px(outer * k / rings);
        canvas.Ellipse(kCentre - r, kCentre - r, kCentre + r, kCentre + r);
    }
    const long long n = Parts(s.DivideFX);
    for (long long i = 0; i < n; ++i) {
        const long double theta = (360.0L / n) * i * std::numbers::pi_v<long double> / 180;
        canvas.Line(kCentre, kCentre, px.X(outer * static_cast<double>(std::cos(theta))),
                    px.Y(outer * static_cast<double>(std::sin(theta))));
    }
}

}  // namespace

std::int32_t DrawSectionPicture(Canvas& canvas, const FrameSection& section,
                                std::int32_t rebarMatNum)
{
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetPenWidth(1);
    canvas.SetPenColor(kBlack);
    canvas.SetBrushColor(kWhite);
    canvas.SetBrushStyle(BrushStyle::Solid);
    canvas.SetFontColor(kBlack);
    canvas.Rectangle(0, 0, kSectionPictureSize, kSectionPictureSize);

    const double larger = std::max(section.Depth, section.Width);
    if (!(larger > 0) || !std::isfinite(larger)) {
        canvas.TextOut(70, 94, "no picture");
        return 0;
    }
    const std::vector<Fiber> fibers = MeshFiberSection(section, rebarMatNum);
    const PictureScale px(kSpan / larger);
    switch (section.Shape) {
        case ShapeRect: Rectangle(canvas, section, px, fibers); break;
        case ShapePipe: Pipe(canvas, section, px); break;
        case ShapeI:
        case ShapeBox:
        case ShapeChannel:
        case ShapeTee:
        case ShapeAngle: PlateShape(canvas, section, px); break;
        case ShapeCircle: Circle(canvas, section, px); break;
        default: return 0;
    }
    const auto count = static_cast<std::int32_t>(fibers.size());
    if (section.Shape != ShapePipe) {
        canvas.SetBrushColor(kWhite);
        canvas.SetBrushStyle(BrushStyle::Solid);
        canvas.TextOut(50, 180, "NUM OF FIBERS = " + std::to_string(count));
    }
    return count;
}

}  // namespace kelvo
