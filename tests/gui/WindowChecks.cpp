/*
 * Checks Qt windows in GUI tests for layout faults: texts that do not fit the room their widget
 * gives them, visible sibling widgets whose rectangles intersect, and windows that will not shrink
 * to a requested size. ClippedTexts walks a window and its visible descendants, and hands each one
 * to a per-type check. That check works out the text's room from the widget's style and the text's
 * need from font metrics, and reports each misfit as one line through a shared Finding.
 * SmallWindowFaults resizes the window, flushes pending layout events, then runs both checks.
 * MessageBoxWatcher filters Show events application-wide, recording each message box and ending it
 * so its exec() returns.
 */
#include "WindowChecks.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QFocusFrame>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QRubberBand>
#include <QSizeGrip>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTest>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QToolButton>
#include <QtMath>
#include <climits>

namespace kelvo::test {

namespace {

// Rounding in the styles' arithmetic: a pixel more than measured is no clip.
constexpr int kSlack = 1;

// "TForm7/Panel1/Edit3 (QLineEdit)": the named ancestors below the window.
QString Where(const QWidget* w, const QWidget* window)
{
    // Walks from w up to, but not including, the window, keeping only names that are set and not
    // Qt's internal "qt_" ones. If w is not inside the window, the walk runs up to the top.
    QStringList names;
    for (const QWidget* p = w; p && p != window; p = p->parentWidget())
        if (!p->objectName().isEmpty() && !p->objectName().startsWith("qt_"))
            names.prepend(p->objectName());
    // The window is named by its objectName, else by its class name, so a path always has a first
    // part.
    names.prepend(window->objectName().isEmpty() ? window->metaObject()->className()
                                                 : window->objectName());
    return names.join('/') + " (" + w->metaObject()->className() + ")";
}

QString Size(QSize s)
{
    // For example, a 120 by 24 size reads "120x24".
    return QStringLiteral("%1x%2").arg(s.width()).arg(s.height());
}

// Lines is a reference into the caller's list, so that list must outlive the Finding. Window is
// the root that Where stops at.
struct Finding {
    QStringList& Lines;
    const QWidget* Window;
    void Add(const QWidget* w, const QString& text, QSize needs, QSize has)
    {
        // simplified() folds newlines and runs of spaces, so each finding stays on one line.
        Lines << QStringLiteral("%1: \"%2\" needs %3, has %4")
                     .arg(Where(w, Window), text.simplified(), Size(needs), Size(has));
    }
    // Adds a finding when `needs` does not fit in `has`.
    void Check(const QWidget* w, const QString& text, QSize needs, QSize has)
    {
        // Either side alone can fail. A need of 101x20 in 100x20 passes with kSlack 1, while
        // 102x20 is reported.
        if (needs.width() > has.width() + kSlack || needs.height() > has.height() + kSlack)
            Add(w, text, needs, has);
    }
};

bool IsRichText(const QLabel* label)
{
    // AutoText counts as rich when Qt::mightBeRichText guesses markup in the text.
    return label->textFormat() == Qt::RichText ||
           (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
}

void CheckLabel(Finding& f, const QLabel* label)
{
    const QString text = label->text();
    if (text.isEmpty()) return;
    // The text's room as QLabel lays it out: inside the frame, the margin
    // and the indent.
    QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                -label->margin());
    int indent = label->indent();
    // A negative indent means a derived one only when the label has a frame: half the advance of
    // 'x', so an advance of 7 gives 3. Without a frame there is no indent.
    if (indent < 0 && label->frameWidth() > 0)
        indent = label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
    if (indent > 0) {
        const Qt::Alignment align = label->alignment();
        // The indent comes off only the sides the alignment names: horizontal alignment takes it
        // from the width, vertical from the height, and centred text keeps its full room.
        if (align & (Qt::AlignLeft | Qt::AlignRight)) room.setWidth(room.width() - indent);
        if (align & (Qt::AlignTop | Qt::AlignBottom)) room.setHeight(room.height() - indent);
    }
    QSize needs;
    if (IsRichText(label)) {
        // Rich text is measured by laying it out in a document with the label's font and no
        // document margin.
        QTextDocument doc;
        doc.setDefaultFont(label->font());
        doc.setDocumentMargin(0);
        doc.setHtml(text);
        // With word wrap the width is fixed to the room, so overflow shows up as height rather
        // than width.
        if (label->wordWrap()) doc.setTextWidth(room.width());
        // idealWidth is the widest laid-out line; both sides are rounded up so a fractional pixel
        // still counts.
        needs = QSize(qCeil(doc.idealWidth()), qCeil(doc.size().height()));
    } else {
        const QFontMetrics fm = label->fontMetrics();
        // With a buddy, '&' marks a mnemonic, and TextShowMnemonic measures the text without that
        // marker.
        int flags = label->buddy() ? Qt::TextShowMnemonic : 0;
        if (label->wordWrap()) {
            flags |= Qt::TextWordWrap;
            // A rectangle as wide as the room and tall enough that only wrapping decides the
            // height returns the wrapped text's size.
            needs = fm.boundingRect(QRect(0, 0, room.width(), INT_MAX / 2), flags, text).size();
        } else {
            needs = fm.size(flags, text);
        }
    }
    // A rich label is reported by its plain text, so tags do not show in the finding.
    f.Check(label, IsRichText(label) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text,
            needs, room.size());
}

void CheckButton(Finding& f, const QAbstractButton* button)
{
    const QString text = button->text();
    if (text.isEmpty()) return;
    QStyle* style = button->style();
    const QFontMetrics fm = button->fontMetrics();
    QSize needs = fm.size(Qt::TextShowMnemonic, text);
    // An icon adds its width plus a 4-pixel gap, so a 16-pixel icon adds 20. No icon adds nothing.
    const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
    QRect room;
    if (auto* tool = qobject_cast<const QToolButton*>(button)) {
        // An icon-only tool button shows no text and has nothing to clip.
        if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull()) return;
        QStyleOptionToolButton opt;
        opt.initFrom(tool);
        opt.rect = tool->rect();
        room = style->subControlRect(QStyle::CC_ToolButton, &opt, QStyle::SC_ToolButton, tool);
        const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, &opt, tool);
        // The room is the button sub-control less half the style's button margin on each side.
        room.adjust(margin / 2, 0, -margin / 2, 0);
        // Text beside the icon needs the icon's width as well; text under it needs the icon's
        // height. Other tool button styles add nothing.
        if (tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon) needs.rwidth() += icon;
        if (tool->toolButtonStyle() == Qt::ToolButtonTextUnderIcon)
            needs.rheight() += tool->iconSize().height();
    } else if (qobject_cast<const QCheckBox*>(button) ||
               qobject_cast<const QRadioButton*>(button)) {
        QStyleOptionButton opt;
        opt.initFrom(button);
        opt.rect = button->rect();
        opt.text = text;
        opt.icon = button->icon();
        opt.iconSize = button->iconSize();
        // The style's contents rect for the text, apart from the check or radio indicator.
        room = style->subElementRect(qobject_cast<const QCheckBox*>(button)
                                         ? QStyle::SE_CheckBoxContents
                                         : QStyle::SE_RadioButtonContents,
                                     &opt, button);
        needs.rwidth() += icon;
    } else {
        QStyleOptionButton opt;
        opt.initFrom(button);
        opt.rect = button->rect();
        opt.text = text;
        opt.icon = button->icon();
        opt.iconSize = button->iconSize();
        // A push button with a menu tells the style so, and the menu indicator's width is then
        // taken off the room.
        if (auto* push = qobject_cast<const QPushButton*>(button); push && push->menu())
            opt.features |= QStyleOptionButton::HasMenu;
        room = style->subElementRect(QStyle::SE_PushButtonContents, &opt, button);
        if (opt.features & QStyleOptionButton::HasMenu)
            room.setWidth(room.width() -
                          style->pixelMetric(QStyle::PM_MenuButtonIndicator, &opt, button));
        needs.rwidth() += icon;
    }
    f.Check(button, text, needs, room.size());
}

