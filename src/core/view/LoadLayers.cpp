#include "core/view/LoadLayers.h"

#include <algorithm>
#include <cmath>

#include "core/text/Numbers.h"
#include "core/view/LabelGrid.h"

namespace kelvo {
namespace {

constexpr int MomentLine = 15;  // pixels below the forces

std::string ThreeValues(double x, double y, double z, double factor)
{
    return LoadValueText(x * factor) + ',' + LoadValueText(y * factor) + ',' +
           LoadValueText(z * factor);
}

void BeginLoadTexts(Canvas& canvas, RgbColor background)
{
    canvas.SetBrushStyle(BrushStyle::Solid);
    canvas.SetBrushColor(background);
    canvas.SetFontColor(Rgb(0, 0, 0));
    canvas.SetFontSize(10);
}

}  // namespace

bool LoadInShownCase(const Model& m, const Settings& settings, const Load& load)
{
    const std::int32_t shown = settings.ShowLoadCase;
    if (shown < 1 || shown > m.LoadCaseCount()) return false;
    return m.CaseNameOf(load) == At(m.LoadCaseNames, shown - 1);
}

std::string LoadValueText(double value)
{
    return std::fabs(value) >= 1000 ? FormatFixed(value, 0) : FormatForPeople(value, 4);
}

std::string ForceText(const Load& load, const FileUnits& units)
{
    const ForceValues& f = load.Force;
    return ThreeValues(f.UX, f.UY, f.UZ, units.ForceInKN);
}
std::string MomentText(const Load& load, const FileUnits& units)
{
    const ForceValues& f = load.Force;
    return ThreeValues(f.RX, f.RY, f.RZ, units.ForceInKN * units.LengthInM);
}

std::string ElementLoadText(const Load& load, const FileUnits& units)
{
    const bool point = load.LoadType == LoadConcentrated;
    const double factor = point ? units.ForceInKN : units.ForceInKN / units.LengthInM;
    // A real minus sign: a hyphen is easily lost beside the arrow.
    const auto value = [](double v) {
        std::string text = LoadValueText(v);
        if (text.front() == '-') text.replace(0, 1, "\u2212");
        return text;
    };
    std::string text = "U";
    // Local axes by their number, global ones by their letter.
    if (load.Dir >= DirGlobalX && load.Dir <= DirGlobalZ)
        text += static_cast<char>('X' + (load.Dir - DirGlobalX));
    else
        AppendInt(text, load.Dir);
    text += ' ';
    const SpanValues& d = load.Span;
    text += value(d.StartValue * factor);
    const bool wholeSpan = !point && d.SpanStart == 0 && d.SpanEnd == 1 && !d.Absolute;
    if (!point && d.EndValue != d.StartValue) text += ".." + value(d.EndValue * factor);
    text += point ? " kN" : " kN/m";
    if (!wholeSpan) {
        // A distance given as a length shows in metres; otherwise as the
        // fraction of the frame's length.
        const double scale = d.Absolute ? units.LengthInM : 1.0;
        text += " at ";
        text += FormatForPeople(d.SpanStart * scale, 4);
        if (!point) text += ".." + FormatForPeople(d.SpanEnd * scale, 4);
        if (d.Absolute) text += " m";
    }
    return text;
}

// A text that would overlap one written before is left out, so that a big
// model shows what fits instead of a smear, and a hidden text costs one
// look-up. Loads go from the last to the first: of several at one place, the
// one kept is the one that would have ended on top.
void DrawPointLoads(const Scene& scene, Canvas& canvas)
{
    const Model& m = scene.Model;
    BeginLoadTexts(canvas, Rgb(240, 240, 240));
    LabelGrid grid(scene.Screen.Width, scene.Screen.Height);
    for (std::int32_t l = m.LoadCount(); l >= 1; --l) {
        const Load& load = At(m.Loads, l);
        if (load.LoadType != LoadForce || !LoadInShownCase(m, scene.Settings, load)) continue;
        const ScreenPoint p = scene.Screen.Joint(load.Target);
        if (!grid.MayFit(p.X, p.Y)) continue;
        const std::string forces = ForceText(load, m.Units);
        const std::string moments = MomentText(load, m.Units);
        const CanvasSize upper = canvas.TextSize(forces), lower = canvas.TextSize(moments);
        if (!grid.Claim(p.X, p.Y, std::max(upper.Width, lower.Width), MomentLine + lower.Height))
            continue;
        canvas.TextOut(p.X, p.Y, forces);
        canvas.TextOut(p.X, p.Y + MomentLine, moments);
    }
}

void DrawElementLoads(const Scene& scene, Canvas& canvas)
{
    const Model& m = scene.Model;
    BeginLoadTexts(canvas, Rgb(255, 255, 0));
    LabelGrid grid(scene.Screen.Width, scene.Screen.Height);
    for (std::int32_t l = m.LoadCount(); l >= 1; --l) {
        const Load& load = At(m.Loads, l);
        if ((load.LoadType != LoadDistributed && load.LoadType != LoadConcentrated) ||
            !LoadInShownCase(m, scene.Settings, load))
            continue;
        // The text stands at the middle of the part of the frame loaded.
        ScreenPoint p = scene.Screen.Frame(load.Target).Mid;
        const SpanValues& d = load.Span;
        if (d.SpanStart != 0 || d.SpanEnd != 1 || d.Absolute) {
            const Frame& f = At(m.Frames, load.Target);
            const Joint& i = At(m.Joints, f.NodeI);
            const Joint& j = At(m.Joints, f.NodeJ);
            const double length = std::hypot(j.X - i.X, j.Y - i.Y, j.Z - i.Z);
            const double scale = d.Absolute && length > 0 ? 1 / length : 1.0;
            const double t = std::clamp(0.5 * (d.SpanStart + d.SpanEnd) * scale, 0.0, 1.0);
            const ScreenPoint a = scene.Screen.Joint(f.NodeI), b = scene.Screen.Joint(f.NodeJ);
            p.X = static_cast<decltype(p.X)>(std::lrint(a.X + t * (b.X - a.X)));
            p.Y = static_cast<decltype(p.Y)>(std::lrint(a.Y + t * (b.Y - a.Y)));
        }
        if (grid.MayFit(p.X, p.Y))
            PlaceText(canvas, grid, p.X, p.Y, ElementLoadText(load, m.Units));
    }
}

}  // namespace kelvo
