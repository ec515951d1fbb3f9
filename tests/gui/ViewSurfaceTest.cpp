#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "GuiTestSupport.h"
#include "gui/MainWindow.h"
#include "gui/ViewSurface.h"

namespace kelvo {

// A rotate drag on the view: the light picture while the mouse moves on a
// model too big for the full one, the full picture once it rests or lets go;
// on a small model the full picture all along.
class ViewSurfaceTest : public QObject {
    Q_OBJECT

    Workspace workspace_;
    std::unique_ptr<MainWindow> window_;

    ViewSurface* Surface() const { return window_->Surface(); }

    // What the surface should show now, drawn afresh.
    QImage Expected(RedrawDetail detail)
    {
        ViewImage view;
        view.Resize(Surface()->Image().size());
        view.Render(workspace_, detail);
        return view.Image();
    }

    QPoint StartDrag()
    {
        QTest::mouseClick(window_->findChild<QToolButton*>("ToolButton4"), Qt::LeftButton);
        const QPoint at = Surface()->rect().center();
        QTest::mousePress(Surface(), Qt::LeftButton, {}, at);
        QTest::mouseMove(Surface(), at + QPoint(20, 5));
        return at + QPoint(20, 5);
    }

private slots:
    void init() { QVERIFY(test::ShowWindowOnExample(workspace_, window_)); }

    void cleanup() { window_.reset(); }

    void BigModelDragsLightAndRestsFull()
    {
        Surface()->View().SetMoveBudget(0);  // every full redraw counts as too slow
        const QSignalSpy settled(Surface(), &ViewSurface::Settled);
        const double angle = workspace_.View.PlanAngle;
        const QPoint at = StartDrag();
        QVERIFY(workspace_.View.PlanAngle != angle);
        QCOMPARE(Surface()->Image(), Expected(RedrawDetail::Light));
        QVERIFY(Surface()->Image() != Expected(RedrawDetail::Full));

        QTRY_COMPARE(settled.count(), 1);
        QCOMPARE(Surface()->Image(), Expected(RedrawDetail::Full));

        // Letting go draws the full picture at once.
        QTest::mouseMove(Surface(), at + QPoint(15, 0));
        QCOMPARE(Surface()->Image(), Expected(RedrawDetail::Light));
        QTest::mouseRelease(Surface(), Qt::LeftButton, {}, at + QPoint(15, 0));
        QCOMPARE(Surface()->Image(), Expected(RedrawDetail::Full));
    }

    void SmallModelDragsFull()
    {
        // However busy the machine: every full redraw is quick enough.
        Surface()->View().SetMoveBudget(1e9);
        const QSignalSpy settled(Surface(), &ViewSurface::Settled);
        StartDrag();
        QCOMPARE(Surface()->Image(), Expected(RedrawDetail::Full));
        QTest::qWait(300);
        QCOMPARE(settled.count(), 0);
    }
};

}  // namespace kelvo

QTEST_MAIN(kelvo::ViewSurfaceTest)
#include "ViewSurfaceTest.moc"
