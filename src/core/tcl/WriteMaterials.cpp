#include "core/tcl/ScriptBlocks.h"

namespace kelvo {

void WriteMaterials(const Model& model, const Settings& settings,
                    const std::vector<DerivedSection>& derived, TclScript& out)
{
    out.Line("puts \"material\"");
    for (std::int32_t m = 1; m <= model.MaterialCount(); ++m) {
        const Material& mat = At(model.Materials, m);
        if (mat.Type == MatElastic) out.Begin("uniaxialMaterial Elastic").Int(m).Num(mat.E).End();
    }
    if (!WritesAggregatorMaterials(settings)) return;
    // Shear and torsion springs of every section, whatever its formulation.
    for (std::int32_t s = 1; s <= model.FrameSectionCount(); ++s) {
        const SectionProperties& p = At(derived, s).Properties;
        out.Begin("uniaxialMaterial Elastic")
            .Int(ShearVyMaterialTag(model, s))
            .Num(p.G * p.As2)
            .End();
        out.Begin("uniaxialMaterial Elastic")
            .Int(ShearVzMaterialTag(model, s))
            .Num(p.G * p.As3)
            .End();
        out.Begin("uniaxialMaterial Elastic")
            .Int(TorsionMaterialTag(model, s))
            .Num(p.G * p.J)
            .End();
    }
}

}  // namespace kelvo
