#pragma once

#include <QDialog>
#include <QString>
#include <optional>

#include "core/post/Pushover.h"
#include "core/session/Workspace.h"

class QChart;
class QChartView;
class QLabel;

namespace kelvo {

// The pushover curve of the results folder (base shear against the control
// joint's displacement, from the analysis settings' DcNode and DcDof) with
// its equal-energy bilinear idealisation and the yield point marked; saved
// as a PNG picture or as CSV.
class PushoverWindow : public QDialog {
    Q_OBJECT
public:
    PushoverWindow(const Workspace& workspace, QWidget* parent = nullptr);

    void SetFolder(const QString& folder);
    // Reads the curve and draws it; throws kelvo::Error when the folder
    // cannot give one.
    void Plot();
    void SavePng(const QString& path);
    void SaveCsv(const QString& path);
    const PushoverCurve& Curve() const { return curve_; }
    const std::optional<BilinearYield>& Yield() const { return yield_; }
    QString YieldText() const;

private:
    const Workspace& workspace_;
    QString folder_;
    QChart* chart_;
    QChartView* view_;
    QLabel* yieldLabel_;
    PushoverCurve curve_;
    std::optional<BilinearYield> yield_;
};

}  // namespace kelvo
