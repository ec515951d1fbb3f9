/*
 * Sorts the joints into floor levels by elevation, gives each level one horizontal movement (its
 * master's or its joints' mean), and turns each pair of adjacent levels into drift ratios. The
 * levels from BuildingLevels feed StoreyDrifts for one loaded step and DriftEnvelope for every
 * step the stream reads, so one level list serves all the steps.
 */
#include "core/post/Drifts.h"

#include <algorithm>
#include <cmath>

#include "core/post/StepStream.h"

namespace kelvo {
namespace {

struct LevelMove {
    double X = 0, Y = 0;
};

// Only X and Y are kept, as drift is horizontal. A level with no joints and no master moves 0, 0,
// since n falls back to 1.
LevelMove MoveOf(const StoreyLevel& level, const Results& results)
{
    if (level.Master > 0) {
        const Displacement d = results.JointDisplacement(level.Master);
        return {d.X, d.Y};
    }
    LevelMove m;
    for (const std::int32_t j : level.Joints) {
        const Displacement d = results.JointDisplacement(j);
        m.X += d.X;
        m.Y += d.Y;
    }
    const double n = level.Joints.empty() ? 1 : double(level.Joints.size());
    return {m.X / n, m.Y / n};
}

}  // namespace

std::vector<StoreyLevel> BuildingLevels(const Model& model)
{
    const std::int32_t n = model.JointCount();
    if (n < 1) return {};
    double low = model.Joints[1].Z, high = low;
    for (std::int32_t j = 1; j <= n; ++j) {
        low = std::min(low, model.Joints[std::size_t(j)].Z);
        high = std::max(high, model.Joints[std::size_t(j)].Z);
    }
    // A millionth of the height, so a model 30 tall gets 3e-5. The floor of 1e-300 keeps the
    // tolerance positive when every joint shares one Z.
    const double tolerance = 1e-6 * std::max(high - low, 1e-300);
    std::vector<std::int32_t> order(static_cast<std::size_t>(n));
    for (std::int32_t j = 1; j <= n; ++j) order[std::size_t(j - 1)] = j;
    std::stable_sort(order.begin(), order.end(), [&](std::int32_t a, std::int32_t b) {
        return model.Joints[std::size_t(a)].Z < model.Joints[std::size_t(b)].Z;
    });
    std::vector<StoreyLevel> all;
    for (const std::int32_t j : order) {
        const double z = model.Joints[std::size_t(j)].Z;
        // Compared with the level's first, lowest elevation, not with the previous joint, so close
        // elevations cannot chain into one tall level: Z of 0, 0.00001 and 3 with a tolerance of
        // 3e-5 give levels at 0 and 3.
        if (all.empty() || z - all.back().Elevation > tolerance) all.push_back({z, {}, 0});
        all.back().Joints.push_back(j);
    }
    std::vector<std::int32_t> masters;
    for (std::int32_t d = 1; d <= model.DiaphragmCount(); ++d)
        if (model.Diaphragms[std::size_t(d)].Master > 0)
            masters.push_back(model.Diaphragms[std::size_t(d)].Master);
    if (masters.empty()) return all.size() < 2 ? std::vector<StoreyLevel>{} : all;
    // The base is kept whether or not a master stands on it; without one it moves as its joints'
    // mean.
    std::vector<StoreyLevel> levels{all.front()};
    for (std::size_t i = 1; i < all.size(); ++i) {
        StoreyLevel& level = all[i];
        // The first master found among the level's joints becomes its master; a level above the
        // base without one is dropped.
        for (const std::int32_t m : masters)
            if (std::find(level.Joints.begin(), level.Joints.end(), m) != level.Joints.end()) {
                level.Master = m;
                break;
            }
        if (level.Master > 0) levels.push_back(level);
    }
    return levels.size() < 2 ? std::vector<StoreyLevel>{} : levels;
}

std::vector<StoreyDrift> StoreyDrifts(const std::vector<StoreyLevel>& levels,
                                      const Results& results)
{
    std::vector<StoreyDrift> out;
    for (std::size_t i = 1; i < levels.size(); ++i) {
        const StoreyLevel &below = levels[i - 1], &above = levels[i];
        const LevelMove a = MoveOf(above, results), b = MoveOf(below, results);
        const double h = above.Elevation - below.Elevation;
        StoreyDrift d;
        d.Storey = static_cast<std::int32_t>(i);
        d.Bottom = below.Elevation;
        d.Top = above.Elevation;
        // h is positive because levels differ by more than the tolerance: above X 0.03, below X
        // 0.01 and h 3 give 0.00667.
        d.Ratio = {(a.X - b.X) / h, (a.Y - b.Y) / h};
        out.push_back(d);
    }
    return out;
}

std::vector<StoreyDrift> DriftEnvelope(const std::string& folder, const Model& model,
                                       const std::vector<StoreyLevel>& levels)
{
    std::vector<StoreyDrift> envelope;
    JointStepStream stream(folder, model);
    Results results;
    while (stream.Next(results)) {
        const std::vector<StoreyDrift> step = StoreyDrifts(levels, results);
        // The first step seeds every storey with its step in both directions; later steps replace
        // a ratio only when strictly larger in size, so ties keep the earlier step. No step read
        // leaves the envelope empty.
        if (envelope.empty()) {
            envelope = step;
            for (StoreyDrift& d : envelope) d.Step = {stream.Step(), stream.Step()};
            continue;
        }
        for (std::size_t i = 0; i < step.size(); ++i)
            for (std::size_t k = 0; k < 2; ++k)
                if (std::abs(step[i].Ratio[k]) > std::abs(envelope[i].Ratio[k])) {
                    envelope[i].Ratio[k] = step[i].Ratio[k];
                    envelope[i].Step[k] = stream.Step();
                }
    }
    return envelope;
}

}  // namespace kelvo
