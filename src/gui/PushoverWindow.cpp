#include "gui/PushoverWindow.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>

#include "core/Error.h"
#include "core/solver/RunFolder.h"
#include "core/text/Numbers.h"
#include "gui/DialogButtons.h"
#include "gui/ResultExport.h"

namespace kelvo {

PushoverWindow::PushoverWindow(const Workspace& workspace, QWidget* parent)
    : QDialog(parent), workspace_(workspace)
{
    setObjectName("PushoverWindow");
    setWindowTitle("Pushover Curve");
    resize(640, 480);
    chart_ = new QChart;
    view_ = new QChartView(chart_, this);
    view_->setObjectName("ChartView");
    view_->setRenderHint(QPainter::Antialiasing);
    yieldLabel_ = new QLabel(this);
    yieldLabel_->setObjectName("YieldLabel");
    yieldLabel_->setWordWrap(true);

    QPushButton* png = SavePngButton(this, [this](const QString& path) { SavePng(path); });
    QPushButton* csv = SaveCsvButton(this, [this](const QString& path) { SaveCsv(path); });
    QPushButton* close = MakeButton(this, "Close", "CloseButton", [this] { hide(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view_, 1);
    layout->addWidget(yieldLabel_);
    layout->addLayout(ButtonRow({png, csv, close}));
}

void PushoverWindow::SetFolder(const QString& folder)
{
    folder_ = folder;
}

QString PushoverWindow::YieldText() const
{
    if (!yield_) return "The curve gives no yield point.";
    return QString::fromStdString(
        "Yield point (equal-energy bilinear, FEMA 356 / ASCE 41): displacement " +
        FormatForPeople(yield_->Displacement, 6) + ", base shear " +
        FormatForPeople(yield_->BaseShear, 6) + "; stiffness " +
        FormatForPeople(yield_->InitialStiffness, 6) + " then " +
        FormatForPeople(yield_->PostYieldStiffness, 6) + ".");
}

void PushoverWindow::Plot()
{
    CheckResultsFolder(folder_.toStdString(), workspace_);
    curve_ = ReadPushoverCurve(folder_.toStdString(), workspace_.Model, workspace_.Settings);
    yield_ = EqualEnergyYield(curve_.Points);

    chart_->removeAllSeries();
    for (QAbstractAxis* axis : chart_->axes()) chart_->removeAxis(axis);
    auto* series = new QLineSeries;
    series->setName("Curve");
    series->append(0, 0);
    for (const PushoverPoint& p : curve_.Points) series->append(p.Displacement, p.BaseShear);
    chart_->addSeries(series);
    std::vector<QAbstractSeries*> all{series};
    if (yield_ && !curve_.Points.empty()) {
        auto* bilinear = new QLineSeries;
        bilinear->setName("Bilinear");
        bilinear->append(0, 0);
        bilinear->append(yield_->Displacement, yield_->BaseShear);
        bilinear->append(curve_.Points.back().Displacement, curve_.Points.back().BaseShear);
        QPen pen = bilinear->pen();
        pen.setStyle(Qt::DashLine);
        bilinear->setPen(pen);
        auto* point = new QScatterSeries;
        point->setName("Yield");
        point->setMarkerSize(10);
        point->append(yield_->Displacement, yield_->BaseShear);
        chart_->addSeries(bilinear);
        chart_->addSeries(point);
        all.push_back(bilinear);
        all.push_back(point);
    }
    const QString axis(QChar("XYZ"[curve_.Dof - 1]));
    auto* x = new QValueAxis;
    x->setTitleText(QStringLiteral("Displacement %1 of joint %2").arg(axis).arg(curve_.Joint));
    auto* y = new QValueAxis;
    y->setTitleText(QStringLiteral("Base shear %1").arg(axis));
    chart_->addAxis(x, Qt::AlignBottom);
    chart_->addAxis(y, Qt::AlignLeft);
    for (QAbstractSeries* s : all) {
        s->attachAxis(x);
        s->attachAxis(y);
    }
    chart_->setTitle(QStringLiteral("Pushover curve, %1 steps").arg(curve_.Points.size()));
    yieldLabel_->setText(YieldText());
}

void PushoverWindow::SavePng(const QString& path)
{
    SaveWidgetPng(view_, path);
}

void PushoverWindow::SaveCsv(const QString& path)
{
    SaveCsvLines(path, PushoverCsvLines(curve_, yield_));
}

}  // namespace kelvo
