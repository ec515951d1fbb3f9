#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/model/Model.h"
#include "core/model/Settings.h"

namespace kelvo {

// One recorded step of a push: the control joint's displacement along the
// push direction and the base shear, the supports' reactions in that
// direction summed with their sign turned (what the structure resists).
struct PushoverPoint {
    std::int64_t Step = 0;
    double Time = 0;  // the load factor
    double Displacement = 0;
    double BaseShear = 0;
};

struct PushoverCurve {
    std::int32_t Joint = 0;  // the control joint (DcNode)
    int Dof = 1;             // 1..3, the push direction (DcDof)
    std::vector<PushoverPoint> Points;
};

// The curve of a run under displacement control or pushover: every step
// of the push (under pushover the gravity steps, the first LcSteps, are
// left out), the control joint and direction taken from the settings.
// Throws kelvo::Error for another procedure, a push along a rotation, or a
// run without reactions.
PushoverCurve ReadPushoverCurve(const std::string& folder, const Model& model,
                                const Settings& settings);

// The bilinear idealisation of a capacity curve by equal energy (FEMA 356
// / ASCE 41, 3.3.3.2.4): the first branch runs from the origin through the
// curve's point at 0.6 of the yield shear, the second from the yield point
// to the last point of the curve, and the area under the two branches
// equals the area under the curve up to that last point. Worked out on the
// curve turned so that its last displacement is positive; the values come
// back with the push's sign.
struct BilinearYield {
    double Displacement = 0, BaseShear = 0;  // the yield point
    double InitialStiffness = 0;             // shear over displacement
    double PostYieldStiffness = 0;
};
// Nothing when the curve cannot give one: fewer than three points, no
// displacement at its end, or a curve that never leaves its first branch
// (its yield point would lie beyond its last point).
std::optional<BilinearYield> EqualEnergyYield(const std::vector<PushoverPoint>& points);

// The curve as comma-separated lines: step, load factor, displacement,
// base shear, and under them the yield point when there is one
// ("# yield,DISPLACEMENT,SHEAR").
std::vector<std::string> PushoverCsvLines(const PushoverCurve& curve,
                                          const std::optional<BilinearYield>& yield);

}  // namespace kelvo
