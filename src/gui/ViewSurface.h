#pragma once

#include <QImage>
#include <QWidget>

#include "core/view/Projection.h"

namespace kelvo {

// The drawing surface of the main window ("Image1"): an image of exactly the
// widget's size that the model view is painted into whole, and the mouse
// events the navigation reacts to, in pixels of that image.
class ViewSurface : public QWidget {
    Q_OBJECT
public:
    explicit ViewSurface(QWidget* parent = nullptr);

    QImage& Image() { return image_; }
    const QImage& Image() const { return image_; }
    // Where the last redraw put each joint and frame: what picking reads.
    ScreenPositions& Screen() { return screen_; }
    const ScreenPositions& Screen() const { return screen_; }

signals:
    // The image was re-created at a new size and holds nothing yet; `old` is
    // the size it had (empty the first time).
    void Resized(QSize old);
    void MousePressed(Qt::MouseButton button, int x, int y);
    void MouseMoved(int x, int y);
    void MouseReleased(Qt::MouseButton button, int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage image_;
    ScreenPositions screen_;
};

}  // namespace kelvo
