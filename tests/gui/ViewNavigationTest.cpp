/*
 * Exercises view navigation on a main window that shows an example model: wheel zoom held at the
 * pointer, a reversed wheel kept through QSettings, middle-button panning in every mouse mode, the
 * zoom-window rubber band, the fitted 3-D view, and the status panel after each command. init
 * opens a fresh window on workspace_ and cleanup destroys it, so each test starts from the example
 * as loaded. The checks compare joint and frame pixel positions read from the surface's screen
 * projection before and after each gesture, along with the workspace's ViewScale, angles and mouse
 * mode.
 */
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRubberBand>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <cmath>

#include "GuiTestSupport.h"
#include "core/view/Navigation.h"
#include "core/view/ViewTransform.h"
#include "gui/FrameProperties.h"
#include "gui/GuiSettings.h"
#include "gui/MainWindow.h"
#include "gui/PreferencesDialog.h"
#include "gui/ViewSurface.h"

namespace kelvo {

// The navigation a user expects beyond the tool buttons: the wheel about the
// pointer, the middle button, the zoom window, the 3-D view, and a status
// bar that always names the mode.
class ViewNavigationTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;
    Workspace workspace_;
    std::unique_ptr<MainWindow> window_;

    // Only valid between init and cleanup, while window_ holds a window.
    ViewSurface* Surface() const { return window_->Surface(); }
    void Press(const char* button)
    {
        QTest::mouseClick(window_->findChild<QToolButton*>(button), Qt::LeftButton);
    }
    QPoint JointAt(int n) const
    {
        // The pixel where joint n was last drawn, so reading it again after a gesture shows how
        // the drawing moved.
        const ScreenPoint p = Surface()->Screen().Joint(n);
        return QPoint(p.X, p.Y);
    }
    void Wheel(QPoint at, int notches)
    {
        // Qt passes only a wheel event of the window system on to the parent
        // of the widget under the pointer, so this one goes to the window.
        const QPointF inWindow = Surface()->mapTo(window_.get(), QPointF(at));
        // An angle delta of 120 is one standard wheel notch, so positive notches scroll up and
        // negative ones down.
        QWheelEvent event(inWindow, Surface()->mapToGlobal(QPointF(at)), QPoint(),
                          QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                          false);
        QApplication::sendEvent(window_.get(), &event);
    }

private slots:
    void initTestCase()
    {
        // Points user-scope INI settings at the temporary folder, so the reversed-wheel choice
        // saved below starts unset and never reaches the real user settings.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder_.path());
    }

    void init() { QVERIFY(test::ShowWindowOnExample(workspace_, window_)); }

    void cleanup() { window_.reset(); }

    void WheelZoomKeepsThePointUnderThePointer()
    {
        Press("View3DButton");
        for (const int joint : {1, 20, 37}) {
            const QPoint at = JointAt(joint), other = JointAt(joint == 1 ? 37 : 1);
            const double scale = workspace_.View.ViewScale;
            Wheel(at, 3);  // three notches up: larger, as the desktop has it
            // A smaller ViewScale draws the model larger, so zooming in lowers it.
            QVERIFY(workspace_.View.ViewScale < scale);
            // To the pixel: the joint lay up to half a pixel off the one it
            // was drawn on, and that grows with the drawing.
            QVERIFY((JointAt(joint) - at).manhattanLength() <= 1);
            // The rest grows away from the pointer.
            const QPoint moved = JointAt(joint == 1 ? 37 : 1);
            // Each notch multiplies the drawing by 1/0.9, so three notches give about 1.372: a
            // joint 100 px right of the pointer lands about 137 px right of it.
            const double f = 1 / (0.9 * 0.9 * 0.9);
            QVERIFY(std::abs(moved.x() - (at.x() + (other.x() - at.x()) * f)) <= 1);
            QVERIFY(std::abs(moved.y() - (at.y() + (other.y() - at.y()) * f)) <= 1);
            // Three notches down undo the three up exactly, back to the same pixels.
            Wheel(at, -3);
            QCOMPARE(JointAt(joint), at);
            QCOMPARE(JointAt(joint == 1 ? 37 : 1), other);
        }
    }

