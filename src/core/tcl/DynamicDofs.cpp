#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "core/tcl/ScriptBlocks.h"

namespace kelvo {
namespace {

// A degree of freedom of the script written in the free coordinates that
// the constraint handler keeps: (coordinate, factor) pairs. Coordinate
// 6 * joint + dof - 1 is the joint's own degree of freedom.
using Combination = std::vector<std::pair<long long, double>>;

long long Coordinate(std::int32_t joint, int dof)
{
    return 6LL * joint + dof - 1;
}

// What ties a degree of freedom to others: a diaphragm slave's in-plane
// motion follows its master's; an equalDOF's constrained translation its
// retained joint's.
struct Tie {
    std::int32_t Retained = 0;
    double Dx = 0, Dy = 0;  // slave minus master, in plan
    bool Diaphragm = false;
};

class DofMap {
public:
    explicit DofMap(const Model& model)
        : model_(model),
          ndf_(NodeDofs(model)),
          fixed_(static_cast<std::size_t>(model.JointCount + 1) * 6, 0),
          ties_(static_cast<std::size_t>(model.JointCount + 1) * 6)
    {
        for (std::int32_t i = 1; i <= model.JointCount; ++i) {
            const auto& r = model.Joints[static_cast<std::size_t>(i)].Restraint;
            if (r[1] + r[2] + r[3] + r[4] + r[5] + r[6] <= 0) continue;
            for (int k = 1; k <= 6; ++k)
                if (r[static_cast<std::size_t>(k)] != 0) Fix(i, k);
        }
        for (std::int32_t d = 1; d <= model.DiaphragmCount; ++d) {
            const Diaphragm& diaph = model.Diaphragms[static_cast<std::size_t>(d)];
            if (!WritesDiaphragm(model, diaph)) continue;
            for (const int dof : {3, 4, 5}) Fix(diaph.Master, dof);
            const Joint& master = ScriptPlace(model, diaph.Master);
            for (std::int32_t k = 1; k <= diaph.SlaveCount; ++k) {
                const std::int32_t s = diaph.Slaves[static_cast<std::size_t>(k)];
                if (!Valid(s) || s == diaph.Master) continue;
                const Joint& slave = ScriptPlace(model, s);
                for (const int dof : {1, 2, 6})
                    TieTo(s, dof, {diaph.Master, slave.X - master.X, slave.Y - master.Y, true});
            }
        }
        for (const auto& [retained, constrained] : EqualDofTies(model)) {
            if (!Valid(retained) || !Valid(constrained) || retained == constrained) continue;
            for (int dof = 1; dof <= 3; ++dof) TieTo(constrained, dof, {retained, 0, 0, false});
        }
    }

    // The degree of freedom in free coordinates; empty when it is held.
    Combination Resolve(std::int32_t joint, int dof, int depth = 0) const
    {
        if (depth > 64) return {};  // a loop of ties holds nothing up
        const std::size_t at = Index(joint, dof);
        const Tie& tie = ties_[at];
        if (tie.Retained != 0) {
            if (!tie.Diaphragm || dof == 6) return Resolve(tie.Retained, dof, depth + 1);
            // u = u_master - dy * rz_master, v = v_master + dx * rz_master
            Combination c = Resolve(tie.Retained, dof, depth + 1);
            const double lever = dof == 1 ? -tie.Dy : tie.Dx;
            if (lever != 0.0)
                for (const auto& [coord, factor] : Resolve(tie.Retained, 6, depth + 1))
                    c.emplace_back(coord, factor * lever);
            return c;
        }
        if (fixed_[at] || dof > ndf_) return {};
        return {{Coordinate(joint, dof), 1.0}};
    }

private:
    bool Valid(std::int32_t joint) const { return joint >= 1 && joint <= model_.JointCount; }
    std::size_t Index(std::int32_t joint, int dof) const
    {
        return static_cast<std::size_t>(Coordinate(joint, dof));
    }
    void Fix(std::int32_t joint, int dof)
    {
        if (Valid(joint)) fixed_[Index(joint, dof)] = 1;
    }
    // A joint constrained twice keeps its first tie, as the handler does.
    void TieTo(std::int32_t joint, int dof, Tie tie)
    {
        Tie& at = ties_[Index(joint, dof)];
        if (at.Retained == 0) at = tie;
    }

    const Model& model_;
    int ndf_;
    std::vector<char> fixed_;
    std::vector<Tie> ties_;
};

// Rank of a growing set of sparse rows by elimination. Pivot rows are kept
// reduced against the pivots found before them, so reducing a new row by
// the oldest pivot first never brings back a column already cleared.
class RowRank {
public:
    explicit RowRank(std::size_t columns) : pivotOf_(columns, -1) {}

    void Add(Combination row)
    {
        double scale = 0;
        for (const auto& [c, f] : row) scale = std::max(scale, std::abs(f));
        if (scale == 0) return;
        const double tiny = 1e-9 * scale;
        for (;;) {
            Merge(row, tiny);
            int oldest = -1;
            std::size_t at = 0;
            for (std::size_t k = 0; k < row.size(); ++k) {
                const int p = pivotOf_[static_cast<std::size_t>(row[k].first)];
                if (p >= 0 && (oldest < 0 || p < oldest)) {
                    oldest = p;
                    at = k;
                }
            }
            if (oldest < 0) break;
            const double factor = row[at].second;
            for (const auto& [c, f] : pivots_[static_cast<std::size_t>(oldest)])
                row.emplace_back(c, -factor * f);
        }
        if (row.empty()) return;
        const auto best = std::max_element(
            row.begin(), row.end(),
            [](const auto& a, const auto& b) { return std::abs(a.second) < std::abs(b.second); });
        const double pivot = best->second;
        pivotOf_[static_cast<std::size_t>(best->first)] = static_cast<int>(pivots_.size());
        for (auto& entry : row) entry.second /= pivot;
        pivots_.push_back(std::move(row));
    }

    std::int32_t Rank() const { return static_cast<std::int32_t>(pivots_.size()); }

private:
    // Sums the factors of one column and drops those that cancel.
    static void Merge(Combination& row, double tiny)
    {
        std::sort(row.begin(), row.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        Combination merged;
        for (const auto& entry : row) {
            if (!merged.empty() && merged.back().first == entry.first)
                merged.back().second += entry.second;
            else
                merged.push_back(entry);
        }
        merged.erase(std::remove_if(merged.begin(), merged.end(),
                                    [&](const auto& e) { return std::abs(e.second) <= tiny; }),
                     merged.end());
        row.swap(merged);
    }

    std::vector<int> pivotOf_;
    std::vector<Combination> pivots_;
};

}  // namespace

std::int32_t CountDynamicDofs(const Model& model, const Settings& settings)
{
    const DofMap map(model);
    const int ndf = NodeDofs(model);
    RowRank rank(static_cast<std::size_t>(model.JointCount + 1) * 6);
    for (std::int32_t i = 1; i <= model.JointCount; ++i) {
        if (!WritesMass(model, settings, i)) continue;
        const auto& mass = model.Joints[static_cast<std::size_t>(i)].Mass;
        for (int dof = 1; dof <= ndf; ++dof)
            if (mass[static_cast<std::size_t>(dof)] != 0.0) rank.Add(map.Resolve(i, dof));
    }
    return rank.Rank();
}

}  // namespace kelvo
