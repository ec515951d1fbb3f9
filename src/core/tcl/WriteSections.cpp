#include "core/sections/FiberMesh.h"
#include "core/tcl/ScriptBlocks.h"

namespace kelvo {

void WriteFiberSections(const Model& model, const Settings& settings,
                        const std::vector<DerivedSection>& derived, TclScript& out)
{
    for (std::int32_t s = 1; s <= model.FrameSectionCount(); ++s) {
        const FrameSection& sec = At(model.FrameSections, s);
        if (!WritesFiberSection(sec)) continue;
        const DerivedSection& d = At(derived, s);
        out.Begin("##").CommentText(sec.Name).Text(" ").End();
        // A 3-D fiber section carries its own torsional stiffness.
        out.Begin("section Fiber")
            .Int(FiberSectionTag(s))
            .Text(" -GJ")
            .Num(d.Properties.G * d.Properties.J)
            .Text(" {")
            .End();
        for (const Fiber& fiber : d.Fibers)
            out.Begin("fiber")
                .Num(fiber.Y)
                .Num(fiber.Z)
                .Num(fiber.FiberArea)
                .Int(fiber.FiberMat)
                .End();
        out.Line("}");
    }
    // Torsion is in the fiber section already; the aggregator adds the shear.
    for (std::int32_t s = 1; s <= model.FrameSectionCount(); ++s) {
        const FrameSection& sec = At(model.FrameSections, s);
        if (!WritesAggregatorSection(settings, sec.ElemType) || !WritesFiberSection(sec)) continue;
        out.Begin("section Aggregator")
            .Int(AggregatorSectionTag(model, s))
            .Int(ShearVyMaterialTag(model, s))
            .Text(" Vy")
            .Int(ShearVzMaterialTag(model, s))
            .Text(" Vz -section")
            .Int(FiberSectionTag(s))
            .End();
    }
}

void WritePlateFiberSections(const Model& model, const Settings& settings, TclScript& out)
{
    out.Line("");
    // The plate fibers refer to an nD material by the material's own number.
    for (const std::int32_t m : PlateFiberMaterials(model, settings)) {
        const Material& mat = At(model.Materials, m);
        out.Begin("nDMaterial ElasticIsotropic").Int(m).Num(mat.E).Num(mat.Nu).End();
    }
    for (std::int32_t a = 1; a <= model.ShellSectionCount(); ++a) {
        const ShellSection& sec = At(model.ShellSections, a);
        if (!WritesPlateFiberSection(settings, sec)) continue;
        out.Begin("##").CommentText(sec.Name).Text(" ").End();
        out.Begin("nDMaterial PlateFiber")
            .Int(PlateFiberMaterialTag(model, a))
            .Int(sec.MatNum)
            .End();
        out.Begin("section PlateFiber")
            .Int(PlateSectionTag(model, a))
            .Int(PlateFiberMaterialTag(model, a))
            .Num(sec.Thickness)
            .End();
    }
}

}  // namespace kelvo
