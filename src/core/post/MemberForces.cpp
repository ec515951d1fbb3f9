#include "core/post/MemberForces.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "core/Error.h"
#include "core/model/JointPlaces.h"
#include "core/post/ResultFiles.h"
#include "core/tcl/ScriptBlocks.h"

namespace kelvo {
namespace {

// Indexed by component minus 1, in the enum's order.
constexpr std::string_view kNames[kForceComponentCount] = {"P", "V2", "V3", "T", "M2", "M3"};

bool IsBeamColumn(std::int32_t elemType)
{
    return elemType == ElemElasticBeamColumn || elemType == ElemNonlinearBeamColumn ||
           elemType == ElemDispBeamColumn || elemType == ElemBeamWithHinge;
}

LocalSpanLoad Scaled(LocalSpanLoad l, double factor)
{
    for (int c = 0; c < 3; ++c) {
        l.Start[c] *= factor;
        l.End[c] *= factor;
    }
    return l;
}

// What the loads on 0 .. x (model units) add up to, per local direction:
// their resultant and their moment arm sum, the integral of (x - s) w(s).
struct LoadSums {
    Vec3 Force{}, Moment{};
};
// A point load (A equal to B) counts once x is past it, or at its place only when pastPoint. A
// distributed load varies linearly from Start at a to End at b: a uniform 2 from 0 to 4 with x = 3
// gives u = 3, q = 6, qa = 9 and a moment of 3 × 6 − 9 = 9, the integral of (3 − s) 2 over 0..3.
LoadSums SumLoads(std::span<const LocalSpanLoad> loads, double length, double x, bool pastPoint)
{
    LoadSums sums;
    for (const LocalSpanLoad& l : loads) {
        const double a = l.A * length, b = l.B * length;
        if (l.A == l.B) {
            if (x < a || (x == a && !pastPoint)) continue;
            for (int c = 0; c < 3; ++c) {
                sums.Force[c] += l.Start[c];
                sums.Moment[c] += (x - a) * l.Start[c];
            }
            continue;
        }
        // Nothing is added before the load starts, and a load with b at or before a adds nothing.
        if (x <= a || b <= a) continue;
        const double u = std::min(x, b) - a;  // the loaded length so far
        for (int c = 0; c < 3; ++c) {
            const double w1 = l.Start[c], slope = (l.End[c] - l.Start[c]) / (b - a);
            const double q = w1 * u + slope * u * u / 2;               // integral of w
            const double qa = w1 * u * u / 2 + slope * u * u * u / 3;  // of (s - a) w
            sums.Force[c] += q;
            sums.Moment[c] += (x - a) * q - qa;
        }
    }
    return sums;
}

std::vector<PlannedRecorder> FrameForceRecorders(const Model& model, const Settings& settings)
{
    // The files the script writes when it records element forces, whether
    // or not the settings at hand still ask for them.
    Settings recorded = settings;
    // Forced on so that the planned file names are the ones a run with element forces writes.
    recorded.RecFrameForce = true;
    std::vector<PlannedRecorder> out;
    for (PlannedRecorder& r : PlanRecorders(model, recorded))
        if (r.Quantity == RecordedQuantity::FrameForce) out.push_back(std::move(r));
    return out;
}

void StartFrameForces(const Model& model, FrameForceResults& out)
{
    const std::size_t frames = static_cast<std::size_t>(model.FrameCount());
    // Frames are numbered from 1, so index 0 stays unused; a frame that no file fills keeps
    // Recorded 0 and zero end forces.
    out.EndForces.assign(frames + 1, {});
    out.Recorded.assign(frames + 1, 0);
    out.Lengths.assign(frames + 1, 0);
    out.Loads.clear();
    out.LoadStart.clear();
}

void TakeFrameForceLine(const PlannedRecorder& r, const std::vector<double>& values,
                        std::int64_t lineNumber, FrameForceResults& out)
{
    EachFrameOnLine(r, values, lineNumber, [&](std::int32_t f, std::span<const double> columns) {
        // Springs answer with their moments alone, which no diagram shows.
        if (columns.size() != 12) return;
        // ForcesAt reads the first six columns as the forces and moments at end I.
        std::copy_n(columns.begin(), 12, out.EndForces[std::size_t(f)].begin());
        out.Recorded[std::size_t(f)] = 1;
    });
}

void FinishFrameForces(const Model& model, const Settings& settings, FrameForceResults& out)
{
    // The length the solver's element has: a spring's far end stands where
    // the script puts it, so the member beside it may be longer or shorter
    // than the file draws it.
    const JointPlaces places(model);
    // Only recorded frames get a length; the rest stay 0.
    for (std::int32_t f = 1; f <= model.FrameCount(); ++f) {
        if (!out.Recorded[std::size_t(f)]) continue;
        const Frame& frame = At(model.Frames, f);
        const Joint &i = places.Place(model, frame.NodeI), &j = places.Place(model, frame.NodeJ);
        out.Lengths[std::size_t(f)] = std::hypot(j.X - i.X, j.Y - i.Y, j.Z - i.Z);
    }
    // The load factors depend on out.Step and out.Time, so callers set both before this.
    CollectSpanLoads(model, LoadCaseFactorsAtStep(model, settings, out.Step, out.Time), out);
}

std::string MissingFrameForceFile(const std::string& file)
{
    return file +
           " is not in the run's folder: record the element forces "
           "(RecFrameForce, \"Element Force of All Frames\") and run again";
}

}  // namespace

std::string_view NameOf(ForceComponent component)
{
    return kNames[static_cast<int>(component) - 1];
}

std::optional<ForceComponent> ForceComponentNamed(std::string_view name)
{
    for (int k = 0; k < kForceComponentCount; ++k) {
        const std::string_view n = kNames[k];
        if (n.size() != name.size()) continue;
        bool same = true;
        for (std::size_t i = 0; i < n.size(); ++i)
            same = same && std::toupper(static_cast<unsigned char>(name[i])) == n[i];
        if (same) return static_cast<ForceComponent>(k + 1);
    }
    return std::nullopt;
}

std::vector<CaseFactor> LoadCaseFactorsAtStep(const Model& model, const Settings& s,
                                              std::int64_t step, double time)
{
    std::vector<CaseFactor> out;
    // A case out of range or at factor 0 is left out.
    const auto add = [&](std::int32_t c, double factor) {
        if (c >= 1 && c <= model.LoadCaseCount() && factor != 0) out.push_back({c, factor});
    };
    switch (s.AnalysisType) {
        case AnalysisLoadControl: add(s.LcLoadCase, time); break;
        case AnalysisDispControl: add(s.DcLoadCase, time); break;
        case AnalysisPushover:
            // Steps up to LcSteps are the gravity stage, scaled by time; after it gravity holds at
            // LcFactor while the push goes on with time, so LcSteps 10, LcFactor 1 and step 12 at
            // time 0.4 give gravity 1 and push 0.4.
            if (step <= s.LcSteps) {
                add(s.LcLoadCase, time);
            } else {
                add(s.LcLoadCase, s.LcFactor);
                add(s.DcLoadCase, time);
            }
            break;
        case AnalysisGravityTimeHistory:
            add(s.LcLoadCase, step <= s.LcSteps ? time : s.LcFactor);
            break;
        default: break;
    }
    return out;
}

void CollectSpanLoads(const Model& model, const std::vector<CaseFactor>& factors,
                      FrameForceResults& out)
{
    const std::size_t frames = static_cast<std::size_t>(model.FrameCount());
    std::vector<std::pair<std::int32_t, LocalSpanLoad>> found;
    const auto beam = [&](std::int32_t f) {
        return IsBeamColumn(At(model.FrameSections, At(model.Frames, f).SecNum).ElemType);
    };
    std::vector<double> perLength;
    for (const CaseFactor& cf : factors) {
        // Loads join a case by name; LoadCaseNames counts from 0, hence Case − 1.
        const std::string& name = At(model.LoadCaseNames, cf.Case - 1);
        for (std::int32_t k = 1; k <= model.LoadCount(); ++k) {
            const Load& load = At(model.Loads, k);
            // Only distributed and concentrated loads on beam-column frames count here; trusses
            // and other load types add nothing.
            if (load.LoadType != LoadDistributed && load.LoadType != LoadConcentrated) continue;
            if (model.CaseNameOf(load) != name || !beam(load.Target)) continue;
            LocalSpanLoad l = LocalLoadOf(model, load, FrameAxesOf(model, load.Target));
            // A concentrated load becomes a span load with B equal to A, which SumLoads treats as
            // a point.
            if (load.LoadType == LoadConcentrated)
                l.B = l.A;
            else if (l.B <= l.A)
                continue;  // a load over no length is none
            found.push_back({load.Target, Scaled(l, cf.Factor)});
        }
        if (const double sw = SelfWeightOf(model, name) * cf.Factor; sw != 0) {
            // Section weights are computed once, and only when some case has self-weight.
            if (perLength.empty()) perLength = SectionWeightsPerLength(model);
            for (std::int32_t f = 1; f <= model.FrameCount(); ++f) {
                const double w = sw * At(perLength, At(model.Frames, f).SecNum);
                if (w == 0 || !beam(f)) continue;
                const FrameAxes axes = FrameAxesOf(model, f);
                // Self-weight acts along global −Z over the whole span (0 to 1); each local
                // component is −w times that local axis's global Z component.
                const Vec3 local = {-w * axes.X[2], -w * axes.Y[2], -w * axes.Z[2]};
                found.push_back({f, LocalSpanLoad{0, 1, local, local}});
            }
        }
    }
    // A counting sort into one array: frame f's loads sit from LoadStart[f] to LoadStart[f + 1],
    // with frames + 2 entries so the last frame has an end. Loads on frames 2, 2 and 1 give
    // LoadStart 0, 0, 1, 3, so frame 1 holds index 0 and frame 2 indices 1 and 2, each in the
    // order found.
    out.LoadStart.assign(frames + 2, 0);
    for (const auto& [f, l] : found) ++out.LoadStart[std::size_t(f) + 1];
    for (std::size_t f = 1; f < out.LoadStart.size(); ++f) out.LoadStart[f] += out.LoadStart[f - 1];
    out.Loads.resize(found.size());
    std::vector<std::uint32_t> next(out.LoadStart.begin(), out.LoadStart.end() - 1);
    // next holds each frame's write position and advances as its loads are placed.
    for (const auto& [f, l] : found) out.Loads[next[std::size_t(f)]++] = l;
}

void LoadFrameForces(const std::string& folder, const Model& model, const Settings& settings,
                     std::int64_t step, Results& results)
{
    // Filled locally and moved into results only after every file is read, so a throw leaves
    // results as they were.
    FrameForceResults out;
    StartFrameForces(model, out);
    out.Step = step;
    std::vector<double> values;
    bool timeRead = false;
    for (const PlannedRecorder& r : FrameForceRecorders(model, settings)) {
        const std::string path = InFolder(folder, r.File);
        std::error_code ec;
        if (!std::filesystem::exists(path, ec)) throw Error(MissingFrameForceFile(r.File));
        RecordedLineReader reader(path, r.File);
        ParseRecordedLine(reader.Line(step), r.File, step, values);
        TakeFrameForceLine(r, values, step, out);
        // The step's time is column 0 of the first file; FinishFrameForces needs it for the load
        // factors.
        if (!timeRead) out.Time = values[0], timeRead = true;
    }
    FinishFrameForces(model, settings, out);
    results.FrameForces = std::move(out);
}

// model_ and settings_ are references, so the model and settings must outlive the stream.
FrameForceStepStream::FrameForceStepStream(const std::string& folder, const Model& model,
                                           const Settings& settings)
    : model_(model), settings_(settings)
{
    // Every file is checked and opened here, so Next never meets a missing one.
    for (PlannedRecorder& r : FrameForceRecorders(model, settings)) {
        const std::string path = InFolder(folder, r.File);
        std::error_code ec;
        if (!std::filesystem::exists(path, ec)) throw Error(MissingFrameForceFile(r.File));
        RecordedLineReader reader(path, r.File);
        files_.push_back({std::move(r), std::move(reader)});
    }
}

bool FrameForceStepStream::Next(FrameForceResults& out)
{
    if (files_.empty()) return false;
    StartFrameForces(model_, out);
    for (File& file : files_) {
        if (!file.Reader.Next(line_)) {
            // The first file running out ends the stream; a later one running out before it is an
            // error.
            if (&file == &files_.front()) return false;
            throw Error(file.Reader.Name() + " ends before " + files_.front().Reader.Name());
        }
        ParseRecordedLine(line_, file.Reader.Name(), file.Reader.LineNumber(), values_);
        TakeFrameForceLine(file.Plan, values_, file.Reader.LineNumber(), out);
        if (&file == &files_.front()) out.Time = values_[0];
    }
    // Steps count from 1 and are set before FinishFrameForces, which needs them for the load
    // factors.
    out.Step = ++step_;
    FinishFrameForces(model_, settings_, out);
    return true;
}

bool FrameForcesRecorded(const std::string& folder, const Model& model)
{
    // Default settings suffice because FrameForceRecorders turns the element forces on itself;
    // only the first file is checked.
    const std::vector<PlannedRecorder> files = FrameForceRecorders(model, Settings{});
    std::error_code ec;
    return !files.empty() && std::filesystem::exists(InFolder(folder, files.front().File), ec);
}

MemberForces MemberForcesOf(const FrameForceResults& forces, std::int32_t frame)
{
    const std::size_t f = static_cast<std::size_t>(frame);
    // The span covers this frame's loads from LoadStart; Ends refers into forces, which must
    // outlive the result.
    const std::uint32_t a = At(forces.LoadStart, frame), b = At(forces.LoadStart, frame + 1);
    return {At(forces.EndForces, frame),
            std::span<const LocalSpanLoad>(forces.Loads.data() + a, b - a), forces.Lengths[f]};
}

std::array<double, 6> ForcesAt(const MemberForces& m, double at, bool pastPoint)
{
    // The section's forces balance those on the part from I to it: the end
    // forces at I and the loads on that part.
    const double x = at * m.Length;
    // With e[1] = 4 and a uniform −2 along y on a length of 4, at the middle Force[1] is −4 and fy
    // comes out 0.
    const LoadSums s = SumLoads(m.Loads, m.Length, x, pastPoint);
    const auto& e = m.Ends;
    const double fx = -(e[0] + s.Force[0]), fy = -(e[1] + s.Force[1]), fz = -(e[2] + s.Force[2]);
    const double mx = -e[3];
    const double my = -(e[4] + x * e[2] + s.Moment[2]);
    const double mz = -(e[5] - x * e[1] - s.Moment[1]);
    // The file's axis 2 is the solver's z and its axis 3 the solver's -y.
    return {fx, fz, -fy, mx, mz, -my};
}

double ForceAt(const MemberForces& member, ForceComponent component, double at, bool pastPoint)
{
    return ForcesAt(member, at, pastPoint)[std::size_t(component) - 1];
}

void DiagramOf(const MemberForces& m, ForceComponent component, ForceDiagram& out, int parts)
{
    const std::size_t c = std::size_t(component) - 1;
    out.Stations.clear();
    const auto value = [&](double at, bool past) { return ForcesAt(m, at, past)[c]; };
    // The solver's local direction of the loads that bend this component's
    // line (none for torsion): without any, the line is straight between
    // the ends, whatever else lies on the span.
    static constexpr int kLoadDirection[kForceComponentCount] = {0, 2, 1, -1, 1, 2};
    // P bends under axial loads (0), V2 and M3 under loads along z (2), V3 and M2 under loads
    // along y (1), and T under none (−1).
    const int direction = kLoadDirection[c];
    const bool bent =
        direction >= 0 && std::any_of(m.Loads.begin(), m.Loads.end(), [&](const LocalSpanLoad& l) {
            return l.Start[std::size_t(direction)] != 0 || l.End[std::size_t(direction)] != 0;
        });
    const auto add = [&](double at, double v) {
        if (!out.Stations.empty()) {
            const DiagramStation& last = out.Stations.back();
            // Drops a repeat of the last station, so a point load gives two stations at one place
            // only when the value jumps there.
            if (last.At == at && std::abs(last.Value - v) <= 1e-12 * (1 + std::abs(v))) return;
        }
        out.Stations.push_back({at, v});
    };
    if (!bent) {
        // No load across this component's line: straight between the ends.
        add(0, value(0, true));
        add(1, value(1, false));
    } else {
        // Kept from call to call: this runs for every frame of a redraw.
        thread_local std::vector<double> breaks, inside;
        breaks.assign({0.0, 1.0});
        for (const LocalSpanLoad& l : m.Loads) {
            breaks.push_back(std::clamp(l.A, 0.0, 1.0));
            breaks.push_back(std::clamp(l.B, 0.0, 1.0));
        }
        std::sort(breaks.begin(), breaks.end());
        // The sorted, unique load edges split the span into pieces; each piece is sampled just
        // after its start and just before its end, so both values at a point load are kept.
        breaks.erase(std::unique(breaks.begin(), breaks.end()), breaks.end());
        parts = std::clamp(parts, 1, 1000);
        for (std::size_t p = 0; p + 1 < breaks.size(); ++p) {
            const double t0 = breaks[p], t1 = breaks[p + 1];
            inside.clear();
            // Equal-part stations strictly inside the piece, with parts already clamped to
            // 1..1000.
            for (int k = 1; k < parts; ++k)
                if (const double t = double(k) / parts; t > t0 && t < t1) inside.push_back(t);
            // On a piece the value is a cubic at most (a linear load): its
            // peaks are where the derivative of the cubic through four
            // equally spaced values is zero.
            const double f0 = value(t0, true), f1 = value(t0 + (t1 - t0) / 3, true),
                         f2 = value(t0 + 2 * (t1 - t0) / 3, true), f3 = value(t1, false);
            // Forward differences of the samples at s = 0, 1, 2, 3 (s in thirds of the piece); qa
            // s² + qb s + qc is the derivative of the cubic through them. Samples 0, 3, 4, 3 give
            // qa = 0, qb = −2, qc = 4, and so a peak at s = 2.
            const double d1 = f1 - f0, d2 = f2 - 2 * f1 + f0, d3 = f3 - 3 * f2 + 3 * f1 - f0;
            const double qa = d3 / 2, qb = d2 - d3, qc = d1 - d2 / 2 + d3 / 3;
            const double size = std::abs(f0) + std::abs(f1) + std::abs(f2) + std::abs(f3);
            const auto root = [&](double s) {
                // Only a root strictly inside 0..3 becomes a station, mapped back to 0..1 of the
                // length.
                if (s > 0 && s < 3) inside.push_back(t0 + s / 3 * (t1 - t0));
            };
            // Coefficients below 1e-12 of the samples' size count as zero, so the derivative drops
            // to linear, or to none.
            if (std::abs(qa) > 1e-12 * size) {
                const double disc = qb * qb - 4 * qa * qc;
                if (disc >= 0) {
                    const double r = std::sqrt(disc);
                    root((-qb - r) / (2 * qa));
                    root((-qb + r) / (2 * qa));
                }
            } else if (std::abs(qb) > 1e-12 * size) {
                root(-qc / qb);
            }
            std::sort(inside.begin(), inside.end());
            add(t0, f0);
            for (const double t : inside) add(t, value(t, true));
            add(t1, f3);
        }
    }
    // The first add always lands, so front and back exist; the extreme is the first station of
    // largest magnitude.
    out.ValueI = out.Stations.front().Value;
    out.ValueJ = out.Stations.back().Value;
    out.Extreme = out.Stations.front();
    for (const DiagramStation& s : out.Stations)
        if (std::abs(s.Value) > std::abs(out.Extreme.Value)) out.Extreme = s;
}

}  // namespace kelvo
