#include <algorithm>

#include "core/post/ResultFiles.h"
#include "core/tcl/ScriptBlocks.h"

namespace kelvo {
namespace {

// Joints and frames come in blocks of 100; each block has its own file.
template <class Block>
void Blocks(std::int32_t count, Block block)
{
    for (std::int32_t g = 0; 100LL * g < count; ++g)
        block(g, 100LL * g + 1, std::min<long long>(100LL * g + 100, count));
}

}  // namespace

std::size_t PlannedRecorder::ValueCount() const
{
    if (Widths.empty()) return static_cast<std::size_t>(Width) * std::size_t(Last - First + 1);
    std::size_t n = 0;
    for (const int w : Widths) n += static_cast<std::size_t>(w);
    return n;
}

std::vector<PlannedRecorder> PlanRecorders(const Model& model, const Settings& settings)
{
    std::vector<PlannedRecorder> plan;
    const std::int32_t joints = model.JointCount();
    const auto jointBlocks = [&](std::string (*file)(std::int32_t), const std::string& response,
                                 RecordedQuantity quantity) {
        Blocks(joints, [&](std::int32_t g, long long first, long long last) {
            plan.push_back({false, file(g), first, last, response, quantity, 0, 3, {}});
        });
    };
    const auto frameBlocks = [&](const SectionEnd* end, const std::string& response) {
        Blocks(model.FrameCount(), [&](std::int32_t g, long long first, long long last) {
            PlannedRecorder r{true,
                              end ? SectionResultFile(model, g, *end) : FrameForceFile(model, g),
                              first,
                              last,
                              response,
                              !end                        ? RecordedQuantity::FrameForce
                              : *end == SectionEnd::First ? RecordedQuantity::SectionFirst
                                                          : RecordedQuantity::SectionLast,
                              0,
                              0,
                              {}};
            r.Widths.reserve(std::size_t(last - first + 1));
            for (long long f = first; f <= last; ++f) {
                const auto frame = static_cast<std::int32_t>(f);
                r.Widths.push_back(end ? SectionValueCount(model, settings, frame, *end)
                                       : FrameForceValueCount(model, frame));
            }
            plan.push_back(std::move(r));
        });
    };
    if (settings.RecNodeDisp)
        jointBlocks(&JointResultFile, " -dof 1 2 3 disp", RecordedQuantity::Displacement);
    // Same blocks as the displacements, so that a joint's column follows
    // from its number alone.
    const bool rotations = NodeDofs(model) == 6;
    if (settings.RecNodeRot && rotations)
        jointBlocks(&RotationResultFile, " -dof 4 5 6 disp", RecordedQuantity::Rotation);
    if (settings.RecReaction) {
        std::vector<char> held(static_cast<std::size_t>(joints) / 100 + 1, 0);
        for (const FixedJoint& f : FixedJoints(model)) held[std::size_t(f.Joint - 1) / 100] = 1;
        Blocks(joints, [&](std::int32_t g, long long first, long long last) {
            if (!held[std::size_t(g)]) return;
            plan.push_back({false,
                            ReactionResultFile(g),
                            first,
                            last,
                            rotations ? " -dof 1 2 3 4 5 6 reaction" : " -dof 1 2 3 reaction",
                            RecordedQuantity::Reaction,
                            0,
                            rotations ? 6 : 3,
                            {}});
        });
    }
    if (settings.RecFrameForce) frameBlocks(nullptr, " localForce");
    if (settings.RecSecDeform) {
        const SectionEnd first = SectionEnd::First, last = SectionEnd::Last;
        frameBlocks(&first, " section 1 deformation");
        frameBlocks(&last, " section " + std::to_string(settings.NumIntgrPts) + " deformation");
    }
    const std::int32_t modes = CountRecordedModes(model, settings).Count;
    for (std::int32_t mode = 1; mode <= modes; ++mode)
        Blocks(joints, [&](std::int32_t g, long long first, long long last) {
            plan.push_back({false,
                            ModeShapeFile(mode, g),
                            first,
                            last,
                            " -dof 1 2 3 \"eigen " + std::to_string(mode) + "\"",
                            RecordedQuantity::ModeShape,
                            mode,
                            3,
                            {}});
        });
    return plan;
}

void WriteRecorders(const Model& model, const Settings& settings, TclScript& out)
{
    out.Line("puts \"recorder\"");
    for (const PlannedRecorder& r : PlanRecorders(model, settings))
        out.Begin(r.Element ? "recorder Element -file " : "recorder Node -file ")
            .Text(r.File)
            .Text(r.Element ? " -time -eleRange" : " -time -nodeRange")
            .Int(r.First)
            .Int(r.Last)
            .Text(r.Response)
            .End();
}

}  // namespace kelvo
