#include "core/tcl/TagPlan.h"

#include <algorithm>
#include <limits>
#include <string>

#include "core/Error.h"

namespace kelvo {

long long TagBlock(const Model& model)
{
    const long long most =
        std::max({model.MaterialCount(), model.FrameSectionCount(), model.ShellSectionCount()});
    long long block = 100;
    while (block <= most) block *= 10;
    return block;
}

void CheckTagRange(const Model& model)
{
    constexpr long long kLargest = std::numeric_limits<std::int32_t>::max();
    // The highest of each kind: hinge interiors top the sections and
    // materials, the last diaphragm's node the nodes, bricks the elements.
    const long long sections = 20 * TagBlock(model) + TagBlock(model) - 1;
    const long long nodes = GroundNodeTag(model, model.GroundSpringCount());
    const long long elements = GroundSpringElementTag(model, model.GroundSpringCount());
    const long long springs = GroundSpringMaterialTag(model, model.GroundSpringCount(), 6);
    if (sections > kLargest || nodes > kLargest || elements > kLargest || springs > kLargest)
        throw Error("the model is too large for the solver's tags, which end at " +
                    std::to_string(kLargest));
}

std::vector<std::int32_t> PlateFiberMaterials(const Model& model, const Settings& settings)
{
    std::vector<std::int32_t> mats;
    for (std::int32_t a = 1; a <= model.ShellSectionCount(); ++a) {
        const ShellSection& sec = At(model.ShellSections, a);
        if (WritesPlateFiberSection(settings, sec) && sec.MatNum >= 1 &&
            sec.MatNum <= model.MaterialCount())
            mats.push_back(sec.MatNum);
    }
    std::sort(mats.begin(), mats.end());
    mats.erase(std::unique(mats.begin(), mats.end()), mats.end());
    return mats;
}

std::vector<std::int32_t> PatternCases(const Settings& s)
{
    switch (s.AnalysisType) {
        case AnalysisLoadControl: return {s.LcLoadCase};
        case AnalysisDispControl: return {s.DcLoadCase};
        case AnalysisPushover: return {s.LcLoadCase, s.DcLoadCase};
        case AnalysisGravityTimeHistory: return {s.LcLoadCase};
        default: return {};
    }
}

}  // namespace kelvo
