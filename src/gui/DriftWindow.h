#pragma once

#include <QDialog>

#include "core/session/Workspace.h"

class QLabel;
class QTableWidget;

namespace kelvo {

// "Storey Drifts": the inter-storey drift ratio of each storey along X and
// Y at the step loaded, a row a storey from the lowest (core/post/Drifts.h
// says what the levels are).
class DriftWindow : public QDialog {
    Q_OBJECT
public:
    explicit DriftWindow(const Workspace& workspace, QWidget* parent = nullptr);

    // Fills the table from the workspace's displacements; empty when none
    // are loaded, a mode shape is, or the model has no storeys.
    void Fill();

    QTableWidget* Table() const { return table_; }
    QString StatusText() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    const Workspace& workspace_;
    QLabel* status_;
    QTableWidget* table_;
};

}  // namespace kelvo
