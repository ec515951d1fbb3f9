/*
 * Draws every tool-bar picture with QPainter inside a 20 by 20 unit square and wraps the result as
 * a QIcon. MakeToolIcon asks Picture for a pixmap at scale 1 and at scale 2. Picture clears that
 * pixmap to transparent, turns on antialiasing and scales the painter, so Draw's coordinates mean
 * the same at either size. Draw picks one picture per ToolIcon value and builds it from small
 * helpers for pens, arrowheads, circular arrows, plane labels and the mouse pointer, using the
 * shared colour constants.
 */
#include "gui/ToolIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QtMath>
#include <cmath>

namespace kelvo {

namespace {

const QColor kInk(40, 40, 40);
const QColor kSteel(70, 90, 120);
const QColor kGreen(30, 140, 60);
const QColor kRed(200, 40, 40);
const QColor kBlue(40, 90, 200);
const QColor kPaper(250, 250, 245);

// Round caps and joins keep the ends of short strokes and the points where arrowhead legs meet
// soft at this small size.
QPen Pen(const QColor& color, double width = 1.5)
{
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Draws two legs of length `size` from `tip`, each turned 35 degrees off the line back towards
// `from`, so the head points away from `from`. For example, with tip (10, 2) and from (10, 10),
// the back line points down (Qt angle 270), so the legs go out at 305 and 235 degrees, down-right
// and down-left.
void Arrowhead(QPainter& p, QPointF tip, QPointF from, double size = 4)
{
    const QLineF back(tip, from);
    QLineF a = back;
    // setLength and setAngle both keep the line's first point, so each leg stays anchored at the
    // tip.
    a.setLength(size);
    QLineF b = a;
    a.setAngle(back.angle() + 35);
    b.setAngle(back.angle() - 35);
    p.drawLine(a);
    p.drawLine(b);
}

// A circular arrow around the centre, from `start` degrees sweeping `span`
// (counter-clockwise when positive, as Qt measures arcs).
void CircleArrow(QPainter& p, const QColor& color, double start, double span)
{
    p.setPen(Pen(color, 2));
    p.setBrush(Qt::NoBrush);
    // A circle of radius 6 centred on (10, 10), the middle of the 20-unit square.
    const QRectF box(4, 4, 12, 12);
    QPainterPath path;
    // arcMoveTo starts the path on the arc itself, so no stray line is drawn from the origin to
    // the arc's start.
    path.arcMoveTo(box, start);
    path.arcTo(box, start, span);
    p.drawPath(path);
    // The direction of travel at the arc's end is the arc's tangent: for a point at angle t on
    // Qt's y-down screen it is (-sin t, -cos t) when the angle grows, and the reverse when span is
    // negative. For Rotate (start 110, span -300) the end is at 170 degrees, about (4.1, 9.0), and
    // travel is about (0.17, -0.98), upward on the left side, which is a clockwise turn.
    const double end = qDegreesToRadians(start + span);
    const double turn = span > 0 ? 1 : -1;
    const QPointF travel(-std::sin(end) * turn, -std::cos(end) * turn);
    const QPointF tip = path.currentPosition();
    // Passing a point one unit behind the tip makes Arrowhead's legs trail back along the arc.
    Arrowhead(p, tip, tip - travel);
}

// Two axis letters on a square plane, the first along the bottom, the second up the side.
void PlaneView(QPainter& p, const char* letters)
{
    p.setPen(Pen(kSteel, 1));
    p.setBrush(QColor(220, 230, 245));
    p.drawRect(QRectF(3.5, 3.5, 13, 13));
    QFont font("DejaVu Sans");
    font.setPixelSize(8);
    font.setBold(true);
    p.setFont(font);
    p.setPen(kInk);
    // The letters are centred over the whole square as one string.
    p.drawText(QRectF(0, 0, 20, 20), Qt::AlignCenter, QString::fromLatin1(letters));
}

// The seven points outline an arrow cursor whose tip is at (5, 2); each caller picks the fill.
void Pointer(QPainter& p, const QColor& fill)
{
    const QPointF arrow[] = {{5, 2},   {5, 16},      {8.5, 12.5}, {11, 18},
                             {13, 17}, {10.5, 11.5}, {15, 11.5}};
    p.setPen(Pen(kInk, 1));
    p.setBrush(fill);
    p.drawPolygon(arrow, 7);
}

// One case per ToolIcon value, each setting its own pen and brush before each part. A value with
// no case draws nothing and leaves a transparent picture.
void Draw(QPainter& p, ToolIcon which)
{
    switch (which) {
        case ToolIcon::Open: {
            p.setPen(Pen(QColor(150, 110, 20), 1));
            p.setBrush(QColor(240, 200, 90));
            p.drawRect(QRectF(2.5, 5.5, 15, 11));
            p.setBrush(QColor(255, 225, 130));
            // The lighter front of the folder is drawn over the back and slanted to the right, so
            // the folder looks open.
            const QPointF flap[] = {{2.5, 16.5}, {5.5, 9.5}, {19, 9.5}, {17.5, 16.5}};
            p.drawPolygon(flap, 4);
            break;
        }
        case ToolIcon::FrameSection: {
            p.setPen(Qt::NoPen);
            p.setBrush(kSteel);
            // Two flanges, top and bottom, joined by a web, drawn as an I-shaped section.
            p.drawRect(QRectF(3, 3, 14, 3));
            p.drawRect(QRectF(3, 14, 14, 3));
            p.drawRect(QRectF(8.5, 6, 3, 8));
            break;
        }
        case ToolIcon::Material: {
            p.setPen(Pen(kInk, 1));
            p.setBrush(QColor(190, 190, 190));
            p.drawRect(QRectF(2.5, 10.5, 15, 6));
            p.setBrush(QColor(180, 90, 60));
            p.drawRect(QRectF(4.5, 4.5, 11, 6));
            break;
        }
        case ToolIcon::XYView: PlaneView(p, "XY"); break;
        case ToolIcon::XZView: PlaneView(p, "XZ"); break;
        case ToolIcon::YZView: PlaneView(p, "YZ"); break;
        case ToolIcon::ZoomAll: {
            p.setPen(Pen(kBlue, 1.5));
            for (const QPointF& c :
                 {QPointF(2, 2), QPointF(18, 2), QPointF(2, 18), QPointF(18, 18)}) {
                // Each corner mark points into the square. For example, corner (18, 2) gets dx =
                // -4 and dy = 4, so its strokes run left and down.
                const double dx = c.x() < 10 ? 4 : -4, dy = c.y() < 10 ? 4 : -4;
                p.drawLine(c, c + QPointF(dx, 0));
                p.drawLine(c, c + QPointF(0, dy));
            }
            p.setPen(Pen(kInk, 1.5));
            p.setBrush(QColor(210, 230, 250));
            // A magnifier: the lens is drawn first and a thicker handle runs from its lower right.
            p.drawEllipse(QPointF(9, 9), 4, 4);
            p.setPen(Pen(kInk, 2.5));
            p.drawLine(QPointF(12, 12), QPointF(15.5, 15.5));
            break;
        }
        case ToolIcon::View3D: {
            // A box seen from above and in front.
            p.setPen(Pen(kSteel, 1));
            p.setBrush(QColor(220, 230, 245));
            // Three faces share the point (10, 10.5); each face is drawn in a darker shade, so the
            // box reads as solid.
            const QPointF top[] = {{3, 7}, {10, 3.5}, {17, 7}, {10, 10.5}};
            p.drawPolygon(top, 4);
            p.setBrush(QColor(180, 195, 220));
            const QPointF left[] = {{3, 7}, {10, 10.5}, {10, 17.5}, {3, 14}};
            p.drawPolygon(left, 4);
            p.setBrush(QColor(150, 170, 205));
            const QPointF right[] = {{10, 10.5}, {17, 7}, {17, 14}, {10, 17.5}};
            p.drawPolygon(right, 4);
            break;
        }
        case ToolIcon::ZoomWindow: {
            QPen dashed = Pen(kBlue, 1);
            dashed.setStyle(Qt::DashLine);
            p.setPen(dashed);
            p.setBrush(Qt::NoBrush);
            // The dashed rectangle is the window to zoom into, with the magnifier at its lower
            // right corner.
            p.drawRect(QRectF(1.5, 1.5, 13, 10));
            p.setPen(Pen(kInk, 1.5));
            p.setBrush(QColor(210, 230, 250));
            p.drawEllipse(QPointF(11, 11), 3.5, 3.5);
            p.setPen(Pen(kInk, 2.5));
            p.drawLine(QPointF(13.5, 13.5), QPointF(17.5, 17.5));
            break;
        }
        // A clockwise sweep of 300 degrees from 110 ends at 170, leaving a 60 degree gap at the
        // upper left where the head sits.
        case ToolIcon::Rotate: CircleArrow(p, kBlue, 110, -300); break;
        case ToolIcon::Pan: {
            p.setPen(Pen(kInk, 1.5));
            const QPointF c(10, 10);
            // Four strokes from the centre, each ending in a head pointing out along its own line.
            for (const QPointF& tip :
                 {QPointF(10, 2), QPointF(10, 18), QPointF(2, 10), QPointF(18, 10)}) {
                p.drawLine(c, tip);
                Arrowhead(p, tip, c, 3.5);
            }
            break;
        }
        case ToolIcon::Refresh:
            // Two clockwise arcs of 150 degrees that start half a turn apart. Each gets its own
            // head, and a 30 degree gap is left before the next arc begins.
            CircleArrow(p, kGreen, 90, -150);
            CircleArrow(p, kGreen, 270, -150);
            break;
        case ToolIcon::ShowLoad: {
            p.setPen(Pen(kSteel, 2.5));
            p.drawLine(QPointF(2, 16), QPointF(18, 16));
            p.setPen(Pen(kRed, 1.5));
            for (double x : {5.0, 10.0, 15.0}) {
                p.drawLine(QPointF(x, 3), QPointF(x, 12.5));
                // The shaft stops at 12.5 and the head's tip sits at 13, so each force arrow
                // points down onto the beam drawn at y 16.
                Arrowhead(p, QPointF(x, 13), QPointF(x, 3), 3);
            }
            break;
        }
        case ToolIcon::ViewOption: {
            QPainterPath eye;
            eye.moveTo(2, 10);
            // Two quadratic curves with control points above and below the centre close into an
            // eye outline; the iris is drawn over it.
            eye.quadTo(10, 1, 18, 10);
            eye.quadTo(10, 19, 2, 10);
            p.setPen(Pen(kInk, 1.2));
            p.setBrush(Qt::white);
            p.drawPath(eye);
            p.setBrush(kBlue);
            p.drawEllipse(QPointF(10, 10), 3.2, 3.2);
            break;
        }
        case ToolIcon::Select: Pointer(p, Qt::white); break;
        case ToolIcon::Inert: {
            Pointer(p, QColor(200, 200, 200));
            p.setPen(Pen(kRed, 1.8));
            p.setBrush(Qt::NoBrush);
            // A red circle of radius 4 with a slash across it sits over a grey pointer. The slash
            // ends lie 4 times cos 45, about 2.8, from the circle's centre at (14, 14), which
            // gives 11.2 and 16.8.
            p.drawEllipse(QPointF(14, 14), 4, 4);
            p.drawLine(QPointF(11.2, 16.8), QPointF(16.8, 11.2));
            break;
        }
        case ToolIcon::Analysis: {
            p.setPen(Pen(kInk, 1));
            p.drawLine(QPointF(3, 2), QPointF(3, 17));
            p.drawLine(QPointF(3, 17), QPointF(18, 17));
            QPainterPath curve;
            curve.moveTo(3, 17);
            // The curve rises steeply from the axes' corner and then flattens towards the right,
            // like a load-displacement plot.
            curve.cubicTo(6, 6, 10, 4, 18, 4);
            p.setPen(Pen(kRed, 1.8));
            p.drawPath(curve);
            break;
        }
        case ToolIcon::Recorder: {
            p.setPen(Pen(kInk, 1));
            p.setBrush(kPaper);
            p.drawRect(QRectF(3.5, 2.5, 11, 15));
            p.setPen(Pen(QColor(150, 150, 150), 1));
            // Three grey text lines on the sheet. The white outline then sets the red dot at the
            // lower right apart from the sheet.
            for (double y : {6.0, 9.0, 12.0}) p.drawLine(QPointF(5.5, y), QPointF(12.5, y));
            p.setPen(Pen(Qt::white, 1));
            p.setBrush(kRed);
            p.drawEllipse(QPointF(14.5, 14.5), 4, 4);
            break;
        }
        case ToolIcon::Script: {
            p.setPen(Pen(kInk, 1));
            p.setBrush(kPaper);
            p.drawRect(QRectF(3.5, 1.5, 13, 17));
            p.setPen(Pen(kBlue, 1.2));
            for (double y : {5.0, 8.0, 11.0, 14.0})
                p.drawLine(QPointF(6, y), QPointF(y < 12 ? 14 : 11, y));
            break;
        }
        case ToolIcon::Run: {
            const QPointF play[] = {{5, 3}, {17, 10}, {5, 17}};
            p.setPen(Pen(QColor(20, 100, 40), 1));
            p.setBrush(kGreen);
            p.drawPolygon(play, 3);
            break;
        }
        case ToolIcon::ClearResults: {
            QPainterPath wave;
            wave.moveTo(2, 10);
            // Two cubic segments make one wave across the square, then a red cross is drawn over
            // its lower right.
            wave.cubicTo(6, 2, 8, 2, 10, 10);
            wave.cubicTo(12, 18, 14, 18, 18, 10);
            p.setPen(Pen(kBlue, 1.5));
            p.drawPath(wave);
            p.setPen(Pen(kRed, 2.2));
            p.drawLine(QPointF(11, 11), QPointF(18, 18));
            p.drawLine(QPointF(18, 11), QPointF(11, 18));
            break;
        }
        case ToolIcon::Deformation: {
            // The dashed grey portal is the undeformed shape. The red path is the portal swayed to
            // the right: its top moves from x 4 to 16 over to x 8 to 19.
            p.setPen(QPen(QColor(150, 150, 150), 1, Qt::DashLine));
            p.drawPolyline(QPolygonF({{4, 18}, {4, 4}, {16, 4}, {16, 18}}));
            QPainterPath bent;
            bent.moveTo(4, 18);
            bent.cubicTo(4, 12, 8, 7, 8, 4);
            bent.lineTo(19, 4);
            bent.cubicTo(19, 7, 16, 12, 16, 18);
            p.setPen(Pen(kRed, 1.8));
            p.setBrush(Qt::NoBrush);
            p.drawPath(bent);
            break;
        }
    }
}

QPixmap Picture(ToolIcon which, int scale)
{
    // Scale 2 gives a 40 by 40 pixmap; the scaled painter lets Draw keep working in 20-unit
    // coordinates.
    QPixmap pixmap(20 * scale, 20 * scale);
    // A transparent fill leaves only the drawn shapes visible on the tool bar.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    Draw(p, which);
    return pixmap;
}

}  // namespace

QIcon MakeToolIcon(ToolIcon which)
{
    QIcon icon;
    // The icon holds both sizes; Qt picks the closest one, so a high-density screen gets the
    // 40-pixel copy.
    icon.addPixmap(Picture(which, 1));
    icon.addPixmap(Picture(which, 2));
    return icon;
}

}  // namespace kelvo
