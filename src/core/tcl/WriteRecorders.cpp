#include <algorithm>
#include <iterator>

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

std::vector<PlannedRecorder> PlanJointRecorders(const Model& model, RecordedQuantity quantity,
                                                std::int32_t mode)
{
    std::vector<PlannedRecorder> plan;
    const std::int32_t joints = model.JointCount();
    const bool rotations = NodeDofs(model) == 6;
    switch (quantity) {
        case RecordedQuantity::Displacement:
        case RecordedQuantity::Rotation: {
            const bool disp = quantity == RecordedQuantity::Displacement;
            // A model of bricks has no rotations to record.
            if (!disp && !rotations) break;
            // Same blocks as the displacements, so that a joint's column
            // follows from its number alone.
            Blocks(joints, [&](std::int32_t g, long long first, long long last) {
                plan.push_back({false,
                                disp ? JointResultFile(g) : RotationResultFile(g),
                                first,
                                last,
                                disp ? " -dof 1 2 3 disp" : " -dof 4 5 6 disp",
                                quantity,
                                0,
                                3,
                                {}});
            });
            break;
        }
        case RecordedQuantity::Reaction: {
            // Only the blocks that hold a fixed joint.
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
            break;
        }
        case RecordedQuantity::ModeShape:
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
            break;
        default: break;
    }
    return plan;
}

std::vector<PlannedRecorder> PlanRecorders(const Model& model, const Settings& settings)
{
    std::vector<PlannedRecorder> plan;
    const auto add = [&](std::vector<PlannedRecorder> more) {
        plan.insert(plan.end(), std::make_move_iterator(more.begin()),
                    std::make_move_iterator(more.end()));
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
    if (settings.RecNodeDisp) add(PlanJointRecorders(model, RecordedQuantity::Displacement));
    if (settings.RecNodeRot) add(PlanJointRecorders(model, RecordedQuantity::Rotation));
    if (settings.RecReaction) add(PlanJointRecorders(model, RecordedQuantity::Reaction));
    if (settings.RecFrameForce) frameBlocks(nullptr, " localForce");
    if (settings.RecSecDeform) {
        const SectionEnd first = SectionEnd::First, last = SectionEnd::Last;
        frameBlocks(&first, " section 1 deformation");
        frameBlocks(&last, " section " + std::to_string(settings.NumIntgrPts) + " deformation");
    }
    const std::int32_t modes = CountRecordedModes(model, settings).Count;
    for (std::int32_t mode = 1; mode <= modes; ++mode)
        add(PlanJointRecorders(model, RecordedQuantity::ModeShape, mode));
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
