#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/CommandArgs.h"
#include "cli/Commands.h"
#include "core/Error.h"
#include "core/model/Workspace.h"
#include "core/post/DeformationScale.h"
#include "core/post/MemberForces.h"
#include "core/post/ResultFiles.h"
#include "core/solver/RunFolder.h"
#include "core/text/AtomicWrite.h"
#include "core/text/Numbers.h"
#include "core/text/SafeText.h"
#include "core/view/ViewTransform.h"
#include "draw/HeadlessApplication.h"
#include "draw/PainterCanvas.h"

namespace kelvo {
namespace {

// The window's initial size; near enough to what its drawing surface shows.
constexpr int DefaultWidth = 1116;
constexpr int DefaultHeight = 739;
// Larger pictures are no longer views but posters, and QImage has limits.
constexpr int MaxSide = 16384;

PlaneView ParseView(const std::string& text)
{
    if (text == "xy") return PlaneView::XY;
    if (text == "xz") return PlaneView::XZ;
    if (text == "yz") return PlaneView::YZ;
    throw UsageError("--view takes xy, xz or yz, not '" + SafeText(text) + "'");
}

struct PictureSize {
    int Width = DefaultWidth;
    int Height = DefaultHeight;
};

PictureSize ParseSize(const std::string& text)
{
    PictureSize size;
    if (text.empty()) return size;
    const std::size_t x = text.find('x');
    try {
        if (x == std::string::npos) throw Error("");
        size.Width = ParseInt(text.substr(0, x));
        size.Height = ParseInt(text.substr(x + 1));
    } catch (const Error&) {
        throw UsageError("--size takes WIDTHxHEIGHT in pixels, not '" + SafeText(text) + "'");
    }
    if (size.Width < 1 || size.Height < 1 || size.Width > MaxSide || size.Height > MaxSide)
        throw UsageError("--size: each side must be 1 to " + std::to_string(MaxSide) +
                         " pixels, not '" + SafeText(text) + "'");
    return size;
}

std::int32_t ParsePositive(const std::string& option, const std::string& text)
{
    try {
        const std::int32_t n = ParseInt(text);
        if (n >= 1) return n;
    } catch (const Error&) {
    }
    throw UsageError(option + " takes a whole number from 1, not '" + text + "'");
}

SectionComponent ParseDots(const std::string& text)
{
    if (text == "axial") return SectionComponent::AxialStrain;
    if (text == "kz") return SectionComponent::CurvatureZ;
    if (text == "ky") return SectionComponent::CurvatureY;
    throw UsageError("--dots takes axial, kz or ky, not '" + text + "'");
}

// Loads what --results asks for as the deformation window would: a step
// (the last one unless --step says otherwise) or a mode, the scale, and the
// section dots with their range.
void LoadResultOptions(Workspace& ws, const CommandArgs& parsed, std::ostream& err)
{
    const std::string folder = parsed.Value("--results");
    const std::string step = parsed.Value("--step"), mode = parsed.Value("--mode");
    const std::string scale = parsed.Value("--scale"), dots = parsed.Value("--dots");
    const std::string forces = parsed.Value("--forces"), forceScale = parsed.Value("--force-scale");
    if (folder.empty()) {
        if (!step.empty() || !mode.empty() || !scale.empty() || !dots.empty() || !forces.empty() ||
            !forceScale.empty())
            throw UsageError(
                "--step, --mode, --scale, --dots, --forces and --force-scale need --results DIR");
        return;
    }
    if (!forceScale.empty() && forces.empty()) throw UsageError("--force-scale needs --forces");
    if (!forces.empty() && !mode.empty())
        throw UsageError("--forces draws the forces of a step, not of a mode");
    std::optional<ForceComponent> component;
    if (!forces.empty()) {
        component = ForceComponentNamed(forces);
        if (!component)
            throw UsageError("--forces takes P, V2, V3, T, M2 or M3, not '" + SafeText(forces) +
                             "'");
        double factor = 1;
        try {
            if (!forceScale.empty()) factor = ParseDouble(forceScale);
        } catch (const Error&) {
            factor = 0;
        }
        if (!(factor > 0))
            throw UsageError("--force-scale takes a number greater than 0, not '" +
                             SafeText(forceScale) + "'");
        ws.Settings.ForceScale = factor;
    }
    if (!step.empty() && !mode.empty()) throw UsageError("give --step or --mode, not both");
    // Results of a failed or running run, or of another model, are refused.
    for (const std::string& warning : CheckResultsFolder(folder, ws))
        err << "kelvo: warning: " << warning << '\n';
    try {
        ws.Settings.DefScale = scale.empty() ? 1 : ParseDouble(scale);
    } catch (const Error&) {
        throw UsageError("--scale takes a number, not '" + scale + "'");
    }
    if (!mode.empty()) {
        LoadModeShape(folder, ws.Model, ParsePositive("--mode", mode), ws.Results);
        if (scale.empty()) ws.Settings.DefScale = AutomaticDeformationScale(ws.Model, ws.Results);
        if (dots.empty()) return;
    }
    const std::int64_t n =
        step.empty() ? CountRecordedSteps(folder) : ParsePositive("--step", step);
    if (mode.empty()) LoadJointStep(folder, ws.Model, n, ws.Results);
    if (!dots.empty()) {
        const ValueRange range =
            LoadSectionDeformations(folder, ws.Model, ws.Settings, n, ParseDots(dots), ws.Results);
        ws.Settings.ColMin = range.Min;
        ws.Settings.ColMax = range.Max;
        ws.Settings.ShowHinge = true;
    }
    if (component) {
        LoadFrameForces(folder, ws.Model, ws.Settings, n, ws.Results);
        ws.Settings.ShowForce = static_cast<std::int32_t>(*component);
        // The diagrams read best over the shape they were recorded on.
        if (scale.empty()) ws.Settings.DefScale = 0;
    }
    ws.Settings.ResultStep = static_cast<std::int32_t>(n);
    // No scale given: the largest displacement drawn as a tenth of the model.
    if (scale.empty() && !component && mode.empty())
        ws.Settings.DefScale = AutomaticDeformationScale(ws.Model, ws.Results);
}

}  // namespace

int RunRender(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    return RunGuarded(err, CommandUsage("render"), [&] {
        if (ListSettingsIfAsked(args, out)) return 0;
        const CommandArgs parsed = ParseCommandArgs(args, {{"-o"},
                                                           {"--view"},
                                                           {"--size"},
                                                           {"--set", true},
                                                           {"--results"},
                                                           {"--step"},
                                                           {"--mode"},
                                                           {"--scale"},
                                                           {"--dots"},
                                                           {"--forces"},
                                                           {"--force-scale"}});
        const std::string output = parsed.Value("-o");
        if (output.empty()) throw UsageError("no output file (-o OUT.png)");
        CheckNotInput(output, parsed.Model);
        const PictureSize size = ParseSize(parsed.Value("--size"));
        const std::string view = parsed.Value("--view");
        const PlaneView plane = view.empty() ? PlaneView::XY : ParseView(view);

        Workspace ws;
        LoadWorkspace(ws, parsed, err);
        CheckViewSettings(ws.Settings, ws.View, ws.Model);
        if (!view.empty()) SetPlaneView(ws.View, plane);
        LoadResultOptions(ws, parsed, err);

        const HeadlessApplication app;

        // As after an import in the window: fit the model, then draw it.
        ZoomAll(ws, size.Width, size.Height);
        const QImage image = RenderView(ws, size.Width, size.Height);
        if (image.isNull())
            throw Error("Cannot create a picture of " + std::to_string(size.Width) + "x" +
                        std::to_string(size.Height) + " pixels");
        SavePng(image, output);
        return 0;
    });
}

}  // namespace kelvo
