#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/Error.h"
#include "core/loads/MemberLoads.h"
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

// How each node's degrees of freedom are held or tied, a few bytes a node
// (the joints, then the diaphragms' own master nodes): a diaphragm slave's
// in-plane motion follows its master's, an equalDOF's constrained
// translations its retained joint's. A joint tied twice keeps its first tie,
// as the constraint handler does.
class DofMap {
public:
    explicit DofMap(const Model& model)
        : model_(model),
          places_(model),
          masters_(DiaphragmMasters(model, places_)),
          ndf_(NodeDofs(model)),
          fixed_(NodeCount() + 1, 0),
          master_(NodeCount() + 1, 0),
          retained_(NodeCount() + 1, 0),
          tieMaster_(NodeCount() + 1, 0),
          tied_(NodeCount() + 1, 0)
    {
        // The directions the model leaves out are fixed at every node.
        for (std::size_t node = 1; node <= NodeCount(); ++node)
            for (int k = 1; k <= 6; ++k)
                if (!IsActiveDof(model, k)) Fix(static_cast<std::int32_t>(node), k);
        for (std::int32_t i = 1; i <= model.JointCount(); ++i) {
            const auto& r = At(model.Joints, i).Restraint;
            if (r[1] + r[2] + r[3] + r[4] + r[5] + r[6] <= 0) continue;
            for (int k = 1; k <= 6; ++k)
                if (At(r, k) != 0) Fix(i, k);
        }
        for (std::int32_t d = 1; d <= model.DiaphragmCount(); ++d) {
            const DiaphragmMaster& master = At(masters_, d);
            if (master.Node == 0) continue;
            const Diaphragm& diaph = At(model.Diaphragms, d);
            const auto node = static_cast<std::int32_t>(master.Node);
            for (const int dof : {3, 4, 5}) Fix(node, dof);
            auto tie = [&](std::int32_t s) {
                if (s >= 1 && s <= model.JointCount() && s != node && At(master_, s) == 0)
                    At(master_, s) = node;
            };
            for (std::int32_t k = 1; k <= diaph.SlaveCount; ++k) tie(At(diaph.Slaves, k));
            if (master.OwnNode) tie(diaph.Master);
        }
        // The joint ties as WriteJointTies writes them: a rigid link to a free
        // joint, else its tied directions that no support holds.
        for (std::int32_t t = 1; t <= model.TieCount(); ++t) {
            const JointTie& tie = At(model.Ties, t);
            if (!Valid(tie.Master)) continue;
            for (const std::int32_t j : tie.Joints) {
                if (!Valid(j) || j == tie.Master || At(tieMaster_, j) != 0) continue;
                const std::uint8_t held = At(fixed_, j);
                std::uint8_t bits = 0;
                for (int k = 1; k <= ndf_; ++k)
                    if (At(tie.Dofs, k) != 0 && (held >> k & 1) == 0)
                        bits |= static_cast<std::uint8_t>(1U << k);
                if (bits == 0) continue;
                At(tieMaster_, j) = tie.Master;
                At(tied_, j) = bits;
                if (tie.Rigid != 0 && ndf_ == 6 && held == 0) At(tied_, j) |= kRigid;
            }
        }
        for (const auto& [retained, constrained] : EqualDofTies(model))
            if (Valid(retained) && Valid(constrained) && retained != constrained &&
                At(retained_, constrained) == 0)
                At(retained_, constrained) = retained;
    }

