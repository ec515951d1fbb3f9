#pragma once

#include <QDialog>
#include <functional>

#include "core/post/Drifts.h"
#include "core/session/Workspace.h"
#include "gui/ResultTable.h"

class QComboBox;
class QLabel;

namespace kelvo {

// "Storey Drifts": the inter-storey drift ratio of each storey along X and
// Y, a row a storey from the lowest (core/post/Drifts.h says what the
// levels are): at the step loaded, or, as `kelvo report` gives a time
// history, the envelope over every recorded step of the results folder
// with the step each extreme occurs at. `folder` gives the folder that the
// deformation window reads.
class DriftWindow : public QDialog {
    Q_OBJECT
public:
    DriftWindow(const Workspace& workspace, std::function<QString()> folder,
                QWidget* parent = nullptr);

    // Fills the table: the step from the workspace's displacements (empty
    // when none are loaded or a mode shape is), the envelope from the
    // folder's files (empty, with the reason, when they cannot give one);
    // empty too when the model has no storeys.
    void Fill();
    // What the table shows: index 0 the step loaded, 1 the envelope.
    void ShowEnvelope(bool envelope);
    void SaveCsv(const QString& path);

    ResultTable* Table() const { return table_; }
    QComboBox* ShowBox() const { return show_; }
    QString StatusText() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FillStep();
    void FillEnvelope();

    const Workspace& workspace_;
    std::function<QString()> folder_;
    QComboBox* show_;
    QLabel* status_;
    ResultTable* table_;
    // The envelope last worked out and what it was worked out from.
    QString envelopeKey_;
    std::vector<StoreyDrift> envelope_;
};

}  // namespace kelvo
