#include "core/sections/MaterialLaw.h"
#include "core/tcl/ScriptBlocks.h"

namespace kelvo {

namespace {

bool SpringNeedsElasticCopy(const Model& model, std::int32_t m)
{
    return LawOf(At(model.Materials, m)).Kind != LawKind::Elastic;
}

// The block after the torsion springs of the plan, which no uniaxial
// material takes: one copy a material, at any size of the model.
long long ElasticSpringMaterialTag(const Model& model, std::int32_t m)
{
    return 5 * TagBlock(model) + m;
}

// Materials that some zero-length spring uses, ascending, once each.
std::vector<std::int32_t> SpringMaterials(const Model& model)
{
    std::vector<char> used(static_cast<std::size_t>(model.MaterialCount()) + 1, 0);
    for (std::int32_t s = 1; s <= model.FrameSectionCount(); ++s) {
        const FrameSection& sec = At(model.FrameSections, s);
        if (sec.ElemType == ElemZeroLengthSpring && sec.MatNum >= 1 &&
            sec.MatNum <= model.MaterialCount())
            At(used, sec.MatNum) = 1;
    }
    std::vector<std::int32_t> mats;
    for (std::int32_t m = 1; m <= model.MaterialCount(); ++m)
        if (At(used, m)) mats.push_back(m);
    return mats;
}

}  // namespace

long long SpringMaterialTag(const Model& model, std::int32_t m)
{
    if (m < 1 || m > model.MaterialCount() || !SpringNeedsElasticCopy(model, m)) return m;
    return ElasticSpringMaterialTag(model, m);
}

void WriteMaterials(const Model& model, const Settings& settings,
                    const std::vector<DerivedSection>& derived, TclScript& out)
{
    out.Line("puts \"material\"");
    for (std::int32_t m = 1; m <= model.MaterialCount(); ++m) {
        const Material& mat = At(model.Materials, m);
        if (mat.Type != MatElastic) continue;
        const MaterialLaw law = LawOf(mat);
        switch (law.Kind) {
            case LawKind::Steel:
                out.Begin("uniaxialMaterial Steel01")
                    .Int(m)
                    .Num(law.Fy)
                    .Num(law.E)
                    .Num(law.Hardening)
                    .End();
                break;
            case LawKind::Concrete:
                out.Begin("uniaxialMaterial Concrete02")
                    .Int(m)
                    .Num(-law.Fc)
                    .Num(-law.Eps0)
                    .Num(-law.Fcu)
                    .Num(-law.EpsU)
                    .Num(law.Lambda)
                    .Num(law.Ft)
                    .Num(law.Ets)
                    .End();
                break;
            case LawKind::Elastic: out.Begin("uniaxialMaterial Elastic").Int(m).Num(law.E).End();
        }
    }
    // A rotational spring keeps its material's E: a yield stress is no
    // moment.
    for (const std::int32_t m : SpringMaterials(model))
        if (SpringNeedsElasticCopy(model, m))
            out.Begin("uniaxialMaterial Elastic")
                .Int(ElasticSpringMaterialTag(model, m))
                .Num(At(model.Materials, m).E)
                .End();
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
