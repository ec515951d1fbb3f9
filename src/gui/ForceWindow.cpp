/*
 * Lets the user pick a force component, a step and a scale, then reads that step's frame forces
 * from the folder `folder_` returns and draws them. ShowForces loads the forces into the
 * workspace's results, records the component and scale in ResultShown and redraws the picture.
 * HideForces clears the component and redraws the same way. Whether a diagram is up is read from
 * Settings.ShowForce, where 0 means none, and Describe turns that state into the status line. Each
 * time the window is shown, the step range is narrowed to the steps the folder holds.
 */
#include "gui/ForceWindow.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QVBoxLayout>
#include <limits>

#include "core/Error.h"
#include "core/post/MemberForces.h"
#include "core/post/ResultFiles.h"
#include "core/text/Numbers.h"
#include "core/view/ForceDiagrams.h"
#include "core/view/ResultPicture.h"
#include "gui/CommandHandler.h"
#include "gui/DialogButtons.h"

namespace kelvo {

ForceWindow::ForceWindow(Workspace& workspace, std::function<QString()> folder, QWidget* parent)
    : QDialog(parent), workspace_(workspace), folder_(std::move(folder))
{
    setObjectName("ForceWindow");
    setWindowTitle("Member Forces");
    component_ = new QComboBox(this);
    component_->setObjectName("ForceComponent");
    // Components are numbered from 1, so the box's index is always the component minus one;
    // ShowForces adds the one back.
    for (int c = 1; c <= kForceComponentCount; ++c)
        component_->addItem(QString::fromUtf8(NameOf(static_cast<ForceComponent>(c))));
    component_->setCurrentIndex(static_cast<int>(ForceComponent::M3) - 1);
    step_ = new QSpinBox(this);
    step_->setObjectName("ForceStep");
    // No upper limit until a folder is read; ReadStepRange then lowers it to the number of steps
    // recorded.
    step_->setRange(1, std::numeric_limits<int>::max());
    scale_ = new QLineEdit("1", this);
    scale_->setObjectName("ForceScale");
    status_ = new QLabel(this);
    status_->setObjectName("ForceStatus");
    status_->setWordWrap(true);
    auto* note = new QLabel(
        "Values are what the part of a member towards J exerts on the part towards I, in the "
        "member's local axes (1 from I to J). P is positive in tension. Moments are drawn on "
        "the side they stretch: M3 positive towards -2, M2 positive towards +3. The largest "
        "value stands a set fraction of the model's size off its member, times the scale.",
        this);
    note->setWordWrap(true);
    // A new choice redraws at once while a diagram is shown.
    connect(component_, &QComboBox::currentIndexChanged, this, [this] {
        // ShowForces throws Error on a missing folder or a bad scale, so here it runs inside
        // RunCommand. While no diagram is shown, a new choice waits for Show.
        if (workspace_.Settings.ShowForce != 0) RunCommand(this, [this] { ShowForces(); });
    });

    QPushButton* show = MakeButton(this, "Show", "ShowForceButton", [this] { ShowForces(); });
    QPushButton* hide = MakeButton(this, "Hide", "HideForceButton", [this] { HideForces(); });
    QPushButton* close = MakeButton(this, "Close", "CloseButton", [this] { this->hide(); });
    auto* form = new QFormLayout;
    form->addRow("Component", component_);
    form->addRow("Step", step_);
    form->addRow("Scale", scale_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(note);
    layout->addWidget(status_);
    layout->addLayout(ButtonRow({show, hide, close}));
    Describe();
}

QString ForceWindow::StatusText() const
{
    return status_->text();
}

void ForceWindow::showEvent(QShowEvent* event)
{
    ReadStepRange();
    Describe();
    QDialog::showEvent(event);
}

void ForceWindow::ReadStepRange()
{
    const QString folder = folder_();
    if (folder.isEmpty()) return;
    try {
        const std::int64_t steps = CountRecordedSteps(folder.toStdString());
        if (steps < 1) return;
        // Taken before the maximum changes, so a value at the old maximum follows it down to the
        // last recorded step. The maximum only shrinks here, since the count is capped by the
        // current one; Forget puts it back to the int limit. Example: range 1 to the int limit,
        // value 1, 40 steps recorded and no forces loaded: the maximum becomes 40 and so does the
        // value.
        const bool atEnd = step_->value() == step_->maximum();
        step_->setMaximum(static_cast<int>(std::min<std::int64_t>(steps, step_->maximum())));
        if (atEnd || workspace_.Results.FrameForces.Empty()) step_->setValue(step_->maximum());
    } catch (const Error&) {
        // No joint file yet: the step stays as typed, and Show says why.
    }
}

void ForceWindow::ShowForces()
{
    const QString folder = folder_();
    if (folder.isEmpty())
        throw Error("No result folder: load results in Post > Deformation, or run the solver");
    double scale = 0;
    // Text that does not parse leaves scale at 0, so it fails the check below with the same
    // message; the negated test also turns away NaN.
    try {
        scale = ParseDouble(scale_->text().trimmed().toStdString());
    } catch (const Error&) {
    }
    if (!(scale > 0))
        throw Error("Scale must be a number greater than 0, not '" + scale_->text().toStdString() +
                    "'");
    // Loaded before the view choice changes, so a step that cannot be read throws and leaves the
    // component and scale as they were.
    LoadFrameForces(folder.toStdString(), workspace_.Model, workspace_.Settings, step_->value(),
                    workspace_.Results);
    workspace_.ResultShown.Force = static_cast<ForceComponent>(component_->currentIndex() + 1);
    workspace_.ResultShown.ForceScale = scale;
    ShowPicture();
    Describe();
    emit RedrawRequested();
}

void ForceWindow::HideForces()
{
    if (workspace_.Settings.ShowForce == 0) return;
    workspace_.ResultShown.Force.reset();
    ShowPicture();
    Describe();
    emit RedrawRequested();
}

// The forces are read here at this window's step; what is drawn of them
// follows the workspace's view value, as everywhere.
void ForceWindow::ShowPicture()
{
    Workspace& ws = workspace_;
    ShowResultPicture(PictureOfResults(ws.Model, ws.Results, ws.ResultShown, LoadedResults{}),
                      ws.Settings);
}

void ForceWindow::Forget()
{
    workspace_.ResultShown.Force.reset();
    // Both the view choice and the setting are cleared, so Describe reports no diagram even before
    // the picture is redrawn.
    workspace_.Settings.ShowForce = 0;
    step_->setMaximum(std::numeric_limits<int>::max());
    Describe();
}

void ForceWindow::Describe()
{
    const FrameForceResults& f = workspace_.Results.FrameForces;
    if (f.Empty() || workspace_.Settings.ShowForce == 0) {
        status_->setText("No force diagram shown.");
        return;
    }
    std::int32_t recorded = 0;
    // Each non-zero entry of Recorded is one frame with forces at this step, so entries 1, 0, 1
    // give 2 frames.
    for (const char r : f.Recorded) recorded += r ? 1 : 0;
    const auto component = static_cast<ForceComponent>(workspace_.Settings.ShowForce);
    status_->setText(
        QStringLiteral("%1 of step %2 (time %3) on %4 frames, in %5.")
            .arg(QString::fromUtf8(NameOf(component)))
            .arg(f.Step)
            .arg(QString::fromStdString(FormatGeneral(f.Time)))
            .arg(recorded)
            .arg(QString::fromStdString(ForceUnitShown(workspace_.Model.Units, component).Name)));
}

}  // namespace kelvo
