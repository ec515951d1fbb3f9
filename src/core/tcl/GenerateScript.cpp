#include "core/tcl/GenerateScript.h"

#include "core/Error.h"
#include "core/model/JointPlaces.h"
#include "core/sections/DerivedSection.h"
#include "core/sections/MaterialLaw.h"
#include "core/tcl/ScriptBlocks.h"

namespace kelvo {
namespace {

// Up to 64 bytes a line, one line per joint, diaphragm joint, frame
// transformation and element, so that the text grows without copying (what
// is not written is never touched).
std::size_t EstimateBytes(const Model& m)
{
    return 64 *
           (2 * static_cast<std::size_t>(m.JointCount()) +
            2 * static_cast<std::size_t>(m.FrameCount()) +
            static_cast<std::size_t>(m.ShellCount()) + static_cast<std::size_t>(m.SolidCount()) +
            static_cast<std::size_t>(m.LoadCount()) + 1000);
}

// Appends the script after what `text` holds. With checkFirst, every error
// comes before the first line: the procedure at the end is written once
// without its load patterns into scratch space and thrown away, so that a
// script handed on in pieces never stops half-way.
std::vector<std::string> WriteScript(const Model& model, const Settings& settings, ScriptText& text,
                                     bool checkFirst = false)
{
    CheckSettings(settings, model);
    // What the solver would refuse is an error before a line is written.
    CheckTagRange(model);
    if (const std::vector<std::string> overlaps = FindTagOverlaps(model, settings);
        !overlaps.empty())
        throw Error(overlaps.front());
    CheckFramePlaces(model);
    if (checkFirst) {
        CheckBricks(model);
        ScriptText scratch;  // a small block, emptied whenever full
        scratch.Reserve(std::size_t{64} << 10);
        scratch.DrainInto([](std::string_view) {});
        TclScript procedure(scratch);
        WriteAnalysis(model, settings, procedure, false);
    }
    const std::vector<DerivedSection> derived = DeriveSections(model, settings.RebarMatNum);

    TclScript out(text);
    out.Line("wipe");
    out.Line("puts \"System\"");
    out.Begin("model basic -ndm 3 -ndf").Int(NodeDofs(model)).End();
    WriteNodes(model, settings, out);
    WriteEqualDofs(model, out);
    WriteJointTies(model, out);
    WriteMaterials(model, settings, derived, out);
    WriteFiberSections(model, settings, derived, out);
    WritePlateFiberSections(model, settings, out);
    WriteFrameElements(model, settings, derived, out);
    WriteShellElements(model, settings, out);
    WriteBrickElements(model, settings, out);
    WriteGroundSprings(model, out);
    WriteRecorders(model, settings, out);
    std::vector<std::string> warnings = MissingBarNotes(model, settings.RebarMatNum);
    for (std::string& w : WriteAnalysis(model, settings, out)) warnings.push_back(std::move(w));
    return warnings;
}

}  // namespace

std::vector<std::string> GenerateScriptText(const Model& model, const Settings& settings,
                                            ScriptText& tclText)
{
    tclText.Clear();
    try {
        tclText.Reserve(EstimateBytes(model));
        return WriteScript(model, settings, tclText);
    } catch (...) {
        tclText.Clear();
        throw;
    }
}

std::vector<std::string> GenerateScriptPieces(const Model& model, const Settings& settings,
                                              const std::function<void(std::string_view)>& put,
                                              std::size_t pieceBytes)
{
    ScriptText text;
    text.Reserve(pieceBytes);
    text.DrainInto(put);
    std::vector<std::string> warnings = WriteScript(model, settings, text, true);
    if (!text.empty()) put(text.View());
    return warnings;
}

std::vector<std::string> GenerateScript(const Model& model, const Settings& settings,
                                        std::vector<std::string>& tclLines)
{
    ScriptText script;
    std::vector<std::string> warnings = GenerateScriptText(model, settings, script);
    // No line holds a line break of its own: the model's names come from
    // lines of the model file.
    const std::string_view text = script.View();
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find("\r\n", at);
        lines.emplace_back(text.substr(at, end - at));
        at = end + 2;
    }
    tclLines.swap(lines);
    return warnings;
}

std::vector<std::string> GenerateScript(Workspace& workspace)
{
    return GenerateScript(workspace.Model, workspace.Settings, workspace.TclLines);
}

}  // namespace kelvo
