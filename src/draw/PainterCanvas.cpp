#include "draw/PainterCanvas.h"

#include <QBuffer>
#include <QByteArray>
#include <QFontDatabase>
#include <QHash>
#include <QPolygon>
#include <algorithm>
#include <vector>

#include "core/Error.h"
#include "core/text/LineFile.h"
#include "core/view/Redraw.h"

namespace kelvo {
namespace {

QColor ToQColor(RgbColor c)
{
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

}  // namespace

QString ResolveFontFamily(const QString& name)
{
    // Looking a family up is slow; a redraw asks for the same one or two.
    static QHash<QString, QString> resolved;
    const auto found = resolved.constFind(name);
    if (found != resolved.constEnd()) return *found;
    QString family = name;
    if (name.isEmpty() || !QFontDatabase::hasFamily(name))
        family = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    resolved.insert(name, family);
    return family;
}

PainterCanvas::PainterCanvas(QPainter& painter) : painter_(painter)
{
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
    painter_.setBackgroundMode(Qt::TransparentMode);
}

PainterCanvas::~PainterCanvas()
{
    Flush();
}

void PainterCanvas::Flush()
{
    if (lines_.empty()) return;
    const QPen pen = painter_.pen();
    const bool thin = pen.width() <= 1;
    if (!thin) {
        QPen onePixel = pen;
        onePixel.setWidth(0);
        painter_.setPen(onePixel);
    }
    painter_.drawLines(lines_.data(), static_cast<int>(lines_.size()));
    if (!thin) painter_.setPen(pen);
    lines_.clear();
}

void PainterCanvas::ApplyPen()
{
    if (!penChanged_) return;
    Flush();  // with the pen they were meant for
    penChanged_ = false;
    const CanvasState& s = State();
    if (s.PenStyle == PenStyle::Clear) {
        painter_.setPen(Qt::NoPen);
        return;
    }
    // Width 0 is Qt's cosmetic one-pixel pen, which outlines without the
    // stroker: the same pixels, several times faster.
    QPen pen(ToQColor(s.PenColor), s.PenWidth > 1 ? s.PenWidth : 0);
    // Wide pens end and join round, as a pen drawn by hand would.
    if (s.PenWidth > 1) {
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
    }
    painter_.setPen(pen);
}

void PainterCanvas::ApplyBrush()
{
    if (!brushChanged_) return;
    brushChanged_ = false;
    const CanvasState& s = State();
    switch (s.BrushStyle) {
        case BrushStyle::Solid: painter_.setBrush(QBrush(ToQColor(s.BrushColor))); break;
        case BrushStyle::Clear: painter_.setBrush(Qt::NoBrush); break;
        case BrushStyle::DiagonalCross:
            painter_.setBrush(QBrush(ToQColor(s.BrushColor), Qt::DiagCrossPattern));
            break;
    }
}

void PainterCanvas::ApplyFont()
{
    if (!fontChanged_) return;
    fontChanged_ = false;
    const CanvasState& s = State();
    font_ = QFont(ResolveFontFamily(QString::fromStdString(s.FontName)));
    font_.setPointSize(std::max(1, s.FontSize));
    painter_.setFont(font_);
    metrics_.emplace(font_, painter_.device());
}

void PainterCanvas::AddLine(int x1, int y1, int x2, int y2)
{
    ApplyPen();
    const CanvasState& s = State();
    if (s.PenStyle == PenStyle::Clear) return;
    if (s.PenWidth > 2) {
        painter_.drawLine(x1, y1, x2, y2);
        return;
    }
    lines_.emplace_back(x1, y1, x2, y2);
    if (s.PenWidth == 2) {
        // The second pixel lies across the line's run.
        if (std::abs(x2 - x1) >= std::abs(y2 - y1))
            lines_.emplace_back(x1, y1 + 1, x2, y2 + 1);
        else
            lines_.emplace_back(x1 + 1, y1, x2 + 1, y2);
    }
    if (lines_.size() >= 4096) Flush();
}

void PainterCanvas::LineTo(int x, int y)
{
    AddLine(penPos_.X, penPos_.Y, x, y);
    penPos_ = {x, y};
}

void PainterCanvas::Line(int x1, int y1, int x2, int y2)
{
    AddLine(x1, y1, x2, y2);
    penPos_ = {x2, y2};
}

QRectF PainterCanvas::PrepareBox(int x1, int y1, int x2, int y2)
{
    Flush();
    ApplyPen();
    ApplyBrush();
    const int left = std::min(x1, x2), top = std::min(y1, y2);
    const int w = std::abs(x2 - x1), h = std::abs(y2 - y1);
    if (State().PenStyle == PenStyle::Clear) return QRectF(left, top, w, h);
    // A one-pixel outline runs through the first and the last pixel; a wider
    // one lies inside the box.
    const int pen = std::max(1, State().PenWidth);
    if (pen == 1) return QRectF(left, top, w - 1, h - 1);
    return QRectF(left + pen / 2.0, top + pen / 2.0, w - pen, h - pen);
}

void PainterCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    painter_.drawEllipse(PrepareBox(x1, y1, x2, y2));
}

void PainterCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    painter_.drawRect(PrepareBox(x1, y1, x2, y2));
}

void PainterCanvas::Polygon(const CanvasPoint* points, std::size_t count)
{
    Flush();
    ApplyPen();
    ApplyBrush();
    QPolygon polygon(static_cast<int>(count));
    for (std::size_t k = 0; k < count; ++k)
        polygon.setPoint(static_cast<int>(k), points[k].X, points[k].Y);
    painter_.drawPolygon(polygon);
}

void PainterCanvas::TextOut(int x, int y, std::string_view text)
{
    Flush();
    ApplyFont();
    const QString qtext = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const CanvasState& s = State();
    if (s.BrushStyle == BrushStyle::Solid)
        painter_.fillRect(x, y, metrics_->horizontalAdvance(qtext), metrics_->height(),
                          ToQColor(s.BrushColor));
    // The text's pen is the font colour; the line pen comes back at the next line.
    painter_.setPen(ToQColor(s.FontColor));
    penChanged_ = true;
    painter_.drawText(x, y + metrics_->ascent(), qtext);
}

void RenderView(Workspace& ws, QImage& image)
{
    QPainter painter(&image);
    PainterCanvas canvas(painter);
    Redraw(ws, canvas, image.width(), image.height());
}

QImage RenderView(Workspace& ws, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    RenderView(ws, image);
    return image;
}

void SavePng(const QImage& image, const std::string& path)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) throw Error("Cannot encode the picture as PNG");
    WriteFileAtomically(
        path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace kelvo