    // The degree of freedom in free coordinates; empty when it is held.
    Combination Resolve(std::int32_t node, int dof, int depth = 0) const
    {
        if (depth > 64) return {};  // a loop of ties holds nothing up
        const std::int32_t master = At(master_, node);
        if (master != 0 && (dof == 1 || dof == 2 || dof == 6)) {
            Combination c = Resolve(master, dof, depth + 1);
            if (dof == 6) return c;
            // u = u_master - dy * rz_master, v = v_master + dx * rz_master
            const auto [ax, ay] = PlanPlace(node);
            const auto [mx, my] = PlanPlace(master);
            const double lever = dof == 1 ? my - ay : ax - mx;
            if (lever != 0.0)
                for (const auto& [coord, factor] : Resolve(master, 6, depth + 1))
                    c.emplace_back(coord, factor * lever);
            return c;
        }
        const std::int32_t tieMaster = At(tieMaster_, node);
        if (tieMaster != 0 && (At(tied_, node) >> dof & 1) != 0) {
            Combination c = Resolve(tieMaster, dof, depth + 1);
            if ((At(tied_, node) & kRigid) == 0 || dof > 3) return c;
            // A rigid body: u = u_master + r x theta_master, r from the master.
            const Joint& a = places_.Place(model_, node);
            const Joint& m = places_.Place(model_, tieMaster);
            const double r[3] = {a.X - m.X, a.Y - m.Y, a.Z - m.Z};
            // (theta x r) along dof: the two other axes, in turn.
            const int next = dof % 3, last = (dof + 1) % 3;
            for (const auto& [rot, lever] : {std::pair{next, r[last]}, std::pair{last, -r[next]}}) {
                if (lever == 0.0) continue;
                for (const auto& [coord, factor] : Resolve(tieMaster, rot + 4, depth + 1))
                    c.emplace_back(coord, factor * lever);
            }
            return c;
        }
        const std::int32_t retained = At(retained_, node);
        if (retained != 0 && dof <= 3) return Resolve(retained, dof, depth + 1);
        if ((At(fixed_, node) >> dof & 1) != 0 || dof > ndf_) return {};
        return {{Coordinate(node, dof), 1.0}};
    }

    std::int32_t MasterOf(std::int32_t node) const { return At(master_, node); }
    std::int32_t RetainedOf(std::int32_t node) const { return At(retained_, node); }
    // The master a joint tie ties this direction of the node to, or 0; and
    // whether the tie is a rigid body.
    std::int32_t TieMasterOf(std::int32_t node, int dof) const
    {
        return (At(tied_, node) >> dof & 1) != 0 ? At(tieMaster_, node) : 0;
    }
    bool RigidTie(std::int32_t node) const { return (At(tied_, node) & kRigid) != 0; }
    // Whether translation dof of a node tied as a rigid body takes a share of
    // its master's turn: the joint stands off the master across that
    // direction.
    bool TurnsWithItsMaster(std::int32_t node, int dof) const
    {
        if (!RigidTie(node) || dof > 3) return false;
        const Joint& a = places_.Place(model_, node);
        const Joint& m = places_.Place(model_, At(tieMaster_, node));
        const double r[3] = {a.X - m.X, a.Y - m.Y, a.Z - m.Z};
        return r[dof % 3] != 0.0 || r[(dof + 1) % 3] != 0.0;
    }
    bool Held(std::int32_t node, int dof) const
    {
        return (At(fixed_, node) >> dof & 1) != 0 || dof > ndf_;
    }
    // X and Y of a joint's place or of a diaphragm's own node.
    std::pair<double, double> PlanPlace(std::int32_t node) const
    {
        if (node <= model_.JointCount()) {
            const Joint& at = places_.Place(model_, node);
            return {at.X, at.Y};
        }
        const DiaphragmMaster& m = At(masters_, node - model_.JointCount());
        return {m.X, m.Y};
    }

private:
    std::size_t NodeCount() const
    {
        return static_cast<std::size_t>(model_.JointCount()) +
               static_cast<std::size_t>(model_.DiaphragmCount());
    }
    bool Valid(std::int32_t joint) const { return joint >= 1 && joint <= model_.JointCount(); }
    void Fix(std::int32_t node, int dof)
    {
        if (node >= 1 && static_cast<std::size_t>(node) <= NodeCount())
            At(fixed_, node) |= static_cast<std::uint8_t>(1U << dof);
    }
    const Model& model_;
    JointPlaces places_;
    std::vector<DiaphragmMaster> masters_;
    int ndf_;
    std::vector<std::uint8_t> fixed_;  // bit k: degree of freedom k is held
    std::vector<std::int32_t> master_, retained_;
    // A joint tied to tieMaster_ in the directions of the bits of tied_
    // (bit k for dof k), as a rigid body when kRigid is set too.
    static constexpr std::uint8_t kRigid = 1;
    std::vector<std::int32_t> tieMaster_;
    std::vector<std::uint8_t> tied_;
};

