#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/post/StepStream.h"
#include "core/session/Workspace.h"
#include "core/view/ResultPicture.h"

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
    ~DeformationDialog() override;

    // The folder the loads read from; a load asks for one while there is none.
    // Shows it in the folder field and says beside it what is wrong with it
    // (or the warnings of its run record), without loading anything.
    void SetFolder(const QString& folder);
    QString Folder() const { return folder_; }
    // The folder field, and what is said beside it.
    QString FolderText() const;
    QString FolderNote() const;
    // The folder typed or pasted into the field (Enter or leaving it): taken
    // and its results shown (the step in the box, or mode 1 of a modal run);
    // a bad folder is only named beside the field.
    void ApplyFolderField();
    // The step typed into the box (Enter or leaving it): clamped to the
    // steps recorded and shown.
    void ApplyStepField();
    // What is said beside the step box when a step was clamped.
    QString StepNote() const;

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
    // Enter in the folder or the step field takes the field, not OK.
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool EnsureFolder();
    // Takes the field's folder; false, with the reason beside the field,
    // when it is none or holds no results this model can draw.
    bool AdoptFolder();
    void SetFolderNote(const QString& text, bool problem);
    void ReadSteps();
    // `step` within the steps recorded (when known), shown in the box and
    // the slider alike, with a note beside the box when it had to move.
    std::int64_t ClampStep(std::int64_t step);
    // Throws when the folder's run record refuses its results for this
    // model; shows its warnings under the folder.
    void CheckFolder();
    // The scale the field stands for: while it shows the rounded figure of
    // the automatic scale of a finished run, that scale itself.
    double FieldScale() const;
    // Reads what `view` shows when `read` (else draws the results loaded),
    // a step's joints through `cursor` when given, sets its picture where
    // the view draws from, and keeps it as the workspace's view value. On an
    // error nothing of the value changes.
    ResultPicture ShowView(const ResultView& view, bool read = true,
                           JointStepCursor* cursor = nullptr);
    void ShowPeriod(std::int32_t mode);
    void ShowHistory();
    void ShowPushover();

    Workspace& workspace_;
    QString folder_;
    QLineEdit* folderEdit_;
    QLabel* folderNote_;
    QLineEdit* step_;
    QLabel* stepNote_;
    // The lines of node0.out at the last look; 0 when unknown.
    std::int64_t recordedSteps_ = 0;
    // The step the note beside the step box speaks of; 0 when none.
    std::int64_t notedStep_ = 0;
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
    LoadedResults loaded_;  // what the last read of the view value read
    bool scaleAutomatic_ = false;
    // Keeps the joint files open while the steps play in order.
    JointStepCursor cursor_;
    HistoryWindow* history_ = nullptr;
    PushoverWindow* pushover_ = nullptr;
};

}  // namespace kelvo
