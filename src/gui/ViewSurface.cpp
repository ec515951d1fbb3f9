#include "gui/ViewSurface.h"

#include <QMouseEvent>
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
    setMouseTracking(false);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(1, 1);
}

void ViewSurface::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, image_);
}

void ViewSurface::resizeEvent(QResizeEvent*)
{
    if (image_.size() == size()) return;
    const QSize old = image_.size();
    image_ = QImage(size(), QImage::Format_RGB32);
    image_.fill(Qt::white);
    emit Resized(old);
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
