#pragma once

#include <QDialog>
#include <QString>
#include <vector>

#include "core/post/ResultFiles.h"
#include "core/session/Workspace.h"

class QChart;
class QChartView;
class QComboBox;
class QSpinBox;

namespace kelvo {

// One joint's displacement or rotation in one direction against the pseudo-time of the
// steps (for a static procedure, the load factor; for a displacement-
// controlled pushover, read the control joint against it), drawn as a line;
// saved as a PNG picture or as CSV.
class HistoryWindow : public QDialog {
    Q_OBJECT
public:
    HistoryWindow(const Workspace& workspace, QWidget* parent = nullptr);

    void SetFolder(const QString& folder);
    // Reads the joint and direction chosen and draws them.
    void Plot();
    void SetJoint(int joint, int dof);
    void SavePng(const QString& path);
    void SaveCsv(const QString& path);
    const std::vector<HistoryPoint>& Points() const { return points_; }

private:
    QString ValueName() const;

    const Workspace& workspace_;
    QString folder_;
    QSpinBox* joint_;
    QComboBox* dof_;
    QChart* chart_;
    QChartView* view_;
    std::vector<HistoryPoint> points_;
};

}  // namespace kelvo
