/*
 * Draws the model view onto a Canvas from a Scene, one function per layer: each reads the model
 * and the screen positions projected before it and paints one kind of item. Pen, brush and font
 * settings carry over from one call to the next, so each layer sets what it draws with, and
 * DrawReleases depends on the brush style the earlier layers left. The number layers share one
 * scheme: each makes a fresh LabelGrid for the screen size, goes through its items from the last
 * to the first, and writes a number through Label only where the grid reports room. Shells are
 * drawn and labelled only when their section's ShellType is 1.
 */
#include "core/view/Layers.h"

#include <cmath>
#include <string>

#include "core/view/LabelGrid.h"

namespace kelvo {
namespace {

// Fixed colours used by the layers below; section colours and the support colour table come from
// the model and the settings instead.
constexpr RgbColor Black = Rgb(0, 0, 0);
constexpr RgbColor White = Rgb(255, 255, 255);
constexpr RgbColor Blue = Rgb(0, 0, 255);
constexpr RgbColor Yellow = Rgb(255, 255, 0);
constexpr RgbColor Lime = Rgb(0, 255, 0);
constexpr RgbColor Green = Rgb(0, 128, 0);
constexpr RgbColor Gray = Rgb(128, 128, 128);
constexpr RgbColor Red = Rgb(255, 0, 0);

bool IsSpring(const Model& m, const Frame& frame)
{
    // Only the frame's section decides this, so every frame sharing a spring section is treated as
    // a spring by DrawFrames and DrawReleases.
    return At(m.FrameSections, frame.SecNum).ElemType == ElemZeroLengthSpring;
}

bool IsShellDrawn(const Model& m, const Shell& shell)
{
    // Shells whose section has any other ShellType are skipped by the polygon and the shell-number
    // layers alike.
    return At(m.ShellSections, shell.SecNum).ShellType == 1;
}

// Labels sit on an opaque patch of the brush colour.
void BeginLabels(Canvas& canvas, RgbColor background)
{
    // A solid brush gives each number its patch, so that lines under it do not cross the digits.
    canvas.SetBrushStyle(BrushStyle::Solid);
    canvas.SetBrushColor(background);
    canvas.SetFontColor(Black);
    canvas.SetFontSize(10);
}

// Labels that would overlap one written before are left out. They are
// placed from the last to the first, so where numbers would pile up, the one
// kept is the one that would have ended on top.
void Label(Canvas& canvas, LabelGrid& grid, double x, double y, std::int32_t number)
{
    // Screen coordinates may be fractional midpoints or averages, so they are rounded to whole
    // pixels before the grid test; a centre sum of 101 over four corners gives 25.25, which lands
    // on pixel 25.
    const int px = static_cast<int>(std::lrint(x)), py = static_cast<int>(std::lrint(y));
    if (grid.MayFit(px, py)) PlaceText(canvas, grid, px, py, std::to_string(number));
}

void JointLine(const ScreenPositions& screen, Canvas& canvas, std::int32_t from, std::int32_t to)
{
    const ScreenPoint a = screen.Joint(from), b = screen.Joint(to);
    canvas.Line(a.X, a.Y, b.X, b.Y);
}

// Every drawn shell as a polygon with a thin black outline, hatched in its
// section's colour or left clear.
void ShellPolygons(const Scene& scene, Canvas& canvas, bool hatched)
{
    const Model& m = scene.Model;
    const ScreenPositions& screen = scene.Screen;
    // The outline settings are the same whether the shells are hatched or clear, so the light
    // picture and the full picture differ only in the brush.
    canvas.SetPenWidth(1);
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetPenColor(Black);
    canvas.SetBrushStyle(hatched ? BrushStyle::DiagonalCross : BrushStyle::Clear);
    CanvasPoint corners[4];
    for (std::int32_t s = 1; s <= m.ShellCount(); ++s) {
        const Shell& shell = At(m.Shells, s);
        if (!IsShellDrawn(m, shell)) continue;
        // Only the hatched pass needs a colour; with a clear brush the colour would not show.
        if (hatched) canvas.SetBrushColor(At(m.ShellSections, shell.SecNum).Color);
        // The polygon's four corners take the shell's nodes 1 to 4 in that order, so the outline
        // follows the order in which the model lists them.
        for (int k = 0; k < 4; ++k) {
            const ScreenPoint p = screen.Joint(At(shell.Node, k + 1));
            corners[k] = {p.X, p.Y};
        }
        canvas.Polygon(corners, 4);
    }
}

}  // namespace

void DrawBackground(Canvas& canvas, int width, int height)
{
    // The rectangle covers the whole surface, which wipes out the previous picture before any
    // layer draws; its black pen gives the border.
    canvas.SetBrushStyle(BrushStyle::Solid);
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetPenWidth(1);
    canvas.SetBrushColor(White);
    canvas.SetPenColor(Black);
    canvas.Rectangle(0, 0, width, height);

    canvas.SetFontColor(Black);
    // A clear brush here writes the heading without a white patch behind it.
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.SetFontName(LabelFontName);
    canvas.SetFontSize(14);
    canvas.TextOut(8, 5, "Kelvo Program");
    canvas.SetFontSize(8);
    canvas.TextOut(8, 32, "by Morven");
    canvas.TextOut(8, 50, MakerWebAddress);
}

void DrawNodes(const Scene& scene, Canvas& canvas)
{
    const Model& m = scene.Model;
    const ScreenPositions& screen = scene.Screen;
    canvas.SetBrushColor(Blue);
    // With no pen, each joint is a plain blue disc 8 pixels across, centred on its screen
    // position.
    canvas.SetPenStyle(PenStyle::Clear);
    canvas.SetBrushStyle(BrushStyle::Solid);
    for (std::int32_t n = 1; n <= m.JointCount(); ++n) {
        const ScreenPoint p = screen.Joint(n);
        canvas.Ellipse(p.X - 4, p.Y - 4, p.X + 4, p.Y + 4);
    }
}

void DrawSupports(const Scene& scene, Canvas& canvas)
{
    const Model& m = scene.Model;
    const ScreenPositions& screen = scene.Screen;
    canvas.SetBrushStyle(BrushStyle::Solid);
    canvas.SetPenStyle(PenStyle::Clear);
    for (std::int32_t n = 1; n <= m.JointCount(); ++n) {
        const Joint& node = At(m.Joints, n);
        int count = 0;
        // Counts the nonzero entries among restraints 1 to 6; a joint fixed in every direction
        // gives 6, and one held only in the three translations gives 3.
        for (int k = 1; k <= 6; ++k) count += At(node.Restraint, k) != 0;
        // Free joints get no square at all, so the colour table is read only from index 1 to 6.
        if (count == 0) continue;
        // The colour tells how many of the six directions are held.
        canvas.SetBrushColor(At(scene.Settings.ColorTable, count));
        const ScreenPoint p = screen.Joint(n);
        // The 10-pixel square is larger than the 8-pixel joint disc, so a supported joint shows as
        // a coloured square around its blue dot.
        canvas.Rectangle(p.X - 5, p.Y - 5, p.X + 5, p.Y + 5);
    }
}

void DrawFrames(const Scene& scene, Canvas& canvas)
{
    const Model& m = scene.Model;
    const ScreenPositions& screen = scene.Screen;
    canvas.SetPenWidth(2);
    canvas.SetPenStyle(PenStyle::Solid);
    for (std::int32_t f = 1; f <= m.FrameCount(); ++f) {
        const Frame& frame = At(m.Frames, f);
        const FrameSection& section = At(m.FrameSections, frame.SecNum);
        // The pen colour is set even for springs; only the line itself is skipped.
        canvas.SetPenColor(section.Color);
        // Springs have no length to show; the release layer marks them.
        if (section.ElemType != ElemZeroLengthSpring)
            JointLine(screen, canvas, frame.NodeI, frame.NodeJ);
    }
}

void DrawSelectedFrame(const Scene& scene, Canvas& canvas)
{
    const Model& m = scene.Model;
    const ScreenPositions& screen = scene.Screen;
    const std::int32_t f = scene.View.SelectedFrame;
    // A SelectedFrame of 0 (no pick) or a number past the last frame draws nothing.
    if (f < 1 || f > m.FrameCount()) return;
    // The wide yellow line is drawn over the frame's own 2-pixel line and highlights it.
    canvas.SetPenWidth(5);
    canvas.SetPenColor(Yellow);
    canvas.SetPenStyle(PenStyle::Solid);
    JointLine(screen, canvas, At(m.Frames, f).NodeI, At(m.Frames, f).NodeJ);
}

void DrawNodeLabels(const Scene& scene, Canvas& canvas)
{
    const Model& m = scene.Model;
    const ScreenPositions& screen = scene.Screen;
    BeginLabels(canvas, Yellow);
    LabelGrid grid(screen.Width, screen.Height);
    for (std::int32_t n = m.JointCount(); n >= 1; --n)
        Label(canvas, grid, screen.Joint(n).X, screen.Joint(n).Y, n);
}

void DrawFrameLabels(const Scene& scene, Canvas& canvas)
{
    const Model& m = scene.Model;
    const ScreenPositions& screen = scene.Screen;
    BeginLabels(canvas, Lime);
    LabelGrid grid(screen.Width, screen.Height);
    // Each number sits at the screen midpoint of its frame's two joints.
    for (std::int32_t f = m.FrameCount(); f >= 1; --f) {
        const ScreenPoint i = screen.Joint(At(m.Frames, f).NodeI);
        const ScreenPoint j = screen.Joint(At(m.Frames, f).NodeJ);
        Label(canvas, grid, (i.X + j.X) / 2.0, (i.Y + j.Y) / 2.0, f);
    }
}

void DrawFrameAxes(const Scene& scene, Canvas& canvas)
{
    const Model& m = scene.Model;
    const ScreenPositions& screen = scene.Screen;
    canvas.SetPenWidth(1);
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetPenColor(Green);
    for (std::int32_t f = 1; f <= m.FrameCount(); ++f) {
        // Mid and AxisTip come from the projection; this layer only joins them with a thin green
        // line.
        const FrameScreen& p = screen.Frame(f);
        canvas.Line(p.Mid.X, p.Mid.Y, p.AxisTip.X, p.AxisTip.Y);
    }
}

void DrawDiaphragms(const Scene& scene, Canvas& canvas)
{
    const Model& m = scene.Model;
    const ScreenPositions& screen = scene.Screen;
    canvas.SetPenWidth(1);
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetPenColor(Gray);
    for (std::int32_t d = 1; d <= m.DiaphragmCount(); ++d) {
        const Diaphragm& diaph = At(m.Diaphragms, d);
        // Each diaphragm is drawn as a star of grey lines from its master joint to each of its
        // slaves, slave numbers 1 to SlaveCount.
        for (std::int32_t j = 1; j <= diaph.SlaveCount; ++j)
            JointLine(screen, canvas, diaph.Master, At(diaph.Slaves, j));
    }
}

void DrawShells(const Scene& scene, Canvas& canvas)
{
    ShellPolygons(scene, canvas, true);
    // Only the last style set stays: the brush is left solid for the layers that follow, which
    // DrawReleases relies on.
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.SetBrushStyle(BrushStyle::Solid);
}

void DrawShellOutlines(const Scene& scene, Canvas& canvas)
{
    ShellPolygons(scene, canvas, false);
}

void DrawShellLabels(const Scene& scene, Canvas& canvas)
{
    const Model& m = scene.Model;
    const ScreenPositions& screen = scene.Screen;
    BeginLabels(canvas, Gray);
    LabelGrid grid(screen.Width, screen.Height);
    for (std::int32_t s = m.ShellCount(); s >= 1; --s) {
        const Shell& shell = At(m.Shells, s);
        if (!IsShellDrawn(m, shell)) continue;
        // The label goes at the plain average of the four corners' screen positions; corners at x
        // = 0, 10, 10 and 0 put it at x = 5.
        double sumX = 0, sumY = 0;
        for (int k = 1; k <= 4; ++k) {
            sumX += screen.Joint(At(shell.Node, k)).X;
            sumY += screen.Joint(At(shell.Node, k)).Y;
        }
        Label(canvas, grid, sumX / 4, sumY / 4, s);
    }
}

void DrawReleases(const Scene& scene, Canvas& canvas)
{
    const Model& m = scene.Model;
    const ScreenPositions& screen = scene.Screen;
    // The brush style is left as the layers before set it: solid after any
    // filled layer, clear when only the background ran.
    canvas.SetPenWidth(2);
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetBrushColor(Red);
    for (std::int32_t f = 1; f <= m.FrameCount(); ++f) {
        const Frame& frame = At(m.Frames, f);
        // Each spring's circle gets its section colour as its outline and is filled with the red
        // brush when the brush is solid.
        canvas.SetPenColor(At(m.FrameSections, frame.SecNum).Color);
        if (!IsSpring(m, frame)) continue;
        const ScreenPoint i = screen.Joint(frame.NodeI), j = screen.Joint(frame.NodeJ);
        // The mark sits at the screen midpoint of the spring's two joints, which mostly share one
        // place for a zero-length spring.
        const int mx = (i.X + j.X) / 2;
        const int my = (i.Y + j.Y) / 2;
        canvas.Ellipse(mx - 5, my - 5, mx + 5, my + 5);
    }
}

void DrawSolids(const Scene& scene, Canvas& canvas)
{
    const Model& m = scene.Model;
    const ScreenPositions& screen = scene.Screen;
    canvas.SetPenWidth(1);
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetPenColor(Black);
    for (std::int32_t s = 1; s <= m.SolidCount(); ++s) {
        const auto& node = At(m.Solids, s).Node;
        // Nodes 1 to 4 make one face and nodes 5 to 8 the other; face 0 draws 1, 2, 3, 4 and back
        // to 1, and face 1 draws 5, 6, 7, 8 and back to 5.
        for (int face = 0; face < 2; ++face) {
            const int first = 1 + 4 * face;
            const auto lineTo = [&](std::int32_t n) {
                canvas.LineTo(screen.Joint(n).X, screen.Joint(n).Y);
            };
            canvas.MoveTo(screen.Joint(At(node, first)).X, screen.Joint(At(node, first)).Y);
            for (int k = 1; k < 4; ++k) lineTo(At(node, first + k));
            lineTo(At(node, first));
        }
        // The four edges between the faces join node k to node k + 4, for example 1 to 5 and 4 to
        // 8.
        for (int k = 1; k <= 4; ++k) JointLine(screen, canvas, At(node, k), At(node, k + 4));
    }
}

void DrawSolidLabels(const Scene& scene, Canvas& canvas)
{
    const Model& m = scene.Model;
    const ScreenPositions& screen = scene.Screen;
    BeginLabels(canvas, Gray);
    LabelGrid grid(screen.Width, screen.Height);
    for (std::int32_t s = m.SolidCount(); s >= 1; --s) {
        double sumX = 0, sumY = 0;
        // The number stands at the average screen position of all eight nodes of the solid.
        for (int k = 1; k <= 8; ++k) {
            sumX += screen.Joint(At(At(m.Solids, s).Node, k)).X;
            sumY += screen.Joint(At(At(m.Solids, s).Node, k)).Y;
        }
        Label(canvas, grid, sumX / 8, sumY / 8, s);
    }
}

}  // namespace kelvo
