#include "core/view/Layers.h"

#include <cmath>
#include <string>

namespace kelvo {
namespace {

constexpr RgbColor Black = Rgb(0, 0, 0);
constexpr RgbColor White = Rgb(255, 255, 255);
constexpr RgbColor Blue = Rgb(0, 0, 255);
constexpr RgbColor Yellow = Rgb(255, 255, 0);
constexpr RgbColor Lime = Rgb(0, 255, 0);
constexpr RgbColor Green = Rgb(0, 128, 0);
constexpr RgbColor Gray = Rgb(128, 128, 128);
constexpr RgbColor Red = Rgb(255, 0, 0);

constexpr std::size_t At(std::int32_t index)
{
    return static_cast<std::size_t>(index);
}

const Joint& NodeOf(const Model& m, std::int32_t n)
{
    return m.Joints[At(n)];
}

bool IsSpring(const Model& m, const Frame& frame)
{
    return m.FrameSections[At(frame.SecNum)].ElemType == ElemZeroLengthSpring;
}

bool IsShellDrawn(const Model& m, const Shell& shell)
{
    return m.ShellSections[At(shell.SecNum)].ShellType == 1;
}

// Labels sit on an opaque patch of the brush colour.
void BeginLabels(Canvas& canvas, RgbColor background)
{
    canvas.SetBrushStyle(BrushStyle::Solid);
    canvas.SetBrushColor(background);
    canvas.SetFontColor(Black);
    canvas.SetFontSize(10);
}

void Label(Canvas& canvas, double x, double y, std::int32_t number)
{
    canvas.TextOut(static_cast<int>(std::lrint(x)), static_cast<int>(std::lrint(y)),
                   std::to_string(number));
}

void JointLine(const Model& m, Canvas& canvas, std::int32_t from, std::int32_t to)
{
    const Joint& a = NodeOf(m, from);
    const Joint& b = NodeOf(m, to);
    canvas.Line(a.ScreenX, a.ScreenY, b.ScreenX, b.ScreenY);
}

void SolidLineTo(const Model& m, Canvas& canvas, std::int32_t n)
{
    canvas.LineTo(NodeOf(m, n).ScreenX, NodeOf(m, n).ScreenY);
}

}  // namespace

void DrawBackground(Canvas& canvas, int width, int height)
{
    canvas.SetBrushStyle(BrushStyle::Solid);
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetPenWidth(1);
    canvas.SetBrushColor(White);
    canvas.SetPenColor(Black);
    canvas.Rectangle(0, 0, width, height);

    canvas.SetFontColor(Black);
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.SetFontName(LabelFontName);
    canvas.SetFontSize(14);
    canvas.TextOut(8, 5, "Kelvo Program");
    canvas.SetFontSize(8);
    canvas.TextOut(8, 32, "by Morven");
    canvas.TextOut(8, 50, MakerWebAddress);
}

void DrawNodes(const Workspace& ws, Canvas& canvas)
{
    const Model& m = ws.Model;
    canvas.SetBrushColor(Blue);
    canvas.SetPenStyle(PenStyle::Clear);
    canvas.SetBrushStyle(BrushStyle::Solid);
    for (std::int32_t n = 1; n <= m.JointCount; ++n) {
        const Joint& node = m.Joints[At(n)];
        canvas.Ellipse(node.ScreenX - 4, node.ScreenY - 4, node.ScreenX + 4, node.ScreenY + 4);
    }
}

void DrawSupports(const Workspace& ws, Canvas& canvas)
{
    const Model& m = ws.Model;
    canvas.SetBrushStyle(BrushStyle::Solid);
    canvas.SetPenStyle(PenStyle::Clear);
    for (std::int32_t n = 1; n <= m.JointCount; ++n) {
        const Joint& node = m.Joints[At(n)];
        int count = 0;
        for (int k = 1; k <= 6; ++k) count += node.Restraint[At(k)] != 0;
        if (count == 0) continue;
        // The colour tells how many of the six directions are held.
        canvas.SetBrushColor(ws.Settings.ColorTable[At(count)]);
        canvas.Rectangle(node.ScreenX - 5, node.ScreenY - 5, node.ScreenX + 5, node.ScreenY + 5);
    }
}

void DrawFrames(const Workspace& ws, Canvas& canvas)
{
    const Model& m = ws.Model;
    canvas.SetPenWidth(2);
    canvas.SetPenStyle(PenStyle::Solid);
    for (std::int32_t f = 1; f <= m.FrameCount; ++f) {
        const Frame& frame = m.Frames[At(f)];
        const FrameSection& section = m.FrameSections[At(frame.SecNum)];
        canvas.SetPenColor(section.Color);
        // Springs have no length to show; the release layer marks them.
        if (section.ElemType != ElemZeroLengthSpring)
            JointLine(m, canvas, frame.NodeI, frame.NodeJ);
    }
}

void DrawSelectedFrame(const Workspace& ws, Canvas& canvas)
{
    const Model& m = ws.Model;
    const std::int32_t f = ws.View.SelectedFrame;
    if (f < 1 || f > m.FrameCount) return;
    canvas.SetPenWidth(5);
    canvas.SetPenColor(Yellow);
    canvas.SetPenStyle(PenStyle::Solid);
    JointLine(m, canvas, m.Frames[At(f)].NodeI, m.Frames[At(f)].NodeJ);
}

void DrawNodeLabels(const Workspace& ws, Canvas& canvas)
{
    const Model& m = ws.Model;
    BeginLabels(canvas, Yellow);
    for (std::int32_t n = 1; n <= m.JointCount; ++n)
        Label(canvas, m.Joints[At(n)].ScreenX, m.Joints[At(n)].ScreenY, n);
}

void DrawFrameLabels(const Workspace& ws, Canvas& canvas)
{
    const Model& m = ws.Model;
    BeginLabels(canvas, Lime);
    for (std::int32_t f = 1; f <= m.FrameCount; ++f) {
        const Joint& i = NodeOf(m, m.Frames[At(f)].NodeI);
        const Joint& j = NodeOf(m, m.Frames[At(f)].NodeJ);
        Label(canvas, (i.ScreenX + j.ScreenX) / 2.0, (i.ScreenY + j.ScreenY) / 2.0, f);
    }
}

void DrawFrameAxes(const Workspace& ws, Canvas& canvas)
{
    const Model& m = ws.Model;
    canvas.SetPenWidth(1);
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetPenColor(Green);
    for (std::int32_t f = 1; f <= m.FrameCount; ++f) {
        const Frame& frame = m.Frames[At(f)];
        canvas.Line(frame.ScreenX, frame.ScreenY, frame.AxisTipX, frame.AxisTipY);
    }
}

void DrawDiaphragms(const Workspace& ws, Canvas& canvas)
{
    const Model& m = ws.Model;
    canvas.SetPenWidth(1);
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetPenColor(Gray);
    for (std::int32_t d = 1; d <= m.DiaphragmCount; ++d) {
        const Diaphragm& diaph = m.Diaphragms[At(d)];
        for (std::int32_t j = 1; j <= diaph.SlaveCount; ++j)
            JointLine(m, canvas, diaph.Master, diaph.Slaves[At(j)]);
    }
}

void DrawShells(const Workspace& ws, Canvas& canvas)
{
    const Model& m = ws.Model;
    canvas.SetPenWidth(1);
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetPenColor(Black);
    canvas.SetBrushStyle(BrushStyle::DiagonalCross);
    CanvasPoint corners[4];
    for (std::int32_t s = 1; s <= m.ShellCount; ++s) {
        const Shell& shell = m.Shells[At(s)];
        if (!IsShellDrawn(m, shell)) continue;
        canvas.SetBrushColor(m.ShellSections[At(shell.SecNum)].Color);
        for (int k = 0; k < 4; ++k) {
            const Joint& node = NodeOf(m, shell.Node[At(k + 1)]);
            corners[k] = {node.ScreenX, node.ScreenY};
        }
        canvas.Polygon(corners, 4);
    }
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.SetBrushStyle(BrushStyle::Solid);
}

void DrawShellLabels(const Workspace& ws, Canvas& canvas)
{
    const Model& m = ws.Model;
    BeginLabels(canvas, Gray);
    for (std::int32_t s = 1; s <= m.ShellCount; ++s) {
        const Shell& shell = m.Shells[At(s)];
        if (!IsShellDrawn(m, shell)) continue;
        double sumX = 0, sumY = 0;
        for (int k = 1; k <= 4; ++k) {
            sumX += NodeOf(m, shell.Node[At(k)]).ScreenX;
            sumY += NodeOf(m, shell.Node[At(k)]).ScreenY;
        }
        Label(canvas, sumX / 4, sumY / 4, s);
    }
}

void DrawReleases(const Workspace& ws, Canvas& canvas)
{
    const Model& m = ws.Model;
    // The brush style is left as the layers before set it: solid after any
    // filled layer, clear when only the background ran.
    canvas.SetPenWidth(2);
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetBrushColor(Red);
    for (std::int32_t f = 1; f <= m.FrameCount; ++f) {
        const Frame& frame = m.Frames[At(f)];
        canvas.SetPenColor(m.FrameSections[At(frame.SecNum)].Color);
        if (!IsSpring(m, frame)) continue;
        const Joint& i = NodeOf(m, frame.NodeI);
        const Joint& j = NodeOf(m, frame.NodeJ);
        const int mx = (i.ScreenX + j.ScreenX) / 2;
        const int my = (i.ScreenY + j.ScreenY) / 2;
        canvas.Ellipse(mx - 5, my - 5, mx + 5, my + 5);
    }
}

void DrawSolids(const Workspace& ws, Canvas& canvas)
{
    const Model& m = ws.Model;
    canvas.SetPenWidth(1);
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetPenColor(Black);
    for (std::int32_t s = 1; s <= m.SolidCount; ++s) {
        const auto& node = m.Solids[At(s)].Node;
        for (int face = 0; face < 2; ++face) {
            const int first = 1 + 4 * face;
            canvas.MoveTo(NodeOf(m, node[At(first)]).ScreenX, NodeOf(m, node[At(first)]).ScreenY);
            for (int k = 1; k < 4; ++k) SolidLineTo(m, canvas, node[At(first + k)]);
            SolidLineTo(m, canvas, node[At(first)]);
        }
        for (int k = 1; k <= 4; ++k) JointLine(m, canvas, node[At(k)], node[At(k + 4)]);
    }
}

void DrawSolidLabels(const Workspace& ws, Canvas& canvas)
{
    const Model& m = ws.Model;
    BeginLabels(canvas, Gray);
    for (std::int32_t s = 1; s <= m.SolidCount; ++s) {
        double sumX = 0, sumY = 0;
        for (int k = 1; k <= 8; ++k) {
            sumX += NodeOf(m, m.Solids[At(s)].Node[At(k)]).ScreenX;
            sumY += NodeOf(m, m.Solids[At(s)].Node[At(k)]).ScreenY;
        }
        Label(canvas, sumX / 8, sumY / 8, s);
    }
}

}  // namespace kelvo