// Rank of a growing set of sparse rows by elimination. Pivot rows are kept
// reduced against the pivots found before them, so reducing a new row by
// the oldest pivot first never brings back a column already cleared.
// Columns that rows share form groups; once a group has as many pivots as
// columns, a row within it is dependent without any elimination, which
// keeps a floor of a million slaves to its three first rows.
class RowRank {
public:
    void Add(Combination row)
    {
        if (row.empty()) return;
        const int group = Join(row);
        if (At(pivots_, group) == At(columns_, group)) return;
        if (!Reduce(row)) return;
        ++At(pivots_, group);
        ++rank_;
    }

    std::int32_t Rank() const { return rank_; }

private:
    int Root(int g)
    {
        while (At(parent_, g) != g) {
            int& up = At(parent_, g);
            up = At(parent_, up);
            g = up;
        }
        return g;
    }

    // The group of the row's columns, made one.
    int Join(const Combination& row)
    {
        int group = -1;
        for (const auto& entry : row) {
            auto [at, added] = groupOf_.try_emplace(entry.first, static_cast<int>(parent_.size()));
            if (added) {
                parent_.push_back(at->second);
                columns_.push_back(1);
                pivots_.push_back(0);
            }
            const int g = Root(at->second);
            if (group < 0 || g == group) {
                group = g;
                continue;
            }
            At(parent_, g) = group;
            At(columns_, group) += At(columns_, g);
            At(pivots_, group) += At(pivots_, g);
        }
        return group;
    }

    // Whether the row is independent of the pivot rows; it becomes one.
    bool Reduce(Combination& row)
    {
        double scale = 0;
        for (const auto& [c, f] : row) scale = std::max(scale, std::abs(f));
        if (scale == 0) return false;
        const double tiny = 1e-9 * scale;
        for (;;) {
            Merge(row, tiny);
            int oldest = -1;
            std::size_t at = 0;
            for (std::size_t k = 0; k < row.size(); ++k) {
                const auto p = pivotOf_.find(row[k].first);
                if (p != pivotOf_.end() && (oldest < 0 || p->second < oldest)) {
                    oldest = p->second;
                    at = k;
                }
            }
            if (oldest < 0) break;
            const double factor = row[at].second;
            for (const auto& [c, f] : At(pivotRows_, oldest)) row.emplace_back(c, -factor * f);
        }
        if (row.empty()) return false;
        const auto best = std::max_element(
            row.begin(), row.end(),
            [](const auto& a, const auto& b) { return std::abs(a.second) < std::abs(b.second); });
        const double pivot = best->second;
        pivotOf_.emplace(best->first, static_cast<int>(pivotRows_.size()));
        for (auto& entry : row) entry.second /= pivot;
        pivotRows_.push_back(std::move(row));
        return true;
    }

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

    std::unordered_map<long long, int> groupOf_;  // column -> its group
    std::vector<int> parent_, columns_, pivots_;  // per group
    std::unordered_map<long long, int> pivotOf_;  // column -> its pivot row
    std::vector<Combination> pivotRows_;
    std::int32_t rank_ = 0;
};

}  // namespace