void CheckLineEdit(Finding& f, const QLineEdit* edit)
{
    // An empty edit shows its placeholder. displayText measures what is drawn, such as the mask
    // characters of a password.
    const QString text = edit->text().isEmpty() ? edit->placeholderText() : edit->displayText();
    if (text.isEmpty()) return;
    // The text's room as QLineEdit paints it: the style's contents, less the
    // text margins and its own two pixels a side.
    QStyleOptionFrame opt;
    opt.initFrom(edit);
    opt.rect = edit->rect();
    // The option is filled the way the edit itself fills it, frame width only when framed, so the
    // style returns the same contents rect.
    opt.lineWidth =
        edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, edit) : 0;
    opt.midLineWidth = 0;
    opt.state |= QStyle::State_Sunken;
    if (edit->isReadOnly()) opt.state |= QStyle::State_ReadOnly;
    QRect room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &opt, edit);
    room = room.marginsRemoved(edit->textMargins());
    // Besides the two pixels a side, one pixel comes off the top and the bottom.
    room.adjust(2, 1, -2, -1);
    const QFontMetrics fm = edit->fontMetrics();
    // One line: the need is the text's advance by the font's height.
    f.Check(edit, text, QSize(fm.horizontalAdvance(text), fm.height()), room.size());
}

