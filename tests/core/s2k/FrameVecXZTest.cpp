#include <gtest/gtest.h>

#include <cmath>

#include "core/Error.h"
#include "core/s2k/FrameVecXZ.h"

namespace kelvo {
namespace {

Joint At(double x, double y, double z)
{
    Joint n;
    n.X = x;
    n.Y = y;
    n.Z = z;
    return n;
}

// The vector in its closed form, from the plan angle theta and the elevation phi.
std::array<double, 4> ClosedForm(double theta, double phi, double angleDeg)
{
    const double a = angleDeg * M_PI / 180;
    return {0, std::sin(a) * std::sin(theta) - std::cos(a) * std::sin(phi) * std::cos(theta),
            -std::cos(a) * std::sin(phi) * std::sin(theta) - std::sin(a) * std::cos(theta),
            std::cos(a) * std::cos(phi)};
}

TEST(FrameVecXZ, MembersInEveryDirection)
{
    const double theta = std::atan2(4.0, 3.0);
    const double phi = std::asin(12.0 / 13.0);
    const struct {
        const char* name;
        Joint i, j;
        double angle;
        std::array<double, 4> expected;
    } cases[] = {
        {"horizontal along +X", At(0, 0, 0), At(6000, 0, 0), 0, {0, 0, 0, 1}},
        {"horizontal along +Y", At(0, 0, 0), At(0, 5000, 0), 0, {0, 0, 0, 1}},
        {"horizontal along -Y", At(0, 5000, 0), At(0, 0, 0), 0, {0, 0, 0, 1}},
        {"horizontal along +X turned 90 degrees", At(0, 0, 0), At(1, 0, 0), 90, {0, 0, -1, 0}},
        {"vertical, I below J", At(0, 0, 0), At(0, 0, 3500), 0, {0, 1, 0, 0}},
        {"vertical, I above J", At(0, 0, 3500), At(0, 0, 0), 0, {0, -1, 0, 0}},
        {"inclined, turned 30 degrees", At(1, 1, 1), At(4, 5, 13), 30, ClosedForm(theta, phi, 30)},
        {"inclined downward", At(0, 0, 12), At(3, -4, 0), 0,
         ClosedForm(2 * M_PI - std::atan2(4.0, 3.0), -phi, 0)},
    };
    for (const auto& c : cases) {
        const auto v = FrameVecXZ(c.i, c.j, c.angle);
        for (int k = 1; k <= 3; ++k)
            EXPECT_NEAR(v[k], c.expected[k], 1e-12) << c.name << " [" << k << "]";
    }
}

TEST(FrameVecXZ, CoincidentEndsAreAnErrorNotANaN)
{
    EXPECT_THROW(FrameVecXZ(At(1, 2, 3), At(1, 2, 3), 0), Error);
}

}  // namespace
}  // namespace kelvo
