#include "gui/DialogButtons.h"

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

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

void LayOutCheckBoxDialog(QDialog* dialog, const char* groupTitle, std::span<QCheckBox*> boxes,
                          const std::function<const char*(std::size_t)>& caption,
                          const std::function<void()>& accept)
{
    auto* group = new QGroupBox(groupTitle, dialog);
    group->setObjectName("GroupBox1");
    auto* column = new QVBoxLayout(group);
    for (std::size_t k = 0; k < boxes.size(); ++k) {
        boxes[k] = new QCheckBox(caption(k), group);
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

}  // namespace kelvo
