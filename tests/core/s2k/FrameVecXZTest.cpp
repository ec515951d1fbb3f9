// The orientation vector checked by what it must be, not by how it is
// computed: a unit vector across the member, in the vertical plane through it
// and pointing up at angle 0, turned right-handedly about the member by the
// angle.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "core/Error.h"
#include "core/s2k/FrameVecXZ.h"

namespace kelvo {
namespace {

using Vec = std::array<double, 3>;

Joint At(double x, double y, double z)
{
    Joint n;
    n.X = x;
    n.Y = y;
    n.Z = z;
    return n;
}

double Dot(const Vec& a, const Vec& b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}
Vec Cross(const Vec& a, const Vec& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
Vec Unit(const Vec& a)
{
    const double l = std::sqrt(Dot(a, a));
    return {a[0] / l, a[1] / l, a[2] / l};
}

void ExpectNear(const Vec& actual, const Vec& expected, const std::string& what)
{
    for (std::size_t k = 0; k < 3; ++k)
        EXPECT_NEAR(actual[k], expected[k], 1e-12) << what << " [" << k + 1 << "]";
}

constexpr double kTol = 1e-12;

TEST(FrameVecXZ, UnitAcrossTheMemberTurnedByItsAngle)
{
    const struct {
        const char* Name;
        Joint I, J;
    } members[] = {
        {"along +X", At(0, 0, 0), At(6000, 0, 0)},
        {"along -Y", At(0, 5000, 0), At(0, 0, 0)},
        {"horizontal, skew in plan", At(100, 200, 3000), At(-2900, 4200, 3000)},
        {"inclined upward", At(1, 1, 1), At(4, 5, 13)},
        {"inclined downward", At(0, 0, 12), At(3, -4, 0)},
        {"nearly vertical", At(0, 0, 0), At(1e-3, 0, 3500)},
        {"vertical upward", At(0, 0, 0), At(0, 0, 3500)},
        {"vertical downward", At(5, 5, 3500), At(5, 5, 0)},
    };
    const Vec up{0, 0, 1};
    for (const auto& m : members) {
        const Vec axis = Unit({m.J.X - m.I.X, m.J.Y - m.I.Y, m.J.Z - m.I.Z});
        const Vec v0 = FrameVecXZ(m.I, m.J, 0);
        const std::string name = m.Name;
        const Vec across = Cross(axis, up);
        if (Dot(across, across) > 1e-20) {
            // In the vertical plane through the member, on its upper side.
            EXPECT_NEAR(Dot(v0, Unit(across)), 0, kTol) << name;
            EXPECT_GT(v0[2], 0) << name;
        } else {
            // A vertical member has no vertical plane of its own: +X when it
            // points up, -X when it points down.
            ExpectNear(v0, {axis[2] > 0 ? 1.0 : -1.0, 0, 0}, name + " at 0");
        }
        for (const double angle : {0.0, 30.0, 90.0, -45.0, 180.0, 270.0, 725.0}) {
            const Vec v = FrameVecXZ(m.I, m.J, angle);
            const std::string what = name + " at " + std::to_string(angle);
            EXPECT_NEAR(Dot(v, v), 1, kTol) << what;
            EXPECT_NEAR(Dot(v, axis), 0, kTol) << what;
            // v0 rotated about the axis I -> J by the angle, right-handed.
            const double a = angle * std::numbers::pi / 180;
            const Vec side = Cross(axis, v0);
            ExpectNear(v,
                       {std::cos(a) * v0[0] + std::sin(a) * side[0],
                        std::cos(a) * v0[1] + std::sin(a) * side[1],
                        std::cos(a) * v0[2] + std::sin(a) * side[2]},
                       what);
        }
    }
}

TEST(FrameVecXZ, CoincidentEndsAreAnErrorNotANaN)
{
    EXPECT_THROW(FrameVecXZ(At(1, 2, 3), At(1, 2, 3), 0), Error);
}

}  // namespace
}  // namespace kelvo
