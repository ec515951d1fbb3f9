#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/session/Workspace.h"
#include "core/view/Canvas.h"
#include "core/view/Projection.h"
#include "core/view/Redraw.h"

namespace kelvo {

// The canvas over a QPainter, without antialiasing so that a colour drawn is
// the colour of the pixels. A font name the system lacks falls back to the
// default face at the same size.
//
// Lines one or two pixels wide are held back and drawn in batches of one-pixel
// lines (a two-pixel line as two side by side), which is many times faster
// than stroking each; on a plain 32-bit image they are written straight into
// the pixels. Anything else drawn, a pen change or the end of the canvas draws
// them first, so the order of painting stays the order of calls.
class PainterCanvas : public Canvas {
public:
    explicit PainterCanvas(QPainter& painter);
    ~PainterCanvas() override;
    PainterCanvas(const PainterCanvas&) = delete;
    PainterCanvas& operator=(const PainterCanvas&) = delete;

    // Draws the lines still held back.
    void Flush();

    void LineTo(int x, int y) override;
    void Line(int x1, int y1, int x2, int y2) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void Polygon(const CanvasPoint* points, std::size_t count) override;
    void TextOut(int x, int y, std::string_view text) override;
    CanvasSize TextSize(std::string_view text) override;

private:
    void ApplyPen();
    void ApplyBrush();
    void ApplyFont();
    // Pen and brush of a box, and the rectangle that puts its outline inside
    // (x1, y1) .. (x2, y2) exclusive.
    QRectF PrepareBox(int x1, int y1, int x2, int y2);
    void AddLine(int x1, int y1, int x2, int y2);
    // Writes the held-back lines that lie wholly on the image straight into
    // its pixels, keeping those Qt has to clip or blend.
    void PlotDirectly();
    bool CanWriteDirectly() const;
    // The cross-hatch of the current brush, written into the image's pixels.
    void FillHatched(const QPolygon& polygon);
    // An ellipse of that size in the current pen and brush, drawn by Qt.
    const QImage& EllipseSprite(const QRectF& box, int width, int height);

    struct SpriteKey {
        int Width, Height;
        RgbColor PenColor;
        int PenWidth;
        kelvo::PenStyle PenStyle;
        RgbColor BrushColor;
        kelvo::BrushStyle BrushStyle;
        friend bool operator==(const SpriteKey&, const SpriteKey&) = default;
    };
    std::vector<std::pair<SpriteKey, QImage>> sprites_;
    std::vector<std::vector<int>> hatch_;  // the columns set in each row of one period

    QPainter& painter_;
    QImage* direct_;  // the image drawn on, when its pixels can be written directly
    std::vector<QLine> lines_;
    QHash<QString, QString> fontFamilies_;  // asked for: resolved
    QFont font_;
    std::optional<QFontMetrics> metrics_;
    std::array<int, 128> asciiAdvances_{};  // of the current font; -1: not measured yet
};

// Paints the model view onto the whole image (Redraw at the image's size),
// leaving the view's screen positions in `screen`.
void RenderView(const Workspace& ws, ScreenPositions& screen, QImage& image,
                RedrawDetail detail = RedrawDetail::Full);
// A fresh image of that size with the model view on it.
QImage RenderView(const Workspace& ws, int width, int height);

// PNG bytes of the image, written whole or not at all; throws kelvo::Error.
void SavePng(const QImage& image, const std::string& path);

// The family Qt will draw a font name with: the name itself when installed,
// otherwise the default face.
QString ResolveFontFamily(const QString& name);

}  // namespace kelvo
