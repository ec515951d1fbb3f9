/*
 * Sums the joints' lumped masses per axis, then for each mode loads its shape into one reused
 * Results and weighs each joint's displacements by its mass: the generalised mass over all three
 * axes and the excitation per axis give each ratio. Two joints of mass 1 along X moving 1 and 1
 * give generalised 2, excitation 2 and a ratio of 4 / 2 / 2 = 1.
 */
#include "core/post/ModalParticipation.h"

#include "core/post/ResultFiles.h"

namespace kelvo {

std::array<double, 3> TotalJointMass(const Model& model)
{
    std::array<double, 3> total{};
    for (std::int32_t j = 1; j <= model.JointCount(); ++j)
        for (std::size_t d = 0; d < 3; ++d) total[d] += model.Joints[std::size_t(j)].Mass[d];
    return total;
}

std::vector<ModeParticipation> ModalParticipation(const std::string& folder, const Model& model,
                                                  std::int32_t modes)
{
    const std::array<double, 3> total = TotalJointMass(model);
    std::vector<ModeParticipation> out;
    Results shape;
    for (std::int32_t m = 1; m <= modes; ++m) {
        LoadModeShape(folder, model, m, shape);
        // The generalised mass takes every direction; the shape's scale
        // cancels out of the ratio.
        double generalised = 0;
        std::array<double, 3> excitation{};
        for (std::int32_t j = 1; j <= model.JointCount(); ++j) {
            const Displacement d = shape.JointDisplacement(j);
            const std::array<double, 3> phi{d.X, d.Y, d.Z};
            const auto& mass = model.Joints[std::size_t(j)].Mass;
            for (std::size_t k = 0; k < 3; ++k) {
                generalised += mass[k] * phi[k] * phi[k];
                excitation[k] += mass[k] * phi[k];
            }
        }
        ModeParticipation p;
        p.Mode = m;
        // A zero total or generalised mass leaves the ratio at 0.
        for (std::size_t k = 0; k < 3; ++k)
            if (total[k] > 0 && generalised > 0)
                p.Ratio[k] = excitation[k] * excitation[k] / generalised / total[k];
        out.push_back(p);
    }
    return out;
}

}  // namespace kelvo
