#include "gui/MaterialViewer.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/sections/MaterialLaw.h"
#include "core/text/Numbers.h"
#include "gui/DialogButtons.h"

namespace kelvo {
namespace {

QLineEdit* ReadOnlyEdit(QWidget* parent, const char* name)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setReadOnly(true);
    return edit;
}

}  // namespace

MaterialViewer::MaterialViewer(const Model& model, QWidget* parent) : QDialog(parent), model_(model)
{
    setObjectName("TForm3");
    setWindowTitle("Material Data");

    list_ = new QListWidget(this);
    list_->setObjectName("ListBox1");
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) { ShowMaterial(row); });

    name_ = ReadOnlyEdit(this, "Edit1");
    type_ = new QComboBox(this);
    type_->setObjectName("ComboBox1");
    type_->addItems({"Elastic", "Steel01", "Concrete01", "Steel02", "Concrete02"});
    type_->setEnabled(false);
    e_ = ReadOnlyEdit(this, "Edit9");
    g_ = ReadOnlyEdit(this, "Edit2");
    nu_ = ReadOnlyEdit(this, "Edit3");

    auto* elastic = new QGroupBox("Material Properties(Elastic)", this);
    auto* form = new QFormLayout(elastic);
    form->addRow("Name", name_);
    form->addRow("Type", type_);
    form->addRow("Elastic Modulus", e_);
    form->addRow("Shear Modulus", g_);
    form->addRow("Posson's Ratio", nu_);
    auto* nonlinear = new QGroupBox("Nonlinear Material Setting", this);
    nonlinear->setMinimumHeight(60);
    // The law the fiber sections give this material, as the script writes it.
    law_ = new QLabel(nonlinear);
    law_->setObjectName("Label1");
    law_->setWordWrap(true);
    law_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    (new QVBoxLayout(nonlinear))->addWidget(law_);

    auto* left = new QVBoxLayout;
    left->addWidget(elastic);
    left->addWidget(nonlinear);
    auto* top = new QHBoxLayout;
    top->addLayout(left, 3);
    top->addWidget(list_, 2);

    QPushButton* close = MakeButton(this, "Close", "Button2", [this] { hide(); });
    close->setDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(ButtonRow({close}));
}

void MaterialViewer::showEvent(QShowEvent* event)
{
    // Only when the window opens, not when the window system shows it again.
    if (!event->spontaneous()) {
        list_->clear();
        for (std::int32_t k = 1; k <= model_.MaterialCount(); ++k)
            list_->addItem(QString::fromLocal8Bit(At(model_.Materials, k).Name));
        list_->setCurrentRow(model_.MaterialCount() > 0 ? 0 : -1);
        ShowMaterial(list_->currentRow());
    }
    QDialog::showEvent(event);
}

void MaterialViewer::ShowMaterial(int row)
{
    if (row < 0 || row >= model_.MaterialCount()) {
        for (QLineEdit* edit : {name_, e_, g_, nu_}) edit->clear();
        type_->setCurrentIndex(-1);
        law_->clear();
        return;
    }
    const Material& m = At(model_.Materials, row + 1);
    name_->setText(QString::fromLocal8Bit(m.Name));
    switch (LawOf(m).Kind) {
        case LawKind::Elastic: type_->setCurrentText("Elastic"); break;
        case LawKind::Steel: type_->setCurrentText("Steel01"); break;
        case LawKind::Concrete: type_->setCurrentText("Concrete02"); break;
    }
    law_->setText(QString::fromStdString(LawText(m)));
    e_->setText(QString::fromStdString(FormatForPeople(m.E)));
    g_->setText(QString::fromStdString(FormatForPeople(m.G)));
    nu_->setText(QString::fromStdString(FormatForPeople(m.Nu)));
}

}  // namespace kelvo
