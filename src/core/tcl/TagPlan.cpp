#include "core/tcl/TagPlan.h"

#include <algorithm>

namespace kelvo {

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
