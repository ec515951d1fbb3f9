#include "core/loads/MemberLoads.h"

#include <cmath>

#include "core/Error.h"
#include "core/sections/SectionProperties.h"

namespace kelvo {
namespace {

Vec3 Cross(const Vec3& a, const Vec3& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double Dot(const Vec3& a, const Vec3& b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}
Vec3 Minus(const Vec3& a, const Vec3& b)
{
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}
// The message is made only when it is thrown: this runs for every frame.
Vec3 Unit(const Vec3& v, std::int32_t frame)
{
    const double n = std::sqrt(Dot(v, v));
    if (!(n > 0) || !std::isfinite(n))
        throw Error("frame " + std::to_string(frame) + " has no direction");
    return {v[0] / n, v[1] / n, v[2] / n};
}
Vec3 PlaceOf(const Joint& j)
{
    return {j.X, j.Y, j.Z};
}

// Calls add(joint, amount) for each joint's share of what its shells and
// solids hold per unit volume (`perVolume` of their materials: weight or
// mass) times `factor`, in equal parts on their corners.
template <class Add>
void LumpAreasAndSolids(const Model& model, double Material::*perVolume, double factor, Add&& add)
{
    for (std::int32_t k = 1; k <= model.ShellCount(); ++k) {
        const Shell& sh = At(model.Shells, k);
        if (sh.SecNum == 0) continue;
        const ShellSection& sec = At(model.ShellSections, sh.SecNum);
        const double perVolumeOf = At(model.Materials, sec.MatNum).*perVolume;
        if (perVolumeOf == 0 || sec.Thickness == 0) continue;
        // Half the cross product of the diagonals: the area of a plane quadrilateral.
        const Vec3 p1 = PlaceOf(At(model.Joints, sh.Node[1])),
                   p2 = PlaceOf(At(model.Joints, sh.Node[2]));
        const Vec3 p3 = PlaceOf(At(model.Joints, sh.Node[3])),
                   p4 = PlaceOf(At(model.Joints, sh.Node[4]));
        const Vec3 n = Cross(Minus(p3, p1), Minus(p4, p2));
        const double area = 0.5 * std::sqrt(Dot(n, n));
        // A triangle's third corner stands twice: a third on each corner.
        const int corners = IsTriangle(sh) ? 3 : 4;
        const double share = factor * perVolumeOf * sec.Thickness * area / corners;
        for (int c = 1; c <= corners; ++c) add(sh.Node[c], share);
    }
    for (std::int32_t k = 1; k <= model.SolidCount(); ++k) {
        const Solid& so = At(model.Solids, k);
        if (so.MatNum < 1 || so.MatNum > model.MaterialCount()) continue;
        const double perVolumeOf = At(model.Materials, so.MatNum).*perVolume;
        if (perVolumeOf == 0) continue;
        std::array<Vec3, 9> p{};
        Vec3 centre{};
        for (int c = 1; c <= 8; ++c) {
            p[c] = PlaceOf(At(model.Joints, so.Node[c]));
            for (int d = 0; d < 3; ++d) centre[d] += p[c][d] / 8;
        }
        // The faces, each split in two triangles, with the centre: exact for
        // plane faces, whichever way the corners run.
        static constexpr int kFaces[6][4] = {{1, 4, 3, 2}, {5, 6, 7, 8}, {1, 2, 6, 5},
                                             {2, 3, 7, 6}, {3, 4, 8, 7}, {4, 1, 5, 8}};
        double volume = 0;
        for (const auto& f : kFaces)
            for (const auto& [a, b, c] :
                 {std::array<int, 3>{f[0], f[1], f[2]}, std::array<int, 3>{f[0], f[2], f[3]}})
                volume +=
                    Dot(Minus(p[a], centre), Cross(Minus(p[b], centre), Minus(p[c], centre))) / 6;
        const double eighth = factor * perVolumeOf * std::abs(volume) / 8;
        for (int c = 1; c <= 8; ++c) add(so.Node[c], eighth);
    }
}

}  // namespace

double DirectionComponent(double v)
{
    const double rounded = std::round(v * 1e12) / 1e12;
    return rounded == 0.0 ? 0.0 : rounded;
}

FrameAxes FrameAxesOf(const Model& model, std::int32_t frame)
{
    const Frame& f = At(model.Frames, frame);
    const Vec3 along =
        Minus(PlaceOf(At(model.Joints, f.NodeJ)), PlaceOf(At(model.Joints, f.NodeI)));
    FrameAxes axes;
    axes.Length = std::sqrt(Dot(along, along));
    axes.X = Unit(along, frame);
    const Vec3 vecXZ = {DirectionComponent(f.VecXZ[0]), DirectionComponent(f.VecXZ[1]),
                        DirectionComponent(f.VecXZ[2])};
    axes.Y = Unit(Cross(vecXZ, axes.X), frame);
    axes.Z = Cross(axes.X, axes.Y);
    return axes;
}

Vec3 LoadDirectionOf(const Load& load, const FrameAxes& axes)
{
    switch (load.Dir) {
        case DirLocal1: return axes.X;
        case DirLocal2: return axes.Z;
        case DirLocal3: return {-axes.Y[0], -axes.Y[1], -axes.Y[2]};
        case DirGlobalX: return {1, 0, 0};
        case DirGlobalY: return {0, 1, 0};
        case DirGlobalZ: return {0, 0, 1};
        default: return {0, 0, 0};
    }
}

LocalSpanLoad LocalLoadOf(const Model&, const Load& load, const FrameAxes& axes)
{
    const SpanValues& s = load.Span;
    LocalSpanLoad local;
    const double scale = s.Absolute ? axes.Length : 1.0;
    local.A = std::min(s.SpanStart / scale, 1.0);
    local.B = std::min(s.SpanEnd / scale, 1.0);
    const Vec3 dir = LoadDirectionOf(load, axes);
    const Vec3 inLocal = {Dot(dir, axes.X), Dot(dir, axes.Y), Dot(dir, axes.Z)};
    for (int c = 0; c < 3; ++c) {
        // A component that is zero but for rounding stays out of the script.
        const double part = std::abs(inLocal[c]) < 1e-14 ? 0.0 : inLocal[c];
        local.Start[c] = part * s.StartValue;
        local.End[c] = part * s.EndValue;
    }
    return local;
}

std::vector<double> SectionWeightsPerLength(const Model& model)
{
    std::vector<double> weights(static_cast<std::size_t>(model.FrameSectionCount()) + 1, 0.0);
    for (std::int32_t s = 1; s <= model.FrameSectionCount(); ++s) {
        const FrameSection& sec = At(model.FrameSections, s);
        const Material& mat = At(model.Materials, sec.MatNum);
        if (sec.ElemType == ElemZeroLengthSpring || mat.UnitWeight == 0) continue;
        At(weights, s) = mat.UnitWeight * SectionGrossArea(sec) * sec.Modifiers.Weight;
    }
    return weights;
}

std::vector<double> LumpedAreaAndSolidWeights(const Model& model, double factor)
{
    std::vector<double> weights;
    LumpAreasAndSolids(model, &Material::UnitWeight, factor, [&](std::int32_t joint, double w) {
        if (weights.empty()) weights.assign(static_cast<std::size_t>(model.JointCount()) + 1, 0.0);
        At(weights, joint) += w;
    });
    return weights;
}

std::vector<Vec3> JointMasses(const Model& model)
{
    std::vector<Vec3> masses(static_cast<std::size_t>(model.JointCount()) + 1, Vec3{});
    for (std::int32_t j = 1; j <= model.JointCount(); ++j) At(masses, j) = At(model.Joints, j).Mass;
    if (!model.MassFromMaterials) return masses;
    const auto add = [&](std::int32_t joint, double m) {
        if (joint < 1 || joint > model.JointCount() || m == 0) return;
        for (double& v : At(masses, joint)) v += m;
    };
    for (std::int32_t f = 1; f <= model.FrameCount(); ++f) {
        const Frame& frame = At(model.Frames, f);
        const FrameSection& sec = At(model.FrameSections, frame.SecNum);
        const double unitMass = At(model.Materials, sec.MatNum).UnitMass;
        // A zero-length spring has no length to carry mass along.
        if (unitMass == 0 || sec.ElemType == ElemZeroLengthSpring) continue;
        const Vec3 along =
            Minus(PlaceOf(At(model.Joints, frame.NodeJ)), PlaceOf(At(model.Joints, frame.NodeI)));
        const double half = unitMass * SectionGrossArea(sec) * sec.Modifiers.Mass *
                            std::sqrt(Dot(along, along)) / 2;
        add(frame.NodeI, half);
        add(frame.NodeJ, half);
    }
    LumpAreasAndSolids(model, &Material::UnitMass, 1.0, add);
    return masses;
}

}  // namespace kelvo
