#include "core/tcl/ScriptBlocks.h"

namespace kelvo {

void WriteMaterials(const Model& model, const Settings& settings, TclScript& out)
{
    out.Line("puts \"material\"");
    for (std::int32_t m = 1; m <= model.MaterialCount; ++m) {
        const Material& mat = model.Materials[static_cast<std::size_t>(m)];
        if (mat.Type == MatElastic) out.Begin("uniaxialMaterial Elastic").Int(m).Sci(mat.E).End();
    }
    if (!settings.GenAggregator) return;
    // Shear and torsion springs of every section, whatever its formulation.
    for (std::int32_t s = 1; s <= model.FrameSectionCount; ++s) {
        const FrameSection& sec = model.FrameSections[static_cast<std::size_t>(s)];
        out.Begin("uniaxialMaterial Elastic").Int(200 + s).Sci(sec.G * sec.As2).End();
        out.Begin("uniaxialMaterial Elastic").Int(300 + s).Sci(sec.G * sec.As3).End();
        out.Begin("uniaxialMaterial Elastic").Int(400 + s).Sci(sec.G * sec.J).End();
    }
}

}  // namespace kelvo
