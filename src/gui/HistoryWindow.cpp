#include "gui/HistoryWindow.h"

#include <QBuffer>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include "core/Error.h"
#include "core/solver/RunFolder.h"
#include "core/text/LineFile.h"
#include "gui/DialogButtons.h"
#include "gui/SaveDialog.h"

namespace kelvo {

HistoryWindow::HistoryWindow(const Workspace& workspace, QWidget* parent)
    : QDialog(parent), workspace_(workspace)
{
    setObjectName("HistoryWindow");
    setWindowTitle("History Plot");
    resize(640, 460);
    joint_ = new QSpinBox(this);
    joint_->setObjectName("JointSpin");
    joint_->setRange(1, std::max(1, workspace_.Model.JointCount()));
    dof_ = new QComboBox(this);
    dof_->setObjectName("DofCombo");
    dof_->addItems({"U1 (X)", "U2 (Y)", "U3 (Z)", "R1 (about X)", "R2 (about Y)", "R3 (about Z)"});
    QPushButton* plot = MakeButton(this, "Plot", "PlotButton", [this] { Plot(); });
    auto* pick = new QHBoxLayout;
    pick->addWidget(new QLabel("Joint", this));
    pick->addWidget(joint_);
    pick->addWidget(new QLabel("Direction", this));
    pick->addWidget(dof_);
    pick->addWidget(plot);
    pick->addStretch(1);

    chart_ = new QChart;
    chart_->legend()->hide();
    view_ = new QChartView(chart_, this);
    view_->setObjectName("ChartView");
    view_->setRenderHint(QPainter::Antialiasing);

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
    layout->addWidget(view_, 1);
    layout->addLayout(ButtonRow({png, csv, close}));
}

void HistoryWindow::SetFolder(const QString& folder)
{
    folder_ = folder;
    joint_->setRange(1, std::max(1, workspace_.Model.JointCount()));
}

void HistoryWindow::SetJoint(int joint, int dof)
{
    joint_->setValue(joint);
    dof_->setCurrentIndex(dof - 1);
}

QString HistoryWindow::ValueName() const
{
    const int dof = dof_->currentIndex() + 1;
    return QStringLiteral("%1%2 of joint %3")
        .arg(dof > 3 ? 'R' : 'U')
        .arg(dof > 3 ? dof - 3 : dof)
        .arg(joint_->value());
}

void HistoryWindow::Plot()
{
    // The deformation window shows the warnings; a refusal stops here too.
    CheckResultsFolder(folder_.toStdString(), workspace_);
    points_ = ReadJointHistory(folder_.toStdString(), workspace_.Model, joint_->value(),
                               dof_->currentIndex() + 1);
    auto* series = new QLineSeries;
    for (const HistoryPoint& p : points_) series->append(p.Time, p.Value);
    chart_->removeAllSeries();
    for (QAbstractAxis* axis : chart_->axes()) chart_->removeAxis(axis);
    chart_->addSeries(series);
    auto* x = new QValueAxis;
    x->setTitleText("Pseudo-time (load factor)");
    auto* y = new QValueAxis;
    y->setTitleText(ValueName());
    chart_->addAxis(x, Qt::AlignBottom);
    chart_->addAxis(y, Qt::AlignLeft);
    series->attachAxis(x);
    series->attachAxis(y);
    chart_->setTitle(QStringLiteral("%1, %2 steps").arg(ValueName()).arg(points_.size()));
}

void HistoryWindow::SavePng(const QString& path)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!view_->grab().save(&buffer, "PNG")) throw Error("Cannot make the PNG picture");
    WriteFileAtomically(QFile::encodeName(path).toStdString(),
                        std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

void HistoryWindow::SaveCsv(const QString& path)
{
    SaveLinesCrLf(QFile::encodeName(path).toStdString(),
                  HistoryCsvLines(points_, "time", ValueName().toStdString()));
}

}  // namespace kelvo
