#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <cstdlib>

#include "GuiTestSupport.h"
#include "core/view/Picking.h"
#include "core/view/ViewTransform.h"
#include "gui/FrameProperties.h"
#include "gui/LoadDisplayDialog.h"
#include "gui/MainWindow.h"
#include "gui/ViewSurface.h"

namespace kelvo {

// The windows that show what is in the model: "Frame Properties" after a pick
// and "Show Load".
class ModelWindowsTest : public QObject {
    Q_OBJECT

    Workspace workspace_;
    std::unique_ptr<MainWindow> window_;

    void Press(const char* button)
    {
        QTest::mouseClick(window_->findChild<QToolButton*>(button), Qt::LeftButton);
    }
    void ClickSurface(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(window_->Surface(), button, {}, at);
    }
    QRgb PixelAt(QPoint at) const { return window_->Surface()->Image().pixel(at) & 0xFFFFFF; }
    FrameProperties* Properties() const { return window_->FramePropertiesWindow(); }

    // A view from above at an angle, where every frame has a length on screen.
    void LookAtAnAngle()
    {
        workspace_.View.PlanAngle = 30;
        workspace_.View.TiltAngle = -60;
        window_->RedrawView();
        window_->ZoomAllView();
    }

    QPoint Midpoint(int frame) const
    {
        const ScreenPoint p = window_->Surface()->Screen().Frame(frame).Mid;
        return {p.X, p.Y};
    }

private slots:
    void init() { QVERIFY(test::ShowWindowOnExample(workspace_, window_)); }

    void cleanup() { window_.reset(); }

    void PickShowsFrameProperties()
    {
        LookAtAnAngle();
        const int frame = 63;  // a steel beam of the roof
        const QPoint at = Midpoint(frame);
        const QRgb before = PixelAt(at);
        QVERIFY(before != 0xFFFF00);

        Press("ToolButton17");
        QCOMPARE(window_->PanelText(1), QString("Select Elem"));
        ClickSurface(at);
        QCOMPARE(workspace_.View.SelectedFrame, frame);
        QVERIFY(Properties()->isVisible());
        QCOMPARE(Properties()->windowTitle(), QString("Frame Properties"));
        QCOMPARE(PixelAt(at), QRgb(0xFFFF00));  // the 5-pixel yellow selection line

        QCOMPARE(Properties()->findChild<QLineEdit*>("Edit1")->text(), QString("63"));
        auto* grid = Properties()->findChild<QTableWidget*>("StringGrid1");
        QCOMPARE(grid->rowCount(), 13);  // 11, and the two more dimensions of an I-shape
        QCOMPARE(grid->columnCount(), 2);
        QVERIFY(grid->columnWidth(0) >= 120);
        QVERIFY(grid->columnWidth(1) >= 110);
        const QStringList titles = {
            "Label",  "Node i", "Node j", "Angle", "Section",          "Element Type", "Material",
            "Length", "Shape",  "Depth",  "Width", "Flange Thickness", "Web Thickness"};
        const QStringList values = {
            "63",    "33",      "36",      "0\u00b0", "EW310",  "Elastic BeamColumn",
            "STEEL", "5000 mm", "I-Shape", "310 mm",  "165 mm", "9.7 mm",
            "5.8 mm"};
        for (int row = 0; row < titles.size(); ++row) {
            QCOMPARE(grid->item(row, 0)->text(), titles[row]);
            QCOMPARE(grid->item(row, 1)->text(), values[row]);
            // Nothing is cut off.
            for (int column : {0, 1})
                QVERIFY2(grid->fontMetrics().horizontalAdvance(grid->item(row, column)->text()) <
                             grid->columnWidth(column),
                         qPrintable(grid->item(row, column)->text()));
        }
        // Beside the view, not over the frame that was picked.
        QVERIFY(!Properties()->frameGeometry().contains(window_->Surface()->mapToGlobal(at)));

        // Refresh reads the frame again, after the section was edited.
        workspace_.Model.FrameSections[workspace_.Model.Frames[frame].SecNum].ElemType = 2;
        QTest::mouseClick(Properties()->findChild<QPushButton*>("Button1"), Qt::LeftButton);
        QCOMPARE(grid->item(5, 1)->text(), QString("Nonlinear BeamColumn"));

        // A second pick while the window is open: it follows.
        const int column = 1;  // a column of the ground floor
        ClickSurface(Midpoint(column));
        QCOMPARE(workspace_.View.SelectedFrame, column);
        QCOMPARE(Properties()->findChild<QLineEdit*>("Edit1")->text(), QString("1"));
        QCOMPARE(grid->item(2, 1)->text(), QString::number(workspace_.Model.Frames[column].NodeJ));
        QCOMPARE(window_->PanelText(MainWindow::kPanelCount - 1), QString());
        // A click on nothing says so and empties the window.
        ClickSurface(QPoint(3, window_->Surface()->height() - 3));
        QCOMPARE(workspace_.View.SelectedFrame, 0);
        QCOMPARE(window_->PanelText(MainWindow::kPanelCount - 1), QString("no frame here"));
        QCOMPARE(grid->item(0, 1)->text(), QString());
        ClickSurface(at);

        // OK closes the window, ends the selection and takes the highlight away.
        QTest::mouseClick(Properties()->findChild<QPushButton*>("Button2"), Qt::LeftButton);
        QVERIFY(!Properties()->isVisible());
        QCOMPARE(workspace_.View.SelectedFrame, 0);
        QCOMPARE(PixelAt(at), before);
        QCOMPARE(workspace_.View.MouseMode, 101);  // still selecting
    }

