#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>

#include "core/session/Workspace.h"
#include "core/view/Projection.h"
#include "draw/ViewImage.h"

namespace kelvo {

// The drawing surface of the main window ("Image1"): an image of exactly the
// widget's size that the model view is painted into whole, and the mouse
// events the navigation reacts to, in pixels of that image.
class ViewSurface : public QWidget {
    Q_OBJECT
public:
    explicit ViewSurface(QWidget* parent = nullptr);

    QImage& Image() { return view_.Image(); }
    const QImage& Image() const { return view_.Image(); }
    // Where the last redraw put each joint and frame: what picking reads.
    ScreenPositions& Screen() { return view_.Screen(); }
    const ScreenPositions& Screen() const { return view_.Screen(); }

    ViewImage& View() { return view_; }

    // Redraws the whole view and shows it.
    void Render(const Workspace& ws);
    // Redraws for one step of a drag: on a model too big to keep up, the
    // light picture now and the full one (Settled) once the mouse rests.
    void RenderMoving(const Workspace& ws);

signals:
    // The image was re-created at a new size and holds nothing yet; `old` is
    // the size it had (empty the first time).
    void Resized(QSize old);
    void MousePressed(Qt::MouseButton button, int x, int y);
    void MouseMoved(int x, int y);
    void MouseReleased(Qt::MouseButton button, int x, int y);
    // The mouse rested after a light picture: time for the full one.
    void Settled();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    ViewImage view_;
    QTimer settle_;
};

}  // namespace kelvo
