#include "core/sections/SectionProperties.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/Error.h"
#include "core/sections/SectionShape.h"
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

// Saint-Venant torsion of a solid rectangle by its exact series, with
// b <= h: J = h b^3 / 3 (1 - 192 b / (pi^5 h) sum over odd n of
// tanh(n pi h / 2b) / n^5). The sum is (31/32) zeta(5) less the terms of
// 1 - tanh, which fall by e^-pi at least from one odd n to the next, so a
// few of them reach the last digit.
Real RectangleTorsion(Real h, Real b)
{
    constexpr Real kZeta5 = 1.036927755143369926331365486457034168L;
    Real sum = Real(31) / 32 * kZeta5;
    for (int n = 1; n < 40; n += 2) {
        const Real x = n * kPi * h / (2 * b);
        sum -= 2 / (std::exp(2 * x) + 1) / (Pow4(n) * n);
    }
    return h * Cube(b) / 3 * (1 - 192 * b / (Pow4(kPi) * kPi * h) * sum);
}

void Rectangle(const FrameSection& s, SectionProperties& p)
{
    const Real t1 = s.Depth, t2 = s.Width;
    const Real h = std::max(t1, t2), b = std::min(t1, t2);
    if (h == 0) SectionError(s, "rectangle with both sides 0: Invalid floating point operation");
    p.Area = static_cast<double>(t1 * t2);
    p.I22 = static_cast<double>(t1 * Cube(t2) / 12);
    p.I33 = static_cast<double>(t2 * Cube(t1) / 12);
    p.As2 = p.As3 = static_cast<double>(Real(5) / 6 * t1 * t2);
    p.J = b > 0 ? static_cast<double>(RectangleTorsion(h, b)) : 0;
}

// Area and centroidal moments of inertia of the plates, each with its own
// inertia and its parallel-axis term.
void PlateSums(const std::vector<Plate>& plates, SectionProperties& p)
{
    Real area = 0, i22 = 0, i33 = 0;
    for (const Plate& q : plates) {
        const Real w = q.Width, h = q.Height;
        const Real y = (Real(q.Y0) + q.Y1) / 2, z = (Real(q.Z0) + q.Z1) / 2;
        area += w * h;
        i33 += w * Cube(h) / 12 + w * h * Sq(z);
        i22 += h * Cube(w) / 12 + w * h * Sq(y);
    }
    p.Area = static_cast<double>(area);
    p.I22 = static_cast<double>(i22);
    p.I33 = static_cast<double>(i33);
}

// Open thin-walled shapes: J = sum of l t^3 / 3 over the plates, each plate
// taken along its centre line (a web between the flanges' middles).
void IShape(const FrameSection& s, SectionProperties& p)
{
    const Real d = s.Depth, b = s.Width, tf = s.FlangeThickness, tw = s.WebThickness;
    const Real bb = BottomFlangeWidth(s), tb = BottomFlangeThicknessOf(s);
    PlateSums(SectionPlates(s), p);
    p.As2 = static_cast<double>(d * tw);
    p.As3 = static_cast<double>(Real(5) / 6 * (b * tf + bb * tb));
    p.J =
        static_cast<double>((b * Cube(tf) + bb * Cube(tb) + (d - tf / 2 - tb / 2) * Cube(tw)) / 3);
}

void Channel(const FrameSection& s, SectionProperties& p)
{
    const Real d = s.Depth, b = s.Width, tf = s.FlangeThickness, tw = s.WebThickness;
    PlateSums(SectionPlates(s), p);
    p.As2 = static_cast<double>(d * tw);
    p.As3 = static_cast<double>(Real(5) / 3 * b * tf);
    p.J = static_cast<double>((2 * (b - tw / 2) * Cube(tf) + (d - tf) * Cube(tw)) / 3);
}

void Tee(const FrameSection& s, SectionProperties& p)
{
    const Real d = s.Depth, b = s.Width, tf = s.FlangeThickness, tw = s.WebThickness;
    PlateSums(SectionPlates(s), p);
    p.As2 = static_cast<double>(d * tw);
    p.As3 = static_cast<double>(Real(5) / 6 * b * tf);
    p.J = static_cast<double>((b * Cube(tf) + (d - tf / 2) * Cube(tw)) / 3);
}

