#include "draw/PainterCanvas.h"

#include <QBuffer>
#include <QByteArray>
#include <QFontDatabase>
#include <QHash>
#include <QPolygon>
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/Error.h"
#include "core/text/LineFile.h"

namespace kelvo {
namespace {

QColor ToQColor(RgbColor c)
{
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

// The image a painter draws on when its pixels are plain 32-bit words that a
// one-pixel line may be written into directly.
QImage* DirectTarget(QPainter& painter)
{
    QPaintDevice* device = painter.device();
    if (!device || device->devType() != QInternal::Image) return nullptr;
    auto* image = static_cast<QImage*>(device);
    const QImage::Format f = image->format();
    const bool plain = f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 ||
                       f == QImage::Format_ARGB32_Premultiplied;
    return plain && image->devicePixelRatio() == 1 ? image : nullptr;
}

// Both ends included, as Qt's cosmetic pen draws them.
void PlotLine(uchar* bits, qsizetype bytesPerLine, const QLine& line, QRgb color)
{
    int x = line.x1(), y = line.y1();
    const int x1 = line.x2(), y1 = line.y2();
    const int dx = std::abs(x1 - x), sx = x < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y), sy = y < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        reinterpret_cast<QRgb*>(bits + y * bytesPerLine)[x] = color;
        if (x == x1 && y == y1) break;
        const int e2 = 2 * err;
        if (e2 >= dy) err += dy, x += sx;
        if (e2 <= dx) err += dx, y += sy;
    }
}

}  // namespace

