/*
 * The Show Load dialog offers two choices, the load type and the load case, with a line naming the
 * units, and refills its case list from the workspace's model each time it opens. OK writes both
 * choices into the workspace settings, closes the dialog and asks for a redraw; Cancel only
 * closes.
 */
#include "gui/LoadDisplayDialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>

#include "gui/DialogButtons.h"

namespace kelvo {

LoadDisplayDialog::LoadDisplayDialog(Workspace& workspace, QWidget* parent)
    : QDialog(parent), workspace_(workspace)
{
    setObjectName("TForm5");
    setWindowTitle("Show Load");

    loadType_ = new QComboBox(this);
    loadType_->setObjectName("ComboBox1");
    loadType_->addItems({"Point Force", "Element Load"});
    loadType_->setCurrentIndex(0);
    loadCase_ = new QComboBox(this);
    loadCase_->setObjectName("ComboBox2");
    loadCase_->setMinimumWidth(140);

    units_ = new QLabel(this);
    units_->setObjectName("Label3");
    // The units line depends on the load type alone, so it is rewritten whenever the type changes.
    connect(loadType_, &QComboBox::currentIndexChanged, this, [this] { ShowUnits(); });

    auto* form = new QFormLayout;
    form->addRow("Load Type", loadType_);
    form->addRow("Load Case", loadCase_);
    form->addRow("Units", units_);

    QPushButton* ok = MakeButton(this, "OK", "Button2", [this] { Accept(); });
    ok->setDefault(true);
    QPushButton* cancel = MakeButton(this, "Cancel", "Button1", [this] { close(); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(ButtonRow({ok, cancel}));
}

void LoadDisplayDialog::showEvent(QShowEvent* event)
{
    // Only when the dialog opens, not when the window system shows it again.
    if (!event->spontaneous()) FillCases();
    QDialog::showEvent(event);
}

void LoadDisplayDialog::FillCases()
{
    const Model& model = workspace_.Model;
    // Cleared first, so the list holds only the cases of the model open now.
    loadCase_->clear();
    const int count = model.LoadCaseCount();
    for (int k = 0; k < count; ++k) {
        // The case names are 8-bit strings, decoded with the local encoding.
        loadCase_->addItem(QString::fromLocal8Bit(model.LoadCaseNames[k]));
    }
    // With no load case the list has no current item, index -1.
    loadCase_->setCurrentIndex(count > 0 ? 0 : -1);
    ShowUnits();
}

void LoadDisplayDialog::ShowUnits()
{
    // The texts are in kN and m whatever the file says; the file's own units
    // are named so that nobody takes them for those.
    const FileUnits& file = workspace_.Model.Units;
    // Example: element loads with a file in N and mm read "kN/m (file in N, mm)"; point forces put
    // "kN, kN·m" in front instead.
    const QString shown =
        loadType_->currentIndex() == 1 ? QStringLiteral("kN/m") : QStringLiteral("kN, kN\u00B7m");
    units_->setText(
        QStringLiteral("%1 (file in %2, %3)")
            .arg(shown, QString::fromStdString(file.Force), QString::fromStdString(file.Length)));
}

void LoadDisplayDialog::Accept()
{
    close();
    // The settings count from 1, so the first case is stored as 1. With no case listed, the index
    // -1 is stored as 0, the value Refresh View also sets.
    workspace_.Settings.ShowLoadCase = loadCase_->currentIndex() + 1;
    // Load type 1 is Point Force, 2 is Element Load.
    workspace_.Settings.ShowLoadType = loadType_->currentIndex() + 1;
    emit RedrawRequested();
}

}  // namespace kelvo
