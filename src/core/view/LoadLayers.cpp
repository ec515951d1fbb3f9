#include "core/view/LoadLayers.h"

#include "core/text/Numbers.h"

namespace kelvo {
namespace {

std::string ThreeValues(const Load& load, int first, double divisor)
{
    std::string text;
    for (int k = first; k < first + 3; ++k) {
        if (k != first) text += ',';
        AppendFixed(text, At(load.Value, k) / divisor, 0);
    }
    return text;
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
    if (shown < 1 || shown > m.LoadCaseCount() ||
        static_cast<std::size_t>(shown) > m.LoadCaseNames.size())
        return false;
    return load.CaseName == At(m.LoadCaseNames, shown - 1);
}

std::string ForceText(const Load& load)
{
    return ThreeValues(load, 1, 1000);
}
std::string MomentText(const Load& load)
{
    return ThreeValues(load, 4, 1000000);
}

std::string ElementLoadText(const Load& load)
{
    std::string text;
    AppendInt(text, load.Dir);
    text += ',';
    AppendFixed(text, load.Value[1], 2);
    return text;
}

void DrawPointLoads(const Scene& scene, Canvas& canvas)
{
    const Model& m = scene.Model;
    BeginLoadTexts(canvas, Rgb(240, 240, 240));
    for (std::int32_t l = 1; l <= m.LoadCount(); ++l) {
        const Load& load = At(m.Loads, l);
        if (load.LoadType != LoadForce || !LoadInShownCase(m, scene.Settings, load)) continue;
        const ScreenPoint p = scene.Screen.Joint(load.Target);
        canvas.TextOut(p.X, p.Y, ForceText(load));
        canvas.TextOut(p.X, p.Y + 15, MomentText(load));
    }
}

void DrawElementLoads(const Scene& scene, Canvas& canvas)
{
    const Model& m = scene.Model;
    BeginLoadTexts(canvas, Rgb(255, 255, 0));
    for (std::int32_t l = 1; l <= m.LoadCount(); ++l) {
        const Load& load = At(m.Loads, l);
        if (load.LoadType != LoadDistributed || !LoadInShownCase(m, scene.Settings, load)) continue;
        const ScreenPoint p = scene.Screen.Frame(load.Target).Mid;
        canvas.TextOut(p.X, p.Y, ElementLoadText(load));
    }
}

}  // namespace kelvo
