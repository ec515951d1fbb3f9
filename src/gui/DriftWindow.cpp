#include "gui/DriftWindow.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/post/Drifts.h"
#include "core/text/Numbers.h"
#include "gui/DialogButtons.h"

namespace kelvo {
namespace {

QTableWidgetItem* Cell(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

QTableWidgetItem* Number(double value)
{
    return Cell(QString::fromStdString(FormatForPeople(value, 6)));
}

}  // namespace

DriftWindow::DriftWindow(const Workspace& workspace, QWidget* parent)
    : QDialog(parent), workspace_(workspace)
{
    setObjectName("DriftWindow");
    setWindowTitle("Storey Drifts");
    resize(560, 360);
    status_ = new QLabel(this);
    status_->setObjectName("DriftStatus");
    status_->setWordWrap(true);
    table_ = new QTableWidget(this);
    table_->setObjectName("DriftTable");
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    QPushButton* close = MakeButton(this, "Close", "CloseButton", [this] { hide(); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(status_);
    layout->addWidget(table_, 1);
    layout->addLayout(ButtonRow({close}));
    Fill();
}

void DriftWindow::showEvent(QShowEvent* event)
{
    if (!event->spontaneous()) Fill();
    QDialog::showEvent(event);
}

void DriftWindow::Fill()
{
    const Results& results = workspace_.Results;
    const bool loaded = !results.JointDisplacements.empty() && results.ModeShown == 0;
    const std::vector<StoreyLevel> levels =
        loaded ? BuildingLevels(workspace_.Model) : std::vector<StoreyLevel>{};
    const std::vector<StoreyDrift> drifts = StoreyDrifts(levels, results);
    table_->clear();
    table_->setColumnCount(5);
    table_->setHorizontalHeaderLabels(
        {"Storey", "Bottom", "Top", "Drift ratio X", "Drift ratio Y"});
    table_->setRowCount(static_cast<int>(drifts.size()));
    for (std::size_t i = 0; i < drifts.size(); ++i) {
        const int row = static_cast<int>(i);
        const StoreyDrift& d = drifts[i];
        table_->setItem(row, 0, Cell(QString::number(d.Storey)));
        table_->setItem(row, 1, Number(d.Bottom));
        table_->setItem(row, 2, Number(d.Top));
        table_->setItem(row, 3, Number(d.Ratio[0]));
        table_->setItem(row, 4, Number(d.Ratio[1]));
    }
    if (!loaded)
        status_->setText("No step loaded: load one in Post > Deformation.");
    else if (drifts.empty())
        status_->setText("The model has no storeys: its joints stand at one elevation.");
    else
        status_->setText(
            QStringLiteral("Step %1: %2 storeys; %3.")
                .arg(workspace_.Settings.ResultStep)
                .arg(drifts.size())
                .arg(workspace_.Model.DiaphragmCount() > 0
                         ? "the levels are the base and the diaphragms' masters"
                         : "each level moves as the mean of the joints at its elevation"));
}

QString DriftWindow::StatusText() const
{
    return status_->text();
}

}  // namespace kelvo
