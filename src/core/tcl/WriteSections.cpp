#include <algorithm>

#include "core/sections/FiberMesh.h"
#include "core/tcl/ScriptBlocks.h"

namespace kelvo {

void WriteFiberSections(const Model& model, const Settings& settings, TclScript& out)
{
    for (std::int32_t s = 1; s <= model.FrameSectionCount; ++s) {
        const FrameSection& sec = model.FrameSections[static_cast<std::size_t>(s)];
        if (!UsesFiberSection(sec.ElemType)) continue;
        out.Begin("##").CommentText(sec.Name).Text(" ").End();
        // A 3-D fiber section carries its own torsional stiffness.
        out.Begin("section Fiber").Int(s).Text(" -GJ").Sci(sec.G * sec.J).Text(" {").End();
        for (std::int32_t k = 1; k <= sec.FiberCount; ++k) {
            const Fiber& fiber = sec.Fibers[static_cast<std::size_t>(k)];
            out.Begin("fiber")
                .Sci(fiber.Y)
                .Sci(fiber.Z)
                .Sci(fiber.FiberArea)
                .Int(fiber.FiberMat)
                .End();
        }
        out.Line("}");
    }
    if (!settings.GenAggregator) return;
    // Torsion is in the fiber section already; the aggregator adds the shear.
    for (std::int32_t s = 1; s <= model.FrameSectionCount; ++s) {
        const std::int32_t type = model.FrameSections[static_cast<std::size_t>(s)].ElemType;
        if (type != ElemNonlinearBeamColumn && type != ElemDispBeamColumn) continue;
        out.Begin("section Aggregator")
            .Int(1000 + s)
            .Int(200 + s)
            .Text(" Vy")
            .Int(300 + s)
            .Text(" Vz -section")
            .Int(s)
            .End();
    }
}

std::vector<std::int32_t> PlateFiberMaterials(const Model& model, const Settings& settings)
{
    std::vector<std::int32_t> mats;
    if (!settings.GenPlateFiber) return mats;
    for (std::int32_t a = 1; a <= model.ShellSectionCount; ++a) {
        const ShellSection& sec = model.ShellSections[static_cast<std::size_t>(a)];
        if (sec.ShellType == 1 && sec.MatNum >= 1 && sec.MatNum <= model.MaterialCount)
            mats.push_back(sec.MatNum);
    }
    std::sort(mats.begin(), mats.end());
    mats.erase(std::unique(mats.begin(), mats.end()), mats.end());
    return mats;
}

void WritePlateFiberSections(const Model& model, const Settings& settings, TclScript& out)
{
    out.Line("");
    if (!settings.GenPlateFiber) return;
    // The plate fibers refer to an nD material by the material's own number.
    for (const std::int32_t m : PlateFiberMaterials(model, settings)) {
        const Material& mat = model.Materials[static_cast<std::size_t>(m)];
        out.Begin("nDMaterial ElasticIsotropic").Int(m).Sci(mat.E).Sci(mat.Nu).End();
    }
    for (std::int32_t a = 1; a <= model.ShellSectionCount; ++a) {
        const ShellSection& sec = model.ShellSections[static_cast<std::size_t>(a)];
        if (sec.ShellType != 1) continue;
        out.Begin("##").CommentText(sec.Name).Text(" ").End();
        out.Begin("nDMaterial PlateFiber").Int(600 + a).Int(sec.MatNum).End();
        out.Begin("section PlateFiber").Int(700 + a).Int(600 + a).Fixed(sec.Thickness, 2).End();
    }
}

}  // namespace kelvo
