/*
 * Keeps one view's rendered image and paints it to the screen. Resize blanks the image, and Render
 * times each full redraw. RenderMoving compares that time with the move budget to choose the
 * detail for each drag step.
 */
#include "draw/ViewImage.h"

#include <QElapsedTimer>

#include "draw/PainterCanvas.h"

namespace kelvo {

bool ViewImage::Resize(QSize size)
{
    if (image_.size() == size) return false;
    image_ = QImage(size, QImage::Format_RGB32);
    image_.fill(Qt::white);
    return true;
}

void ViewImage::Render(const Workspace& ws, RedrawDetail detail)
{
    QElapsedTimer clock;
    clock.start();
    RenderView(ws, screen_, image_, detail);
    // Only full redraws are timed, so light drag steps never change the figure that RenderMoving
    // compares.
    if (detail == RedrawDetail::Full) lastFullMs_ = static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

RedrawDetail ViewImage::RenderMoving(const Workspace& ws)
{
    // lastFullMs_ starts at 0, so with the default 30 ms budget the first drag step is full.
    const RedrawDetail detail =
        lastFullMs_ > moveBudgetMs_ ? RedrawDetail::Light : RedrawDetail::Full;
    Render(ws, detail);
    return detail;
}

void ViewImage::PaintOn(QPainter& painter, const QRect& area) const
{
    // The source and target rectangles are the same, because the image is kept at the size of the
    // surface.
    painter.drawImage(area.topLeft(), image_, area);
}

}  // namespace kelvo
