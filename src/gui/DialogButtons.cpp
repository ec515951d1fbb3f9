#include "gui/DialogButtons.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "gui/CommandHandler.h"

namespace kelvo {

QPushButton* MakeButton(QWidget* parent, const char* caption, const char* name,
                        const std::function<void()>& command)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    QObject::connect(button, &QPushButton::clicked, parent,
                     [parent, command] { RunCommand(parent, command); });
    return button;
}

QHBoxLayout* ButtonRow(std::initializer_list<QPushButton*> buttons)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton* button : buttons) row->addWidget(button);
    return row;
}

}  // namespace kelvo