namespace {

// DisplacementControlNode on a map already built.
ControlledDof ResolveControl(const Model& model, const DofMap& map, std::int32_t joint, int dof)
{
    const std::string named = "DcNode=" + std::to_string(joint);
    if (joint < 1 || joint > model.JointCount() || dof < 1 || dof > 6)
        throw Error(named + " DcDof=" + std::to_string(dof) +
                    " is no degree of freedom of the model");
    if (!IsActiveDof(model, dof))
        throw Error("DcDof=" + std::to_string(dof) +
                    " is a degree of freedom the model leaves out (DOF= of its SYSTEM table)");
    ControlledDof control;
    std::int32_t node = joint;
    // The solver numbers a constrained node's equations in another order,
    // so displacement control of one moves some other degree of freedom:
    // control the node it follows instead.
    for (int depth = 0; depth < 64; ++depth) {
        if (const std::int32_t master = map.MasterOf(node); master != 0) {
            if (dof == 3 || dof == 4 || dof == 5)
                throw Error(named +
                            " is tied to a rigid diaphragm, and the solver cannot control "
                            "a tied joint's DcDof=" +
                            std::to_string(dof));
            const auto [ax, ay] = map.PlanPlace(node);
            const auto [mx, my] = map.PlanPlace(master);
            if ((dof == 1 && ay != my) || (dof == 2 && ax != mx))
                control.Warning = named +
                                  " moves with its rigid diaphragm: displacement control moves "
                                  "the diaphragm's master node " +
                                  std::to_string(master) +
                                  ", which stands elsewhere and moves apart from the joint as "
                                  "the floor turns";
            node = master;
        } else if (const std::int32_t retained = map.RetainedOf(node); retained != 0) {
            if (dof > 3)
                throw Error(named + " is tied to joint " + std::to_string(retained) +
                            " by a zero-length spring, and the solver cannot control a tied "
                            "joint's DcDof=" +
                            std::to_string(dof));
            node = retained;  // it stands on the same place
        } else if (const std::int32_t tieMaster = map.TieMasterOf(node, dof); tieMaster != 0) {
            if (map.TurnsWithItsMaster(node, dof))
                control.Warning = named +
                                  " moves with a rigid body: displacement control moves "
                                  "its master joint " +
                                  std::to_string(tieMaster) +
                                  ", which moves apart from the joint as the body turns";
            node = tieMaster;
        } else {
            break;
        }
    }
    // The solver stops at the first step on a degree of freedom it holds.
    if (map.Held(node, dof))
        throw Error(named + " is held in DcDof=" + std::to_string(dof) +
                    " by a support or a diaphragm: displacement control cannot move it");
    control.Node = node;
    return control;
}

}  // namespace

std::int32_t TopFreeJoint(const Model& model, int dof)
{
    if (dof < 1 || dof > 6 || !IsActiveDof(model, dof)) return 0;
    const DofMap map(model);
    // The highest joint that displacement control can move; at one height,
    // one that moves as itself (or with a master on its line) before one
    // whose master stands elsewhere, then the lowest number.
    std::int32_t best = 0;
    int bestScore = 0;
    for (std::int32_t i = 1; i <= model.JointCount(); ++i) {
        if (map.Held(i, dof)) continue;
        int score = 0;
        try {
            score = ResolveControl(model, map, i, dof).Warning.empty() ? 2 : 1;
        } catch (const Error&) {
            continue;
        }
        const double z = At(model.Joints, i).Z;
        if (best == 0 || z > At(model.Joints, best).Z ||
            (z == At(model.Joints, best).Z && score > bestScore)) {
            best = i;
            bestScore = score;
        }
    }
    return best;
}

ControlledDof DisplacementControlNode(const Model& model, std::int32_t joint, int dof)
{
    if (joint == 0) {
        joint = TopFreeJoint(model, dof);
        if (joint == 0)
            throw Error(
                "DcNode=0 asks for a free joint at the top, but no joint of the model "
                "can move in DcDof=" +
                std::to_string(dof));
    }
    return ResolveControl(model, DofMap(model), joint, dof);
}

std::int32_t CountDynamicDofs(const Model& model, const Settings& settings)
{
    const DofMap map(model);
    RowRank rank;
    if (!settings.GenMass) return rank.Rank();
    const std::vector<Vec3> masses = JointMasses(model);
    for (std::int32_t i = 1; i <= model.JointCount(); ++i) {
        const Vec3& mass = At(masses, i);
        if (!WritesMass(settings, mass)) continue;
        // Joints carry translational masses only: degrees of freedom 1 to 3.
        for (int dof = 1; dof <= 3; ++dof)
            if (At(mass, dof - 1) != 0.0) rank.Add(map.Resolve(i, dof));
    }
    return rank.Rank();
}

}  // namespace kelvo
