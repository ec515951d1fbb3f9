#include "core/tcl/GenerateScript.h"

#include "core/sections/DerivedSection.h"
#include "core/tcl/ScriptBlocks.h"

namespace kelvo {
namespace {

// Roughly one line per joint, diaphragm joint, frame transformation and
// element, so that the list grows without copying.
std::size_t EstimateLines(const Model& m)
{
    return 2 * static_cast<std::size_t>(m.JointCount()) +
           2 * static_cast<std::size_t>(m.FrameCount()) + static_cast<std::size_t>(m.ShellCount()) +
           static_cast<std::size_t>(m.SolidCount()) + static_cast<std::size_t>(m.LoadCount()) +
           1000;
}

}  // namespace

std::vector<std::string> GenerateScript(const Model& model, const Settings& settings,
                                        std::vector<std::string>& tclLines)
{
    CheckSettings(settings, model);
    const std::vector<DerivedSection> derived = DeriveSections(model, settings.RebarMatNum);

    std::vector<std::string> lines;
    lines.reserve(EstimateLines(model));
    TclScript out(lines);
    out.Line("wipe");
    out.Line("puts \"System\"");
    out.Begin("model basic -ndm 3 -ndf").Int(NodeDofs(model)).End();
    WriteNodes(model, settings, out);
    WriteEqualDofs(model, out);
    WriteMaterials(model, settings, derived, out);
    WriteFiberSections(model, settings, derived, out);
    WritePlateFiberSections(model, settings, out);
    WriteFrameElements(model, settings, derived, out);
    WriteShellElements(model, settings, out);
    WriteBrickElements(model, settings, out);
    WriteRecorders(model, settings, out);
    std::vector<std::string> analysisWarnings = WriteAnalysis(model, settings, out);
    std::vector<std::string> warnings = FindTagOverlaps(model, settings);
    for (std::string& w : analysisWarnings) warnings.push_back(std::move(w));

    tclLines.swap(lines);
    return warnings;
}

std::vector<std::string> GenerateScript(Workspace& workspace)
{
    return GenerateScript(workspace.Model, workspace.Settings, workspace.TclLines);
}

}  // namespace kelvo
