#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSize>

#include "core/session/Workspace.h"
#include "core/view/Projection.h"
#include "core/view/Redraw.h"

namespace kelvo {

// The picture of one model view as a window shows it: the image the view is
// rendered into at the size of the surface, the screen positions of that
// render (what picking reads), and the copy onto the screen. The window's
// surface and the redraw benchmark both paint through it.
class ViewImage {
public:
    // A blank (white) image of the new size; false when it had that size.
    bool Resize(QSize size);

    void Render(const Workspace& ws, RedrawDetail detail = RedrawDetail::Full);
    // One step of a mouse drag: the full picture when the last full one took
    // no longer than the move budget, else the light one. Returns which it
    // drew; after a light one the caller owes a full redraw when the mouse
    // stops.
    RedrawDetail RenderMoving(const Workspace& ws);
    // How long a full redraw may take and still follow the mouse (30 ms:
    // a smooth drag, with room for the copy to the screen).
    void SetMoveBudget(double ms) { moveBudgetMs_ = ms; }

    // The copy onto the screen: the part `area` of the image at the same
    // place on the painter's device (a widget's backing store).
    void PaintOn(QPainter& painter, const QRect& area) const;

    QImage& Image() { return image_; }
    const QImage& Image() const { return image_; }
    ScreenPositions& Screen() { return screen_; }
    const ScreenPositions& Screen() const { return screen_; }

private:
    QImage image_;
    ScreenPositions screen_;
    double lastFullMs_ = 0;
    double moveBudgetMs_ = 30;
};

}  // namespace kelvo
