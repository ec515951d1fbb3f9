#pragma once

#include <QDialog>
#include <QString>
#include <functional>

#include "core/session/Workspace.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace kelvo {

// "Member Forces": picks the component, the step and the scale of the force
// diagrams drawn over the frames. Show reads the element forces of that step
// from the result folder (the deformation window's) and draws them; Hide
// takes them off the view.
class ForceWindow : public QDialog {
    Q_OBJECT
public:
    // `folder` gives the result folder to read from (empty: none chosen).
    ForceWindow(Workspace& workspace, std::function<QString()> folder, QWidget* parent = nullptr);

    // Reads the forces of the chosen step and draws the chosen component.
    void ShowForces();
    void HideForces();
    // After another model came in or the results were cleared.
    void Forget();

    QComboBox* ComponentBox() const { return component_; }
    QSpinBox* StepBox() const { return step_; }
    QLineEdit* ScaleEdit() const { return scale_; }
    QString StatusText() const;

signals:
    void RedrawRequested();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ReadStepRange();
    void ShowPicture();
    void Describe();

    Workspace& workspace_;
    std::function<QString()> folder_;
    QComboBox* component_;
    QSpinBox* step_;
    QLineEdit* scale_;
    QLabel* status_;
};

}  // namespace kelvo
