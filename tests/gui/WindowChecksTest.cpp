/*
 * These tests check the window checks from WindowChecks.h by handing each of them a small window
 * that passes and one that fails. Each slot builds its widgets, sets their geometry by hand, calls
 * one check and compares the list of findings it returns. A finding is a string that names a
 * widget by the path of its object names, such as "Fixture/Widget (". Widgets that are hidden are
 * left out of the overlap finding.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>
#include <functional>

#include "WindowChecks.h"
#include "gui/ElidedLabel.h"

namespace kelvo {

// The checks the walk through the windows relies on, each shown a small
// window that passes and one that fails it.
class WindowChecksTest : public QObject {
    Q_OBJECT

    // A window of its own, on screen, that the widgets are placed in by hand.
    static std::unique_ptr<QWidget> Window()
    {
        auto window = std::make_unique<QWidget>();
        window->setObjectName("Fixture");
        window->resize(700, 500);
        window->show();
        // The checks measure widgets that are on screen, so the whole test run stops here with
        // qFatal if the window never appears.
        if (!QTest::qWaitForWindowExposed(window.get())) qFatal("the fixture did not show");
        return window;
    }

private slots:
    // Each kind of text at the size it asks for fits; at half its width it is
    // cut, and the finding names the widget.
    void ClippedTextsOfEachKind()
    {
        // Each case pairs a name, used in the failure message, with a maker that builds one widget
        // as a child of the fixture.
        const struct {
            const char* Name;
            std::function<QWidget*(QWidget*)> Make;
        } cases[] = {
            {"label", [](QWidget* p) { return new QLabel("Rebar Material Number", p); }},
            {"rich label", [](QWidget* p) { return new QLabel("<b>Disp</b> Scaling Factor", p); }},
            {"wrapped label",
             [](QWidget* p) {
                 auto* label = new QLabel("0: the model's first steel material, STEEL", p);
                 label->setWordWrap(true);
                 return label;
             }},
            {"push button", [](QWidget* p) { return new QPushButton("Load Node Deform Data", p); }},
            {"check box", [](QWidget* p) { return new QCheckBox("Gen Mass Information", p); }},
            {"line edit",
             [](QWidget* p) {
                 // A line edit asks for the same width whatever it holds.
                 auto* edit = new QLineEdit("/home/user/models/frame3d.s2k", p);
                 // The 12 px are added to the width of the text, so the line edit asks for its
                 // whole path.
                 edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(edit->text()) + 12);
                 return edit;
             }},
            {"combo box",
             [](QWidget* p) {
                 auto* combo = new QComboBox(p);
                 combo->addItems({"X", "Single Displacement Control"});
                 combo->setCurrentIndex(1);
                 return combo;
             }},
            {"group box title",
             [](QWidget* p) { return new QGroupBox("Load Control Case (Const)", p); }},
            {"tab",
             [](QWidget* p) {
                 auto* bar = new QTabBar(p);
                 bar->setUsesScrollButtons(false);
                 bar->setElideMode(Qt::ElideRight);
                 bar->addTab("Deformation Shape");
                 return bar;
             }},
        };
        for (const auto& c : cases) {
            // Each kind is tried twice, each time in a new fixture: once at its full size hint,
            // where nothing may be cut, and once at half that width, where exactly one finding is
            // expected.
            for (const bool squeezed : {false, true}) {
                auto window = Window();
                QWidget* w = c.Make(window.get());
                w->setObjectName("Widget");
                // The hint takes the largest of the size hint, the minimum size hint and the
                // minimum size, so the minimum width set on the line edit counts too.
                const QSize hint =
                    w->sizeHint().expandedTo(w->minimumSizeHint()).expandedTo(w->minimumSize());
                // The minimum is cleared first, or setGeometry could not make the widget narrower
                // than it.
                w->setMinimumSize(0, 0);
                // A squeezed label keeps the height it needs at full width. A wrapped label
                // therefore cannot gain extra lines to fit its text into half the width.
                w->setGeometry(10, 10, squeezed ? hint.width() / 2 : hint.width(),
                               qobject_cast<QLabel*>(w) && squeezed
                                   ? w->heightForWidth(hint.width())
                                   : hint.height());
                w->show();
                const QStringList found = test::ClippedTexts(window.get());
                const QString what =
                    QString(c.Name) + (squeezed ? " squeezed: " : " whole: ") + found.join("; ");
                QVERIFY2(found.size() == (squeezed ? 1 : 0), qPrintable(what));
                // The finding must name the widget by its path under the fixture.
                if (squeezed) QVERIFY2(found[0].startsWith("Fixture/Widget ("), qPrintable(what));
            }
        }
    }

    // A header section narrower than its title cuts it; one as wide as the
    // header asks does not.
    void ClippedHeaderSection()
    {
        auto window = Window();
        auto* table = new QTableWidget(1, 2, window.get());
        table->setObjectName("Table");
        table->setHorizontalHeaderLabels({"Joint", "Reaction Force X"});
        table->setGeometry(10, 10, 500, 200);
        table->show();
        // Fitting the columns to their contents makes column 1 as wide as "Reaction Force X" asks,
        // so the first check finds nothing.
        table->resizeColumnsToContents();
        QCOMPARE(test::ClippedTexts(window.get()), QStringList());
        // At 40 px the section is narrower than its title.
        table->setColumnWidth(1, 40);
        const QStringList found = test::ClippedTexts(window.get());
        QCOMPARE(found.size(), 1);
        // The finding quotes the title that was cut.
        QVERIFY2(found[0].contains("\"Reaction Force X\""), qPrintable(found[0]));
    }

    // Elided on purpose with the whole text in the tip: a label and a tab.
    void ElisionWithItsTipIsFine()
    {
        auto window = Window();
        auto* label = new ElidedLabel("Loaded /a/rather/long/folder/name/frame3d.s2k in 0.02 s",
                                      window.get());
        label->setGeometry(10, 10, 120, 30);
        label->show();
        auto* bar = new QTabBar(window.get());
        bar->setUsesScrollButtons(false);
        bar->setElideMode(Qt::ElideRight);
        bar->addTab("Deformation Shape");
        bar->setTabToolTip(0, "Deformation Shape");
        // At half the width it asks for, the tab elides its title, and the tooltip set above holds
        // the whole text.
        bar->setGeometry(10, 60, bar->sizeHint().width() / 2, bar->sizeHint().height());
        bar->show();
        // The label shows less than its full text, so it was elided, yet the check below still
        // finds nothing.
        QVERIFY(label->text() != label->FullText());
        QCOMPARE(test::ClippedTexts(window.get()), QStringList());
    }

    // A 10 px gap keeps A (0..100) and B (110..210) apart. Moving B to (90, 20) overlaps a 10 by
    // 10 corner of A, which gives one finding that names both.
    void OverlappingSiblings()
    {
        auto window = Window();
        auto* a = new QPushButton("OK", window.get());
        auto* b = new QPushButton("Cancel", window.get());
        a->setObjectName("A");
        b->setObjectName("B");
        a->setGeometry(0, 0, 100, 30);
        b->setGeometry(110, 0, 100, 30);
        a->show();
        b->show();
        QCOMPARE(test::OverlappingWidgets(window.get()), QStringList());
        b->move(90, 20);
        const QStringList found = test::OverlappingWidgets(window.get());
        QCOMPARE(found.size(), 1);
        QVERIFY2(found[0].contains("Fixture/A") && found[0].contains("Fixture/B"),
                 qPrintable(found[0]));
        // What is hidden overlaps nothing.
        b->hide();
        QCOMPARE(test::OverlappingWidgets(window.get()), QStringList());
    }

    // A panel wider than the small screen keeps the window from shrinking;
    // in a scroll area it no longer does.
    void SmallWindowNeedsPanelsThatScroll()
    {
        // Each panel holds 30 line edits of at least 800 px, so it is wider than the 640 px
        // screen.
        const auto panel = [] {
            auto* wide = new QWidget;
            auto* layout = new QVBoxLayout(wide);
            for (int k = 0; k < 30; ++k) {
                auto* edit = new QLineEdit(QStringLiteral("field %1").arg(k));
                edit->setMinimumWidth(800);
                layout->addWidget(edit);
            }
            return wide;
        };
        // The layout passes the panel's minimum width up to the window, so the window cannot be
        // made that narrow.
        QWidget fixed;
        fixed.setObjectName("Fixed");
        (new QVBoxLayout(&fixed))->addWidget(panel());
        fixed.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fixed));
        // The first fault names the window and its class and the size it could not reach.
        const QStringList faults = test::SmallWindowFaults(&fixed, QSize(640, 480));
        QVERIFY2(
            !faults.isEmpty() && faults[0].startsWith("Fixed (QWidget) cannot be made 640x480"),
            qPrintable(faults.join('\n')));

        QWidget scrolled;
        scrolled.setObjectName("Scrolled");
        auto* area = new QScrollArea;
        area->setWidgetResizable(true);
        area->setWidget(panel());
        (new QVBoxLayout(&scrolled))->addWidget(area);
        scrolled.show();
        QVERIFY(QTest::qWaitForWindowExposed(&scrolled));
        QCOMPARE(test::SmallWindowFaults(&scrolled, QSize(640, 480)), QStringList());
        // With the panel in a resizable scroll area, the window is expected to end at exactly
        // 640x480 after the check.
        QCOMPARE(scrolled.size(), QSize(640, 480));
    }

    // Every box is recorded and closed at once; only warnings and errors
    // count against the walk.
    void MessageBoxesAreRecordedAndClosed()
    {
        // The static calls below return only because the watcher closes each box as soon as it
        // opens.
        test::MessageBoxWatcher watcher;
        QMessageBox::information(nullptr, "Kelvo", "The model passes the check.");
        QMessageBox::warning(nullptr, "Kelvo", "Section EC40X40 has no bars.");
        QMessageBox critical(QMessageBox::Critical, "Kelvo", "Cannot write the file",
                             QMessageBox::Ok);
        critical.exec();
        // Boxes records all three, the information box included. Warnings keeps only the warning
        // and the critical box, each written as its kind, its title in quotes and its text.
        QCOMPARE(watcher.Boxes().size(), 3);
        QCOMPARE(watcher.Warnings(),
                 QStringList({"warning box \"Kelvo\": Section EC40X40 has no bars.",
                              "critical box \"Kelvo\": Cannot write the file"}));
    }
};

}  // namespace kelvo

// QTEST_MAIN supplies main, which creates the application and runs each private slot in turn.
QTEST_MAIN(kelvo::WindowChecksTest)
#include "WindowChecksTest.moc"
