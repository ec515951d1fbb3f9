#include "core/s2k/FrameVecXZ.h"

#include <cmath>
#include <numbers>

#include "core/Error.h"

namespace kelvo {

std::array<double, 3> FrameVecXZ(const Joint& i, const Joint& j, double angle)
{
    const double dx = j.X - i.X;
    const double dy = j.Y - i.Y;
    const double dz = j.Z - i.Z;
    const double lh = std::sqrt(dx * dx + dy * dy);
    const double l = std::sqrt(dx * dx + dy * dy + dz * dz);
    if (l == 0) throw Error("Invalid floating point operation");
    // Past this the directions below come out as 0 or NaN, not as an error.
    if (!std::isfinite(l)) throw Error("its length overflows");

    // Sine and cosine of the plan angle theta and the elevation phi; a
    // vertical member has no plan direction and is taken as pointing along -X.
    const double sinTheta = lh > 0 ? dy / lh : 0;
    const double cosTheta = lh > 0 ? dx / lh : -1;
    const double sinPhi = dz / l;
    const double cosPhi = lh / l;
    const double alpha = angle * std::numbers::pi / 180;
    // Most members are not turned; the sine of +-0 is itself and its cosine 1.
    const double sinAlpha = alpha == 0 ? alpha : std::sin(alpha);
    const double cosAlpha = alpha == 0 ? 1.0 : std::cos(alpha);

    // The local 1 axis turned by the member's angle about its own axis.
    return {sinAlpha * sinTheta - cosAlpha * sinPhi * cosTheta,
            -cosAlpha * sinPhi * sinTheta - sinAlpha * cosTheta, cosAlpha * cosPhi};
}

}  // namespace kelvo
