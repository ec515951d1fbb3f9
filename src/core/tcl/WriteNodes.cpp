#include "core/loads/MemberLoads.h"
#include "core/tcl/ScriptBlocks.h"

namespace kelvo {
namespace {

// Joints held out of plane as the master of a diaphragm (those that are no
// node of their own); empty when there are none.
std::vector<std::uint8_t> HeldMasters(const Model& model,
                                      const std::vector<DiaphragmMaster>& masters)
{
    std::vector<std::uint8_t> held;
    for (std::int32_t d = 1; d <= model.DiaphragmCount(); ++d) {
        const DiaphragmMaster& master = At(masters, d);
        if (master.Node == 0 || master.OwnNode) continue;
        if (held.empty()) held.assign(static_cast<std::size_t>(model.JointCount()) + 1, 0);
        At(held, At(model.Diaphragms, d).Master) = 1;
    }
    return held;
}

// What the fix line of joint i holds, U1 .. R3 in [1 .. 6]; all zero when the
// script writes none. The degrees of freedom the model leaves out join the
// line (the solver refuses a second fix line on one node) unless `supports`
// asks for what holds the joint as a support only.
std::array<std::int8_t, 7> ScriptRestraint(const Model& model,
                                           const std::vector<std::uint8_t>& held, int ndf,
                                           std::int32_t i, bool supports = false)
{
    auto r = At(model.Joints, i).Restraint;
    // A master that nothing else holds takes the diaphragm's out-of-plane
    // supports beside its own, in one line.
    if (!held.empty() && At(held, i) != 0) r[3] = r[4] = r[5] = 1;
    for (int k = 1; k <= ndf; ++k)
        if (!IsActiveDof(model, k)) At(r, k) = supports ? 0 : 1;
    // A brick's joint has no rotations to hold.
    if (r[1] + r[2] + r[3] + r[4] + r[5] + r[6] <= 0 || (ndf == 3 && r[1] + r[2] + r[3] <= 0))
        return {};
    return r;
}

// Every rigidDiaphragm line of the script, as (master node, tied joint): the
// joints listed, then a master joint that gives way to a node of its own.
template <class Tie>
void ForEachDiaphragmTie(const Model& model, const std::vector<DiaphragmMaster>& masters, Tie tie)
{
    for (std::int32_t d = 1; d <= model.DiaphragmCount(); ++d) {
        const DiaphragmMaster& master = At(masters, d);
        if (master.Node == 0) continue;
        const Diaphragm& diaph = At(model.Diaphragms, d);
        for (std::int32_t k = 1; k <= diaph.SlaveCount; ++k) {
            // A master listed among its own joints ties nothing more.
            const std::int32_t slave = At(diaph.Slaves, k);
            if (slave != diaph.Master) tie(master.Node, slave);
        }
        if (master.OwnNode) tie(master.Node, diaph.Master);
    }
}

}  // namespace

bool WritesMass(const Settings& settings, const std::array<double, 3>& mass)
{
    return settings.GenMass && (mass[0] != 0.0 || mass[1] != 0.0 || mass[2] != 0.0);
}

int NodeDofs(const Model& model)
{
    return model.SolidCount() > 0 && model.FrameCount() == 0 && model.ShellCount() == 0 ? 3 : 6;
}

bool WritesDiaphragm(const Model& model, const Diaphragm& diaph)
{
    // A rigid diaphragm ties rotations, which the joints of bricks lack.
    return diaph.SlaveCount >= 1 && diaph.Master >= 1 && diaph.Master <= model.JointCount() &&
           NodeDofs(model) == 6;
}

std::vector<DiaphragmMaster> DiaphragmMasters(const Model& model, const JointPlaces& places)
{
    std::vector<DiaphragmMaster> masters(static_cast<std::size_t>(model.DiaphragmCount()) + 1);
    bool any = false;
    for (std::int32_t d = 1; d <= model.DiaphragmCount() && !any; ++d)
        any = WritesDiaphragm(model, At(model.Diaphragms, d));
    if (!any) return masters;

    // Joints that an element touches.
    std::vector<std::uint8_t> touched(static_cast<std::size_t>(model.JointCount()) + 1, 0);
    auto touch = [&](std::int32_t j) {
        if (j >= 1 && j <= model.JointCount()) At(touched, j) = 1;
    };
    for (std::int32_t f = 1; f <= model.FrameCount(); ++f) {
        touch(At(model.Frames, f).NodeI);
        touch(At(model.Frames, f).NodeJ);
    }
    for (std::int32_t k = 1; k <= model.ShellCount(); ++k)
        for (std::size_t n = 1; n <= 4; ++n) touch(At(model.Shells, k).Node[n]);
    for (std::int32_t b = 1; b <= model.SolidCount(); ++b)
        for (std::size_t n = 1; n <= 8; ++n) touch(At(model.Solids, b).Node[n]);

    std::vector<Vec3> jointMasses;
    for (std::int32_t d = 1; d <= model.DiaphragmCount(); ++d) {
        const Diaphragm& diaph = At(model.Diaphragms, d);
        if (!WritesDiaphragm(model, diaph)) continue;
        DiaphragmMaster& master = At(masters, d);
        if (At(touched, diaph.Master) == 0) {
            const Joint& at = places.Place(model, diaph.Master);
            master = {diaph.Master, false, at.X, at.Y, at.Z};
            continue;
        }
        if (jointMasses.empty()) jointMasses = JointMasses(model);
        double weight = 0, wx = 0, wy = 0, wz = 0, cx = 0, cy = 0, cz = 0;
        std::int32_t count = 0;
        auto add = [&](std::int32_t j) {
            if (j < 1 || j > model.JointCount()) return;
            const Joint& at = places.Place(model, j);
            const double w = At(jointMasses, j)[0] + At(jointMasses, j)[1];
            weight += w;
            wx += w * at.X;
            wy += w * at.Y;
            wz += w * at.Z;
            cx += at.X;
            cy += at.Y;
            cz += at.Z;
            ++count;
        };
        for (std::int32_t k = 1; k <= diaph.SlaveCount; ++k) add(At(diaph.Slaves, k));
        add(diaph.Master);
        master.Node = DiaphragmNodeTag(model, d);
        master.OwnNode = true;
        if (weight > 0) {
            master.X = wx / weight;
            master.Y = wy / weight;
            master.Z = wz / weight;
        } else {
            master.X = cx / count;
            master.Y = cy / count;
            master.Z = cz / count;
        }
    }
    return masters;
}

std::vector<FixedJoint> FixedJoints(const Model& model)
{
    const int ndf = NodeDofs(model);
    const std::vector<std::uint8_t> held =
        HeldMasters(model, DiaphragmMasters(model, JointPlaces(model)));
    std::vector<FixedJoint> fixed;
    for (std::int32_t i = 1; i <= model.JointCount(); ++i) {
        // A direction the model leaves out holds no support: nothing acts there.
        const auto r = ScriptRestraint(model, held, ndf, i, true);
        if (r[1] + r[2] + r[3] + r[4] + r[5] + r[6] <= 0) continue;
        FixedJoint f;
        f.Joint = i;
        for (std::size_t k = 0; k < std::size_t(ndf); ++k) f.Dofs[k] = r[k + 1] != 0;
        fixed.push_back(f);
    }
    return fixed;
}

std::vector<std::pair<std::int32_t, std::int32_t>> EqualDofTies(const Model& model)
{
    std::vector<std::pair<std::int32_t, std::int32_t>> ties;
    for (std::int32_t f = 1; f <= model.FrameCount(); ++f) {
        const Frame& frame = At(model.Frames, f);
        if (At(model.FrameSections, frame.SecNum).ElemType != ElemZeroLengthSpring) continue;
        // The retained joint first; the constrained one stands on it.
        if (frame.ReleaseEnd == ReleaseI)
            ties.emplace_back(frame.NodeI, frame.NodeJ);
        else if (frame.ReleaseEnd == ReleaseJ)
            ties.emplace_back(frame.NodeJ, frame.NodeI);
    }
    return ties;
}

void WriteNodes(const Model& model, const Settings& settings, TclScript& out)
{
    const std::size_t ndf = static_cast<std::size_t>(NodeDofs(model));
    const JointPlaces places(model);
    const std::vector<DiaphragmMaster> masters = DiaphragmMasters(model, places);
    out.Line("puts \"restraint\"");
    for (std::int32_t i = 1; i <= model.JointCount(); ++i) {
        const Joint& at = places.Place(model, i);
        out.Begin("node").Int(i).Num(at.X).Num(at.Y).Num(at.Z).End();
    }
    for (const DiaphragmMaster& master : masters)
        if (master.OwnNode)
            out.Begin("node").Int(master.Node).Num(master.X).Num(master.Y).Num(master.Z).End();
    // The ground end of each grounded spring stands on its joint.
    for (std::int32_t s = 1; s <= model.GroundSpringCount(); ++s) {
        const Joint& at = places.Place(model, At(model.GroundSprings, s).Joint);
        out.Begin("node").Int(GroundNodeTag(model, s)).Num(at.X).Num(at.Y).Num(at.Z).End();
    }

    out.Line("puts \"rigidDiaphragm\"");
    ForEachDiaphragmTie(model, masters, [&](long long master, std::int32_t joint) {
        out.Begin("rigidDiaphragm 3").Int(master).Int(joint).End();
    });

    out.Line("puts \"mass\"");
    const std::vector<Vec3> masses = settings.GenMass ? JointMasses(model) : std::vector<Vec3>{};
    for (std::int32_t i = 1; i <= model.JointCount() && settings.GenMass; ++i) {
        const Vec3& mass = At(masses, i);
        if (!WritesMass(settings, mass)) continue;
        out.Begin("mass").Int(i).Num(mass[0]).Num(mass[1]).Num(mass[2]);
        if (ndf == 6) out.Num(0.0).Num(0.0).Num(0.0);  // no rotational mass
        out.End();
    }

    out.Line("puts \"node\"");
    for (const DiaphragmMaster& master : masters) {
        if (!master.OwnNode) continue;
        out.Begin("fix").Int(master.Node);
        for (int k = 1; k <= 6; ++k) out.Int(k == 3 || k == 4 || k == 5 || !IsActiveDof(model, k));
        out.Text(";").End();
    }
    const std::vector<std::uint8_t> held = HeldMasters(model, masters);
    for (std::int32_t i = 1; i <= model.JointCount(); ++i) {
        const auto r = ScriptRestraint(model, held, static_cast<int>(ndf), i);
        if (r[1] + r[2] + r[3] + r[4] + r[5] + r[6] <= 0) continue;
        out.Begin("fix").Int(i);
        for (std::size_t k = 1; k <= ndf; ++k) out.Int(r[k]);
        out.Text(";").End();
    }
    for (std::int32_t s = 1; s <= model.GroundSpringCount(); ++s)
        out.Begin("fix")
            .Int(GroundNodeTag(model, s))
            .Text(ndf == 6 ? " 1 1 1 1 1 1;" : " 1 1 1;")
            .End();
}

void WriteEqualDofs(const Model& model, TclScript& out)
{
    out.Line("puts \"Equal DOF\"");
    const auto ties = EqualDofTies(model);
    if (ties.empty()) return;
    // The constraint handler cannot tie a joint to one that is itself tied:
    // it loses the force that passes through the chain. So a spring end is
    // tied to the joint at the root of a chain of springs, and one that
    // stands on a joint of a diaphragm joins the diaphragm itself (at the
    // same place it moves in plane as that joint does) and follows the joint
    // only up and down.
    const auto slots = static_cast<std::size_t>(model.JointCount()) + 1;
    auto valid = [&](std::int32_t j) { return j >= 1 && j <= model.JointCount(); };
    std::vector<std::int32_t> tiedTo(slots, 0);
    for (const auto& [retained, constrained] : ties)
        if (valid(retained) && valid(constrained) && At(tiedTo, constrained) == 0)
            At(tiedTo, constrained) = retained;
    auto root = [&](std::int32_t j) {
        // The places check refuses rings; the bound keeps a bad model finite.
        for (std::int32_t steps = 0; valid(j) && At(tiedTo, j) != 0 && steps < model.JointCount();
             ++steps)
            j = At(tiedTo, j);
        return j;
    };
    std::vector<long long> diaphragmOf(slots, 0);
    ForEachDiaphragmTie(model, DiaphragmMasters(model, JointPlaces(model)),
                        [&](long long master, std::int32_t joint) {
                            if (valid(joint) && At(diaphragmOf, joint) == 0)
                                At(diaphragmOf, joint) = master;
                        });
    for (const auto& [retained, constrained] : ties) {
        const std::int32_t to = root(retained);
        const long long master = valid(to) ? At(diaphragmOf, to) : 0;
        if (master == 0) {
            out.Begin("equalDOF").Int(to).Int(constrained).Text(" 1 2 3").End();
            continue;
        }
        out.Begin("rigidDiaphragm 3").Int(master).Int(constrained).End();
        out.Begin("equalDOF").Int(to).Int(constrained).Text(" 3").End();
    }
}

void WriteJointTies(const Model& model, TclScript& out)
{
    if (model.TieCount() == 0) return;
    out.Line("puts \"Joint ties\"");
    const int ndf = NodeDofs(model);
    for (std::int32_t t = 1; t <= model.TieCount(); ++t) {
        const JointTie& tie = At(model.Ties, t);
        for (const std::int32_t j : tie.Joints) {
            // What the joint's fix line holds: its supports and the directions
            // the model leaves out.
            auto fixed = At(model.Joints, j).Restraint;
            for (int d = 1; d <= ndf; ++d)
                if (!IsActiveDof(model, d)) At(fixed, d) = 1;
            bool free = true;
            for (int d = 1; d <= ndf; ++d) free = free && fixed[static_cast<std::size_t>(d)] == 0;
            // A rigid link carries the lever arm between the joints; a joint of
            // bricks has no rotations for it.
            if (tie.Rigid != 0 && ndf == 6 && free) {
                out.Begin("rigidLink beam").Int(tie.Master).Int(j).End();
                continue;
            }
            // The transformation handler cannot tie a direction that a
            // support holds: that direction stays with the support.
            std::array<int, 6> dofs{};
            std::size_t count = 0;
            for (int d = 1; d <= ndf; ++d)
                if (tie.Dofs[static_cast<std::size_t>(d)] != 0 &&
                    fixed[static_cast<std::size_t>(d)] == 0)
                    dofs[count++] = d;
            if (count == 0) continue;
            out.Begin("equalDOF").Int(tie.Master).Int(j);
            for (std::size_t k = 0; k < count; ++k) out.Int(dofs[k]);
            out.End();
        }
    }
}

}  // namespace kelvo
