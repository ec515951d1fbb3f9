/*
 * Takes one pass over joints 1 to JointCount, growing the box around them and keeping the largest
 * displacement length, then returns fraction times the box's longest side over that length: a
 * model 20 long whose largest displacement is 0.05 gets 0.1 × 20 / 0.05 = 40.
 */
#include "core/post/DeformationScale.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace kelvo {

double AutomaticDeformationScale(const Model& model, const Results& results, double fraction)
{
    const std::int32_t joints = model.JointCount();
    if (joints < 1) return 1;
    const Joint& first = model.Joints[1];
    double low[3] = {first.X, first.Y, first.Z}, high[3] = {first.X, first.Y, first.Z};
    double largest = 0;
    for (std::int32_t j = 1; j <= joints; ++j) {
        const Joint& at = model.Joints[std::size_t(j)];
        const double place[3] = {at.X, at.Y, at.Z};
        for (int d = 0; d < 3; ++d) {
            low[d] = std::min(low[d], place[d]);
            high[d] = std::max(high[d], place[d]);
        }
        const Displacement u = results.JointDisplacement(j);
        largest = std::max(largest, std::sqrt(u.X * u.X + u.Y * u.Y + u.Z * u.Z));
    }
    const double size = std::max({high[0] - low[0], high[1] - low[1], high[2] - low[2]});
    // The negated comparisons also send a NaN to the fallback of 1.
    if (!(largest > 0) || !(size > 0) || !std::isfinite(largest)) return 1;
    return fraction * size / largest;
}

}  // namespace kelvo
