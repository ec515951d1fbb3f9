#include <string_view>

#include "core/tcl/ScriptBlocks.h"

namespace kelvo {

void WriteFrameElements(const Model& model, const Settings& settings,
                        const std::vector<DerivedSection>& derived, TclScript& out)
{
    out.Line("puts \"transformation\"");
    // A section with no valid transformation takes the word of the frame
    // before it.
    std::string_view word;
    for (std::int32_t f = 1; f <= model.FrameCount; ++f) {
        const Frame& frame = model.Frames[static_cast<std::size_t>(f)];
        const FrameSection& sec = model.FrameSections[static_cast<std::size_t>(frame.SecNum)];
        if (sec.ElemType > ElemBeamWithHinge) continue;
        switch (sec.GeoTransf) {
            case TransfLinear: word = "Linear"; break;
            case TransfPDelta: word = "PDelta"; break;
            case TransfCorotational: word = "Corotational"; break;
            default: break;
        }
        out.Begin("geomTransf ")
            .Text(word)
            .Int(f)
            .Fixed(frame.VecXZ[1], 3)
            .Fixed(frame.VecXZ[2], 3)
            .Fixed(frame.VecXZ[3], 3)
            .Text(" ")
            .End();
    }

    out.Line("puts \"element\"");
    for (std::int32_t f = 1; f <= model.FrameCount; ++f) {
        const Frame& frame = model.Frames[static_cast<std::size_t>(f)];
        const std::int32_t s = frame.SecNum;
        const FrameSection& sec = model.FrameSections[static_cast<std::size_t>(s)];
        switch (sec.ElemType) {
            case ElemElasticBeamColumn: {
                const Material& mat = model.Materials[static_cast<std::size_t>(sec.MatNum)];
                const SectionProperties& p = derived[static_cast<std::size_t>(s)].Properties;
                out.Begin("element elasticBeamColumn")
                    .Int(f)
                    .Int(frame.NodeI)
                    .Int(frame.NodeJ)
                    .Sci(p.Area)
                    .Sci(mat.E)
                    .Sci(mat.G)
                    .Sci(p.J)
                    .Sci(p.I33)
                    .Sci(p.I22)
                    .Int(f)
                    .End();
                break;
            }
            case ElemNonlinearBeamColumn:
            case ElemDispBeamColumn:
                out.Begin(sec.ElemType == ElemNonlinearBeamColumn ? "element nonlinearBeamColumn"
                                                                  : "element dispBeamColumn")
                    .Int(f)
                    .Int(frame.NodeI)
                    .Int(frame.NodeJ)
                    .Int(settings.NumIntgrPts)
                    .Int(BeamColumnSectionTag(settings, sec.ElemType, s))
                    .Int(f)
                    .End();
                break;
            case ElemTruss:
            case ElemCorotTruss:
                out.Begin(sec.ElemType == ElemTruss ? "element trussSection"
                                                    : "element corotTrussSection")
                    .Int(f)
                    .Int(frame.NodeI)
                    .Int(frame.NodeJ)
                    .Int(FiberSectionTag(s))
                    .End();
                break;
            case ElemZeroLengthSpring:
                out.Begin("element zeroLength")
                    .Int(f)
                    .Int(frame.NodeI)
                    .Int(frame.NodeJ)
                    .Text(" -mat")
                    .Int(sec.MatNum)
                    .Int(sec.MatNum)
                    .Int(sec.MatNum)
                    .Text(" -dir 4 5 6")
                    .End();
                break;
            default: break;  // no section, or a beam with hinges: no element command
        }
    }
}

void WriteShellElements(const Model& model, TclScript& out)
{
    out.Line("puts \"shell element\"");
    for (std::int32_t k = 1; k <= model.ShellCount; ++k) {
        const Shell& shell = model.Shells[static_cast<std::size_t>(k)];
        if (!IsShellElementSection(model.ShellSections[static_cast<std::size_t>(shell.SecNum)]))
            continue;
        out.Begin("element ShellMITC4").Int(ShellElementTag(model, k));
        for (std::size_t n = 1; n <= 4; ++n) out.Int(shell.Node[n]);
        out.Int(PlateFiberSectionTag(shell.SecNum)).End();
    }
}

void WriteBrickElements(const Model& model, TclScript& out)
{
    out.Line("puts \"SOLID element\"");
    for (std::int32_t b = 1; b <= model.SolidCount; ++b) {
        const Solid& solid = model.Solids[static_cast<std::size_t>(b)];
        out.Begin("element stdBrick").Int(BrickElementTag(model, b));
        for (std::size_t n = 1; n <= 8; ++n) out.Int(solid.Node[n]);
        out.Int(solid.MatNum).End();
    }
}

}  // namespace kelvo