    // Preferences reverse the wheel; Cancel keeps what was; the choice is kept
    // for the next window.
    void PreferencesReverseTheWheelAndKeepIt()
    {
        const QPoint at = JointAt(1);
        // True when the wheel turn made the drawing larger.
        const auto zoomsIn = [&](int notches) {
            const double scale = workspace_.View.ViewScale;
            Wheel(at, notches);
            return workspace_.View.ViewScale < scale;
        };
        QVERIFY(zoomsIn(1));
        window_->findChild<QAction*>("Preferences1")->trigger();
        PreferencesDialog* prefs = window_->Preferences();
        QVERIFY(prefs->isVisible());
        auto* reverse = prefs->findChild<QCheckBox*>("ReverseWheel");
        QVERIFY(!reverse->isChecked());
        reverse->setChecked(true);
        // Cancel drops the tick, so an up notch still zooms in.
        QTest::mouseClick(prefs->findChild<QPushButton*>("CancelButton"), Qt::LeftButton);
        QVERIFY(zoomsIn(1));

        window_->findChild<QAction*>("Preferences1")->trigger();
        // Looked up again after reopening; the box is unticked because Cancel stored nothing.
        reverse = prefs->findChild<QCheckBox*>("ReverseWheel");
        QVERIFY(!reverse->isChecked());
        reverse->setChecked(true);
        QTest::mouseClick(prefs->findChild<QPushButton*>("OkButton"), Qt::LeftButton);
        QVERIFY(!prefs->isVisible());
        // With the reversal confirmed, a down notch now zooms in and an up notch does not.
        QVERIFY(zoomsIn(-1));
        QVERIFY(!zoomsIn(1));

        // A new window reads it back.
        window_.reset();
        QVERIFY(test::ShowWindowOnExample(workspace_, window_));
        QVERIFY(zoomsIn(-1));
        // Puts the wheel back to its normal direction for the tests that follow in this process.
        SetWheelZoomReversed(false);
    }

    void MiddleButtonPansInAnyModeAndLeavesItAsItWas()
    {
        // Each mouse mode's tool button with the status text that must still show after the pan.
        const struct {
            const char* Button;
            const char* Status;
        } modes[] = {{"ToolButton17", "Select Elem"},
                     {"ToolButton30", "No Mouse Action"},
                     {"ToolButton4", "Rotate View"},
                     {"ZoomWindowButton", "Zoom Window"}};
        for (const auto& mode : modes) {
            Press(mode.Button);
            // Recorded so the check can show that the middle drag never switches the mouse mode.
            const std::int32_t code = workspace_.View.MouseMode;
            const QPoint before = JointAt(1);
            const ViewState view = workspace_.View;
            // Pressed on a frame: it pans; select mode picks nothing.
            const ScreenPoint mid = Surface()->Screen().Frame(1).Mid;
            const QPoint from(mid.X, mid.Y), to = from + QPoint(40, 30);
            QTest::mousePress(Surface(), Qt::MiddleButton, {}, from);
            // An intermediate move, so the pan must add up its steps to the full
            // release-minus-press offset of (40, 30).
            QTest::mouseMove(Surface(), from + QPoint(20, 10));
            QTest::mouseMove(Surface(), to);
            QTest::mouseRelease(Surface(), Qt::MiddleButton, {}, to);
            QCOMPARE(JointAt(1), before + QPoint(40, 30));
            QCOMPARE(workspace_.View.MouseMode, code);
            QCOMPARE(window_->PanelText(1), QString(mode.Status));
            QCOMPARE(workspace_.View.PlanAngle, view.PlanAngle);
            QCOMPARE(workspace_.View.ViewScale, view.ViewScale);
            QCOMPARE(workspace_.View.SelectedFrame, 0);
            QVERIFY(!window_->FramePropertiesWindow()->isVisible());
        }
    }

