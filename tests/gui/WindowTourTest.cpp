#include <QApplication>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <algorithm>
#include <climits>
#include <cmath>

#include "GuiTestSupport.h"
#include "gui/FrameProperties.h"
#include "gui/MainWindow.h"
#include "gui/ViewSurface.h"

namespace kelvo {

// What a new user does first: open the example building, turn it, move it,
// zoom with the wheel, look along the three planes and pick a frame, all with
// real mouse events on the real main window.
class WindowTourTest : public QObject {
    Q_OBJECT

    Workspace workspace_;
    std::unique_ptr<MainWindow> window_;

    ViewSurface* Surface() const { return window_->Surface(); }
    void Press(const char* button)
    {
        QTest::mouseClick(window_->findChild<QToolButton*>(button), Qt::LeftButton);
    }
    void Drag(QPoint from, QPoint to)
    {
        QTest::mousePress(Surface(), Qt::LeftButton, {}, from);
        QTest::mouseMove(Surface(), (from + to) / 2);
        QTest::mouseMove(Surface(), to);
        QTest::mouseRelease(Surface(), Qt::LeftButton, {}, to);
    }
    void Wheel(int notches)
    {
        const QPointF at(Surface()->width() / 2.0, Surface()->height() / 2.0);
        const QPointF inWindow = Surface()->mapTo(window_.get(), at);
        // Qt passes only a wheel event of the window system on to the parent
        // of the widget under the pointer, so this one goes to the window.
        QWheelEvent event(inWindow, Surface()->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(window_.get(), &event);
    }

    // The box of the joints on the surface.
    QRect JointBox() const
    {
        int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
        for (int n = 1; n <= workspace_.Model.JointCount(); ++n) {
            const ScreenPoint p = Surface()->Screen().Joint(n);
            left = std::min(left, p.X), right = std::max(right, p.X);
            top = std::min(top, p.Y), bottom = std::max(bottom, p.Y);
        }
        return QRect(QPoint(left, top), QPoint(right, bottom));
    }

    // Zoom all centres the model and leaves the larger extent at 80 % of the
    // surface, within rounding, in every view.
    void VerifyFitted() const
    {
        const QRect box = JointBox();
        const QSize size = Surface()->Image().size();
        const double fill = std::max((box.width() - 1) / (size.width() * 0.8),
                                     (box.height() - 1) / (size.height() * 0.8));
        QVERIFY2(std::abs(fill - 1) < 0.01, qPrintable(QString::number(fill)));
        QVERIFY(std::abs(box.left() + box.right() - size.width()) <= 2);
        QVERIFY(std::abs(box.top() + box.bottom() - size.height()) <= 2);
    }

    int CountPixels(QRgb colour) const
    {
        const QImage& image = Surface()->Image();
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) count += (row[x] & 0xFFFFFF) == colour;
        }
        return count;
    }

private slots:
    void Tour()
    {
        window_ = std::make_unique<MainWindow>(workspace_);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        QVERIFY(window_->Run([&] { window_->ImportFile(test::ExampleModel()); }));

        // Opened: the plan of the building, centred and fitted.
        VerifyFitted();
        const QSize size = Surface()->Image().size();
        QVERIFY(QRect(QPoint(0, 0), size).contains(JointBox()));
        QVERIFY(std::abs(JointBox().center().x() - size.width() / 2) <= 2);
        QVERIFY(std::abs(JointBox().center().y() - size.height() / 2) <= 2);
        QVERIFY(CountPixels(0xFF00FF) > 0);  // the fixed bases
        const QImage plan = Surface()->Image().copy();

        // Rotate: a drag across a third of the width turns the plan by 60 degrees.
        Press("ToolButton4");
        QCOMPARE(window_->PanelText(1), QString("Rotate View"));
        const int w = size.width(), h = size.height();
        Drag(QPoint(w / 3, h / 2), QPoint(2 * w / 3, h / 2 - h / 3));
        QCOMPARE(workspace_.View.PlanAngle, double(2 * w / 3 - w / 3) / w * 180);
        QCOMPARE(workspace_.View.TiltAngle, double(-(h / 3)) / h * 180);
        QCOMPARE(window_->PanelText(1), QString("Rotate View"));
        QVERIFY(Surface()->Image() != plan);
        Press("ToolButton13");  // zoom all in the turned view
        VerifyFitted();

        // Pan: the drawing follows the pointer pixel for pixel.
        Press("ToolButton3");
        QCOMPARE(window_->PanelText(1), QString("Pan"));
        const auto joint1 = [&] {
            const ScreenPoint p = Surface()->Screen().Joint(1);
            return QPoint(p.X, p.Y);
        };
        const QPoint before = joint1();
        Drag(QPoint(200, 200), QPoint(240, 230));
        QCOMPARE(joint1(), before + QPoint(40, 30));

        // Wheel: up enlarges, down shrinks, a notch at a time.
        const double scale = workspace_.View.ViewScale;
        Wheel(+1);
        QCOMPARE(workspace_.View.ViewScale, scale * 0.9);
        Wheel(-1);
        QCOMPARE(workspace_.View.ViewScale, scale * 0.9 / 0.9);

        // A right click ends the mode.
        QTest::mouseClick(Surface(), Qt::RightButton, {}, QPoint(10, 10));
        QCOMPARE(window_->PanelText(1), QString("None"));

        // The plane views, each fitted.
        const struct {
            const char* Button;
            double Plan, Tilt;
        } planes[] = {{"ToolButton11", 0, -90}, {"ToolButton12", 90, -90}, {"ToolButton10", 0, 0}};
        for (const auto& plane : planes) {
            Press(plane.Button);
            QCOMPARE(workspace_.View.PlanAngle, plane.Plan);
            QCOMPARE(workspace_.View.TiltAngle, plane.Tilt);
            VerifyFitted();
        }
        QCOMPARE(Surface()->Image(), plan);

        // A smaller window keeps the building fitted and centred; the old
        // size gives the old picture again.
        const QSize windowSize = window_->size();
        window_->resize(windowSize.width() / 2, windowSize.height());
        QTRY_COMPARE(Surface()->Image().size(), Surface()->size());
        VerifyFitted();
        window_->resize(windowSize);
        QTRY_COMPARE(Surface()->Image().size(), size);
        QCOMPARE(Surface()->Image(), plan);

        // Back to a turned view, and pick a beam of the roof.
        Press("ToolButton4");
        Drag(QPoint(w / 2, h / 2), QPoint(w / 2 + w / 6, h / 2 - h / 3));
        Press("ToolButton13");
        Press("ToolButton17");
        const ScreenPoint beam = Surface()->Screen().Frame(63).Mid;
        QTest::mouseClick(Surface(), Qt::LeftButton, {}, QPoint(beam.X, beam.Y));
        QCOMPARE(workspace_.View.SelectedFrame, 63);
        QVERIFY(window_->FramePropertiesWindow()->isVisible());
        QVERIFY(CountPixels(0xFFFF00) > 0);
    }
};

}  // namespace kelvo

QTEST_MAIN(kelvo::WindowTourTest)
#include "WindowTourTest.moc"