QString ResolveFontFamily(const QString& name)
{
    if (!name.isEmpty() && QFontDatabase::hasFamily(name)) return name;
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

PainterCanvas::PainterCanvas(QPainter& painter) : painter_(painter), direct_(DirectTarget(painter))
{
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
    painter_.setBackgroundMode(Qt::TransparentMode);
}

PainterCanvas::~PainterCanvas()
{
    Flush();
}

bool PainterCanvas::CanWriteDirectly() const
{
    // Only where the painter itself would put plain colours on the pixels.
    return direct_ && direct_->isDetached() && !painter_.hasClipping() &&
           painter_.worldTransform().isIdentity() &&
           painter_.compositionMode() == QPainter::CompositionMode_SourceOver &&
           painter_.opacity() == 1.0;
}

void PainterCanvas::PlotDirectly()
{
    const QColor color = painter_.pen().color();
    if (!CanWriteDirectly() || color.alpha() != 255) return;
    const QRgb rgb = color.rgba();
    const QRect inside = direct_->rect();
    uchar* bits = direct_->bits();
    const qsizetype bytesPerLine = direct_->bytesPerLine();
    // On the image: 0 <= x < width as one unsigned comparison, inline (this
    // runs for every frame of the model).
    const auto width = static_cast<unsigned>(inside.width());
    const auto height = static_cast<unsigned>(inside.height());
    const auto on = [=](int x, int y) {
        return static_cast<unsigned>(x) < width && static_cast<unsigned>(y) < height;
    };
    std::size_t kept = 0;
    for (const QLine& line : lines_) {
        const bool in1 = on(line.x1(), line.y1()), in2 = on(line.x2(), line.y2());
        if (in1 && in2) {
            PlotLine(bits, bytesPerLine, line, rgb);
        } else if (!QRect(line.p1(), line.p2()).normalized().intersects(inside)) {
            continue;  // nothing of it shows
        } else {
            lines_[kept++] = line;  // Qt clips it
        }
    }
    lines_.resize(kept);
}

void PainterCanvas::Flush()
{
    if (lines_.empty()) return;
    if (painter_.pen().style() == Qt::NoPen) {
        lines_.clear();
        return;
    }
    PlotDirectly();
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
    // Looking a family up is slow; a redraw asks for the same one or two.
    const QString name = QString::fromStdString(s.FontName);
    auto family = fontFamilies_.constFind(name);
    if (family == fontFamilies_.constEnd())
        family = fontFamilies_.insert(name, ResolveFontFamily(name));
    font_ = QFont(*family);
    font_.setPointSize(std::max(1, s.FontSize));
    painter_.setFont(font_);
    metrics_.emplace(font_, painter_.device());
    asciiAdvances_.fill(-1);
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

const QImage& PainterCanvas::EllipseSprite(const QRectF& box, int width, int height)
{
    const CanvasState& s = State();
    const SpriteKey key{width,      height,       s.PenColor,  s.PenWidth,
                        s.PenStyle, s.BrushColor, s.BrushStyle};
    for (const auto& [k, sprite] : sprites_)
        if (k == key) return sprite;
    QImage sprite(width, height, QImage::Format_ARGB32_Premultiplied);
    sprite.fill(Qt::transparent);
    QPainter p(&sprite);
    p.setPen(painter_.pen());
    p.setBrush(painter_.brush());
    p.drawEllipse(box);
    p.end();
    return sprites_.emplace_back(key, std::move(sprite)).second;
}

void PainterCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    const QRectF box = PrepareBox(x1, y1, x2, y2);
    const int left = std::min(x1, x2), top = std::min(y1, y2);
    const int width = std::abs(x2 - x1), height = std::abs(y2 - y1);
    // Joints and discs come by the ten thousand at a few sizes: each kind is
    // drawn once by Qt and then copied, pixel for pixel the same.
    if (State().BrushStyle == BrushStyle::DiagonalCross || width > 64 || height > 64 ||
        !CanWriteDirectly()) {
        painter_.drawEllipse(box);
        return;
    }
    const QImage& sprite = EllipseSprite(box.translated(-left, -top), width, height);
    const QRect onImage = QRect(left, top, width, height).intersected(direct_->rect());
    for (int y = onImage.top(); y <= onImage.bottom(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(sprite.constScanLine(y - top));
        auto* to = reinterpret_cast<QRgb*>(direct_->scanLine(y));
        for (int x = onImage.left(); x <= onImage.right(); ++x)
            if (qAlpha(from[x - left]) == 255) to[x] = from[x - left];
    }
}

void PainterCanvas::FillHatched(const QPolygon& polygon)
{
    if (hatch_.empty()) {
        // Qt's own pattern, which repeats every eight pixels from the origin:
        // the columns it sets in each row of a period.
        QImage period(8, 8, QImage::Format_ARGB32_Premultiplied);
        period.fill(Qt::transparent);
        QPainter p(&period);
        p.fillRect(0, 0, 8, 8, QBrush(Qt::black, Qt::DiagCrossPattern));
        p.end();
        hatch_.resize(8);
        for (int y = 0; y < 8; ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(period.constScanLine(y));
            for (int x = 0; x < 8; ++x)
                if (qAlpha(row[x]) != 0) hatch_[static_cast<std::size_t>(y)].push_back(x);
        }
    }
    const QRgb color = painter_.brush().color().rgb();
    const QRect area = polygon.boundingRect().intersected(direct_->rect());
    const int n = static_cast<int>(polygon.size());
    std::vector<double> crossings;
    // Pixels whose centres lie inside, by the odd-even rule, as Qt fills.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const double cy = y + 0.5;
        crossings.clear();
        for (int k = 0; k < n; ++k) {
            const QPoint a = polygon.point(k), b = polygon.point((k + 1) % n);
            if ((a.y() <= cy) == (b.y() <= cy)) continue;
            crossings.push_back(a.x() + (cy - a.y()) * (b.x() - a.x()) / (b.y() - a.y()));
        }
        std::sort(crossings.begin(), crossings.end());
        const std::vector<int>& columns = hatch_[static_cast<std::size_t>(y & 7)];
        auto* row = reinterpret_cast<QRgb*>(direct_->scanLine(y));
        for (std::size_t k = 0; k + 1 < crossings.size(); k += 2) {
            const int from = std::max(area.left(), static_cast<int>(std::ceil(crossings[k] - 0.5)));
            const int to =
                std::min(area.right(), static_cast<int>(std::ceil(crossings[k + 1] - 0.5)) - 1);
            // Only the pattern's pixels, period by period.
            for (int base = from & ~7; base <= to; base += 8)
                for (const int column : columns)
                    if (base + column >= from && base + column <= to) row[base + column] = color;
        }
    }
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
    const CanvasState& s = State();
    if (s.PenStyle == PenStyle::Clear || s.PenWidth > 1 || count == 0) {
        painter_.drawPolygon(polygon);
        return;
    }
    // A thin outline goes with the held-back lines, drawn before anything else.
    if (s.BrushStyle == BrushStyle::DiagonalCross && CanWriteDirectly() &&
        painter_.brushOrigin() == QPoint(0, 0)) {
        FillHatched(polygon);
    } else if (s.BrushStyle != BrushStyle::Clear) {
        const QPen pen = painter_.pen();
        painter_.setPen(Qt::NoPen);
        painter_.drawPolygon(polygon);
        painter_.setPen(pen);
    }
    for (std::size_t k = 0; k < count; ++k)
        lines_.emplace_back(polygon.point(static_cast<int>(k)),
                            polygon.point(static_cast<int>((k + 1) % count)));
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

CanvasSize PainterCanvas::TextSize(std::string_view text)
{
    ApplyFont();
    // Thinning asks for many texts that are then left out: shaping each would
    // cost more than drawing the model. Numbers and plain letters measure as
    // the sum of their characters, which they are to a pixel.
    int width = 0;
    for (const char c : text) {
        const auto code = static_cast<unsigned char>(c);
        if (code >= asciiAdvances_.size()) {
            const QString qtext =
                QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
            return {metrics_->horizontalAdvance(qtext), metrics_->height()};
        }
        if (asciiAdvances_[code] < 0)
            asciiAdvances_[code] = metrics_->horizontalAdvance(QChar(static_cast<char16_t>(code)));
        width += asciiAdvances_[code];
    }
    return {width, metrics_->height()};
}

void RenderView(const Workspace& ws, ScreenPositions& screen, QImage& image, RedrawDetail detail)
{
    QPainter painter(&image);
    PainterCanvas canvas(painter);
    Redraw(ws, screen, canvas, image.width(), image.height(), detail);
}

QImage RenderView(const Workspace& ws, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    ScreenPositions screen;
    RenderView(ws, screen, image);
    return image;
}

void SavePng(const QImage& image, const std::string& path)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        throw Error("Cannot encode the picture for \"" + path + "\" as PNG");
    WriteFileAtomically(
        path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace kelvo
