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
    return std::fabs(value) >= 1000 ? FormatFixed(value, 0) : FormatSignificant(value, 4);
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
    const double perLength = units.ForceInKN / units.LengthInM;
    std::string text;
    AppendInt(text, load.Dir);
    text += ',';
    const DistributedValues& d = load.Distributed;
    text += LoadValueText(d.StartValue * perLength);
    const bool wholeSpan = d.SpanStart == 0 && d.SpanEnd == 1;
    if (d.EndValue != d.StartValue || !wholeSpan)
        text += ".." + LoadValueText(d.EndValue * perLength);
    if (!wholeSpan)
        text += " at " + FormatSignificant(d.SpanStart, 4) + ".." + FormatSignificant(d.SpanEnd, 4);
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
        if (load.LoadType != LoadDistributed || !LoadInShownCase(m, scene.Settings, load)) continue;
        const ScreenPoint p = scene.Screen.Frame(load.Target).Mid;
        if (grid.MayFit(p.X, p.Y))
            PlaceText(canvas, grid, p.X, p.Y, ElementLoadText(load, m.Units));
    }
}

}  // namespace kelvo
