#include "core/sections/MaterialLaw.h"

#include <algorithm>
#include <cmath>

#include "core/sections/FiberMesh.h"
#include "core/text/Numbers.h"
#include "core/text/SafeText.h"

namespace kelvo {

MaterialLaw LawOf(const Material& m)
{
    MaterialLaw law;
    law.E = m.E;
    if (!(m.E > 0) || !std::isfinite(m.E)) return law;
    if (m.Fc > 0 && (m.Design == 'C' || !(m.Fy > 0))) {
        law.Kind = LawKind::Concrete;
        law.Fc = m.Fc;
        law.Eps0 = 2 * m.Fc / m.E;
        law.Fcu = kConcreteCrushingShare * m.Fc;
        // Crushing comes after the peak, however soft the concrete.
        law.EpsU = std::max(kConcreteCrushingStrain, 3 * m.Fc / m.E);  // 1.5 Eps0
        law.Lambda = kConcreteUnloading;
        law.Ft = kConcreteTensionShare * m.Fc;
        law.Ets = law.Ft / kConcreteCrackOpening;
        if (!std::isfinite(law.EpsU) || !std::isfinite(law.Ets)) return {.E = m.E};
    } else if (m.Fy > 0) {
        law.Kind = LawKind::Steel;
        law.Fy = m.Fy;
        law.Hardening = kSteelHardening;
    }
    return law;
}

std::string LawText(const Material& m)
{
    const MaterialLaw law = LawOf(m);
    switch (law.Kind) {
        case LawKind::Steel:
            return "Steel01: bilinear, Fy " + FormatGeneralExact(law.Fy) + ", E " +
                   FormatGeneralExact(law.E) + ", hardening ratio " +
                   FormatGeneralExact(law.Hardening);
        case LawKind::Concrete:
            return "Concrete02: fc " + FormatGeneralExact(law.Fc) + " at strain " +
                   FormatGeneralExact(law.Eps0) + ", crushing " + FormatGeneralExact(law.Fcu) +
                   " at strain " + FormatGeneralExact(law.EpsU) + ", tension " +
                   FormatGeneralExact(law.Ft) + " softening at " + FormatGeneralExact(law.Ets) +
                   ", unloading ratio " + FormatGeneralExact(law.Lambda);
        case LawKind::Elastic: break;
    }
    return "Elastic: E " + FormatGeneralExact(law.E);
}

bool IsConcrete(const Material& m)
{
    return m.Design == 'C' || LawOf(m).Kind == LawKind::Concrete;
}

bool IsSteel(const Material& m)
{
    return !IsConcrete(m) && (m.Design == 'S' || LawOf(m).Kind == LawKind::Steel);
}

std::int32_t FirstSteelMaterial(const Model& model)
{
    for (std::int32_t m = 1; m <= model.MaterialCount(); ++m)
        if (IsSteel(At(model.Materials, m))) return m;
    return 0;
}

std::int32_t BarMaterialOf(const Model& model, const FrameSection& sec, std::int32_t rebarSetting)
{
    if (sec.Shape != ShapeRect || sec.MatNum < 1 || sec.MatNum > model.MaterialCount()) return 0;
    if (!IsConcrete(At(model.Materials, sec.MatNum))) return 0;
    if (rebarSetting >= 1 && rebarSetting <= model.MaterialCount()) return rebarSetting;
    return FirstSteelMaterial(model);
}

std::vector<std::string> MissingBarNotes(const Model& model, std::int32_t rebarSetting)
{
    std::vector<std::string> notes;
    for (std::int32_t s = 1; s <= model.FrameSectionCount(); ++s) {
        const FrameSection& sec = At(model.FrameSections, s);
        if (!UsesFiberSection(sec.ElemType) || sec.Shape != ShapeRect) continue;
        if (sec.MatNum < 1 || sec.MatNum > model.MaterialCount()) continue;
        if (!IsConcrete(At(model.Materials, sec.MatNum))) continue;
        if (BarMaterialOf(model, sec, rebarSetting) == 0)
            notes.push_back("section " + SafeText(sec.Name) +
                            ": the model has no steel material, so this concrete section has no "
                            "bars");
    }
    return notes;
}

}  // namespace kelvo
