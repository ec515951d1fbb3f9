#include "gui/ViewOptionsDialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "gui/DialogButtons.h"

namespace kelvo {

ViewOptionsDialog::ViewOptionsDialog(Settings& settings, QWidget* parent)
    : QDialog(parent), settings_(settings)
{
    setObjectName("TForm4");
    setWindowTitle("View Option");

    auto* group = new QGroupBox("Object View", this);
    group->setObjectName("GroupBox1");
    auto* column = new QVBoxLayout(group);
    for (std::size_t k = 0; k < ViewFlags.size(); ++k) {
        boxes_[k] = new QCheckBox(ViewFlags[k].Caption, group);
        boxes_[k]->setObjectName(QStringLiteral("CheckBox%1").arg(k + 1));
        column->addWidget(boxes_[k]);
    }

    QPushButton* ok = MakeButton(this, "OK", "Button1", [this] { Accept(); });
    ok->setDefault(true);
    QPushButton* cancel = MakeButton(this, "Cancel", "Button2", [this] { close(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(ButtonRow({ok, cancel}));
}

void ViewOptionsDialog::showEvent(QShowEvent* event)
{
    // Only when the dialog opens, not when the window system shows it again.
    if (!event->spontaneous()) {
        for (std::size_t k = 0; k < ViewFlags.size(); ++k) {
            boxes_[k]->setChecked(settings_.*ViewFlags[k].Flag);
        }
    }
    QDialog::showEvent(event);
}

void ViewOptionsDialog::Accept()
{
    for (std::size_t k = 0; k < ViewFlags.size(); ++k) {
        settings_.*ViewFlags[k].Flag = boxes_[k]->isChecked();
    }
    close();
    emit RedrawRequested();
}

}  // namespace kelvo
