#pragma once

#include <QDialog>

#include "core/session/Workspace.h"

class QCheckBox;
class QLabel;
class QTableWidget;

namespace kelvo {

// "Support Reactions": the reactions of the fixed joints at the step loaded,
// a row per joint, and beside them their sums per direction, a row per
// direction and a column per total, so that other totals (the loads that
// the reactions balance) can stand next to the sums. A check box draws the
// forces as arrows in the view (ShowReaction).
class ReactionWindow : public QDialog {
    Q_OBJECT
public:
    explicit ReactionWindow(Workspace& workspace, QWidget* parent = nullptr);

    // Fills both tables from the workspace's results; empty when none are loaded.
    void Fill();

    QTableWidget* JointTable() const { return joints_; }
    QTableWidget* SumTable() const { return sums_; }
    QString StatusText() const;
    QCheckBox* ArrowsBox() const { return arrows_; }

signals:
    void RedrawRequested();

protected:
    void showEvent(QShowEvent* event) override;

private:
    Workspace& workspace_;
    QLabel* status_;
    QTableWidget* joints_;
    QTableWidget* sums_;
    QCheckBox* arrows_;
};

}  // namespace kelvo
