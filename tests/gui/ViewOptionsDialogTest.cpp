/*
 * Tests the view-options dialog against the ViewFlags table, whose member pointers tie each
 * Settings flag to one check box in table order. Box k, named CheckBox k+1, must show flag k when
 * the dialog is shown. OK writes every box back into Settings and emits RedrawRequested once,
 * while Cancel writes nothing, and showing the dialog again rereads the flags.
 */
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "core/view/ViewFlags.h"
#include "gui/ViewOptionsDialog.h"

namespace kelvo {

class ViewOptionsDialogTest : public QObject {
    Q_OBJECT

    static QCheckBox* Box(QDialog& dialog, std::size_t k)
    {
        // Names start at CheckBox1, so index 12 is CheckBox13, "Solid Label".
        return dialog.findChild<QCheckBox*>(QStringLiteral("CheckBox%1").arg(k + 1));
    }
    static void Click(QDialog& dialog, const char* button)
    {
        QTest::mouseClick(dialog.findChild<QPushButton*>(button), Qt::LeftButton);
    }

private slots:
    void BoxesFollowTheirOwnFlagInOrder()
    {
        Settings settings;
        ViewOptionsDialog dialog(settings);
        QCOMPARE(dialog.objectName(), QString("TForm4"));
        QCOMPARE(dialog.windowTitle(), QString("View Option"));
        QCOMPARE(dialog.findChild<QGroupBox*>("GroupBox1")->title(), QString("Object View"));
        const char* const captions[] = {
            "Node",           "Node Labels",   "Frame",        "Frame Labels",  "Frame Axis",
            "Node Support",   "Diaphragms",    "Hinge Circle", "Shell Element", "Shell Labels",
            "Moment Release", "Solid Element", "Solid Label"};
        // Only flag k on: exactly box k is ticked.
        for (std::size_t k = 0; k < ViewFlags.size(); ++k) {
            // Every flag is cleared through its member pointer, then only flag k is set, so a box
            // bound to the wrong flag shows up as a wrong tick.
            for (const ViewFlag& flag : ViewFlags) settings.*flag.Flag = false;
            settings.*ViewFlags[k].Flag = true;
            // The boxes are read from the flags when the dialog is shown, so each pass hides it
            // and shows it again to pick up the changed flags.
            dialog.show();
            for (std::size_t j = 0; j < ViewFlags.size(); ++j) {
                QCOMPARE(Box(dialog, j)->text(), QString(captions[j]));
                QCOMPARE(Box(dialog, j)->isChecked(), j == k);
            }
            dialog.hide();
        }
    }

    void OkWritesEveryBoxAndRedraws()
    {
        Settings settings;
        ViewOptionsDialog dialog(settings);
        QSignalSpy redraws(&dialog, &ViewOptionsDialog::RedrawRequested);
        dialog.show();
        // Settings' defaults: Node shown, Node Labels not.
        QVERIFY(Box(dialog, 0)->isChecked());
        QVERIFY(!Box(dialog, 1)->isChecked());
        Box(dialog, 0)->setChecked(false);  // Node off
        Box(dialog, 1)->setChecked(true);   // Node Labels on
        Box(dialog, 12)->setChecked(true);  // Solid Label on
        Click(dialog, "Button1");
        QVERIFY(!dialog.isVisible());
        QCOMPARE(redraws.count(), 1);
        QCOMPARE(settings.ShowNode, false);
        QCOMPARE(settings.ShowNodeLabel, true);
        QCOMPARE(settings.ShowSolidLabel, true);
        // ShowFrame defaults to on and ShowHinge to off; OK writes them back unchanged.
        QCOMPARE(settings.ShowFrame, true);  // untouched boxes keep their values
        QCOMPARE(settings.ShowHinge, false);
    }

    void OkWithoutChangesKeepsTheFlags()
    {
        Settings settings;
        // Set away from its default so that an OK which reset the flags to their defaults would be
        // caught.
        settings.ShowDiaphragm = true;
        const Settings before = settings;
        ViewOptionsDialog dialog(settings);
        dialog.show();
        Click(dialog, "Button1");
        for (const ViewFlag& flag : ViewFlags) {
            QCOMPARE(settings.*flag.Flag, before.*flag.Flag);
        }
    }

    void CancelChangesNothingAndReopeningShowsTheFlags()
    {
        Settings settings;
        ViewOptionsDialog dialog(settings);
        QSignalSpy redraws(&dialog, &ViewOptionsDialog::RedrawRequested);
        dialog.show();
        Box(dialog, 2)->setChecked(false);  // Frame
        Box(dialog, 6)->setChecked(true);   // Diaphragms
        // Button2 cancels; Button1 in the other tests confirms.
        Click(dialog, "Button2");
        QVERIFY(!dialog.isVisible());
        QCOMPARE(redraws.count(), 0);
        QCOMPARE(settings.ShowFrame, true);
        QCOMPARE(settings.ShowDiaphragm, false);
        // Reopening discards the unconfirmed ticks and shows the flags as stored.
        dialog.show();
        QVERIFY(Box(dialog, 2)->isChecked());
        QVERIFY(!Box(dialog, 6)->isChecked());
    }
};

}  // namespace kelvo

QTEST_MAIN(kelvo::ViewOptionsDialogTest)
#include "ViewOptionsDialogTest.moc"