    void ZoomWindowBringsTheRectangleToFillTheView()
    {
        Press("ZoomWindowButton");
        QCOMPARE(window_->PanelText(1), QString("Zoom Window"));
        const ScreenPoint mid = Surface()->Screen().Frame(63).Mid;
        // An 80 x 40 px rectangle centred on frame 63's midpoint.
        const QPoint from(mid.X - 40, mid.Y - 20), to(mid.X + 40, mid.Y + 20);
        const double scale = workspace_.View.ViewScale;
        auto* band = Surface()->findChild<QRubberBand*>();
        QVERIFY(band);
        QTest::mousePress(Surface(), Qt::LeftButton, {}, from);
        QTest::mouseMove(Surface(), to);
        QVERIFY(band->isVisible());
        QCOMPARE(band->geometry(), QRect(from, to));
        QTest::mouseRelease(Surface(), Qt::LeftButton, {}, to);
        QVERIFY(!band->isVisible());
        const QSize size = Surface()->Image().size();
        const ScreenPoint now = Surface()->Screen().Frame(63).Mid;
        // The larger of the two ratios makes the whole rectangle fit: on an 800 x 600 surface
        // 80/800 = 0.1 beats 40/600 ≈ 0.067, so the scale drops tenfold and the slack below is
        // 0.5/0.1 + 1 = 6 px.
        const double ratio = std::max(80.0 / size.width(), 40.0 / size.height());
        QVERIFY(std::abs(workspace_.View.ViewScale / (scale * ratio) - 1) < 1e-9);
        // The midpoint was rounded to a pixel before: that half pixel grows.
        const double slack = 0.5 / ratio + 1;
        QVERIFY(std::abs(now.X - size.width() / 2.0) <= slack);
        QVERIFY(std::abs(now.Y - size.height() / 2.0) <= slack);
        QCOMPARE(window_->PanelText(1), QString("Zoom Window"));
    }

    void View3DButtonTurnsBackAndFits()
    {
        Press("ToolButton11");
        Press("View3DButton");
        // The 3-D view sets fixed angles whatever ToolButton11 left behind.
        QCOMPARE(workspace_.View.PlanAngle, kView3DPlanAngle);
        QCOMPARE(workspace_.View.TiltAngle, kView3DTiltAngle);
        // Fitted: the joints' box centred in the surface.
        int left = INT_MAX, right = INT_MIN, top = INT_MAX, bottom = INT_MIN;
        for (int n = 1; n <= workspace_.Model.JointCount(); ++n) {
            const QPoint p = JointAt(n);
            left = std::min(left, p.x()), right = std::max(right, p.x());
            top = std::min(top, p.y()), bottom = std::max(bottom, p.y());
        }
        const QSize size = Surface()->Image().size();
        // The box is centred when its two edges add up to the surface size, within 2 px of
        // rounding.
        QVERIFY(std::abs(left + right - size.width()) <= 2);
        QVERIFY(std::abs(top + bottom - size.height()) <= 2);
    }

    void StatusNamesTheModeAfterEveryCommand()
    {
        using enum MainCommand;
        // Repeats and commands that set no mode (ZoomAll, Refresh, ClearResults) are mixed in; the
        // panel must match ModeText for the current view after every one.
        for (const MainCommand command : {Pan, ZoomAll, Rotate, PlaneXY, ZoomWindow, View3D, Select,
                                          Refresh, Inert, PlaneYZ, Pan, Inert, ClearResults}) {
            QVERIFY(window_->Run(command));
            QCOMPARE(window_->PanelText(1), QString(ModeText(workspace_.View)));
        }
        QCOMPARE(window_->PanelText(1), QString("No Mouse Action"));
    }
};

}  // namespace kelvo

QTEST_MAIN(kelvo::ViewNavigationTest)
#include "ViewNavigationTest.moc"
