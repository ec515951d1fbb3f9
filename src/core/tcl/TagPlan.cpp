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

std::vector<PatternCase> PatternCases(const Settings& s)
{
    const PatternCase loadControl{"LcLoadCase", s.LcLoadCase};
    const PatternCase dispControl{"DcLoadCase", s.DcLoadCase};
    switch (s.AnalysisType) {
        case AnalysisLoadControl: return {loadControl};
        case AnalysisDispControl: return {dispControl};
        case AnalysisPushover: return {loadControl, dispControl};
        case AnalysisGravityTimeHistory: return {loadControl};
        default: return {};
    }
}

}  // namespace kelvo
