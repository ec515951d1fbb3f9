#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/model/Model.h"

namespace kelvo {

using Vec3 = std::array<double, 3>;

// A component of a frame's orientation vector as the script writes it, to 12
// decimals: the direction stays exact to far below any drawing's tolerance,
// and the trigonometry's last-bit noise (6.1e-17 for 0) does not reach the
// script.
double DirectionComponent(double v);

// The local axes that the solver builds for a frame from the orientation
// vector the script gives its geomTransf: x from joint I to joint J,
// y = vecxz x x, z = x x y, all of unit length. The file's local 1 is x, its
// local 2 is z and its local 3 is -y.
struct FrameAxes {
    Vec3 X, Y, Z;
    double Length;
};
FrameAxes FrameAxesOf(const Model& model, std::int32_t frame);

// A load on a frame in the solver's local axes: the span as fractions of the
// length (A = B for a concentrated load) and the components along x, y, z at
// both ends of it (force per unit length, or force).
struct LocalSpanLoad {
    double A = 0, B = 0;
    Vec3 Start{}, End{};
};
LocalSpanLoad LocalLoadOf(const Model& model, const Load& load, const FrameAxes& axes);

// The unit vector, in global axes, of a load's direction on a frame.
Vec3 LoadDirectionOf(const Load& load, const FrameAxes& axes);

// Weight per unit length of the frames of each section (its material's unit
// weight times its area, given or of its shape, times the file's weight
// modifier), in slot s for section s; 0 for a zero-length spring, which the
// script gives no length.
std::vector<double> SectionWeightsPerLength(const Model& model);

// The self-weight of the shells and solids, times `factor`, downward, lumped
// in equal parts onto their joints: the weight of joint j in slot j (0 where
// none). Empty when no shell or solid weighs anything.
std::vector<double> LumpedAreaAndSolidWeights(const Model& model, double factor);

// The translational mass of each joint as the script writes it, in slot j
// for joint j: its own (Joint::Mass) and, where the model takes mass from its
// materials, the elements' mass lumped onto their joints alike in U1 U2 U3: a
// frame's unit mass x area x mass modifier x length, half on each end; a
// shell's unit mass x thickness x area and a solid's unit mass x volume, in
// equal parts on their corners (as their self-weight).
std::vector<Vec3> JointMasses(const Model& model);

}  // namespace kelvo
