/*
 * Builds the parts the dialogs share: buttons whose clicks run a command through RunCommand, a
 * foot row of buttons pushed to the right, a dialog of one group of check boxes above OK and
 * Cancel, and a move of a dialog's body into a scroll area that asks for its whole contents.
 * ScrollAboveButtons relies on the top layout being a box layout whose last item is the foot row,
 * which is how LayOutCheckBoxDialog leaves it. FitToScreen then sizes the window to its layout's
 * hint, limited to the screen.
 */
#include "gui/DialogButtons.h"

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "gui/CommandHandler.h"

namespace kelvo {

namespace {

// A scroll area that asks for the size of its contents.
class ContentsScrollArea : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override
    {
        // Room for the vertical scroll bar too: on a screen too short for the
        // contents it shows, and the contents must not then lose width to it.
        const int frame = 2 * frameWidth();
        // Example: contents asking 400x300, a frame width of 1 and a bar 15 wide give 417x302;
        // with no widget set, the plain scroll area's hint is used.
        const int bar = verticalScrollBar()->sizeHint().width();
        return widget() ? widget()->sizeHint() + QSize(frame + bar, frame)
                        : QScrollArea::sizeHint();
    }
};

}  // namespace

QPushButton* MakeButton(QWidget* parent, const char* caption, const char* name,
                        const std::function<void()>& command)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // The command is captured by value, because the reference passed in may not outlive this call;
    // `parent` as context ends the connection with the parent.
    QObject::connect(button, &QPushButton::clicked, parent,
                     [parent, command] { RunCommand(parent, command); });
    return button;
}

QHBoxLayout* ButtonRow(std::initializer_list<QPushButton*> buttons)
{
    auto* row = new QHBoxLayout;
    // The stretch comes first, so it takes the spare width and the buttons sit at the right.
    row->addStretch();
    for (QPushButton* button : buttons) row->addWidget(button);
    return row;
}

void LayOutCheckBoxDialog(QDialog* dialog, const char* groupTitle, std::span<QCheckBox*> boxes,
                          const std::function<const char*(std::size_t)>& caption,
                          const std::function<void()>& accept)
{
    auto* group = new QGroupBox(groupTitle, dialog);
    group->setObjectName("GroupBox1");
    auto* column = new QVBoxLayout(group);
    for (std::size_t k = 0; k < boxes.size(); ++k) {
        boxes[k] = new QCheckBox(caption(k), group);
        // Names count from 1: the box at k = 0 is CheckBox1.
        boxes[k]->setObjectName(QStringLiteral("CheckBox%1").arg(k + 1));
        column->addWidget(boxes[k]);
    }

    QPushButton* ok = MakeButton(dialog, "OK", "Button1", accept);
    ok->setDefault(true);
    QPushButton* cancel = MakeButton(dialog, "Cancel", "Button2", [dialog] { dialog->close(); });

    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(group);
    layout->addLayout(ButtonRow({ok, cancel}));
}

void ScrollAboveButtons(QDialog* dialog)
{
    auto* top = qobject_cast<QBoxLayout*>(dialog->layout());
    // With no box layout, or only one item, the dialog is left as it is.
    if (!top || top->count() < 2) return;
    // The foot row comes out before the body moves, so it stays outside the scroll area.
    QLayoutItem* buttons = top->takeAt(top->count() - 1);
    auto* contents = new QWidget;
    contents->setObjectName("ScrolledContents");
    top->setContentsMargins(0, 0, 0, 0);
    contents->setLayout(top);  // taken over from the dialog
    auto* area = new ContentsScrollArea(dialog);
    area->setObjectName("ScrollArea");
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(contents);
    // After setLayout the dialog no longer has a layout, so this one can become its top layout.
    auto* outer = new QVBoxLayout(dialog);
    // Stretch 1 gives the area all the spare height, which keeps the buttons at the foot.
    outer->addWidget(area, 1);
    // The foot row is normally a layout from ButtonRow; any other item is added as it is.
    if (QLayout* row = buttons->layout())
        outer->addLayout(row);
    else
        outer->addItem(buttons);
}

void FitToScreen(QWidget* window)
{
    QSize size = window->sizeHint();
    if (const QScreen* screen = window->screen())
        size = size.boundedTo(screen->availableGeometry().size());
    window->resize(size);
}

}  // namespace kelvo