// About the axes along its legs (the frame's local axes), not its principal
// axes.
void Angle(const FrameSection& s, SectionProperties& p)
{
    const Real d = s.Depth, b = s.Width, tf = s.FlangeThickness, tw = s.WebThickness;
    PlateSums(SectionPlates(s), p);
    p.As2 = static_cast<double>(Real(5) / 6 * d * tw);
    p.As3 = static_cast<double>(Real(5) / 6 * b * tf);
    p.J = static_cast<double>(((d - tf / 2) * Cube(tw) + (b - tw / 2) * Cube(tf)) / 3);
}

// A closed thin-walled tube: Bredt's J = 4 Am^2 / (sum of s / t) over the
// centre line of its walls.
void Box(const FrameSection& s, SectionProperties& p)
{
    const Real d = s.Depth, b = s.Width, tf = s.FlangeThickness, tw = s.WebThickness;
    if (tf == 0 || tw == 0)
        SectionError(s, "box with a wall thickness of 0: Floating point division by zero");
    PlateSums(SectionPlates(s), p);
    p.As2 = static_cast<double>(2 * d * tw);
    p.As3 = static_cast<double>(2 * b * tf);
    const Real bm = b - tw, dm = d - tf;
    const Real perimeter = 2 * bm / tf + 2 * dm / tw;
    p.J = perimeter > 0 ? static_cast<double>(4 * Sq(bm * dm) / perimeter) : 0;
}

// A circular tube; J is the exact polar moment, which a tube of any wall
// has. Its shear area is half its area, as for any thin ring.
void Pipe(const FrameSection& s, SectionProperties& p)
{
    const Real d = s.Depth;
    const Real di = d - 2 * Real(s.Width);
    if (di < 0) SectionError(s, "pipe wall thicker than its radius");
    p.Area = static_cast<double>(kPi / 4 * (Sq(d) - Sq(di)));
    p.As2 = p.As3 = p.Area / 2;
    p.I22 = p.I33 = static_cast<double>(kPi / 64 * (Pow4(d) - Pow4(di)));
    p.J = static_cast<double>(kPi / 32 * (Pow4(d) - Pow4(di)));
}

// A solid round bar; the shear coefficient 0.9 is Timoshenko's for a circle.
void Circle(const FrameSection& s, SectionProperties& p)
{
    const Real d = s.Depth;
    p.Area = static_cast<double>(kPi / 4 * Sq(d));
    p.As2 = p.As3 = static_cast<double>(Real(0.9L) * kPi / 4 * Sq(d));
    p.I22 = p.I33 = static_cast<double>(kPi / 64 * Pow4(d));
    p.J = static_cast<double>(kPi / 32 * Pow4(d));
}

SectionProperties UnmodifiedProperties(const FrameSection& section)
{
    SectionProperties p;
    if (section.Given.Given) {
        const GivenSectionProperties& g = section.Given;
        p.Area = g.Area;
        p.I22 = g.I22;
        p.I33 = g.I33;
        p.As2 = g.As2;
        p.As3 = g.As3;
        p.J = g.J;
        return p;
    }
    switch (section.Shape) {
        case ShapeRect: Rectangle(section, p); break;
        case ShapeI: IShape(section, p); break;
        case ShapeBox: Box(section, p); break;
        case ShapePipe: Pipe(section, p); break;
        case ShapeChannel: Channel(section, p); break;
        case ShapeTee: Tee(section, p); break;
        case ShapeAngle: Angle(section, p); break;
        case ShapeCircle: Circle(section, p); break;
        default: break;
    }
    return p;
}

}  // namespace

SectionProperties ComputeSectionProperties(const FrameSection& section, double materialG)
{
    SectionProperties p = UnmodifiedProperties(section);
    if (section.Shape == ShapeOther && !section.Given.Given) return p;
    const SectionModifiers& m = section.Modifiers;
    p.Area *= m.Area;
    p.I22 *= m.I22;
    p.I33 *= m.I33;
    p.J *= m.J;
    // A shear area modifier of 0 is the file's way of leaving shear
    // deformation out, which the elastic elements do anyway; a shear spring
    // of no stiffness would leave the section free to slide.
    if (m.As2 > 0) p.As2 *= m.As2;
    if (m.As3 > 0) p.As3 *= m.As3;
    for (const double v : {p.Area, p.I22, p.I33, p.As2, p.As3, p.J})
        if (!std::isfinite(v)) SectionError(section, "its properties overflow");
    p.G = materialG;
    return p;
}

double SectionGrossArea(const FrameSection& section)
{
    return UnmodifiedProperties(section).Area;
}

}  // namespace kelvo
