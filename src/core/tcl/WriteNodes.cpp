#include "core/tcl/ScriptBlocks.h"

namespace kelvo {
namespace {

bool WritesRestraint(const std::array<std::int8_t, 7>& r, int ndf)
{
    if (r[1] + r[2] + r[3] + r[4] + r[5] + r[6] <= 0) return false;
    // A brick's joint has no rotations to hold.
    return ndf == 6 || r[1] + r[2] + r[3] > 0;
}

}  // namespace

bool WritesMass(const Model& model, const Settings& settings, std::int32_t i)
{
    return settings.GenMass && At(model.Joints, i).Mass[0] != 0.0;
}

int NodeDofs(const Model& model)
{
    return model.SolidCount() > 0 && model.FrameCount() == 0 && model.ShellCount() == 0 ? 3 : 6;
}

const Joint& ScriptPlace(const Model& model, std::int32_t i)
{
    const Joint& node = At(model.Joints, i);
    // One end of a zero-length spring sits on the other end's place.
    return node.CoincideWith != 0 ? At(model.Joints, node.CoincideWith) : node;
}

bool WritesDiaphragm(const Model& model, const Diaphragm& diaph)
{
    // A rigid diaphragm ties rotations, which the joints of bricks lack.
    return diaph.SlaveCount >= 1 && diaph.Master >= 1 && diaph.Master <= model.JointCount() &&
           NodeDofs(model) == 6;
}

std::vector<FixedJoint> FixedJoints(const Model& model)
{
    const int ndf = NodeDofs(model);
    std::vector<FixedJoint> fixed;
    std::vector<std::int32_t> masterOf(static_cast<std::size_t>(model.JointCount()) + 1, 0);
    for (std::int32_t d = 1; d <= model.DiaphragmCount(); ++d) {
        const Diaphragm& diaph = At(model.Diaphragms, d);
        if (WritesDiaphragm(model, diaph)) masterOf[std::size_t(diaph.Master)] = d;
    }
    for (std::int32_t i = 1; i <= model.JointCount(); ++i) {
        FixedJoint f;
        f.Joint = i;
        // As the fix lines of WriteNodes: a master out of its plane.
        if (masterOf[std::size_t(i)] != 0) f.Dofs[2] = f.Dofs[3] = f.Dofs[4] = true;
        const auto& r = At(model.Joints, i).Restraint;
        if (WritesRestraint(r, ndf))
            for (std::size_t k = 0; k < std::size_t(ndf); ++k)
                f.Dofs[k] = f.Dofs[k] || r[k + 1] != 0;
        if (f.Dofs[0] || f.Dofs[1] || f.Dofs[2] || f.Dofs[3] || f.Dofs[4] || f.Dofs[5])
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
        // The retained joint first; the constrained one is the joint the
        // import placed on top of it.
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
    out.Line("puts \"restraint\"");
    for (std::int32_t i = 1; i <= model.JointCount(); ++i) {
        const Joint& at = ScriptPlace(model, i);
        out.Begin("node").Int(i).Num(at.X).Num(at.Y).Num(at.Z).End();
    }

    out.Line("puts \"rigidDiaphragm\"");
    for (std::int32_t d = 1; d <= model.DiaphragmCount(); ++d) {
        const Diaphragm& diaph = At(model.Diaphragms, d);
        if (!WritesDiaphragm(model, diaph)) continue;
        for (std::int32_t k = 1; k <= diaph.SlaveCount; ++k)
            out.Begin("rigidDiaphragm 3").Int(diaph.Master).Int(At(diaph.Slaves, k)).End();
    }

    out.Line("puts \"mass\"");
    for (std::int32_t i = 1; i <= model.JointCount(); ++i) {
        if (!WritesMass(model, settings, i)) continue;
        const auto& mass = At(model.Joints, i).Mass;
        out.Begin("mass").Int(i).Num(mass[0]).Num(mass[1]).Num(mass[2]);
        if (ndf == 6) out.Num(0.0).Num(0.0).Num(0.0);  // no rotational mass
        out.End();
    }

    out.Line("puts \"node\"");
    // The master of a diaphragm is held out of plane; a diaphragm that ties
    // nothing to it holds nothing.
    for (std::int32_t d = 1; d <= model.DiaphragmCount(); ++d) {
        const Diaphragm& diaph = At(model.Diaphragms, d);
        if (WritesDiaphragm(model, diaph))
            out.Begin("fix").Int(diaph.Master).Text(" 0 0 1 1 1 0").End();
    }
    for (std::int32_t i = 1; i <= model.JointCount(); ++i) {
        const auto& r = At(model.Joints, i).Restraint;
        if (!WritesRestraint(r, ndf)) continue;
        out.Begin("fix").Int(i);
        for (std::size_t k = 1; k <= ndf; ++k) out.Int(r[k]);
        out.Text(";").End();
    }
}

void WriteEqualDofs(const Model& model, TclScript& out)
{
    out.Line("puts \"Equal DOF\"");
    for (const auto& [retained, constrained] : EqualDofTies(model))
        out.Begin("equalDOF").Int(retained).Int(constrained).Text(" 1 2 3").End();
}

}  // namespace kelvo
