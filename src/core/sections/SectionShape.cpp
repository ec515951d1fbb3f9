#include "core/sections/SectionShape.h"

#include "core/Error.h"
#include "core/text/SafeText.h"

namespace kelvo {
namespace {

using Real = long double;

struct RawPlate {
    Real Y0, Y1, Z0, Z1;
    bool Flange;
};

void CheckFits(const FrameSection& s, bool fits)
{
    if (!fits)
        throw Error("section " + SafeText(s.Name) +
                    ": its thicknesses do not fit in its depth and width");
}

}  // namespace

double BottomFlangeWidth(const FrameSection& s)
{
    return s.BottomWidth > 0 ? s.BottomWidth : s.Width;
}

double BottomFlangeThicknessOf(const FrameSection& s)
{
    return s.BottomFlangeThickness > 0 ? s.BottomFlangeThickness : s.FlangeThickness;
}

std::vector<Plate> SectionPlates(const FrameSection& s)
{
    const Real d = s.Depth, b = s.Width, tf = s.FlangeThickness, tw = s.WebThickness;
    // Laid out from the bottom left corner (z up from the bottom face, y from
    // the left), then moved onto the centroid.
    std::vector<RawPlate> raw;
    switch (s.Shape) {
        case ShapeI: {
            const Real bb = BottomFlangeWidth(s), tb = BottomFlangeThicknessOf(s);
            const Real wide = b > bb ? b : bb;
            CheckFits(s, d >= tf + tb && b >= tw && bb >= tw);
            raw = {{(wide - bb) / 2, (wide + bb) / 2, 0, tb, true},
                   {(wide - tw) / 2, (wide + tw) / 2, tb, d - tf, false},
                   {(wide - b) / 2, (wide + b) / 2, d - tf, d, true}};
            break;
        }
        case ShapeBox:
            CheckFits(s, d >= 2 * tf && b >= 2 * tw);
            raw = {{0, b, 0, tf, true},
                   {0, tw, tf, d - tf, false},
                   {b - tw, b, tf, d - tf, false},
                   {0, b, d - tf, d, true}};
            break;
        case ShapeChannel:  // web on the left, flanges to the right
            CheckFits(s, d >= 2 * tf && b >= tw);
            raw = {{0, b, 0, tf, true}, {0, tw, tf, d - tf, false}, {0, b, d - tf, d, true}};
            break;
        case ShapeTee:  // flange on top
            CheckFits(s, d >= tf && b >= tw);
            raw = {{(b - tw) / 2, (b + tw) / 2, 0, d - tf, false}, {0, b, d - tf, d, true}};
            break;
        case ShapeAngle:  // upright leg of thickness tw on the left, flat leg of tf at the bottom
            CheckFits(s, d >= tf && b >= tw);
            raw = {{0, tw, 0, d, false}, {tw, b, 0, tf, true}};
            break;
        default: return {};
    }
    for (const RawPlate& p : raw) CheckFits(s, p.Y1 >= p.Y0 && p.Z1 >= p.Z0);
    Real area = 0, ay = 0, az = 0;
    for (const RawPlate& p : raw) {
        const Real a = (p.Y1 - p.Y0) * (p.Z1 - p.Z0);
        area += a;
        ay += a * (p.Y0 + p.Y1) / 2;
        az += a * (p.Z0 + p.Z1) / 2;
    }
    const Real yc = area > 0 ? ay / area : 0, zc = area > 0 ? az / area : 0;
    std::vector<Plate> plates;
    for (const RawPlate& p : raw)
        plates.push_back({static_cast<double>(p.Y0 - yc), static_cast<double>(p.Y1 - yc),
                          static_cast<double>(p.Z0 - zc), static_cast<double>(p.Z1 - zc),
                          static_cast<double>(p.Y1 - p.Y0), static_cast<double>(p.Z1 - p.Z0),
                          p.Flange});
    return plates;
}

}  // namespace kelvo
