#pragma once

#include <QDialog>
#include <QString>
#include <vector>

#include "core/model/Workspace.h"
#include "core/post/StepStream.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTimer;
class QLineEdit;
class QSlider;

namespace kelvo {

class HistoryWindow;
class PushoverWindow;

// "Deformation Shape" ("TForm10"): loads joint displacements, section
// deformations or a mode shape from a result folder, and sets the scale and
// the colour range of the dots. A slider walks through the recorded steps
// and redraws as it moves, by hand or played at a speed (steps a second),
// once or in a loop; a mode shape shows the mode's period beside it.
class DeformationDialog : public QDialog {
    Q_OBJECT
public:
    DeformationDialog(Workspace& workspace, QWidget* parent = nullptr);

    // The folder the loads read from; a load asks for one while there is none.
    void SetFolder(const QString& folder);
    QString Folder() const { return folder_; }
    // The folder as shown, with the warning of its run record when it has one.
    QString FolderText() const;

    // A run has just finished in `folder`: shows the last step (mode 1 and
    // its period after a modal analysis) at the automatic scale, which the
    // Scaling Factor field then holds for the user to change.
    void OpenFinishedRun(const QString& folder);
    void LoadNodeDeformation();
    void LoadSectionDeformation();
    void LoadModeShape();
    void Accept();
    // Shows step `step` (the slider's value): joints, and the dots when loaded.
    void ShowStep(int step);
    // After another model came in: nothing is loaded any more, the colour
    // range is the default again, and the folder is forgotten unless
    // `keepFolder` (the same file read again).
    void ForgetResults(bool keepFolder);

    // Playing moves the slider one step a tick; at the last step it starts
    // again from the first when Loop is ticked, else it stops there. A step
    // that cannot be loaded stops it.
    void Play();
    void Pause();
    bool IsPlaying() const;
    void AdvanceStep();
    void SetSpeed(int stepsPerSecond);
    void SetLoop(bool loop);

    QSlider* StepSlider() const { return slider_; }
    QString PeriodText() const;
    QString FieldText(const char* objectName) const;
    void SetFieldText(const char* objectName, const QString& text);

signals:
    void RedrawRequested();
    // Joint results of another step or mode are in the workspace.
    void ResultsLoaded();

protected:
    // A hidden window plays on to nobody.
    void hideEvent(QHideEvent* event) override;

private:
    bool EnsureFolder();
    void ReadSteps();
    // Throws when the folder's run record refuses its results for this
    // model; shows its warnings under the folder.
    void CheckFolder();
    void ApplyScale();
    void ShowHistory();
    void ShowPushover();

    Workspace& workspace_;
    QString folder_;
    QLabel* folderLabel_;
    QLineEdit* step_;
    QLineEdit* scale_;
    QComboBox* component_;
    QLineEdit* max_;
    QLineEdit* min_;
    QLineEdit* mode_;
    QLabel* period_;
    QSlider* slider_;
    QPushButton* play_;
    QSpinBox* speed_;
    QCheckBox* loop_;
    QTimer* timer_;
    bool sectionsLoaded_ = false;
    // Keeps the joint files open while the steps play in order.
    JointStepCursor cursor_;
    HistoryWindow* history_ = nullptr;
    PushoverWindow* pushover_ = nullptr;
};

}  // namespace kelvo
