/*
 * A widget that leaves image, painting and resizing to its ViewImage and passes mouse events on as
 * signals in image pixels. Render draws the full view. RenderMoving draws during a drag; when the
 * view gives only the light picture, it restarts a 150 ms single-shot timer whose timeout emits
 * Settled.
 */
#include "gui/ViewSurface.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace kelvo {

namespace {

QPoint PixelOf(const QMouseEvent* event)
{
    return event->position().toPoint();
}

}  // namespace

ViewSurface::ViewSurface(QWidget* parent) : QWidget(parent)
{
    setObjectName("Image1");
    // The image covers every pixel, so Qt need not clear the widget first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without mouse tracking, Qt reports moves only while a button is held, that is, during a
    // drag.
    setMouseTracking(false);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(1, 1);
    // Long enough to outlast the gap between two mouse events of a drag.
    settle_.setSingleShot(true);
    settle_.setInterval(150);
    connect(&settle_, &QTimer::timeout, this, &ViewSurface::Settled);
}

void ViewSurface::Render(const Workspace& ws)
{
    // A full render makes any pending Settled unneeded.
    settle_.stop();
    view_.Render(ws);
    update();
}

void ViewSurface::RenderMoving(const Workspace& ws)
{
    // Each light step restarts the timer, so Settled fires only once 150 ms pass with no further
    // drag step.
    if (view_.RenderMoving(ws) == RedrawDetail::Light) settle_.start();
    update();
}

void ViewSurface::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    view_.PaintOn(painter, event->rect());
}

void ViewSurface::resizeEvent(QResizeEvent*)
{
    // The old size is read before Resize can replace the image.
    const QSize old = Image().size();
    if (view_.Resize(size())) emit Resized(old);
}

void ViewSurface::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = PixelOf(event);
    emit MousePressed(event->button(), p.x(), p.y());
}

void ViewSurface::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = PixelOf(event);
    emit MouseMoved(p.x(), p.y());
}

void ViewSurface::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint p = PixelOf(event);
    emit MouseReleased(event->button(), p.x(), p.y());
}

}  // namespace kelvo
