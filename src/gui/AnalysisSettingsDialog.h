#pragma once

#include <QDialog>
#include <vector>

#include "core/model/Workspace.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace kelvo {

// "Analysis Setting" ("TForm7"): the analysis procedure, its load cases,
// steps and control joint, and the generator's switches. The controls are
// filled from the settings each time the window opens. OK checks every
// field against its range and the model first; a bad one is named in the
// "Kelvo" box, the window stays open and nothing is stored. Numbers show
// with as many digits as they need to read back unchanged.
class AnalysisSettingsDialog : public QDialog {
    Q_OBJECT
public:
    explicit AnalysisSettingsDialog(Workspace& workspace, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Load();
    void Accept();

    Workspace& workspace_;
    QComboBox* analysisType_ = nullptr;
    QComboBox* lcLoadCase_ = nullptr;
    QComboBox* dcLoadCase_ = nullptr;
    std::vector<QLineEdit*> edits_;
    QCheckBox* aggregator_ = nullptr;
    QCheckBox* plateFiber_ = nullptr;
    QCheckBox* mass_ = nullptr;
};

}  // namespace kelvo
