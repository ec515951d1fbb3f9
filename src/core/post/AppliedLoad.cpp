#include "core/post/AppliedLoad.h"

#include <vector>

#include "core/loads/LoadTotals.h"

namespace kelvo {
namespace {

std::array<double, 3> CaseTotal(const std::vector<LoadTotal>& totals, std::int32_t c)
{
    if (c < 1 || static_cast<std::size_t>(c) > totals.size()) return {};
    const LoadTotal& t = totals[static_cast<std::size_t>(c) - 1];
    return {t.FX, t.FY, t.FZ};
}

std::array<double, 3> Scaled(const std::array<double, 3>& v, double factor)
{
    return {v[0] * factor, v[1] * factor, v[2] * factor};
}

}  // namespace

std::optional<std::array<double, 3>> AppliedLoadAtStep(const Model& model, const Settings& settings,
                                                       std::int64_t step, double time)
{
    switch (settings.AnalysisType) {
        case AnalysisLoadControl:
            return Scaled(CaseTotal(LoadTotals(model), settings.LcLoadCase), time);
        case AnalysisDispControl:
            return Scaled(CaseTotal(LoadTotals(model), settings.DcLoadCase), time);
        case AnalysisPushover: {
            const std::vector<LoadTotal> totals = LoadTotals(model);
            const std::array<double, 3> gravity = CaseTotal(totals, settings.LcLoadCase);
            if (step <= settings.LcSteps) return Scaled(gravity, time);
            const std::array<double, 3> push = Scaled(CaseTotal(totals, settings.DcLoadCase), time);
            return std::array<double, 3>{gravity[0] + push[0], gravity[1] + push[1],
                                         gravity[2] + push[2]};
        }
        default: return std::nullopt;
    }
}

}  // namespace kelvo
