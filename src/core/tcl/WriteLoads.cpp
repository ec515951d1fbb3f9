#include <cmath>
#include <vector>

#include "core/loads/MemberLoads.h"
#include "core/tcl/ScriptBlocks.h"

namespace kelvo {
namespace {

bool IsBeam(std::int32_t elemType)
{
    return elemType == ElemElasticBeamColumn || elemType == ElemNonlinearBeamColumn ||
           elemType == ElemDispBeamColumn || elemType == ElemBeamWithHinge;
}

void WriteUniform(std::int32_t frame, const Vec3& w, double a, double b, TclScript& out)
{
    out.Begin("eleLoad -ele").Int(frame).Text(" -type -beamUniform").Num(w[1]).Num(w[2]).Num(w[0]);
    if (a != 0 || b != 1) out.Num(a).Num(b);
    out.End();
}

void WritePoint(std::int32_t frame, const Vec3& p, double at, TclScript& out)
{
    out.Begin("eleLoad -ele")
        .Int(frame)
        .Text(" -type -beamPoint")
        .Num(p[1])
        .Num(p[2])
        .Num(at)
        .Num(p[0])
        .End();
}

// A load that varies linearly over a..b as three point loads at the
// Gauss-Legendre points of that part, each the load there times its weight.
// What a beam-column takes from a load on its span is its fixed-end forces:
// integrals of the load times cubic shape functions, polynomials of degree 4
// for a linear load, which three points integrate exactly.
void WriteLinearAsPoints(std::int32_t frame, const LocalSpanLoad& l, double length, TclScript& out)
{
    static const double kOffset = std::sqrt(0.6);
    static constexpr double kWeights[3] = {5.0 / 9, 8.0 / 9, 5.0 / 9};
    const double half = 0.5 * (l.B - l.A);
    for (int g = 0; g < 3; ++g) {
        const double t = (g - 1) * kOffset;  // -sqrt(3/5), 0, sqrt(3/5) on -1..1
        const double s = 0.5 * (1 + t);      // 0..1 along the part
        Vec3 p;
        for (int c = 0; c < 3; ++c)
            p[c] = ((1 - s) * l.Start[c] + s * l.End[c]) * kWeights[g] * half * length;
        WritePoint(frame, p, l.A + s * (l.B - l.A), out);
    }
}

// A load on a frame that takes no loads on its span (a truss, a spring) goes
// to its two joints as a simple beam's reactions would: exact for the total
// and for what the supports carry.
void LumpOntoJoints(const Model& model, const Load& load, const FrameAxes& axes,
                    std::vector<Vec3>& lumped)
{
    const LocalSpanLoad l = LocalLoadOf(model, load, axes);
    const SpanValues& s = load.Span;
    const Vec3 dir = LoadDirectionOf(load, axes);
    // What the J end carries is the load's moment about the I end over the
    // length; the I end carries the rest.
    double total = s.StartValue, atJ = s.StartValue * l.A;
    if (load.LoadType == LoadDistributed) {
        const double w1 = s.StartValue, slope = s.EndValue - s.StartValue, span = l.B - l.A;
        total = 0.5 * (s.StartValue + s.EndValue) * span * axes.Length;
        atJ = span * (w1 * l.A + 0.5 * (w1 * span + slope * l.A) + slope * span / 3) * axes.Length;
    }
    const Frame& f = At(model.Frames, load.Target);
    for (int c = 0; c < 3; ++c) {
        At(lumped, f.NodeI)[c] += (total - atJ) * dir[c];
        At(lumped, f.NodeJ)[c] += atJ * dir[c];
    }
}

void WriteSpanLoad(const Model& model, const Load& load, std::vector<Vec3>& lumped, TclScript& out)
{
    const FrameAxes axes = FrameAxesOf(model, load.Target);
    const std::int32_t elemType =
        At(model.FrameSections, At(model.Frames, load.Target).SecNum).ElemType;
    if (!IsBeam(elemType)) {
        if (lumped.empty()) lumped.assign(static_cast<std::size_t>(model.JointCount()) + 1, Vec3{});
        LumpOntoJoints(model, load, axes, lumped);
        return;
    }
    const LocalSpanLoad l = LocalLoadOf(model, load, axes);
    if (load.LoadType == LoadConcentrated) {
        WritePoint(load.Target, l.Start, l.A, out);
        return;
    }
    if (l.B <= l.A) return;  // a load over no length is none
    const bool uniform = l.Start == l.End;
    const bool whole = l.A == 0 && l.B == 1;
    // A displacement-based element drops a uniform load over part of its span.
    if (uniform && (whole || elemType != ElemDispBeamColumn))
        WriteUniform(load.Target, l.Start, l.A, l.B, out);
    else
        WriteLinearAsPoints(load.Target, l, axes.Length, out);
}

}  // namespace

void WriteLoadPatternBody(const Model& model, std::int32_t c, TclScript& out)
{
    const std::string& name = At(model.LoadCaseNames, c - 1);
    const std::size_t ndf = static_cast<std::size_t>(NodeDofs(model));
    std::vector<Vec3> lumped;  // per joint, once a load is lumped
    for (std::int32_t l = 1; l <= model.LoadCount(); ++l) {
        const Load& load = At(model.Loads, l);
        if (model.CaseNameOf(load) != name) continue;
        if (load.LoadType == LoadForce) {
            const ForceValues& f = load.Force;
            out.Begin("load").Int(load.Target).Num(f.UX).Num(f.UY).Num(f.UZ);
            if (ndf == 6) out.Num(f.RX).Num(f.RY).Num(f.RZ);
            out.End();
        } else if (load.LoadType == LoadImposed) {
            const ForceValues& f = load.Force;
            const double values[6] = {f.UX, f.UY, f.UZ, f.RX, f.RY, f.RZ};
            for (std::size_t d = 0; d < ndf; ++d)
                if (values[d] != 0)
                    out.Begin("sp")
                        .Int(load.Target)
                        .Int(static_cast<long long>(d) + 1)
                        .Num(values[d])
                        .End();
        } else if (load.LoadType == LoadDistributed || load.LoadType == LoadConcentrated) {
            WriteSpanLoad(model, load, lumped, out);
        }
    }
    // Self-weight: beams carry theirs along their span, downward, resolved into
    // their own axes; trusses, shells and solids lump theirs onto their joints.
    if (const double factor = SelfWeightOf(model, name); factor != 0) {
        const std::vector<double> perLength = SectionWeightsPerLength(model);
        for (std::int32_t f = 1; f <= model.FrameCount(); ++f) {
            const double w = factor * At(perLength, At(model.Frames, f).SecNum);
            if (w == 0) continue;
            const FrameAxes axes = FrameAxesOf(model, f);
            const Frame& frame = At(model.Frames, f);
            if (IsBeam(At(model.FrameSections, frame.SecNum).ElemType)) {
                // (0, 0, -w) along x, y and z.
                Vec3 local = {-w * axes.X[2], -w * axes.Y[2], -w * axes.Z[2]};
                for (double& v : local)
                    if (std::abs(v) < 1e-14 * w) v = 0;
                WriteUniform(f, local, 0, 1, out);
            } else {
                if (lumped.empty())
                    lumped.assign(static_cast<std::size_t>(model.JointCount()) + 1, Vec3{});
                At(lumped, frame.NodeI)[2] -= 0.5 * w * axes.Length;
                At(lumped, frame.NodeJ)[2] -= 0.5 * w * axes.Length;
            }
        }
        const std::vector<double> weights = LumpedAreaAndSolidWeights(model, factor);
        if (!weights.empty() && lumped.empty())
            lumped.assign(static_cast<std::size_t>(model.JointCount()) + 1, Vec3{});
        for (std::size_t j = 1; j < weights.size(); ++j) lumped[j][2] -= weights[j];
    }
    for (std::int32_t j = 1; j < static_cast<std::int32_t>(lumped.size()); ++j) {
        const Vec3& f = At(lumped, j);
        if (f == Vec3{}) continue;
        out.Begin("load").Int(j).Num(f[0]).Num(f[1]).Num(f[2]);
        if (ndf == 6) out.Text(" 0 0 0");
        out.End();
    }
}

}  // namespace kelvo
