#include <algorithm>
#include <cmath>
#include <string_view>

#include "core/loads/MemberLoads.h"
#include "core/tcl/ScriptBlocks.h"

namespace kelvo {
namespace {

double FrameLength(const Model& model, const JointPlaces& places, const Frame& frame)
{
    auto valid = [&](std::int32_t j) { return j >= 1 && j <= model.JointCount(); };
    if (!valid(frame.NodeI) || !valid(frame.NodeJ)) return 0;
    const Joint& a = places.Place(model, frame.NodeI);
    const Joint& b = places.Place(model, frame.NodeJ);
    return std::hypot(b.X - a.X, b.Y - a.Y, b.Z - a.Z);
}

// Plastic hinge length: half the section depth, the usual estimate for
// reinforced-concrete members, where yielding spreads about that far from
// the face of the support. A short member keeps an elastic middle half.
double HingeLength(const FrameSection& sec, double length)
{
    return std::min(0.5 * sec.Depth, 0.25 * length);
}

// A membrane's bending stiffness over that of a shell of its thickness.
constexpr double kMembraneBending = 1e-6;

// The version-6 import's shells stay the mixed-interpolation quadrilateral;
// a table model's thin shells and plates take the discrete Kirchhoff ones,
// its thick ones the mixed quadrilateral (a triangle is always the discrete
// Kirchhoff one: the solver has no thick triangle).
const char* ShellElementWord(const ShellSection& sec, bool triangle)
{
    if (triangle) return "element ShellDKGT";
    if (sec.Kind == ShellAsRead || sec.Kind == ShellThick || sec.Kind == ShellPlateThick)
        return "element ShellMITC4";
    return "element ShellDKGQ";
}

}  // namespace

void WriteFrameElements(const Model& model, const Settings& settings,
                        const std::vector<DerivedSection>& derived, TclScript& out)
{
    // The elastic middle of the beams with hinges, from the section's own
    // properties, as an elastic beam-column has them.
    for (std::int32_t s = 1; s <= model.FrameSectionCount(); ++s) {
        const FrameSection& sec = At(model.FrameSections, s);
        if (sec.ElemType != ElemBeamWithHinge) continue;
        const Material& mat = At(model.Materials, sec.MatNum);
        const SectionProperties& p = At(derived, s).Properties;
        out.Begin("section Elastic")
            .Int(HingeInteriorSectionTag(model, s))
            .Num(mat.E)
            .Num(p.Area)
            .Num(p.I22)
            .Num(p.I33)
            .Num(mat.G)
            .Num(p.J)
            .End();
    }
    out.Line("puts \"transformation\"");
    // A section with no valid transformation takes the word of the frame
    // before it.
    std::string_view word;
    for (std::int32_t f = 1; f <= model.FrameCount(); ++f) {
        const Frame& frame = At(model.Frames, f);
        const FrameSection& sec = At(model.FrameSections, frame.SecNum);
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
            .Num(DirectionComponent(frame.VecXZ[0]))
            .Num(DirectionComponent(frame.VecXZ[1]))
            .Num(DirectionComponent(frame.VecXZ[2]))
            .Text(" ")
            .End();
    }

    out.Line("puts \"element\"");
    const JointPlaces places(model);
    for (std::int32_t f = 1; f <= model.FrameCount(); ++f) {
        const Frame& frame = At(model.Frames, f);
        const std::int32_t s = frame.SecNum;
        const FrameSection& sec = At(model.FrameSections, s);
        switch (sec.ElemType) {
            case ElemElasticBeamColumn: {
                const Material& mat = At(model.Materials, sec.MatNum);
                const SectionProperties& p = At(derived, s).Properties;
                out.Begin("element elasticBeamColumn")
                    .Int(f)
                    .Int(frame.NodeI)
                    .Int(frame.NodeJ)
                    .Num(p.Area)
                    .Num(mat.E)
                    .Num(mat.G)
                    .Num(p.J)
                    .Num(p.I33)
                    .Num(p.I22)
                    .Int(f);
                // The solver's local z is the frame's local 2 axis and its y
                // the local 3 axis turned round (FrameAxes): a moment about 2
                // is its Mz, one about 3 its My.
                if (!model.MomentReleases.empty()) {
                    const FrameMomentRelease release = model.MomentReleaseOf(f);
                    const auto code = [&](std::uint8_t bit) {
                        return ((release.I & bit) ? 1 : 0) + ((release.J & bit) ? 2 : 0);
                    };
                    if (code(MomentAbout2) != 0) out.Text(" -releasez").Int(code(MomentAbout2));
                    if (code(MomentAbout3) != 0) out.Text(" -releasey").Int(code(MomentAbout3));
                }
                out.End();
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
                    .Int(BeamColumnSectionTag(model, settings, sec.ElemType, s))
                    .Int(f)
                    .End();
                break;
            case ElemBeamWithHinge: {
                const double lp = HingeLength(sec, FrameLength(model, places, frame));
                out.Begin("element forceBeamColumn")
                    .Int(f)
                    .Int(frame.NodeI)
                    .Int(frame.NodeJ)
                    .Int(f)
                    .Text(" HingeRadau")
                    .Int(s)
                    .Num(lp)
                    .Int(s)
                    .Num(lp)
                    .Int(HingeInteriorSectionTag(model, s))
                    .End();
                break;
            }
            case ElemTruss:
            case ElemCorotTruss:
                if (IsGivenOnly(sec)) {
                    out.Begin(sec.ElemType == ElemTruss ? "element truss" : "element corotTruss")
                        .Int(f)
                        .Int(frame.NodeI)
                        .Int(frame.NodeJ)
                        .Num(At(derived, s).Properties.Area)
                        .Int(sec.MatNum)
                        .End();
                    break;
                }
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
                    .Int(SpringMaterialTag(model, sec.MatNum))
                    .Int(SpringMaterialTag(model, sec.MatNum))
                    .Int(SpringMaterialTag(model, sec.MatNum))
                    .Text(" -dir 4 5 6")
                    .End();
                break;
            default: break;  // no section: no element
        }
    }
}

void WriteShellElements(const Model& model, const Settings& settings, TclScript& out)
{
    out.Line("puts \"shell element\"");
    // Sections without plate fibers (plate fibers off, a membrane, a bending
    // thickness of its own) take an elastic plate under the same tag.
    for (std::int32_t a = 1; a <= model.ShellSectionCount(); ++a) {
        const ShellSection& sec = At(model.ShellSections, a);
        if (!IsShellElementSection(sec) || WritesPlateFiberSection(settings, sec)) continue;
        const Material& mat = At(model.Materials, sec.MatNum);
        out.Begin("section ElasticMembranePlateSection")
            .Int(PlateSectionTag(model, a))
            .Num(mat.E)
            .Num(mat.Nu)
            .Num(sec.Thickness)
            .Text(" 0");
        // Bending takes its own thickness through the plate's modulus;
        // a membrane keeps a trace of it, so that the joints' rotations
        // are not left without stiffness.
        if (sec.Kind == ShellMembrane)
            out.Num(kMembraneBending);
        else if (sec.BendThickness > 0)
            out.Num(std::pow(sec.BendThickness / sec.Thickness, 3));
        out.End();
    }
    for (std::int32_t k = 1; k <= model.ShellCount(); ++k) {
        const Shell& shell = At(model.Shells, k);
        const ShellSection& sec = At(model.ShellSections, shell.SecNum);
        if (!IsShellElementSection(sec)) continue;
        const bool triangle = sec.Kind != ShellAsRead && IsTriangle(shell);
        out.Begin(ShellElementWord(sec, triangle)).Int(ShellElementTag(model, k));
        for (std::size_t n = 1; n <= (triangle ? 3u : 4u); ++n) out.Int(shell.Node[n]);
        out.Int(PlateSectionTag(model, shell.SecNum)).End();
    }
}

std::vector<std::int32_t> BrickMaterials(const Model& model, const Settings& settings)
{
    std::vector<std::int32_t> mats;
    for (std::int32_t b = 1; b <= model.SolidCount(); ++b) {
        const std::int32_t m = At(model.Solids, b).MatNum;
        if (m >= 1 && m <= model.MaterialCount()) mats.push_back(m);
    }
    std::sort(mats.begin(), mats.end());
    mats.erase(std::unique(mats.begin(), mats.end()), mats.end());
    const std::vector<std::int32_t> plate = PlateFiberMaterials(model, settings);
    std::erase_if(
        mats, [&](std::int32_t m) { return std::binary_search(plate.begin(), plate.end(), m); });
    return mats;
}

void CheckBricks(const Model& model)
{
    // Bricks need joints of 3 degrees of freedom, frames and shells of 6;
    // one model block cannot hold both.
    if (model.SolidCount() > 0 && NodeDofs(model) != 3)
        throw Error(
            "a model with solids beside frames or shells cannot be written: bricks take "
            "joints of 3 degrees of freedom, frames and shells joints of 6");
    for (std::int32_t b = 1; b <= model.SolidCount(); ++b) {
        const std::int32_t m = At(model.Solids, b).MatNum;
        if (m < 1 || m > model.MaterialCount())
            throw Error("solid " + std::to_string(b) + ": material " + std::to_string(m) +
                        " is not in the model, which has " + std::to_string(model.MaterialCount()));
    }
}

void WriteBrickElements(const Model& model, const Settings& settings, TclScript& out)
{
    CheckBricks(model);
    out.Line("puts \"SOLID element\"");
    // A brick takes an nD material; the plate fibers may have defined it.
    for (const std::int32_t m : BrickMaterials(model, settings)) {
        const Material& mat = At(model.Materials, m);
        out.Begin("nDMaterial ElasticIsotropic").Int(m).Num(mat.E).Num(mat.Nu).End();
    }
    for (std::int32_t b = 1; b <= model.SolidCount(); ++b) {
        const Solid& solid = At(model.Solids, b);
        out.Begin("element stdBrick").Int(BrickElementTag(model, b));
        for (std::size_t n = 1; n <= 8; ++n) out.Int(solid.Node[n]);
        out.Int(solid.MatNum).End();
    }
}

void WriteGroundSprings(const Model& model, TclScript& out)
{
    if (model.GroundSpringCount() == 0) return;
    out.Line("puts \"ground spring\"");
    const int dofs = NodeDofs(model);
    for (std::int32_t s = 1; s <= model.GroundSpringCount(); ++s) {
        const GroundSpring& spring = At(model.GroundSprings, s);
        for (int d = 1; d <= dofs; ++d)
            if (const double k = spring.K[static_cast<std::size_t>(d - 1)]; k != 0)
                out.Begin("uniaxialMaterial Elastic")
                    .Int(GroundSpringMaterialTag(model, s, d))
                    .Num(k)
                    .End();
        bool any = false;
        for (int d = 1; d <= dofs; ++d) any = any || spring.K[static_cast<std::size_t>(d - 1)] != 0;
        if (!any) continue;  // a joint of bricks with rotational springs only
        out.Begin("element zeroLength")
            .Int(GroundSpringElementTag(model, s))
            .Int(GroundNodeTag(model, s))
            .Int(spring.Joint)
            .Text(" -mat");
        for (int d = 1; d <= dofs; ++d)
            if (spring.K[static_cast<std::size_t>(d - 1)] != 0)
                out.Int(GroundSpringMaterialTag(model, s, d));
        out.Text(" -dir");
        for (int d = 1; d <= dofs; ++d)
            if (spring.K[static_cast<std::size_t>(d - 1)] != 0) out.Int(d);
        out.End();
    }
}

}  // namespace kelvo