void CheckComboBox(Finding& f, const QComboBox* combo)
{
    // An editable box shows its text in a line edit, checked as one.
    if (combo->isEditable()) return;
    const QString text = combo->currentText();
    if (text.isEmpty()) return;
    QStyleOptionComboBox opt;
    opt.initFrom(combo);
    opt.rect = combo->rect();
    opt.editable = false;
    opt.frame = combo->hasFrame();
    opt.currentText = text;
    // The current item's icon is passed so the style can place the edit field around it.
    opt.currentIcon = combo->itemIcon(combo->currentIndex());
    opt.iconSize = combo->iconSize();
    opt.subControls = QStyle::SC_All;
    QRect room = combo->style()->subControlRect(QStyle::CC_ComboBox, &opt,
                                                QStyle::SC_ComboBoxEditField, combo);
    // An icon takes its width plus a 4-pixel gap out of the text's room.
    if (!opt.currentIcon.isNull()) room.setWidth(room.width() - opt.iconSize.width() - 4);
    const QFontMetrics fm = combo->fontMetrics();
    f.Check(combo, text, QSize(fm.horizontalAdvance(text), fm.height()), room.size());
}

void CheckGroupBox(Finding& f, const QGroupBox* box)
{
    const QString title = box->title();
    if (title.isEmpty()) return;
    QStyleOptionGroupBox opt;
    opt.initFrom(box);
    opt.rect = box->rect();
    opt.text = title;
    opt.lineWidth = 1;
    opt.midLineWidth = 0;
    opt.textAlignment = box->alignment();
    opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    // A checkable box has the style make room for its check box beside the label.
    if (box->isCheckable()) opt.subControls |= QStyle::SC_GroupBoxCheckBox;
    if (box->isFlat()) opt.features |= QStyleOptionFrame::Flat;
    const QRect label =
        box->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, box);
    // The style sizes the label to the title and places it in the frame's
    // top: a title longer than the box runs out of it.
    const QRect room = label.intersected(box->rect());
    const QSize needs = box->fontMetrics().size(Qt::TextShowMnemonic, title);
    f.Check(box, title, needs, room.size());
}

void CheckTabBar(Finding& f, const QTabBar* bar)
{
    const QFontMetrics fm = bar->fontMetrics();
    for (int i = 0; i < bar->count(); ++i) {
        // Hidden tabs are skipped; each visible tab is measured against its own rect.
        if (!bar->isTabVisible(i)) continue;
        const QString text = bar->tabText(i);
        if (text.isEmpty()) continue;
        // Elided on purpose, the whole text in the tip.
        if (bar->elideMode() != Qt::ElideNone && bar->tabToolTip(i) == text) continue;
        QStyleOptionTab opt;
        opt.initFrom(bar);
        opt.rect = bar->tabRect(i);
        opt.text = text;
        opt.shape = bar->shape();
        opt.icon = bar->tabIcon(i);
        opt.iconSize = bar->iconSize();
        const QRect room = bar->style()->subElementRect(QStyle::SE_TabBarTabText, &opt, bar);
        QSize needs = fm.size(Qt::TextShowMnemonic, text);
        const bool vertical =
            opt.shape == QTabBar::RoundedWest || opt.shape == QTabBar::RoundedEast ||
            opt.shape == QTabBar::TriangularWest || opt.shape == QTabBar::TriangularEast;
        // West and East tabs run their text along the tab's height, so the need is turned
        // sideways: 80x16 becomes 16x80.
        if (vertical) needs.transpose();
        f.Check(bar, text, needs, room.size());
    }
}

