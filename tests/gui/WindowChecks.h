#pragma once

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>

class QWidget;

namespace kelvo::test {

// Every text of `window` that its widget cannot show whole: labels, buttons,
// line edits, combo boxes, group box titles, tabs and header sections that
// are visible, each measured with its own font. A text elided on purpose
// with the whole of it in the tooltip is fine. One line a text: where it
// is, what it says, the room it needs and the room it has.
QStringList ClippedTexts(const QWidget* window);

// Pairs of visible sibling widgets of `window` whose rectangles intersect.
QStringList OverlappingWidgets(const QWidget* window);

// Resizes `window` to `size` and says what keeps it from being read there:
// a least size above it (its panels neither scroll nor collapse),
// overlapping widgets, clipped texts.
QStringList SmallWindowFaults(QWidget* window, QSize size);

// The windows of the program on screen: main windows and dialogs, not the
// message boxes and file dialogs that Qt draws.
QList<QWidget*> ProgramWindows();

// Records every message box that comes up, application-wide, and closes it
// as soon as it shows so that whatever opened it goes on.
class MessageBoxWatcher : public QObject {
    Q_OBJECT
public:
    struct Box {
        QMessageBox::Icon Icon;
        QString Title;
        QString Text;
    };

    MessageBoxWatcher();
    ~MessageBoxWatcher() override;

    const QList<Box>& Boxes() const { return boxes_; }
    // The boxes shown with the warning or critical icon, one line each.
    QStringList Warnings() const;
    void Clear() { boxes_.clear(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<Box> boxes_;
};

}  // namespace kelvo::test
