#include "core/sections/SectionProperties.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/Error.h"

namespace kelvo {
namespace {

// The formulas run in extended precision; only their results are stored.
using Real = long double;

constexpr Real kPi = std::numbers::pi_v<Real>;

Real Sq(Real x)
{
    return x * x;
}
Real Cube(Real x)
{
    return x * x * x;
}
Real Pow4(Real x)
{
    return Sq(Sq(x));
}

[[noreturn]] void SectionError(const FrameSection& s, const char* what)
{
    throw Error("section " + s.Name + ": " + what);
}

void Rectangle(FrameSection& s)
{
    const Real t1 = s.Depth, t2 = s.Width;
    const double a = std::max(s.Depth, s.Width) / 2;
    const double b = std::min(s.Depth, s.Width) / 2;
    if (a == 0) SectionError(s, "rectangle with both sides 0: Invalid floating point operation");
    s.Area = static_cast<double>(t1 * t2);
    s.I22 = static_cast<double>(t1 * Cube(t2) / 12);
    s.I33 = static_cast<double>(t2 * Cube(t1) / 12);
    s.As2 = s.As3 = static_cast<double>(Real(5) / 6 * t1 * t2);
    const Real ra = a, rb = b;
    s.J = static_cast<double>(
        ra * Cube(rb) *
        (Real(16) / 3 - Real(3.36L) * (rb / ra) * (1 - Pow4(rb) / (12 * Pow4(ra)))));
}

void IShape(FrameSection& s)
{
    const Real d = s.Depth, b = s.Width, tf = s.FlangeThickness, tw = s.WebThickness;
    s.Area = static_cast<double>((d - 2 * tf) * tw + 2 * tf * b);
    s.As2 = static_cast<double>(Real(5) / 6 * d * tw);
    s.As3 = static_cast<double>(Real(5) / 3 * b * tf);
    s.I22 = static_cast<double>(d * Cube(tw) / 12 + tf * Cube(b) / 6);
    s.I33 = static_cast<double>(2 * b * tf * Sq(d / 2 - tf / 2) + tw * Cube(d) / 12);
    s.J = static_cast<double>((d * Cube(tw) + 2 * b * Cube(tf)) / 3);
}

void Box(FrameSection& s)
{
    const Real d = s.Depth, b = s.Width, tf = s.FlangeThickness, tw = s.WebThickness;
    if (tf == 0 || tw == 0)
        SectionError(s, "box with a wall thickness of 0: Floating point division by zero");
    const Real slenderness = b / tf + d / tw;
    if (slenderness == 0) SectionError(s, "box torsion constant: Floating point division by zero");
    s.Area = static_cast<double>(2 * (d - 2 * tf) * tw + 2 * tf * b);
    s.As2 = static_cast<double>(2 * d * tw);
    s.As3 = static_cast<double>(2 * b * tf);
    s.I22 = static_cast<double>(2 * d * tw * Sq(b / 2 - tw / 2) + 2 * tf * Cube(b) / 12);
    s.I33 = static_cast<double>(2 * b * tf * Sq(d / 2 - tf / 2) + 2 * tw * Cube(d) / 12);
    s.J = static_cast<double>(2 * Sq(d * b) / slenderness);
}

void Pipe(FrameSection& s)
{
    const Real d = s.Depth;
    const Real di = d - 2 * Real(s.Width);
    s.Area = static_cast<double>(kPi / 4 * (Sq(d) - Sq(di)));
    s.As2 = s.As3 = s.Area;
    s.I22 = s.I33 = static_cast<double>(kPi / 64 * (Pow4(d) - Pow4(di)));
    s.J = static_cast<double>(kPi / 2 * (Pow4(d / 2) - Pow4(di / 2)));
}

}  // namespace

void ComputeSectionProperties(FrameSection& section, double materialG)
{
    switch (section.Shape) {
        case ShapeRect: Rectangle(section); break;
        case ShapeI: IShape(section); break;
        case ShapeBox: Box(section); break;
        case ShapePipe: Pipe(section); break;
        default: return;
    }
    for (const double v :
         {section.Area, section.I22, section.I33, section.As2, section.As3, section.J})
        if (!std::isfinite(v)) SectionError(section, "its properties overflow");
    section.G = materialG;
}

void ComputeSectionProperties(Model& model)
{
    for (std::int32_t i = 1; i <= model.FrameSectionCount; ++i) {
        FrameSection& s = model.FrameSections[static_cast<std::size_t>(i)];
        ComputeSectionProperties(s, model.Materials[static_cast<std::size_t>(s.MatNum)].G);
    }
}

}  // namespace kelvo