void CheckHeader(Finding& f, const QHeaderView* header)
{
    const QAbstractItemModel* model = header->model();
    // With no model there are no sections to check.
    if (!model) return;
    const Qt::Orientation orientation = header->orientation();
    // Sections come from the model at the header's root index: columns for a horizontal header,
    // rows for a vertical one.
    const int count = orientation == Qt::Horizontal ? model->columnCount(header->rootIndex())
                                                    : model->rowCount(header->rootIndex());
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int i = 0; i < count; ++i) {
        // Hidden or zero-size sections show nothing.
        if (header->isSectionHidden(i) || header->sectionSize(i) <= 0) continue;
        const QString text = model->headerData(i, orientation, Qt::DisplayRole).toString();
        if (text.isEmpty()) continue;
        // A tooltip equal to the text counts as shortened on purpose, as with tabs.
        if (model->headerData(i, orientation, Qt::ToolTipRole).toString() == text) continue;
        QFont font = header->font();
        if (const QVariant v = model->headerData(i, orientation, Qt::FontRole); v.isValid())
            font = v.value<QFont>();
        // Flags 0: header text is measured with no mnemonic handling.
        const QSize textSize = QFontMetrics(font).size(0, text);
        // The header margin is added on both sides, so 60 pixels of text with a margin of 4 needs
        // 68.
        const QSize needs(textSize.width() + 2 * margin, textSize.height());
        // The room is the section length along the header by the header's thickness across it.
        const QSize has = orientation == Qt::Horizontal
                              ? QSize(header->sectionSize(i), header->height())
                              : QSize(header->width(), header->sectionSize(i));
        f.Check(header, text, needs, has);
    }
}

// Parts that lie over others on purpose.
bool IsOverlay(const QWidget* w)
{
    // Rubber bands, size grips and focus frames are left out of the overlap check.
    return qobject_cast<const QRubberBand*>(w) || qobject_cast<const QSizeGrip*>(w) ||
           qobject_cast<const QFocusFrame*>(w);
}

}  // namespace

QStringList ClippedTexts(const QWidget* window)
{
    QStringList lines;
    Finding f{lines, window};
    // findChildren searches recursively, so every descendant follows the window itself.
    QList<const QWidget*> widgets{window};
    for (const QWidget* w : window->findChildren<QWidget*>()) widgets << w;
    for (const QWidget* w : widgets) {
        // Widgets that are hidden, or that belong to another top-level window parented here, are
        // not checked.
        if (!w->isVisible() || (w != window && w->window() != window)) continue;
        // Each widget goes to the first check whose type matches, and widgets of other types are
        // not checked at all.
        if (auto* label = qobject_cast<const QLabel*>(w))
            CheckLabel(f, label);
        else if (auto* button = qobject_cast<const QAbstractButton*>(w))
            CheckButton(f, button);
        else if (auto* edit = qobject_cast<const QLineEdit*>(w))
            CheckLineEdit(f, edit);
        else if (auto* combo = qobject_cast<const QComboBox*>(w))
            CheckComboBox(f, combo);
        else if (auto* box = qobject_cast<const QGroupBox*>(w))
            CheckGroupBox(f, box);
        else if (auto* bar = qobject_cast<const QTabBar*>(w))
            CheckTabBar(f, bar);
        else if (auto* header = qobject_cast<const QHeaderView*>(w))
            CheckHeader(f, header);
    }
    return lines;
}

