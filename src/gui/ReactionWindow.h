#pragma once

#include <QDialog>

#include "core/session/Workspace.h"
#include "gui/ResultTable.h"

class QCheckBox;
class QLabel;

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

    ResultTable* JointTable() const { return joints_; }
    ResultTable* SumTable() const { return sums_; }
    // Both tables as CSV ("Save CSV...").
    void SaveCsv(const QString& path);
    QString StatusText() const;
    QCheckBox* ArrowsBox() const { return arrows_; }

signals:
    void RedrawRequested();

protected:
    void showEvent(QShowEvent* event) override;

private:
    Workspace& workspace_;
    QLabel* status_;
    ResultTable* joints_;
    ResultTable* sums_;
    QCheckBox* arrows_;
};

}  // namespace kelvo
