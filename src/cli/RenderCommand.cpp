#include <QGuiApplication>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/Commands.h"
#include "core/Error.h"
#include "core/model/Workspace.h"
#include "core/s2k/ImportModel.h"
#include "core/text/Numbers.h"
#include "core/view/ViewTransform.h"
#include "draw/PainterCanvas.h"

namespace kelvo {
namespace {

const char* const kRenderUsage =
    "usage: kelvo render MODEL.s2k -o OUT.png [--view xy|xz|yz] [--size WxH] [--set "
    "NAME=VALUE]...";

// The window's initial size; near enough to what its drawing surface shows.
constexpr int DefaultWidth = 1116;
constexpr int DefaultHeight = 739;
// Larger pictures are no longer views but posters, and QImage has limits.
constexpr int MaxSide = 16384;

struct RenderArgs {
    std::string Model;
    std::string Output;
    std::optional<PlaneView> View;
    int Width = DefaultWidth;
    int Height = DefaultHeight;
    std::vector<std::string> Settings;  // NAME=VALUE
};

PlaneView ParseView(const std::string& text)
{
    if (text == "xy") return PlaneView::XY;
    if (text == "xz") return PlaneView::XZ;
    if (text == "yz") return PlaneView::YZ;
    throw UsageError("--view takes xy, xz or yz, not '" + text + "'");
}

void ParseSize(const std::string& text, RenderArgs& parsed)
{
    const std::size_t x = text.find('x');
    try {
        if (x == std::string::npos) throw Error("");
        parsed.Width = ParseInt(text.substr(0, x));
        parsed.Height = ParseInt(text.substr(x + 1));
    } catch (const Error&) {
        throw UsageError("--size takes WIDTHxHEIGHT in pixels, not '" + text + "'");
    }
    if (parsed.Width < 1 || parsed.Height < 1 || parsed.Width > MaxSide || parsed.Height > MaxSide)
        throw UsageError("--size: each side must be 1 to " + std::to_string(MaxSide) +
                         " pixels, not '" + text + "'");
}

RenderArgs ParseArgs(const std::vector<std::string>& args)
{
    RenderArgs parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool takesValue = a == "-o" || a == "--view" || a == "--size" || a == "--set";
        if (!takesValue) {
            if (!a.empty() && a[0] == '-') throw UsageError("unknown option '" + a + "'");
            if (!parsed.Model.empty()) throw UsageError("more than one model file");
            parsed.Model = a;
            continue;
        }
        if (i + 1 == args.size()) throw UsageError(a + " needs a value");
        const std::string& value = args[++i];
        if (a == "-o") {
            if (!parsed.Output.empty()) throw UsageError("-o given twice");
            if (value.empty()) throw UsageError("-o needs a file name");
            parsed.Output = value;
        } else if (a == "--view") {
            parsed.View = ParseView(value);
        } else if (a == "--size") {
            ParseSize(value, parsed);
        } else {
            parsed.Settings.push_back(value);
        }
    }
    if (parsed.Model.empty()) throw UsageError("no model file");
    if (parsed.Output.empty()) throw UsageError("no output file (-o OUT.png)");
    return parsed;
}

void ApplySetting(Workspace& ws, const std::string& assignment)
{
    const std::size_t eq = assignment.find('=');
    if (eq == std::string::npos || eq == 0)
        throw UsageError("--set takes NAME=VALUE, not '" + assignment + "'");
    SetOption(ws.Settings, ws.View, assignment.substr(0, eq), assignment.substr(eq + 1));
}

// Values that make sense only against the model just imported.
void CheckAgainstModel(const Workspace& ws)
{
    const Model& m = ws.Model;
    const std::int32_t loadCase = ws.Settings.ShowLoadCase;
    if (loadCase < 0 || loadCase > m.LoadCaseCount)
        throw UsageError("ShowLoadCase=" + std::to_string(loadCase) +
                         ": the model has load cases 1 to " + std::to_string(m.LoadCaseCount) +
                         " (0 shows none)");
    const std::int32_t frame = ws.View.SelectedFrame;
    if (frame < 0 || frame > m.FrameCount)
        throw UsageError("SelectedFrame=" + std::to_string(frame) + ": the model has frames 1 to " +
                         std::to_string(m.FrameCount) + " (0 selects none)");
    if (!(ws.View.ViewScale > 0)) throw UsageError("ViewScale must be greater than 0");
}

}  // namespace

int RunRender(const std::vector<std::string>& args, std::ostream& /*out*/, std::ostream& err)
{
    try {
        const RenderArgs parsed = ParseArgs(args);
        Workspace ws;
        for (const std::string& assignment : parsed.Settings) ApplySetting(ws, assignment);
        ws.S2kLines = LoadLines(parsed.Model);
        ws.ModelPath = parsed.Model;
        ws.Model = ImportModel(ws.S2kLines);
        CheckAgainstModel(ws);
        if (parsed.View) SetPlaneView(ws.View, *parsed.View);

        // Fonts need a GUI application; without a display it draws offscreen.
        int argc = 1;
        char name[] = "kelvo";
        char* argv[] = {name, nullptr};
        std::unique_ptr<QGuiApplication> app;
        if (!QGuiApplication::instance()) {
            if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
                qputenv("QT_QPA_PLATFORM", "offscreen");
            app = std::make_unique<QGuiApplication>(argc, argv);
        }

        // As after an import in the window: fit the model, then draw it.
        ZoomAll(ws, parsed.Width, parsed.Height);
        const QImage image = RenderView(ws, parsed.Width, parsed.Height);
        if (image.isNull())
            throw Error("Cannot create a picture of " + std::to_string(parsed.Width) + "x" +
                        std::to_string(parsed.Height) + " pixels");
        SavePng(image, parsed.Output);
        return 0;
    } catch (const UsageError& e) {
        ReportError(err, e.what(), 2);
        err << kRenderUsage << '\n';
        return 2;
    } catch (const std::exception& e) {
        return ReportError(err, e.what(), 1);
    }
}

}  // namespace kelvo