QStringList OverlappingWidgets(const QWidget* window)
{
    QStringList lines;
    // Each visible widget of the window serves as a parent whose direct children are compared.
    QList<const QWidget*> parents{window};
    for (const QWidget* w : window->findChildren<QWidget*>())
        if (w->isVisible() && w->window() == window) parents << w;
    for (const QWidget* parent : parents) {
        QList<const QWidget*> children;
        for (QObject* o : parent->children()) {
            auto* w = qobject_cast<const QWidget*>(o);
            // Child windows, hidden widgets, overlays and empty geometries are dropped. Geometry
            // is in the parent's coordinates, so only siblings are compared.
            if (w && !w->isWindow() && w->isVisible() && !IsOverlay(w) && !w->geometry().isEmpty())
                children << w;
        }
        // Each pair is compared once. Touching edges do not intersect: a widget at x 0 with width
        // 100 and one at x 100 never overlap.
        for (int i = 0; i < children.size(); ++i)
            for (int j = i + 1; j < children.size(); ++j)
                if (children[i]->geometry().intersects(children[j]->geometry()))
                    lines << QStringLiteral("%1 at %2,%3 %4 overlaps %5 at %6,%7 %8")
                                 .arg(Where(children[i], window))
                                 .arg(children[i]->x())
                                 .arg(children[i]->y())
                                 .arg(Size(children[i]->size()))
                                 .arg(Where(children[j], window))
                                 .arg(children[j]->x())
                                 .arg(children[j]->y())
                                 .arg(Size(children[j]->size()));
    }
    return lines;
}

QStringList SmallWindowFaults(QWidget* window, QSize size)
{
    // resize() stops at the window's minimum size, which the check after the layout rounds
    // catches.
    window->resize(size);
    // The layouts settle over a few rounds of events.
    for (int k = 0; k < 3; ++k) {
        // Each round delivers posted layout requests and then lets other events run, since nested
        // layouts can post new requests while settling.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QTest::qWait(1);
    }
    QStringList lines;
    if (window->width() > size.width() || window->height() > size.height())
        lines << QStringLiteral("%1 cannot be made %2: it stays %3 (least %4)")
                     .arg(Where(window, window), Size(size), Size(window->size()),
                          Size(window->minimumSize()));
    // The overlap and clipping checks run at the new size.
    lines << OverlappingWidgets(window) << ClippedTexts(window);
    return lines;
}

QList<QWidget*> ProgramWindows()
{
    QList<QWidget*> windows;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible()) continue;
        // Message boxes and file dialogs are dropped before the dialog test because they are
        // dialogs too.
        if (qobject_cast<QMessageBox*>(w) || qobject_cast<QFileDialog*>(w)) continue;
        if (qobject_cast<QMainWindow*>(w) || qobject_cast<QDialog*>(w)) windows << w;
    }
    return windows;
}

MessageBoxWatcher::MessageBoxWatcher()
{
    // A filter on the application sees the events of every object, so boxes from any window are
    // caught. The destructor removes it.
    qApp->installEventFilter(this);
}

MessageBoxWatcher::~MessageBoxWatcher()
{
    qApp->removeEventFilter(this);
}

QStringList MessageBoxWatcher::Warnings() const
{
    QStringList lines;
    // Only warning and critical boxes are listed; Boxes() keeps all of them.
    for (const Box& box : boxes_)
        if (box.Icon == QMessageBox::Warning || box.Icon == QMessageBox::Critical)
            lines << QStringLiteral("%1 box \"%2\": %3")
                         .arg(box.Icon == QMessageBox::Warning ? "warning" : "critical", box.Title,
                              box.Text.simplified());
    return lines;
}

bool MessageBoxWatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show) {
        // Only a message box shown as a window of its own is recorded, and it is recorded before
        // it is closed.
        if (auto* box = qobject_cast<QMessageBox*>(watched); box && box->isWindow()) {
            boxes_ << Box{box->icon(), box->windowTitle(), box->text()};
            // Closed from the event loop that its exec() runs.
            QPointer<QMessageBox> shown(box);
            // The zero timer fires once the event loop turns, which for a modal box is its exec()
            // loop, so done() ends exec() with Cancel. The QPointer and the box as context skip
            // the call if the box is gone.
            QTimer::singleShot(0, box, [shown] {
                if (shown) shown->done(QMessageBox::Cancel);
            });
        }
    }
    // The event is passed on, so the box still shows.
    return QObject::eventFilter(watched, event);
}

}  // namespace kelvo::test
