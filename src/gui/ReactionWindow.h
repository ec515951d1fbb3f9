#pragma once

#include <QDialog>

#include "core/model/Workspace.h"

class QLabel;
class QTableWidget;

namespace kelvo {

// "Support Reactions": the reactions of the fixed joints at the step loaded,
// a row per joint, and beside them their sums per direction, a row per
// direction and a column per total, so that other totals (the loads that
// the reactions balance) can stand next to the sums.
class ReactionWindow : public QDialog {
    Q_OBJECT
public:
    explicit ReactionWindow(const Workspace& workspace, QWidget* parent = nullptr);

    // Fills both tables from the workspace's results; empty when none are loaded.
    void Fill();

    QTableWidget* JointTable() const { return joints_; }
    QTableWidget* SumTable() const { return sums_; }
    QString StatusText() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    const Workspace& workspace_;
    QLabel* status_;
    QTableWidget* joints_;
    QTableWidget* sums_;
};

}  // namespace kelvo
