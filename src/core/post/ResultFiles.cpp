#include "core/post/ResultFiles.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>

#include "core/Error.h"
#include "core/model/JointPlaces.h"
#include "core/post/RecordedLines.h"
#include "core/tcl/ScriptBlocks.h"
#include "core/tcl/TagPlan.h"
#include "core/text/Numbers.h"

namespace kelvo {
namespace {

constexpr std::int32_t GroupSize = 100;

// Objects 100g+1 .. the last of group g.
std::int32_t GroupFirst(std::int32_t group)
{
    return group * GroupSize + 1;
}
std::int32_t GroupLast(std::int32_t group, std::int32_t count)
{
    return std::min(count, (group + 1) * GroupSize);
}

std::string Str(long long v)
{
    return std::to_string(v);
}

// A line of another model, or one cut short, is refused whole. With three
// values a joint, a whole number of joints is named as such: the line of a
// model with other joints.
void CheckValueCount(const std::string& name, std::int64_t lineNumber,
                     std::span<const double> values, std::size_t expected, bool joints = false)
{
    if (values.size() == expected + 1) return;
    const long long held = values.empty() ? 0 : static_cast<long long>(values.size()) - 1;
    std::string message = name + " line " + Str(lineNumber) + " holds " + Str(held) +
                          " values after the time; the model asks for " +
                          Str(static_cast<long long>(expected));
    if (joints && held > 0 && held % 3 == 0)
        message += " (" + Str(held / 3) + " joints, where this model has " +
                   Str(static_cast<long long>(expected / 3)) + ": the results of another model?)";
    throw Error(message);
}

// Line `step` of one file, parsed, with exactly `expected` values after the
// time column.
void ReadGroupLine(const std::string& folder, const std::string& name, std::int64_t step,
                   std::size_t expected, std::vector<double>& values, bool joints = false)
{
    RecordedLineReader reader(InFolder(folder, name), name);
    ParseRecordedLine(reader.Line(step), name, step, values);
    CheckValueCount(name, step, values, expected, joints);
}

// Joint values of every file of a joint quantity at one line: displacements,
// rotations or a mode.
std::vector<Displacement> ReadJointFiles(const std::string& folder, const Model& model,
                                         std::int64_t step,
                                         const std::vector<PlannedRecorder>& files)
{
    std::vector<Displacement> out(static_cast<std::size_t>(model.JointCount()) + 1);
    std::vector<double> values;
    for (const PlannedRecorder& r : files) {
        ReadGroupLine(folder, r.File, step, r.ValueCount(), values, true);
        for (long long j = r.First; j <= r.Last; ++j) {
            const std::size_t k = 1 + std::size_t(r.Width) * std::size_t(j - r.First);
            out[std::size_t(j)] = {values[k], values[k + 1], values[k + 2]};
        }
    }
    return out;
}

// The recorder of `files` that holds `object`, if any.
const PlannedRecorder* RecorderOf(const std::vector<PlannedRecorder>& files, long long object)
{
    for (const PlannedRecorder& r : files)
        if (r.First <= object && object <= r.Last) return &r;
    return nullptr;
}

// What belongs to a step and not to the shape now loaded.
void ForgetStepValues(Results& results)
{
    results.JointRotations.clear();
    results.Reactions.clear();
    results.ReactionStep = 0;
    results.ReactionTime = 0;
}

bool FileThere(const std::string& folder, const std::string& name)
{
    std::error_code ec;
    return std::filesystem::exists(InFolder(folder, name), ec);
}

// The fixed joints' values of line `step` of their reaction files, in their
// fixed directions.
std::vector<JointReaction> ReadReactions(const std::string& folder, std::int64_t step,
                                         const std::vector<PlannedRecorder>& files,
                                         const std::vector<FixedJoint>& fixed, double& time)
{
    std::vector<JointReaction> out;
    out.reserve(fixed.size());
    std::vector<double> values;
    const PlannedRecorder* file = nullptr;
    std::size_t next = 0;
    for (const FixedJoint& f : fixed) {
        const std::int32_t j = f.Joint;
        if (!file || j > file->Last) {
            // Both lists ascend: the next file that reaches the joint.
            while (next < files.size() && files[next].Last < j) ++next;
            if (next == files.size() || files[next].First > j)
                throw Error("joint " + Str(j) + " is fixed but no reaction file holds it");
            file = &files[next];
            ReadGroupLine(folder, file->File, step, file->ValueCount(), values);
            time = values[0];
        }
        JointReaction r;
        r.Joint = j;
        r.Fixed = f.Dofs;
        const std::size_t per = static_cast<std::size_t>(file->Width);
        const std::size_t k = 1 + per * std::size_t(j - file->First);
        for (std::size_t d = 0; d < per; ++d)
            if (f.Dofs[d]) r.Values[d] = values[k + d];
        out.push_back(r);
    }
    return out;
}

}  // namespace

std::string InFolder(const std::string& folder, const std::string& name)
{
    if (folder.empty()) return name;
    const char last = folder.back();
    return last == '/' || last == '\\' ? folder + name : folder + "/" + name;
}

std::string JointResultFile(std::int32_t group)
{
    return "node" + Str(group) + ".out";
}

std::string ModeShapeFile(std::int32_t mode, std::int32_t group)
{
    return "eigen" + Str(mode) + "_node" + Str(group) + ".out";
}

std::string RotationResultFile(std::int32_t group)
{
    return "rot" + Str(group) + ".out";
}

std::string ReactionResultFile(std::int32_t group)
{
    return "react" + Str(group) + ".out";
}

std::int32_t FrameFileNumber(const Model& model, std::int32_t frame)
{
    const std::int32_t group = (frame - 1) / GroupSize;
    const bool partial = GroupLast(group, model.FrameCount()) - GroupFirst(group) + 1 < GroupSize;
    return partial ? 0 : group + 1;
}

std::string SectionResultFile(const Model& model, std::int32_t group, SectionEnd end)
{
    return "ele" + Str(FrameFileNumber(model, GroupFirst(group))) +
           (end == SectionEnd::First ? "_secs.out" : "_secn.out");
}

std::string FrameForceFile(const Model& model, std::int32_t group)
{
    return "ele" + Str(FrameFileNumber(model, GroupFirst(group))) + ".out";
}

int SectionValueCount(const Model& model, const Settings& settings, std::int32_t frame,
                      SectionEnd end)
{
    const Frame& f = At(model.Frames, frame);
    const std::int32_t type = At(model.FrameSections, f.SecNum).ElemType;
    const bool first = end == SectionEnd::First;
    switch (type) {
        case ElemNonlinearBeamColumn:
        case ElemDispBeamColumn: return WritesAggregatorSection(settings, type) ? 6 : 4;
        // Six points: the hinge sections at the ends, the elastic one inside.
        case ElemBeamWithHinge: return first || settings.NumIntgrPts <= 6 ? 4 : 0;
        case ElemTruss:
        case ElemCorotTruss: return first || settings.NumIntgrPts == 1 ? 4 : 0;
        default: return 0;
    }
}

int FrameForceValueCount(const Model& model, std::int32_t frame)
{
    const Frame& f = At(model.Frames, frame);
    switch (At(model.FrameSections, f.SecNum).ElemType) {
        case ElemElasticBeamColumn:
        case ElemNonlinearBeamColumn:
        case ElemDispBeamColumn:
        case ElemBeamWithHinge:
        case ElemTruss: return 12;
        case ElemZeroLengthSpring: return 3;
        default: return 0;
    }
}

void LoadJointDisplacements(const std::string& folder, const Model& model, std::int64_t step,
                            Results& results)
{
    std::vector<Displacement> d = ReadJointFiles(
        folder, model, step, PlanJointRecorders(model, RecordedQuantity::Displacement));
    results.JointDisplacements = std::move(d);
    results.ModeShown = 0;
    ForgetStepValues(results);
}

void LoadModeShape(const std::string& folder, const Model& model, std::int32_t mode,
                   Results& results)
{
    if (mode < 1) throw Error("Mode Num must be 1 or more, not " + Str(mode));
    std::vector<Displacement> d = ReadJointFiles(
        folder, model, 1, PlanJointRecorders(model, RecordedQuantity::ModeShape, mode));
    results.JointDisplacements = std::move(d);
    results.ModeShown = mode;
    ForgetStepValues(results);
}

void LoadJointStep(const std::string& folder, const Model& model, std::int64_t step,
                   Results& results)
{
    std::vector<Displacement> displacements = ReadJointFiles(
        folder, model, step, PlanJointRecorders(model, RecordedQuantity::Displacement));
    std::vector<Displacement> rotations;
    const std::vector<PlannedRecorder> rotationFiles =
        PlanJointRecorders(model, RecordedQuantity::Rotation);
    if (!rotationFiles.empty() && FileThere(folder, rotationFiles.front().File))
        rotations = ReadJointFiles(folder, model, step, rotationFiles);
    std::vector<JointReaction> reactions;
    double time = 0;
    const std::vector<PlannedRecorder> reactionFiles =
        PlanJointRecorders(model, RecordedQuantity::Reaction);
    if (!reactionFiles.empty() && FileThere(folder, reactionFiles.front().File))
        reactions = ReadReactions(folder, step, reactionFiles, FixedJoints(model), time);
    results.JointDisplacements = std::move(displacements);
    results.JointRotations = std::move(rotations);
    results.Reactions = std::move(reactions);
    results.ReactionStep = results.Reactions.empty() ? 0 : step;
    results.ReactionTime = time;
    results.ModeShown = 0;
}

ValueRange LoadSectionDeformations(const std::string& folder, const Model& model,
                                   const Settings& settings, std::int64_t step,
                                   SectionComponent component, Results& results)
{
    const std::int32_t n = model.FrameCount();
    std::vector<SectionDeformationPair> out(static_cast<std::size_t>(n) + 1);
    ValueRange range;
    bool any = false;
    const auto take = [&](double v) {
        range.Min = any ? std::min(range.Min, v) : v;
        range.Max = any ? std::max(range.Max, v) : v;
        any = true;
    };
    // The files the script writes when it records section deformations,
    // whether or not the settings at hand still ask for them.
    Settings recorded = settings;
    recorded.RecSecDeform = true;
    for (const PlannedRecorder& r : PlanRecorders(model, recorded)) {
        const bool first = r.Quantity == RecordedQuantity::SectionFirst;
        if (!first && r.Quantity != RecordedQuantity::SectionLast) continue;
        // A file of elastic members holds only the time column.
        if (r.ValueCount() == 0) continue;
        ReadFrameLine(folder, r, step, [&](std::int32_t f, std::span<const double> columns) {
            const double v = columns[std::size_t(component)];
            (first ? out[std::size_t(f)].I : out[std::size_t(f)].J) = v;
            take(v);
        });
    }
    results.SectionDeformations = std::move(out);
    return range;
}

double ReadFrameLine(
    const std::string& folder, const PlannedRecorder& r, std::int64_t step,
    const std::function<void(std::int32_t frame, std::span<const double> columns)>& take)
{
    std::vector<double> values;
    RecordedLineReader reader(InFolder(folder, r.File), r.File);
    ParseRecordedLine(reader.Line(step), r.File, step, values);
    EachFrameOnLine(r, values, step, take);
    return values[0];
}

void EachFrameOnLine(
    const PlannedRecorder& r, std::span<const double> values, std::int64_t lineNumber,
    const std::function<void(std::int32_t frame, std::span<const double> columns)>& take)
{
    CheckValueCount(r.File, lineNumber, values, r.ValueCount());
    std::size_t k = 1;
    for (long long f = r.First; f <= r.Last; ++f) {
        const auto width = static_cast<std::size_t>(r.WidthOf(f));
        if (width == 0) continue;
        take(static_cast<std::int32_t>(f), values.subspan(k, width));
        k += width;
    }
}

std::int64_t CountRecordedSteps(const std::string& folder)
{
    const std::string name = JointResultFile(0);
    RecordedLineReader reader(InFolder(folder, name), name);
    std::string line;
    while (reader.Next(line)) {
    }
    return reader.LineNumber();
}

std::vector<HistoryPoint> ReadJointHistory(const std::string& folder, const Model& model,
                                           std::int32_t joint, int dof)
{
    if (joint < 1 || joint > model.JointCount())
        throw Error("joint " + Str(joint) + " is not in the model");
    if (dof < 1 || dof > 6) throw Error("the joint files hold directions 1 to 6, not " + Str(dof));
    const bool rotation = dof > 3;
    if (rotation) dof -= 3;
    const std::vector<PlannedRecorder> plan = PlanJointRecorders(
        model, rotation ? RecordedQuantity::Rotation : RecordedQuantity::Displacement);
    const PlannedRecorder* file = RecorderOf(plan, joint);
    if (!file) throw Error("a model of bricks records no rotations");
    const std::string name = file->File;
    RecordedLineReader reader(InFolder(folder, name), name);
    std::vector<HistoryPoint> out;
    std::vector<double> values;
    std::string line;
    const std::size_t expected = file->ValueCount();
    const std::size_t column =
        1 + std::size_t(file->Width) * std::size_t(joint - file->First) + std::size_t(dof - 1);
    while (reader.Next(line)) {
        ParseRecordedLine(line, name, reader.LineNumber(), values);
        CheckValueCount(name, reader.LineNumber(), values, expected, true);
        out.push_back({values[0], values[column]});
    }
    return out;
}

std::vector<std::string> HistoryCsvLines(const std::vector<HistoryPoint>& history,
                                         const std::string& timeName, const std::string& valueName)
{
    std::vector<std::string> lines{timeName + "," + valueName};
    for (const HistoryPoint& p : history)
        lines.push_back(FormatGeneral(p.Time) + "," + FormatGeneral(p.Value));
    return lines;
}

std::string DofName(int dof)
{
    if (dof < 1 || dof > 6) throw Error("a joint has directions 1 to 6, not " + Str(dof));
    return std::string(1, dof > 3 ? 'R' : 'U') + Str(dof > 3 ? dof - 3 : dof);
}

std::string DofUnit(const Model& model, int dof)
{
    return dof > 3 ? "rad" : model.Units.Length;
}

std::string HistoryTimeName(const Settings& settings)
{
    switch (settings.AnalysisType) {
        case AnalysisTimeHistory:
        case AnalysisGravityTimeHistory:
        case AnalysisMultipleSupport: return "time (s)";
        default: return "load factor";
    }
}

std::string HistoryCurveName(const Model& model, std::int32_t joint, int dof)
{
    return "joint " + Str(joint) + " " + DofName(dof) + " (" + DofUnit(model, dof) + ")";
}

std::vector<std::string> HistoryTableCsvLines(const Model& model, const Settings& settings,
                                              const std::vector<HistoryCurve>& curves)
{
    std::string heading = "step," + HistoryTimeName(settings);
    std::size_t rows = 0;
    for (const HistoryCurve& c : curves) {
        heading += ',';
        heading += HistoryCurveName(model, c.Joint, c.Dof);
        rows = std::max(rows, c.Points.size());
    }
    std::vector<std::string> lines{heading};
    for (std::size_t i = 0; i < rows; ++i) {
        std::string time, values;
        for (const HistoryCurve& c : curves) {
            values += ',';
            if (i >= c.Points.size()) continue;
            if (time.empty()) time = FormatGeneral(c.Points[i].Time);
            values += FormatGeneral(c.Points[i].Value);
        }
        lines.push_back(Str(static_cast<long long>(i + 1)) + "," + time + values);
    }
    return lines;
}

std::array<double, 6> SumOfReactions(const Model& model, const Results& results)
{
    std::array<double, 6> sum{};
    const JointPlaces places(model);
    for (const JointReaction& r : results.Reactions) {
        const Joint& at = places.Place(model, r.Joint);
        const auto& v = r.Values;
        sum[0] += v[0];
        sum[1] += v[1];
        sum[2] += v[2];
        sum[3] += v[3] + at.Y * v[2] - at.Z * v[1];
        sum[4] += v[4] + at.Z * v[0] - at.X * v[2];
        sum[5] += v[5] + at.X * v[1] - at.Y * v[0];
    }
    return sum;
}

std::vector<double> ReadEigenvalues(const std::string& path)
{
    const std::string name = "Periods.txt";
    RecordedLineReader reader(path, name);
    std::vector<double> out, values;
    std::string line;
    while (reader.Next(line)) {
        ParseRecordedLine(line, name, reader.LineNumber(), values);
        out.insert(out.end(), values.begin(), values.end());
    }
    return out;
}

std::vector<double> PeriodsOf(const std::vector<double>& eigenvalues)
{
    std::vector<double> periods;
    for (std::size_t i = 0; i < eigenvalues.size(); ++i) {
        const double lambda = eigenvalues[i];
        if (!(lambda > 0))
            throw Error("Periods.txt: the eigenvalue of mode " + Str(long(i + 1)) + " is " +
                        FormatGeneral(lambda) + "; only a positive one gives a period");
        periods.push_back(2 * std::numbers::pi / std::sqrt(lambda));
    }
    return periods;
}

}  // namespace kelvo
