#include "core/sections/SectionProperties.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/Error.h"
#include "core/text/SafeText.h"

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
    throw Error("section " + SafeText(s.Name) + ": " + what);
}

void Rectangle(const FrameSection& s, SectionProperties& p)
{
    const Real t1 = s.Depth, t2 = s.Width;
    const double a = std::max(s.Depth, s.Width) / 2;
    const double b = std::min(s.Depth, s.Width) / 2;
    if (a == 0) SectionError(s, "rectangle with both sides 0: Invalid floating point operation");
    p.Area = static_cast<double>(t1 * t2);
    p.I22 = static_cast<double>(t1 * Cube(t2) / 12);
    p.I33 = static_cast<double>(t2 * Cube(t1) / 12);
    p.As2 = p.As3 = static_cast<double>(Real(5) / 6 * t1 * t2);
    const Real ra = a, rb = b;
    p.J = static_cast<double>(
        ra * Cube(rb) *
        (Real(16) / 3 - Real(3.36L) * (rb / ra) * (1 - Pow4(rb) / (12 * Pow4(ra)))));
}

void IShape(const FrameSection& s, SectionProperties& p)
{
    const Real d = s.Depth, b = s.Width, tf = s.FlangeThickness, tw = s.WebThickness;
    p.Area = static_cast<double>((d - 2 * tf) * tw + 2 * tf * b);
    p.As2 = static_cast<double>(Real(5) / 6 * d * tw);
    p.As3 = static_cast<double>(Real(5) / 3 * b * tf);
    p.I22 = static_cast<double>(d * Cube(tw) / 12 + tf * Cube(b) / 6);
    p.I33 = static_cast<double>(2 * b * tf * Sq(d / 2 - tf / 2) + tw * Cube(d) / 12);
    p.J = static_cast<double>((d * Cube(tw) + 2 * b * Cube(tf)) / 3);
}

void Box(const FrameSection& s, SectionProperties& p)
{
    const Real d = s.Depth, b = s.Width, tf = s.FlangeThickness, tw = s.WebThickness;
    if (tf == 0 || tw == 0)
        SectionError(s, "box with a wall thickness of 0: Floating point division by zero");
    const Real slenderness = b / tf + d / tw;
    if (slenderness == 0) SectionError(s, "box torsion constant: Floating point division by zero");
    p.Area = static_cast<double>(2 * (d - 2 * tf) * tw + 2 * tf * b);
    p.As2 = static_cast<double>(2 * d * tw);
    p.As3 = static_cast<double>(2 * b * tf);
    p.I22 = static_cast<double>(2 * d * tw * Sq(b / 2 - tw / 2) + 2 * tf * Cube(b) / 12);
    p.I33 = static_cast<double>(2 * b * tf * Sq(d / 2 - tf / 2) + 2 * tw * Cube(d) / 12);
    p.J = static_cast<double>(2 * Sq(d * b) / slenderness);
}

void Pipe(const FrameSection& s, SectionProperties& p)
{
    const Real d = s.Depth;
    const Real di = d - 2 * Real(s.Width);
    p.Area = static_cast<double>(kPi / 4 * (Sq(d) - Sq(di)));
    p.As2 = p.As3 = p.Area;
    p.I22 = p.I33 = static_cast<double>(kPi / 64 * (Pow4(d) - Pow4(di)));
    p.J = static_cast<double>(kPi / 2 * (Pow4(d / 2) - Pow4(di / 2)));
}

}  // namespace

SectionProperties ComputeSectionProperties(const FrameSection& section, double materialG)
{
    SectionProperties p;
    switch (section.Shape) {
        case ShapeRect: Rectangle(section, p); break;
        case ShapeI: IShape(section, p); break;
        case ShapeBox: Box(section, p); break;
        case ShapePipe: Pipe(section, p); break;
        default: return p;
    }
    for (const double v : {p.Area, p.I22, p.I33, p.As2, p.As3, p.J})
        if (!std::isfinite(v)) SectionError(section, "its properties overflow");
    p.G = materialG;
    return p;
}

}  // namespace kelvo
