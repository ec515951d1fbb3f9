#include "core/s2k/FrameVecXZ.h"

#include <algorithm>
#include <cmath>

#include "core/Error.h"

namespace kelvo {

std::array<double, 4> FrameVecXZ(const TNODE& i, const TNODE& j, double angle)
{
    using Real = long double;
    const Real pi = 3.141592653589793238462643383279502884L;
    const Real dx = static_cast<Real>(j.X) - i.X;
    const Real dy = static_cast<Real>(j.Y) - i.Y;
    const Real dz = static_cast<Real>(j.Z) - i.Z;
    const Real lh = std::sqrt(dx * dx + dy * dy);
    const Real l = std::sqrt(dx * dx + dy * dy + dz * dz);
    if (l == 0) throw Error("Invalid floating point operation");

    // A vertical member has no plan direction; it is taken as pointing along -X.
    const Real s1 = lh > 0 ? dy / lh : 0;
    const Real c1 = lh > 0 ? dx / lh : -1;
    const Real theta = s1 >= 0 ? std::acos(c1) : 2 * pi - std::acos(c1);
    const Real s2 = dz / l;
    const Real c2 = std::min<Real>(lh / l, 1);
    const Real phi = s2 >= 0 ? std::acos(c2) : 2 * pi - std::acos(c2);
    const Real alpha = static_cast<Real>(angle) * pi / 180;

    std::array<double, 4> v{};
    v[1] = static_cast<double>(-std::cos(alpha) * std::cos(phi - pi / 2) * std::cos(theta) -
                               std::sin(alpha) * std::cos(theta + pi / 2));
    v[2] = static_cast<double>(-std::cos(alpha) * std::cos(phi - pi / 2) * std::sin(theta) -
                               std::sin(alpha) * std::sin(theta + pi / 2));
    v[3] = static_cast<double>(-std::cos(alpha) * std::sin(phi - pi / 2));
    return v;
}

}  // namespace kelvo
