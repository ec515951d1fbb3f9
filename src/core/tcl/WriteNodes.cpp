#include "core/tcl/ScriptBlocks.h"

namespace kelvo {

bool WritesMass(const Model& model, const Settings& settings, std::int32_t i)
{
    return settings.GenMass && model.Joints[static_cast<std::size_t>(i)].Mass[1] != 0.0;
}

void WriteNodes(const Model& model, const Settings& settings, TclScript& out)
{
    out.Line("puts \"restraint\"");
    for (std::int32_t i = 1; i <= model.JointCount; ++i) {
        const Joint& node = model.Joints[static_cast<std::size_t>(i)];
        // One end of a zero-length spring sits on the other end's place.
        const Joint& at = node.CoincideWith != 0
                              ? model.Joints[static_cast<std::size_t>(node.CoincideWith)]
                              : node;
        out.Begin("node").Int(i).Sci(at.X).Sci(at.Y).Sci(at.Z).End();
    }

    out.Line("puts \"rigidDiaphragm\"");
    for (std::int32_t d = 1; d <= model.DiaphragmCount; ++d) {
        const Diaphragm& diaph = model.Diaphragms[static_cast<std::size_t>(d)];
        for (std::int32_t k = 1; k <= diaph.SlaveCount; ++k)
            out.Begin("rigidDiaphragm 3")
                .Int(diaph.Master)
                .Int(diaph.Slaves[static_cast<std::size_t>(k)])
                .End();
    }

    out.Line("puts \"mass\"");
    for (std::int32_t i = 1; i <= model.JointCount; ++i) {
        if (!WritesMass(model, settings, i)) continue;
        const auto& mass = model.Joints[static_cast<std::size_t>(i)].Mass;
        out.Begin("mass").Int(i);
        for (std::size_t k = 1; k <= 6; ++k) out.Sci(mass[k]);
        out.End();
    }

    out.Line("puts \"node\"");
    // The master of a diaphragm is held out of plane.
    for (std::int32_t d = 1; d <= model.DiaphragmCount; ++d)
        out.Begin("fix")
            .Int(model.Diaphragms[static_cast<std::size_t>(d)].Master)
            .Text(" 0 0 1 1 1 0")
            .End();
    for (std::int32_t i = 1; i <= model.JointCount; ++i) {
        const auto& r = model.Joints[static_cast<std::size_t>(i)].Restraint;
        if (r[1] + r[2] + r[3] + r[4] + r[5] + r[6] <= 0) continue;
        out.Begin("fix").Int(i);
        for (std::size_t k = 1; k <= 6; ++k) out.Int(r[k]);
        out.Text(";").End();
    }
}

void WriteEqualDofs(const Model& model, TclScript& out)
{
    out.Line("puts \"Equal DOF\"");
    for (std::int32_t f = 1; f <= model.FrameCount; ++f) {
        const Frame& frame = model.Frames[static_cast<std::size_t>(f)];
        if (model.FrameSections[static_cast<std::size_t>(frame.SecNum)].ElemType !=
            ElemZeroLengthSpring)
            continue;
        // The retained joint first; the constrained one is the joint the
        // import placed on top of it.
        if (frame.ReleaseEnd == ReleaseI)
            out.Begin("equalDOF").Int(frame.NodeI).Int(frame.NodeJ).Text(" 1 2 3").End();
        else if (frame.ReleaseEnd == ReleaseJ)
            out.Begin("equalDOF").Int(frame.NodeJ).Int(frame.NodeI).Text(" 1 2 3").End();
    }
}

}  // namespace kelvo
