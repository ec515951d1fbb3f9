/*
 * Builds a pushover curve from the recorded steps, the control joint's displacement along the push
 * against the base shear, then fits an equal-energy bilinear curve to it and writes both as CSV
 * lines. ReadPushoverCurve checks the settings before it opens the stream; EqualEnergyYield and
 * PushoverCsvLines work on its Points.
 */
#include "core/post/Pushover.h"

#include <cmath>

#include "core/Error.h"
#include "core/post/StepStream.h"
#include "core/tcl/ScriptBlocks.h"
#include "core/text/Numbers.h"

namespace kelvo {
namespace {

double Component(const Displacement& d, int dof)
{
    return dof == 1 ? d.X : dof == 2 ? d.Y : d.Z;
}

// The displacement at which the curve first reaches shear `v`.
std::optional<double> DisplacementAt(const std::vector<PushoverPoint>& p, double v)
{
    // Starts from the origin, so the first segment runs from 0, 0. Between points (0.01, 100) and
    // (0.02, 150), v = 120 gives 0.01 + 0.01 × 20 / 50 = 0.014.
    double d0 = 0, v0 = 0;
    for (const PushoverPoint& q : p) {
        if (q.BaseShear >= v) {
            // A segment with no rise returns its end point instead of dividing by zero.
            if (q.BaseShear == v0) return q.Displacement;
            return d0 + (q.Displacement - d0) * (v - v0) / (q.BaseShear - v0);
        }
        d0 = q.Displacement;
        v0 = q.BaseShear;
    }
    return std::nullopt;
}

}  // namespace

PushoverCurve ReadPushoverCurve(const std::string& folder, const Model& model,
                                const Settings& settings)
{
    const std::int32_t type = settings.AnalysisType;
    if (type != AnalysisDispControl && type != AnalysisPushover)
        throw Error(
            "a pushover curve needs a run under displacement control or pushover "
            "(AnalysisType 2 or 3)");
    if (settings.DcDof < 1 || settings.DcDof > 3)
        throw Error("a pushover curve needs a push along X, Y or Z (DcDof 1 to 3), not " +
                    std::to_string(settings.DcDof));
    // DcNode 0 pushed the joint the script chose for it.
    const std::int32_t joint =
        settings.DcNode == 0 ? TopFreeJoint(model, settings.DcDof) : settings.DcNode;
    if (joint < 1 || joint > model.JointCount())
        throw Error("the control joint " + std::to_string(settings.DcNode) +
                    " is not in the model");
    PushoverCurve curve;
    curve.Joint = joint;
    curve.Dof = settings.DcDof;
    // Under pushover the first LcSteps steps are the gravity stage, so LcSteps 10 starts the curve
    // at step 11.
    const std::int64_t first = type == AnalysisPushover ? settings.LcSteps + 1 : 1;
    JointStepStream stream(folder, model);
    if (!stream.HasReactions())
        throw Error("the run recorded no reactions (RecReaction): no base shear");
    Results results;
    while (stream.Next(results)) {
        if (stream.Step() < first) continue;
        double sum = 0;
        // Reactions along the push are summed over the recorded joints, then negated so that the
        // shear carries the applied load's sign.
        for (const JointReaction& r : results.Reactions)
            sum += r.Values[std::size_t(curve.Dof - 1)];
        curve.Points.push_back({stream.Step(), stream.Time(),
                                Component(results.JointDisplacement(curve.Joint), curve.Dof),
                                -sum});
    }
    return curve;
}

std::optional<BilinearYield> EqualEnergyYield(const std::vector<PushoverPoint>& points)
{
    if (points.size() < 3) return std::nullopt;
    // A curve pushed the negative way is mirrored so that the fit works on positive values; the
    // result is mirrored back.
    const double sign = points.back().Displacement < 0 ? -1 : 1;
    std::vector<PushoverPoint> p = points;
    for (PushoverPoint& q : p) q.Displacement *= sign, q.BaseShear *= sign;
    const double dt = p.back().Displacement, vt = p.back().BaseShear;
    // The last point must lie beyond the origin in both displacement and shear.
    if (!(dt > 0) || !(vt > 0)) return std::nullopt;
    // The area under the curve from the origin to its last point.
    double area = 0, d0 = 0, v0 = 0;
    for (const PushoverPoint& q : p) {
        // Trapezoids between successive points.
        area += 0.5 * (v0 + q.BaseShear) * (q.Displacement - d0);
        d0 = q.Displacement;
        v0 = q.BaseShear;
    }
    // Equal areas with the first branch's stiffness k fixed give the yield
    // shear in closed form, 2 A = vy dt + vt dt - vt vy / k; k follows the
    // yield shear through the 0.6 vy point, so the two are iterated.
    double vy = vt;
    double k = 0;
    // Up to 100 rounds, stopping at a relative change of 1e-10. A flat curve (1, 100), (2, 100),
    // (3, 100) has area 250; with vy = 100 the 0.6 vy point is at 0.6, k = 100 and next = (500 −
    // 300) / 2 = 100, so it stops with dy = 1 and a post-yield stiffness of 0.
    for (int i = 0; i < 100; ++i) {
        const std::optional<double> d06 = DisplacementAt(p, 0.6 * vy);
        if (!d06 || !(*d06 > 0)) return std::nullopt;
        k = 0.6 * vy / *d06;
        const double denominator = dt - vt / k;
        if (!(denominator > 0)) return std::nullopt;
        const double next = (2 * area - vt * dt) / denominator;
        if (!(next > 0)) return std::nullopt;
        const bool done = std::abs(next - vy) <= 1e-10 * std::abs(vy);
        vy = next;
        if (done) break;
    }
    const double dy = vy / k;
    // A yield at or past the last displacement fits no bilinear curve.
    if (!(dy < dt)) return std::nullopt;
    BilinearYield y;
    y.Displacement = sign * dy;
    y.BaseShear = sign * vy;
    // Stiffnesses are ratios, so mirroring leaves their sign unchanged.
    y.InitialStiffness = k;
    y.PostYieldStiffness = (vt - vy) / (dt - dy);
    return y;
}

std::vector<std::string> PushoverCsvLines(const PushoverCurve& curve,
                                          const std::optional<BilinearYield>& yield)
{
    // ReadPushoverCurve keeps Dof at 1 to 3, which picks X, Y or Z.
    const char axis = "XYZ"[curve.Dof - 1];
    std::vector<std::string> lines{"step,load factor,displacement " + std::string(1, axis) +
                                   " of joint " + std::to_string(curve.Joint) + ",base shear " +
                                   std::string(1, axis)};
    for (const PushoverPoint& p : curve.Points)
        lines.push_back(std::to_string(p.Step) + "," + FormatGeneral(p.Time) + "," +
                        FormatGeneral(p.Displacement) + "," + FormatGeneral(p.BaseShear));
    // The yield goes on a last line that starts with #, with its label in the first field.
    if (yield)
        lines.push_back("# yield (equal-energy bilinear)," + FormatGeneral(yield->Displacement) +
                        "," + FormatGeneral(yield->BaseShear));
    return lines;
}

}  // namespace kelvo
