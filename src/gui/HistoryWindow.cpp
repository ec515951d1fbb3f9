/*
 * Plots the time histories of chosen joint displacements and rotations from a results folder. Each
 * curve is a joint and a direction, kept in curves_ with the points read for it. AddCurve and
 * ReadCurves fill the points from the folder last given to SetFolder, FillList mirrors curves_ in
 * the list, and Draw rebuilds the whole chart from curves_ each time. A curve's colour comes from
 * its row, in the list and the chart alike.
 */
#include "gui/HistoryWindow.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPen>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <cmath>

#include "core/Error.h"
#include "core/solver/RunFolder.h"
#include "core/text/LineFile.h"
#include "gui/DialogButtons.h"
#include "gui/ResultExport.h"
#include "gui/SaveDialog.h"

namespace kelvo {

HistoryWindow::HistoryWindow(const Workspace& workspace, QWidget* parent)
    : QDialog(parent), workspace_(workspace)
{
    setObjectName("HistoryWindow");
    setWindowTitle("History Plot");
    resize(720, 500);
    joint_ = new QSpinBox(this);
    joint_->setObjectName("JointSpin");
    // At least 1 to 1, so a model with no joints still gives the spin box a valid range.
    joint_->setRange(1, std::max(1, workspace_.Model.JointCount()));
    dof_ = new QComboBox(this);
    dof_->setObjectName("DofCombo");
    // Directions are numbered 1 to 6, the box's index plus one: 1 to 3 are translations and 4 to 6
    // rotations, which Draw tells apart by Dof > 3.
    dof_->addItems({"U1 (X)", "U2 (Y)", "U3 (Z)", "R1 (about X)", "R2 (about Y)", "R3 (about Z)"});
    QPushButton* add = MakeButton(this, "Add Curve", "AddButton",
                                  [this] { AddCurve(joint_->value(), dof_->currentIndex() + 1); });
    xAxis_ = new QComboBox(this);
    xAxis_->setObjectName("XAxisCombo");
    xAxis_->addItems({"Recorded time", "Step number"});
    // Only the x values change, so the chart is redrawn from the points already read, without
    // reading the folder again.
    connect(xAxis_, &QComboBox::currentIndexChanged, this, [this] { Draw(); });
    auto* pick = new QHBoxLayout;
    pick->addWidget(new QLabel("Joint", this));
    pick->addWidget(joint_);
    pick->addWidget(new QLabel("Direction", this));
    pick->addWidget(dof_);
    pick->addWidget(add);
    pick->addStretch(1);

    list_ = new QListWidget(this);
    list_->setObjectName("CurveList");
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    QPushButton* remove = MakeButton(this, "Remove", "RemoveButton", [this] {
        // From the last up, so that the rows still to go keep their numbers.
        std::vector<int> rows;
        for (const QListWidgetItem* item : list_->selectedItems()) rows.push_back(list_->row(item));
        std::sort(rows.rbegin(), rows.rend());
        for (int row : rows) RemoveCurve(row);
    });
    auto* side = new QVBoxLayout;
    side->addWidget(new QLabel("Curves", this));
    side->addWidget(list_, 1);
    side->addWidget(remove);
    // Under the curves rather than beside the pickers, so that the window
    // still narrows to a small screen at large fonts.
    side->addWidget(new QLabel("Against", this));
    side->addWidget(xAxis_);

    chart_ = new QChart;
    chart_->legend()->setAlignment(Qt::AlignBottom);
    view_ = new QChartView(chart_, this);
    view_->setObjectName("ChartView");
    view_->setRenderHint(QPainter::Antialiasing);
    auto* middle = new QHBoxLayout;
    middle->addLayout(side);
    middle->addWidget(view_, 1);
    list_->setMaximumWidth(190);

    QPushButton* png = MakeButton(this, "Save PNG...", "SavePngButton", [this] {
        const QString path = AskSaveFile(
            this, "Save PNG", NameBesideModel(workspace_.ModelPath, "-history.png", "history"),
            "PNG", "png");
        if (!path.isEmpty()) SavePng(path);
    });
    QPushButton* csv = MakeButton(this, "Save CSV...", "SaveCsvButton", [this] {
        const QString path = AskSaveFile(
            this, "Save CSV", NameBesideModel(workspace_.ModelPath, "-history.csv", "history"),
            "CSV", "csv");
        if (!path.isEmpty()) SaveCsv(path);
    });
    QPushButton* close = MakeButton(this, "Close", "CloseButton", [this] { hide(); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(pick);
    layout->addLayout(middle, 1);
    layout->addLayout(ButtonRow({png, csv, close}));
}

QColor HistoryWindow::CurveColor(int row)
{
    // Told apart at a glance, also in print; after ten they come round again.
    static const QColor kColors[] = {QColor(0x1f, 0x77, 0xb4), QColor(0xd6, 0x27, 0x28),
                                     QColor(0x2c, 0xa0, 0x2c), QColor(0xff, 0x7f, 0x0e),
                                     QColor(0x94, 0x67, 0xbd), QColor(0x8c, 0x56, 0x4b),
                                     QColor(0xe3, 0x77, 0xc2), QColor(0x17, 0xbe, 0xcf),
                                     QColor(0x7f, 0x7f, 0x7f), QColor(0xbc, 0xbd, 0x22)};
    // Example: row 12 takes colour 2, the same as row 2.
    return kColors[row % std::size(kColors)];
}

void HistoryWindow::SetFolder(const QString& folder)
{
    folder_ = folder;
    // The joint range is taken again from the current model. Curves already listed are read again
    // from the new folder; with none, nothing is read.
    joint_->setRange(1, std::max(1, workspace_.Model.JointCount()));
    if (!curves_.empty()) Plot();
}

void HistoryWindow::SetJoint(int joint, int dof)
{
    joint_->setValue(joint);
    dof_->setCurrentIndex(dof - 1);
}

void HistoryWindow::SetStepAxis(bool steps)
{
    xAxis_->setCurrentIndex(steps ? 1 : 0);
}

// All or nothing: a curve that cannot be read leaves the ones drawn as they were.
void HistoryWindow::ReadCurves()
{
    // The deformation window shows the warnings; a refusal stops here too.
    CheckResultsFolder(folder_.toStdString(), workspace_);
    std::vector<HistoryCurve> read = curves_;
    for (HistoryCurve& c : read)
        c.Points = ReadJointHistory(folder_.toStdString(), workspace_.Model, c.Joint, c.Dof);
    curves_ = std::move(read);
}

void HistoryWindow::Plot()
{
    if (curves_.empty()) {
        // With no curves, Plot reads the one the pickers show; AddCurve also draws it, so nothing
        // more is needed here.
        AddCurve(joint_->value(), dof_->currentIndex() + 1);
        return;
    }
    ReadCurves();
    Draw();
}

void HistoryWindow::AddCurve(int joint, int dof)
{
    // A joint and direction already listed is only selected again; nothing is read or added.
    for (std::size_t i = 0; i < curves_.size(); ++i)
        if (curves_[i].Joint == joint && curves_[i].Dof == dof) {
            list_->setCurrentRow(int(i));
            return;
        }
    CheckResultsFolder(folder_.toStdString(), workspace_);
    // Read before the curve is stored, so a read that throws adds nothing.
    HistoryCurve curve{joint, dof,
                       ReadJointHistory(folder_.toStdString(), workspace_.Model, joint, dof)};
    curves_.push_back(std::move(curve));
    FillList();
    Draw();
}

void HistoryWindow::RemoveCurve(int row)
{
    if (row < 0 || row >= int(curves_.size())) return;
    // Later curves move up a row, and so to the colour before theirs, since FillList and Draw
    // colour by row.
    curves_.erase(curves_.begin() + row);
    FillList();
    Draw();
}

void HistoryWindow::FillList()
{
    list_->clear();
    for (std::size_t i = 0; i < curves_.size(); ++i) {
        QPixmap swatch(12, 12);
        swatch.fill(CurveColor(int(i)));
        list_->addItem(new QListWidgetItem(
            QIcon(swatch), QString::fromStdString(HistoryCurveName(
                               workspace_.Model, curves_[i].Joint, curves_[i].Dof))));
    }
}

void HistoryWindow::Draw()
{
    chart_->removeAllSeries();
    // The chart gives up ownership of a removed axis, so each one is deleted here; new axes to
    // match the curves now listed are made below.
    for (QAbstractAxis* axis : chart_->axes()) {
        chart_->removeAxis(axis);
        delete axis;
    }
    chart_->setTitle({});
    // With no curves the chart is left empty, with no axes or title.
    if (curves_.empty()) return;
    const bool steps = xAxis_->currentIndex() == 1;
    auto* x = new QValueAxis;
    QString time = QString::fromStdString(HistoryTimeName(workspace_.Settings));
    // Capitalises the first letter of the time name for the axis title.
    time[0] = time[0].toUpper();
    x->setTitleText(steps ? QStringLiteral("Step") : time);
    chart_->addAxis(x, Qt::AlignBottom);
    bool translations = false, rotations = false;
    for (const HistoryCurve& c : curves_) (c.Dof > 3 ? rotations : translations) = true;
    QValueAxis* length = nullptr;
    QValueAxis* angle = nullptr;
    if (translations) {
        length = new QValueAxis;
        length->setTitleText(QStringLiteral("Displacement (%1)")
                                 .arg(QString::fromStdString(workspace_.Model.Units.Length)));
        chart_->addAxis(length, Qt::AlignLeft);
    }
    if (rotations) {
        angle = new QValueAxis;
        angle->setTitleText("Rotation (rad)");
        // The rotation axis takes the right side only when a displacement axis holds the left.
        chart_->addAxis(angle, translations ? Qt::AlignRight : Qt::AlignLeft);
    }
    // Each axis spans every curve read on it: left alone, an axis keeps the
    // range of the first curve attached and cuts the others off.
    struct Span {
        double Min = 0, Max = 0;
        bool Any = false;
        void Take(double v)
        {
            Min = Any ? std::min(Min, v) : v;
            Max = Any ? std::max(Max, v) : v;
            Any = true;
        }
        void Apply(QValueAxis* axis) const
        {
            if (!axis || !Any) return;
            // Pads each side by 5% of the span. Example: values 2 to 12 give 1.5 to 12.5; all at 4
            // give 3.8 to 4.2; all at 0 give -1 to 1.
            const double pad =
                Max > Min ? 0.05 * (Max - Min) : (Min != 0 ? 0.05 * std::abs(Min) : 1.0);
            axis->setRange(Min - pad, Max + pad);
        }
    };
    Span xSpan, lengthSpan, angleSpan;
    std::size_t most = 0;
    for (std::size_t i = 0; i < curves_.size(); ++i) {
        const HistoryCurve& c = curves_[i];
        auto* series = new QLineSeries;
        series->setName(QString::fromStdString(HistoryCurveName(workspace_.Model, c.Joint, c.Dof)));
        series->setPen(QPen(CurveColor(int(i)), 2));
        Span& ySpan = c.Dof > 3 ? angleSpan : lengthSpan;
        for (std::size_t k = 0; k < c.Points.size(); ++k) {
            // Steps count from 1 along each curve's own points, so on the step axis, curves of
            // different lengths share a start.
            const double at = steps ? double(k + 1) : c.Points[k].Time;
            series->append(at, c.Points[k].Value);
            xSpan.Take(at);
            ySpan.Take(c.Points[k].Value);
        }
        most = std::max(most, c.Points.size());
        chart_->addSeries(series);
        series->attachAxis(x);
        // Never null: the same Dof > 3 test set the flag that created this axis above.
        series->attachAxis(c.Dof > 3 ? angle : length);
    }
    // No padding along x. A single point, or all points at one x, gets a span of 1; for example,
    // one step gives 1 to 2.
    if (xSpan.Any) x->setRange(xSpan.Min, xSpan.Max > xSpan.Min ? xSpan.Max : xSpan.Min + 1);
    lengthSpan.Apply(length);
    angleSpan.Apply(angle);
    chart_->legend()->show();
    // `most` is the longest curve's point count, giving a title such as "2 curves, 40 steps".
    chart_->setTitle(QStringLiteral("%1 %2, %3 steps")
                         .arg(curves_.size())
                         .arg(curves_.size() == 1 ? "curve" : "curves")
                         .arg(most));
}

void HistoryWindow::SavePng(const QString& path)
{
    SaveWidgetPng(view_, path);
}

void HistoryWindow::SaveCsv(const QString& path)
{
    // The path is encoded for the local file system before the lines are written.
    SaveLinesCrLf(QFile::encodeName(path).toStdString(),
                  HistoryTableCsvLines(workspace_.Model, workspace_.Settings, curves_));
}

}  // namespace kelvo
