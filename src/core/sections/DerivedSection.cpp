#include "core/sections/DerivedSection.h"

#include "core/sections/MaterialLaw.h"

namespace kelvo {

DerivedSection DeriveSection(const Model& model, std::int32_t s, std::int32_t rebarMatNum)
{
    const FrameSection& sec = At(model.FrameSections, s);
    return {ComputeSectionProperties(sec, At(model.Materials, sec.MatNum).G),
            DiscretizeFiberSection(sec, BarMaterialOf(model, sec, rebarMatNum))};
}

std::vector<DerivedSection> DeriveSections(const Model& model, std::int32_t rebarMatNum)
{
    std::vector<DerivedSection> derived(static_cast<std::size_t>(model.FrameSectionCount()) + 1);
    for (std::int32_t s = 1; s <= model.FrameSectionCount(); ++s)
        At(derived, s) = DeriveSection(model, s, rebarMatNum);
    return derived;
}

}  // namespace kelvo