    void PickEdgesAndRightClick()
    {
        LookAtAnAngle();
        const QPoint at = Midpoint(63);
        Press("ToolButton17");
        ClickSurface(at + QPoint(0, 4));  // near the line: a hit
        QCOMPARE(workspace_.View.SelectedFrame, 63);
        Properties()->close();
        ClickSurface(QPoint(3, 3));  // nothing there
        QCOMPARE(workspace_.View.SelectedFrame, 0);
        QCOMPARE(window_->PanelText(MainWindow::kPanelCount - 1), QString("no frame here"));
        QVERIFY(!Properties()->isVisible());

        // A right click picks first, then leaves select mode.
        ClickSurface(at, Qt::RightButton);
        QCOMPARE(workspace_.View.SelectedFrame, 63);
        QVERIFY(Properties()->isVisible());
        QCOMPARE(workspace_.View.MouseMode, 0);
        QCOMPARE(window_->PanelText(1), QString("None"));

        // Closing by the window's close box ends the selection too.
        Properties()->close();
        QCOMPARE(workspace_.View.SelectedFrame, 0);
    }

    void ImportEndsTheSelection()
    {
        LookAtAnAngle();
        Press("ToolButton17");
        ClickSurface(Midpoint(63));
        QVERIFY(Properties()->isVisible());
        QVERIFY(window_->Run([&] { window_->ImportFile(test::ExampleModel()); }));
        QVERIFY(!Properties()->isVisible());
        QCOMPARE(workspace_.View.SelectedFrame, 0);
    }

    void ShowLoadChoosesCaseAndTypeAndRefreshClears()
    {
        LoadDisplayDialog* dialog = window_->LoadDisplay();
        auto* type = dialog->findChild<QComboBox*>("ComboBox1");
        auto* cases = dialog->findChild<QComboBox*>("ComboBox2");
        QCOMPARE(type->currentText(), QString("Point Force"));
        QCOMPARE(type->count(), 2);
        const QImage plain = window_->Surface()->Image().copy();

        Press("ToolButton16");
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), QString("Show Load"));
        QCOMPARE(cases->count(), workspace_.Model.LoadCaseCount());
        QCOMPARE(cases->itemText(0), QString::fromStdString(workspace_.Model.LoadCaseNames[0]));
        QCOMPARE(cases->currentIndex(), 0);
        // The example is in N and mm; the texts are in kN and m.
        auto* units = dialog->findChild<QLabel*>("Label3");
        QCOMPARE(units->text(), QStringLiteral("kN, kN\u00B7m (file in N, mm)"));
        type->setCurrentIndex(1);
        QCOMPARE(units->text(), QString("kN/m (file in N, mm)"));
        type->setCurrentIndex(0);
        QTest::mouseClick(dialog->findChild<QPushButton*>("Button2"), Qt::LeftButton);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(workspace_.Settings.ShowLoadCase, 1);
        QCOMPARE(workspace_.Settings.ShowLoadType, 1);
        QVERIFY(window_->Surface()->Image() != plain);  // the load texts are written

        // Cancel leaves the display as it is.
        Press("ToolButton16");
        cases->setCurrentIndex(cases->count() - 1);
        type->setCurrentIndex(1);
        QTest::mouseClick(dialog->findChild<QPushButton*>("Button1"), Qt::LeftButton);
        QCOMPARE(workspace_.Settings.ShowLoadCase, 1);
        QCOMPARE(workspace_.Settings.ShowLoadType, 1);

        Press("ToolButton2");  // Refresh
        QCOMPARE(workspace_.Settings.ShowLoadCase, 0);
        QCOMPARE(window_->Surface()->Image(), plain);
    }

    void ShowLoadWithoutCasesShowsNothing()
    {
        workspace_.Model = Model();
        Press("ToolButton16");
        auto* cases = window_->LoadDisplay()->findChild<QComboBox*>("ComboBox2");
        QCOMPARE(cases->count(), 0);
        QTest::mouseClick(window_->LoadDisplay()->findChild<QPushButton*>("Button2"),
                          Qt::LeftButton);
        QCOMPARE(workspace_.Settings.ShowLoadCase, 0);
    }
};

}  // namespace kelvo

QTEST_MAIN(kelvo::ModelWindowsTest)
#include "ModelWindowsTest.moc"
