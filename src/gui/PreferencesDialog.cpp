#include "gui/PreferencesDialog.h"

#include <QCheckBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/DialogButtons.h"
#include "gui/GuiSettings.h"

namespace kelvo {

PreferencesDialog::PreferencesDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName("PreferencesDialog");
    setWindowTitle("Preferences");
    reverseWheel_ = new QCheckBox("Reverse the wheel: wheel down zooms in", this);
    reverseWheel_->setObjectName("ReverseWheel");
    QPushButton* ok = MakeButton(this, "OK", "OkButton", [this] {
        Store();
        accept();
    });
    QPushButton* cancel = MakeButton(this, "Cancel", "CancelButton", [this] { reject(); });
    ok->setDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(reverseWheel_);
    layout->addStretch();
    layout->addLayout(ButtonRow({ok, cancel}));
    Load();
}

void PreferencesDialog::Load()
{
    reverseWheel_->setChecked(WheelZoomReversed());
}

void PreferencesDialog::Store()
{
    SetWheelZoomReversed(reverseWheel_->isChecked());
}

}  // namespace kelvo
