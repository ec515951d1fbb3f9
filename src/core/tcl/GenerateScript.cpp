#include "core/tcl/GenerateScript.h"

#include "core/sections/FiberMesh.h"
#include "core/sections/SectionProperties.h"
#include "core/tcl/ScriptBlocks.h"

namespace kelvo {
namespace {

// Puts back what the generation derives in the model unless it succeeded,
// so that a failed generation leaves no trace.
class DerivedDataGuard {
public:
    explicit DerivedDataGuard(Model& model) : model_(model), sections_(model.FrameSections)
    {
        intgrPts_.reserve(model.Frames.size());
        for (const Frame& f : model.Frames) intgrPts_.push_back(f.IntgrPts);
    }
    DerivedDataGuard(const DerivedDataGuard&) = delete;
    DerivedDataGuard& operator=(const DerivedDataGuard&) = delete;
    ~DerivedDataGuard()
    {
        if (committed_) return;
        model_.FrameSections.swap(sections_);
        for (std::size_t f = 0; f < intgrPts_.size() && f < model_.Frames.size(); ++f)
            model_.Frames[f].IntgrPts = intgrPts_[f];
    }
    void Commit() { committed_ = true; }

private:
    Model& model_;
    std::vector<FrameSection> sections_;
    std::vector<std::int32_t> intgrPts_;
    bool committed_ = false;
};

// Roughly one line per joint, diaphragm joint, frame transformation and
// element, so that the list grows without copying.
std::size_t EstimateLines(const Model& m)
{
    return 2 * static_cast<std::size_t>(m.JointCount) + 2 * static_cast<std::size_t>(m.FrameCount) +
           static_cast<std::size_t>(m.ShellCount) + static_cast<std::size_t>(m.SolidCount) +
           static_cast<std::size_t>(m.LoadCount) + 1000;
}

}  // namespace

void CopyIntgrPts(Model& model, std::int32_t numIntgrPts)
{
    for (std::int32_t f = 1; f <= model.FrameCount; ++f)
        model.Frames[static_cast<std::size_t>(f)].IntgrPts = numIntgrPts;
}

std::vector<std::string> GenerateScript(Model& model, const Settings& settings,
                                        std::vector<std::string>& tclLines)
{
    DerivedDataGuard guard(model);
    CopyIntgrPts(model, settings.NumIntgrPts);
    ComputeSectionProperties(model);
    DiscretizeFiberSections(model, settings.RebarMatNum);

    std::vector<std::string> lines;
    lines.reserve(EstimateLines(model));
    TclScript out(lines);
    out.Line("wipe");
    out.Line("puts \"System\"");
    out.Begin("model basic -ndm 3 -ndf").Int(NodeDofs(model)).End();
    WriteNodes(model, settings, out);
    WriteEqualDofs(model, out);
    WriteMaterials(model, settings, out);
    WriteFiberSections(model, settings, out);
    WritePlateFiberSections(model, settings, out);
    WriteFrameElements(model, settings, out);
    WriteShellElements(model, settings, out);
    WriteBrickElements(model, settings, out);
    WriteRecorders(model, settings, out);
    WriteAnalysis(model, settings, out);
    std::vector<std::string> warnings = FindTagOverlaps(model, settings);
    for (std::string& w : AnalysisWarnings(model, settings)) warnings.push_back(std::move(w));

    guard.Commit();
    tclLines.swap(lines);
    return warnings;
}

std::vector<std::string> GenerateScript(Workspace& workspace)
{
    return GenerateScript(workspace.Model, workspace.Settings, workspace.TclLines);
}

}  // namespace kelvo
