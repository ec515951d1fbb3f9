#include "core/loads/LoadTotals.h"

#include <algorithm>

#include "core/loads/MemberLoads.h"

namespace kelvo {

std::vector<LoadTotal> LoadTotals(const Model& model)
{
    // Sums by name first: cases of one name share their loads.
    std::vector<LoadTotal> totals;
    for (const std::string& name : model.LoadCaseNames)
        if (std::none_of(totals.begin(), totals.end(),
                         [&](const LoadTotal& t) { return t.Case == name; }))
            totals.push_back({name});
    auto totalOf = [&](std::string_view name) -> LoadTotal* {
        for (LoadTotal& t : totals)
            if (t.Case == name) return &t;
        return nullptr;
    };
    for (std::int32_t l = 1; l <= model.LoadCount(); ++l) {
        const Load& load = At(model.Loads, l);
        LoadTotal* total = totalOf(model.CaseNameOf(load));
        if (total == nullptr) continue;
        if (load.LoadType == LoadForce) {
            total->FX += load.Force.UX, total->FY += load.Force.UY, total->FZ += load.Force.UZ;
            continue;
        }
        if (load.LoadType != LoadDistributed && load.LoadType != LoadConcentrated) continue;
        const FrameAxes axes = FrameAxesOf(model, load.Target);
        const LocalSpanLoad local = LocalLoadOf(model, load, axes);
        const SpanValues& s = load.Span;
        // A trapezoid's resultant is its mean value times its length.
        const double force =
            load.LoadType == LoadConcentrated
                ? s.StartValue
                : 0.5 * (s.StartValue + s.EndValue) * (local.B - local.A) * axes.Length;
        const Vec3 dir = LoadDirectionOf(load, axes);
        total->FX += force * dir[0], total->FY += force * dir[1], total->FZ += force * dir[2];
    }
    // The sections' weights are derived once, for every case that asks.
    std::vector<double> perLength;
    for (LoadTotal& total : totals) {
        const double factor = SelfWeightOf(model, total.Case);
        if (factor == 0) continue;
        if (perLength.empty()) perLength = SectionWeightsPerLength(model);
        for (std::int32_t f = 1; f <= model.FrameCount(); ++f) {
            const double w = At(perLength, At(model.Frames, f).SecNum);
            if (w != 0) total.FZ -= factor * w * FrameAxesOf(model, f).Length;
        }
        for (const double w : LumpedAreaAndSolidWeights(model, factor)) total.FZ -= w;
    }
    std::vector<LoadTotal> perCase;
    for (const std::string& name : model.LoadCaseNames) perCase.push_back(*totalOf(name));
    return perCase;
}

}  // namespace kelvo
