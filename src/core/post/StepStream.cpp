/*
 * Reads a run's recorder files one step at a time with every group file open at once, so one pass
 * over the steps reads each line once. JointStepStream advances the displacement, rotation and
 * reaction files together and commits a step only when all of them were read. JointStepCursor
 * keeps one such stream between loads for steps after the last one it loaded. SectionStepStream
 * does the same for the frames' section files at both ends.
 */
#include "core/post/StepStream.h"

#include <algorithm>
#include <filesystem>

#include "core/Error.h"
#include "core/post/ResultFiles.h"

namespace kelvo {
namespace {

// Frames a section file: 250 frames make the groups 1-100, 101-200 and 201-250.
constexpr std::int32_t GroupSize = 100;

bool FileThere(const std::string& folder, const std::string& name)
{
    std::error_code ec;
    return std::filesystem::exists(InFolder(folder, name), ec);
}

std::string Str(long long v)
{
    return std::to_string(v);
}

}  // namespace

// Rotation and reaction files are opened only when the first file of their plan exists; otherwise
// those vectors stay empty and Next skips them.
JointStepStream::JointStepStream(const std::string& folder, const Model& model) : model_(model)
{
    const auto open = [&](std::vector<GroupFile>& files, const std::vector<PlannedRecorder>& plan) {
        for (const PlannedRecorder& r : plan)
            files.push_back({RecordedLineReader(InFolder(folder, r.File), r.File),
                             static_cast<std::int32_t>(r.First), static_cast<std::int32_t>(r.Last),
                             r.Width});
    };
    open(displacements_, PlanJointRecorders(model, RecordedQuantity::Displacement));
    const auto there = [&](const std::vector<PlannedRecorder>& plan) {
        return !plan.empty() && FileThere(folder, plan.front().File);
    };
    if (const auto plan = PlanJointRecorders(model, RecordedQuantity::Rotation); there(plan))
        open(rotations_, plan);
    // Next walks these in order while moving only forward through the reaction files, so they must
    // come in ascending joint order.
    fixed_ = FixedJoints(model);
    if (const auto plan = PlanJointRecorders(model, RecordedQuantity::Reaction); there(plan))
        open(reactions_, plan);
}

// The step is built in locals and moved into results only at the end, so a throw leaves results as
// they were.
bool JointStepStream::Next(Results& results)
{
    const auto read = [&](GroupFile& file) {
        if (!file.Reader.Next(line_)) return false;
        ParseRecordedLine(line_, file.Reader.Name(), file.Reader.LineNumber(), values_);
        const std::size_t expected =
            std::size_t(file.Width) * std::size_t(file.Last - file.First + 1);
        // Plus one for the time column: 100 joints at 3 values each must hold 301 numbers.
        if (values_.size() != expected + 1)
            throw Error(file.Reader.Name() + " line " + Str(file.Reader.LineNumber()) + " holds " +
                        Str(values_.empty() ? 0 : static_cast<long long>(values_.size()) - 1) +
                        " values after the time; the model asks for " +
                        Str(static_cast<long long>(expected)));
        return true;
    };
    // The first file ending means there are no more steps; a later file ending there is a fault.
    const auto readTriples = [&](std::vector<GroupFile>& files, std::vector<Displacement>& out) {
        out.assign(std::size_t(model_.JointCount()) + 1, Displacement{});
        for (GroupFile& file : files) {
            if (!read(file)) {
                if (&file != &files.front())
                    throw Error(file.Reader.Name() + " ends before " + files.front().Reader.Name());
                return false;
            }
            if (&file == &files.front()) time_ = values_[0];
            for (std::int32_t j = file.First; j <= file.Last; ++j) {
                // With First 101 and Width 3, joint 103 sits at values 7, 8 and 9; only the first
                // three of each joint's values are taken.
                const std::size_t k = 1 + std::size_t(file.Width) * std::size_t(j - file.First);
                out[std::size_t(j)] = {values_[k], values_[k + 1], values_[k + 2]};
            }
        }
        return true;
    };
    std::vector<Displacement> displacements, rotations;
    // A model without joints has no files and no steps.
    if (displacements_.empty() || !readTriples(displacements_, displacements)) return false;
    const std::int64_t step = step_ + 1;
    if (!rotations_.empty()) {
        // Reading the rotations overwrites time_, so the displacements' time is put back.
        const double time = time_;
        if (!readTriples(rotations_, rotations))
            throw Error(rotations_.front().Reader.Name() + " ends before " +
                        displacements_.front().Reader.Name());
        time_ = time;
    }
    std::vector<JointReaction> reactions;
    if (!reactions_.empty()) {
        reactions.reserve(fixed_.size());
        std::size_t file = 0;
        bool first = true;
        for (const FixedJoint& f : fixed_) {
            while (f.Joint > reactions_[file].Last) ++file, first = true;
            GroupFile& group = reactions_[file];
            if (first) {
                if (!read(group))
                    throw Error(group.Reader.Name() + " ends before " +
                                displacements_.front().Reader.Name());
                first = false;
            }
            JointReaction r;
            r.Joint = f.Joint;
            r.Fixed = f.Dofs;
            const std::size_t per = static_cast<std::size_t>(group.Width);
            const std::size_t k = 1 + per * std::size_t(f.Joint - group.First);
            // Only the fixed directions take values and the others stay zero; with Width 3, as in
            // a model of bricks, the moments stay zero.
            for (std::size_t d = 0; d < per; ++d)
                if (f.Dofs[d]) r.Values[d] = values_[k + d];
            reactions.push_back(r);
        }
    }
    step_ = step;
    results.JointDisplacements = std::move(displacements);
    results.JointRotations = std::move(rotations);
    results.Reactions = std::move(reactions);
    results.ReactionStep = results.Reactions.empty() ? 0 : step_;
    results.ReactionTime = results.Reactions.empty() ? 0 : time_;
    results.ModeShown = 0;
    return true;
}

void JointStepCursor::Reset()
{
    stream_.reset();
    model_ = nullptr;
    last_ = 0;
}

// The stream is reused only for the same folder, the same Model object with its joint count
// unchanged, and a later step; going back or repeating a step reloads from the start.
void JointStepCursor::Load(const std::string& folder, const Model& model, std::int64_t step,
                           Results& results)
{
    const bool same =
        last_ > 0 && folder == folder_ && &model == model_ && model.JointCount() == joints_;
    if (same && step > last_) {
        try {
            // Playing has begun: open the files once and pass the steps
            // already shown, and any that a stride leaves out.
            if (!stream_) stream_.emplace(folder, model);
            Results passed;
            // Skipped steps go into a throwaway Results, so a stride still reads each line only
            // once.
            while (stream_->Step() < step - 1 && stream_->Next(passed)) {
            }
            // Files that end early fall through to the full load below, which reports it.
            if (stream_->Step() == step - 1 && stream_->Next(results)) {
                last_ = step;
                return;
            }
        } catch (const Error&) {
            // LoadJointStep below names the fault as a load of the step alone.
        }
    }
    // Reset comes first, so a failing LoadJointStep leaves last_ at 0 and the next call starts
    // over too.
    Reset();
    LoadJointStep(folder, model, step, results);
    folder_ = folder;
    model_ = &model;
    joints_ = model.JointCount();
    last_ = step;
}

SectionStepStream::SectionStepStream(const std::string& folder, const Model& model,
                                     const Settings& settings)
    : frames_(model.FrameCount())
{
    const std::int32_t groups = frames_ <= 0 ? 0 : (frames_ - 1) / GroupSize + 1;
    for (std::int32_t g = 0; g < groups; ++g) {
        const std::int32_t first = g * GroupSize + 1, last = std::min(frames_, (g + 1) * GroupSize);
        for (const SectionEnd end : {SectionEnd::First, SectionEnd::Last}) {
            std::vector<int> counts;
            std::size_t expected = 0;
            for (std::int32_t f = first; f <= last; ++f) {
                counts.push_back(SectionValueCount(model, settings, f, end));
                expected += std::size_t(counts.back());
            }
            // A file of elastic members holds only the time column.
            if (expected == 0) continue;
            // Files go in the order group 0 first end, group 0 last end, group 1 first end, and so
            // on, which is the order Next reads them in.
            const std::string name = SectionResultFile(model, g, end);
            files_.push_back({RecordedLineReader(InFolder(folder, name), name),
                              end == SectionEnd::First, first, std::move(counts), expected});
        }
    }
}

// Each call zeroes all three components first, so frames without output read as zero.
bool SectionStepStream::Next(std::array<std::vector<SectionDeformationPair>, 3>& out)
{
    for (auto& component : out)
        component.assign(std::size_t(frames_) + 1, SectionDeformationPair{});
    bool any = false;
    for (SectionFile& file : files_) {
        if (!file.Reader.Next(line_)) {
            // With no files the loop never runs and Next returns false.
            if (&file == &files_.front()) return false;
            throw Error(file.Reader.Name() + " ends before " + files_.front().Reader.Name());
        }
        any = true;
        const std::int64_t n = file.Reader.LineNumber();
        ParseRecordedLine(line_, file.Reader.Name(), n, values_);
        if (values_.size() != file.Expected + 1)
            throw Error(file.Reader.Name() + " line " + Str(n) + " holds " +
                        Str(values_.empty() ? 0 : static_cast<long long>(values_.size()) - 1) +
                        " values after the time; the model asks for " +
                        Str(static_cast<long long>(file.Expected)));
        std::size_t k = 1;
        for (std::size_t i = 0; i < file.Counts.size(); ++i) {
            if (file.Counts[i] == 0) continue;
            const std::size_t f = std::size_t(file.FirstFrame) + i;
            // Only a frame's first three values are taken; k then steps over its whole count to
            // reach the next frame.
            for (std::size_t c = 0; c < 3; ++c)
                (file.First ? out[c][f].I : out[c][f].J) = values_[k + c];
            k += std::size_t(file.Counts[i]);
        }
    }
    return any;
}

}  // namespace kelvo
