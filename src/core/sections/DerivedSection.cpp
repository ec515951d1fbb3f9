#include "core/sections/DerivedSection.h"

namespace kelvo {

std::vector<DerivedSection> DeriveSections(const Model& model, std::int32_t rebarMatNum)
{
    std::vector<DerivedSection> derived(static_cast<std::size_t>(model.FrameSectionCount) + 1);
    for (std::int32_t s = 1; s <= model.FrameSectionCount; ++s) {
        const FrameSection& sec = model.FrameSections[static_cast<std::size_t>(s)];
        DerivedSection& d = derived[static_cast<std::size_t>(s)];
        d.Properties =
            ComputeSectionProperties(sec, model.Materials[static_cast<std::size_t>(sec.MatNum)].G);
        d.Fibers = DiscretizeFiberSection(sec, rebarMatNum);
    }
    return derived;
}

}  // namespace kelvo
