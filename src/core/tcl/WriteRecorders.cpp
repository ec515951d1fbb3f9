#include "core/tcl/ScriptBlocks.h"

namespace kelvo {
namespace {

// Joint files number their blocks of 100 from 0, the partial block last.
template <class WriteBlock>
void JointBlocks(std::int32_t count, WriteBlock write)
{
    const long long n = count / 100, r = count % 100;
    for (long long b = 0; b < n; ++b) write(b, 100 * b + 1, 100 * b + 100);
    if (r > 0) write(n, 100 * n + 1, 100 * n + r);
}

// Frame files number their full blocks from 1 and the partial block 0.
template <class WriteBlock>
void FrameBlocks(std::int32_t count, WriteBlock write)
{
    const long long n = count / 100, r = count % 100;
    for (long long b = 1; b <= n; ++b) write(b, 100 * (b - 1) + 1, 100 * b);
    if (r > 0) write(0, 100 * n + 1, 100 * n + r);
}

void ElementRecorders(const Model& model, TclScript& out, std::string_view suffix,
                      std::string_view response)
{
    FrameBlocks(model.FrameCount(), [&](long long file, long long first, long long last) {
        out.Begin("recorder Element -file ele")
            .Digits(file)
            .Text(suffix)
            .Text(".out -time -eleRange")
            .Int(first)
            .Int(last)
            .Text(response)
            .End();
    });
}

}  // namespace

void WriteRecorders(const Model& model, const Settings& settings, TclScript& out)
{
    out.Line("puts \"recorder\"");
    const std::int32_t joints = model.JointCount();
    if (settings.RecNodeDisp)
        JointBlocks(joints, [&](long long file, long long first, long long last) {
            out.Begin("recorder Node -file node")
                .Digits(file)
                .Text(".out -time -nodeRange")
                .Int(first)
                .Int(last)
                .Text(" -dof 1 2 3 disp")
                .End();
        });
    // Same blocks as the displacements, so that a joint's column follows
    // from its number alone.
    const bool rotations = NodeDofs(model) == 6;
    if (settings.RecNodeRot && rotations)
        JointBlocks(joints, [&](long long file, long long first, long long last) {
            out.Begin("recorder Node -file rot")
                .Digits(file)
                .Text(".out -time -nodeRange")
                .Int(first)
                .Int(last)
                .Text(" -dof 4 5 6 disp")
                .End();
        });
    if (settings.RecReaction) {
        std::vector<char> held(static_cast<std::size_t>(joints) / 100 + 1, 0);
        for (const FixedJoint& f : FixedJoints(model)) held[std::size_t(f.Joint - 1) / 100] = 1;
        JointBlocks(joints, [&](long long file, long long first, long long last) {
            if (!held[std::size_t(file)]) return;
            out.Begin("recorder Node -file react")
                .Digits(file)
                .Text(".out -time -nodeRange")
                .Int(first)
                .Int(last)
                .Text(rotations ? " -dof 1 2 3 4 5 6 reaction" : " -dof 1 2 3 reaction")
                .End();
        });
    }
    if (settings.RecFrameForce) ElementRecorders(model, out, "", " localForce");
    if (settings.RecSecDeform) {
        ElementRecorders(model, out, "_secs", " section 1 deformation");
        const std::string last =
            " section " + std::to_string(settings.NumIntgrPts) + " deformation";
        ElementRecorders(model, out, "_secn", last);
    }
    const std::int32_t modes = CountRecordedModes(model, settings).Count;
    for (std::int32_t mode = 1; mode <= modes; ++mode)
        JointBlocks(joints, [&](long long file, long long first, long long last) {
            out.Begin("recorder Node -file eigen")
                .Digits(mode)
                .Text("_node")
                .Digits(file)
                .Text(".out -time -nodeRange")
                .Int(first)
                .Int(last)
                .Text(" -dof 1 2 3 \"eigen")
                .Int(mode)
                .Text("\"")
                .End();
        });
}

}  // namespace kelvo
