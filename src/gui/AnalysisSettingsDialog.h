#pragma once

#include <QDialog>
#include <vector>

#include "core/session/Workspace.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace kelvo {

class RecordPlot;

// "Analysis Setting" ("TForm7"): the analysis procedure, its load cases,
// steps and control joint, the time history with its damping and ground
// motion, and the generator's switches. The controls are filled from the
// settings each time the window opens. Only what the chosen procedure uses
// can be edited: the groups it does not use are hidden and named in a note,
// a field it does not use is disabled with the reason in its tip. OK checks
// every field in use against its range and the model, then the settings
// together as the script generator does; a fault is named with the field
// that causes it in the "Kelvo" box, the window stays open and nothing is
// stored. Numbers show with as many digits as they need to read back
// unchanged.
class AnalysisSettingsDialog : public QDialog {
    Q_OBJECT
public:
    explicit AnalysisSettingsDialog(Workspace& workspace, QWidget* parent = nullptr);

    // The record the plot shows, as last read ("" and no values when none).
    const std::vector<double>& RecordValues() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Load();
    void Accept();
    // Enables and shows what the chosen procedure uses.
    void ShowUse();
    void BrowseRecord();
    void ReadRecord();
    Settings Chosen() const;  // the stored settings with the chosen procedure

    Workspace& workspace_;
    QComboBox* analysisType_ = nullptr;
    QComboBox* lcLoadCase_ = nullptr;
    QComboBox* dcLoadCase_ = nullptr;
    QComboBox* direction_ = nullptr;
    std::vector<QLineEdit*> edits_;
    std::vector<QGroupBox*> groups_;
    QLabel* unused_ = nullptr;
    QLabel* controlNote_ = nullptr;
    QLabel* rebarNote_ = nullptr;
    QLabel* recordNote_ = nullptr;
    RecordPlot* plot_ = nullptr;
    QCheckBox* aggregator_ = nullptr;
    QCheckBox* plateFiber_ = nullptr;
    QCheckBox* mass_ = nullptr;
};

}  // namespace kelvo
