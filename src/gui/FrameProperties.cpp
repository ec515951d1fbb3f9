#include "gui/FrameProperties.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/text/Numbers.h"
#include "core/view/Picking.h"
#include "gui/CommandHandler.h"
#include "gui/DialogButtons.h"

namespace kelvo {

namespace {

constexpr int kRows = 11;

}  // namespace

FrameProperties::FrameProperties(Workspace& workspace, QWidget* parent)
    : QDialog(parent), workspace_(workspace)
{
    setObjectName("TForm9");
    setWindowTitle("Frame Properties");

    frameLabel_ = new QLineEdit(this);
    frameLabel_->setObjectName("Edit1");
    frameLabel_->setReadOnly(true);
    QPushButton* refresh = MakeButton(this, "Refresh", "Button1", [this] { Refresh(); });

    grid_ = new QTableWidget(kRows, 2, this);
    grid_->setObjectName("StringGrid1");
    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->hide();
    grid_->setColumnWidth(0, 120);
    grid_->setColumnWidth(1, 110);
    grid_->verticalHeader()->setDefaultSectionSize(24);
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int row = 0; row < kRows; ++row) {
        grid_->setItem(row, 0, new QTableWidgetItem);
        grid_->setItem(row, 1, new QTableWidgetItem);
    }
    for (std::size_t row = 0; row < FramePropertyTitles.size(); ++row) {
        grid_->item(row, 0)->setText(FramePropertyTitles[row]);
    }
    grid_->setFixedWidth(120 + 110 + grid_->verticalScrollBar()->sizeHint().width() +
                         2 * grid_->frameWidth());

    QPushButton* ok = MakeButton(this, "OK", "Button2", [this] { close(); });

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel("Frame Label", this));
    top->addWidget(frameLabel_);
    top->addWidget(refresh);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(grid_);
    layout->addLayout(ButtonRow({ok}));
}

void FrameProperties::showEvent(QShowEvent* event)
{
    if (!event->spontaneous()) {
        frameLabel_->setText(QString::number(workspace_.View.SelectedFrame));
        RunCommand(this, [this] { Refresh(); });
    }
    QDialog::showEvent(event);
}

void FrameProperties::Refresh()
{
    const std::int32_t frame = ParseInt(frameLabel_->text().toStdString());
    const auto values = FramePropertyValues(workspace_.Model, frame);
    for (std::size_t row = 0; row < values.size(); ++row) {
        grid_->item(row, 1)->setText(QString::fromLocal8Bit(values[row]));
    }
}

void FrameProperties::done(int result)
{
    // Every way of closing (OK, the close box, Escape) passes through here.
    QDialog::done(result);
    workspace_.View.SelectedFrame = 0;
    emit RedrawRequested();
}

}  // namespace kelvo
