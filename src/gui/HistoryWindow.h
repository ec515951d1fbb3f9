#pragma once

#include <QColor>
#include <QDialog>
#include <QString>
#include <vector>

#include "core/post/ResultFiles.h"
#include "core/session/Workspace.h"

class QChart;
class QChartView;
class QComboBox;
class QListWidget;
class QSpinBox;

namespace kelvo {

// Joints' displacements and rotations against the recorded time of the steps
// (seconds in a transient analysis, the load factor of a static one; for a
// displacement-controlled pushover, read the control joint against it) or
// against the step number. Several curves at once, each a joint and a
// direction in its own colour, named in a legend; translations are read on
// the left axis in the model's length unit, rotations in rad (on the right
// when both are drawn). Saved as a PNG picture or as CSV, a column a curve.
class HistoryWindow : public QDialog {
    Q_OBJECT
public:
    HistoryWindow(const Workspace& workspace, QWidget* parent = nullptr);

    // The curves listed are read again from the new folder.
    void SetFolder(const QString& folder);
    // Reads every curve listed and draws them; with none listed, adds the
    // joint and direction picked.
    void Plot();
    // Sets the picker (the joint and the direction 1..6 the Add button adds).
    void SetJoint(int joint, int dof);
    // Adds a curve (read and drawn; one already listed is not added twice)
    // and removes one by its row in the list.
    void AddCurve(int joint, int dof);
    void RemoveCurve(int row);
    // The x axis: the recorded time (false) or the step number (true).
    void SetStepAxis(bool steps);
    void SavePng(const QString& path);
    void SaveCsv(const QString& path);
    const std::vector<HistoryCurve>& Curves() const { return curves_; }
    QChart* Chart() const { return chart_; }
    // The colour of the curve in row `row`.
    static QColor CurveColor(int row);

private:
    void ReadCurves();
    void Draw();
    void FillList();

    const Workspace& workspace_;
    QString folder_;
    QSpinBox* joint_;
    QComboBox* dof_;
    QListWidget* list_;
    QComboBox* xAxis_;
    QChart* chart_;
    QChartView* view_;
    std::vector<HistoryCurve> curves_;
};

}  // namespace kelvo
