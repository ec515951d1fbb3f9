/*
 * Runs the results dialog: choosing a result folder, stepping through recorded load steps, and
 * showing node or section deformation or mode shapes. A folder is adopted first: AdoptFolder
 * resets the cached reading state, checks the folder and counts its steps, and that count bounds
 * the step box, the slider and the play timer. Every load builds a ResultView from the one shown,
 * passes it to ShowView, which reads files into the workspace results and stores the view, and
 * then emits signals so the main window redraws. scaleAutomatic_ decides whether later steps keep
 * the scale computed for a finished run or use the typed one.
 */
#include "gui/DeformationDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "core/Error.h"
#include "core/post/ResultFiles.h"
#include "core/post/StepStream.h"
#include "core/solver/RunFolder.h"
#include "core/text/Numbers.h"
#include "gui/CommandHandler.h"
#include "gui/DialogButtons.h"
#include "gui/HistoryWindow.h"
#include "gui/PushoverWindow.h"

namespace kelvo {
namespace {

std::string Std(const QString& text)
{
    // Trims before converting, so spaces typed around a number or a path are ignored.
    return text.trimmed().toStdString();
}

// The legend of the dots: six bands from "min" to "max".
QPixmap ColorBarPicture(const Settings& settings)
{
    // The picture is 155 px wide, so each band is 25 px, the six bands cover 150 px and the last 5
    // px stay white. The bands fill y 18 to 40, below labels drawn on baseline 14.
    QPixmap picture(155, 40);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    const int band = 155 / 6;
    for (int c = 1; c <= 6; ++c) {
        const RgbColor rgb = At(settings.ResultColors, c);
        painter.fillRect((c - 1) * band, 18, band, 22,
                         QColor(RedOf(rgb), GreenOf(rgb), BlueOf(rgb)));
    }
    painter.drawText(0, 14, "min");
    // "max" ends at the right edge by its own measured width.
    painter.drawText(155 - painter.fontMetrics().horizontalAdvance("max"), 14, "max");
    return picture;
}

}  // namespace

DeformationDialog::~DeformationDialog()
{
    // Closing hides the window, which takes the focus from a field, and the
    // field then reports editingFinished to a window half destroyed.
    folderEdit_->disconnect(this);
    // Only the connections from these two fields to this dialog are cut.
    step_->disconnect(this);
}

DeformationDialog::DeformationDialog(Workspace& workspace, QWidget* parent)
    : QDialog(parent), workspace_(workspace)
{
    setObjectName("TForm10");
    setWindowTitle("Deformation Shape");

    // Creates a named line edit with a starting text.
    const auto edit = [this](const char* name, const char* text) {
        auto* e = new QLineEdit(text, this);
        e->setObjectName(name);
        return e;
    };
    folderEdit_ = new QLineEdit(this);
    folderEdit_->setObjectName("FolderEdit");
    folderEdit_->setPlaceholderText("Result folder: type, paste or pick one");
    // Enter takes the field even when unchanged (a run made again since);
    // leaving it only when it was edited.
    connect(folderEdit_, &QLineEdit::returnPressed, this,
            [this] { RunCommand(this, [this] { ApplyFolderField(); }); });
    // isModified is cleared by AdoptFolder and ClampStep, so text set by the code does not apply
    // the field a second time.
    connect(folderEdit_, &QLineEdit::editingFinished, this, [this] {
        if (folderEdit_->isModified()) RunCommand(this, [this] { ApplyFolderField(); });
    });
    folderNote_ = new QLabel(this);
    folderNote_->setObjectName("FolderNote");
    folderNote_->setWordWrap(true);
    folderNote_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A file is picked, and the folder that holds it becomes the result folder. The dialog starts
    // in the current folder.
    QPushButton* browse = MakeButton(this, "Folder...", "FolderButton", [this] {
        const QString file = QFileDialog::getOpenFileName(this, "Result folder", folder_);
        if (file.isEmpty()) return;
        folderEdit_->setText(QFileInfo(file).absolutePath());
        ApplyFolderField();
    });
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(new QLabel("Results", this));
    folderRow->addWidget(folderEdit_, 1);
    folderRow->addWidget(browse);

    QPushButton* loadNodes =
        MakeButton(this, "Load Node Deform Data", "Button1", [this] { LoadNodeDeformation(); });
    QPushButton* loadSections =
        MakeButton(this, "Load Sec Deform Data", "Button4", [this] { LoadSectionDeformation(); });
    QPushButton* loadMode =
        MakeButton(this, "Load Model Shape", "Button5", [this] { LoadModeShape(); });

    step_ = edit("Edit2", "1");
    // The upper bound 2^30 is the same cap that ReadSteps puts on the step count.
    step_->setValidator(new QIntValidator(1, 1 << 30, step_));
    connect(step_, &QLineEdit::editingFinished, this, [this] {
        if (step_->isModified()) RunCommand(this, [this] { ApplyStepField(); });
    });
    stepNote_ = new QLabel(this);
    stepNote_->setObjectName("StepNote");
    slider_ = new QSlider(Qt::Horizontal, this);
    slider_->setObjectName("StepSlider");
    slider_->setRange(1, 1);
    slider_->setEnabled(false);
    // Only user moves and playback reach this handler: range changes and ClampStep block the
    // slider's signals.
    connect(slider_, &QSlider::valueChanged, this, [this](int v) {
        stepNote_->clear();  // a step the slider reaches was recorded
        notedStep_ = 0;
        // One error box, not one a tick.
        if (!RunCommand(this, [this, v] { ShowStep(v); })) Pause();
    });
    timer_ = new QTimer(this);
    connect(timer_, &QTimer::timeout, this, [this] { AdvanceStep(); });
    play_ = MakeButton(this, "Play", "PlayButton", [this] { IsPlaying() ? Pause() : Play(); });
    play_->setEnabled(false);
    speed_ = new QSpinBox(this);
    speed_->setObjectName("SpeedBox");
    speed_->setRange(1, 60);
    speed_->setValue(5);
    speed_->setSuffix(" steps/s");
    // The interval is 1000 / v ms, so 5 steps/s gives 200 ms and 60 gives 16 ms after integer
    // division. The range keeps v at least 1.
    connect(speed_, &QSpinBox::valueChanged, this,
            [this](int v) { timer_->setInterval(1000 / v); });
    // setValue(5) ran before the connection existed, so the first interval is set here.
    timer_->setInterval(1000 / speed_->value());
    loop_ = new QCheckBox("Loop", this);
    loop_->setObjectName("LoopBox");
    auto* playRow = new QHBoxLayout;
    playRow->addWidget(play_);
    playRow->addWidget(speed_);
    playRow->addWidget(loop_);
    auto* stepBox = new QGroupBox("Load Step", this);
    auto* stepForm = new QFormLayout(stepBox);
    auto* stepRow = new QHBoxLayout;
    stepRow->addWidget(step_);
    stepRow->addWidget(stepNote_, 1);
    stepForm->addRow("Load Step", stepRow);
    stepForm->addRow("Step", slider_);
    stepForm->addRow(playRow);

    scale_ = edit("Edit1", "1");
    // A figure typed is the scale from then on.
    connect(scale_, &QLineEdit::textChanged, this, [this] { scaleAutomatic_ = false; });
    auto* scaleBox = new QGroupBox("Disp Scaling", this);
    (new QFormLayout(scaleBox))->addRow("Scaling Factor", scale_);

    component_ = new QComboBox(this);
    component_->setObjectName("ComboBox1");
    component_->addItems({"Axial Strain", "Curvature Kz", "Curvature Ky"});
    max_ = edit("Edit3", "0.0001");
    min_ = edit("Edit4", "-0.0001");
    auto* bar = new QLabel(this);
    bar->setObjectName("Image1");
    // The legend is drawn once, from the colours in the settings when the dialog is built.
    bar->setPixmap(ColorBarPicture(workspace_.Settings));
    auto* sectionBox = new QGroupBox("Section Deformation", this);
    auto* sectionForm = new QFormLayout(sectionBox);
    sectionForm->addRow("Deformation", component_);
    sectionForm->addRow("Max Value", max_);
    sectionForm->addRow("Min Value", min_);
    sectionForm->addRow(bar);

    mode_ = edit("Edit5", "1");
    period_ = new QLabel(this);
    period_->setObjectName("PeriodLabel");
    auto* modeBox = new QGroupBox("Modal Shape", this);
    auto* modeForm = new QFormLayout(modeBox);
    modeForm->addRow("Mode Num", mode_);
    modeForm->addRow(period_);

    QPushButton* history =
        MakeButton(this, "History Plot...", "HistoryButton", [this] { ShowHistory(); });
    QPushButton* pushover =
        MakeButton(this, "Pushover Curve...", "PushoverButton", [this] { ShowPushover(); });
    QPushButton* ok = MakeButton(this, "OK", "Button2", [this] { Accept(); });
    ok->setDefault(true);
    QPushButton* cancel = MakeButton(this, "Cancel", "Button3", [this] { close(); });

    auto* loads = new QHBoxLayout;
    loads->addWidget(loadNodes);
    loads->addWidget(loadSections);
    loads->addWidget(loadMode);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(folderRow);
    layout->addWidget(folderNote_);
    layout->addLayout(loads);
    layout->addWidget(stepBox);
    layout->addWidget(scaleBox);
    layout->addWidget(sectionBox);
    layout->addWidget(modeBox);
    layout->addLayout(ButtonRow({history, pushover, ok, cancel}));
    // On a small screen the panels scroll and the buttons stay in sight.
    ScrollAboveButtons(this);
}

void DeformationDialog::SetFolder(const QString& folder)
{
    folderEdit_->setText(folder);
    AdoptFolder();
}

void DeformationDialog::SetFolderNote(const QString& text, bool problem)
{
    folderNote_->setText(text);
    // Dark red marks a problem, and amber marks warnings or neutral notes.
    folderNote_->setStyleSheet(problem ? "color: #b00000" : "color: #8a5a00");
}

// Returns true only for a non-empty folder with no problem. Warnings alone do not fail. Each call
// resets the reading cursor and the dots, force and mode of the shown view, even when the folder
// fails.
bool DeformationDialog::AdoptFolder()
{
    folderEdit_->setModified(false);
    // A run written again into the same folder has new files.
    cursor_.Reset();
    folder_ = folderEdit_->text().trimmed();
    // Another run need not have recorded what the last one showed.
    workspace_.ResultShown.Mode = 0;
    workspace_.ResultShown.Dots.reset();
    workspace_.ResultShown.Force.reset();
    QString problem;
    QStringList warnings;
    const QFileInfo info(folder_);
    // An empty field is not a problem. The note clears and ReadSteps finds no steps.
    if (folder_.isEmpty()) {
    } else if (!info.exists()) {
        problem = "No such folder.";
    } else if (!info.isDir()) {
        problem = "This is a file, not a folder.";
    } else {
        try {
            for (const std::string& warning : CheckResultsFolder(Std(folder_), workspace_))
                warnings << "Warning: " + QString::fromStdString(warning);
        } catch (const Error& e) {
            problem = QString::fromStdString(e.what());
        }
        const QDir dir(folder_);
        // A folder counts as holding results when it has the joint file for index 0 or the
        // mode-shape file for mode 1.
        if (problem.isEmpty() && !dir.exists(QString::fromStdString(JointResultFile(0))) &&
            !dir.exists(QString::fromStdString(ModeShapeFile(1, 0))))
            problem = QStringLiteral("No results here: neither %1 nor %2.")
                          .arg(QString::fromStdString(JointResultFile(0)),
                               QString::fromStdString(ModeShapeFile(1, 0)));
    }
    // A problem replaces the warnings instead of being listed with them.
    SetFolderNote(problem.isEmpty() ? warnings.join('\n') : problem, !problem.isEmpty());
    ReadSteps();
    return !folder_.isEmpty() && problem.isEmpty();
}

void DeformationDialog::ApplyFolderField()
{
    if (!AdoptFolder()) return;
    // The note is saved because the loads call CheckFolder, which rewrites it. The saved note is
    // put back once the load succeeds.
    const QString note = FolderNote();
    // What the files themselves refuse (a run of another model without a
    // record, a step cut short) is said beside the field as well.
    try {
        // With joint results present the node deformation is loaded, and otherwise the first mode
        // shape. A failure goes to the note instead of an error box, and no redraw is asked for.
        if (QDir(folder_).exists(QString::fromStdString(JointResultFile(0))))
            LoadNodeDeformation();
        else
            LoadModeShape();
        emit RedrawRequested();
    } catch (const Error& e) {
        SetFolderNote(QString::fromStdString(e.what()), true);
        return;
    }
    SetFolderNote(note, false);
}

void DeformationDialog::CheckFolder()
{
    // The note is set before rethrowing, so it shows the fault and the caller's load stops.
    QStringList warnings;
    try {
        for (const std::string& warning : CheckResultsFolder(Std(folder_), workspace_))
            warnings << "Warning: " + QString::fromStdString(warning);
    } catch (const Error& e) {
        SetFolderNote(QString::fromStdString(e.what()), true);
        throw;
    }
    SetFolderNote(warnings.join('\n'), false);
}

QString DeformationDialog::FolderText() const
{
    return folderEdit_->text();
}

QString DeformationDialog::FolderNote() const
{
    return folderNote_->text();
}

QString DeformationDialog::StepNote() const
{
    return stepNote_->text();
}

bool DeformationDialog::EnsureFolder()
{
    // With no folder, the user is asked for a file in one. Cancelling returns false and the caller
    // quietly does nothing.
    if (!folder_.isEmpty()) return true;
    const QString file = QFileDialog::getOpenFileName(this, "Result folder");
    if (file.isEmpty()) return false;
    SetFolder(QFileInfo(file).absolutePath());
    return true;
}

// The slider spans the steps of the joint files, when there are any; a step
// beyond them, kept from a longer run, moves to the last.
void DeformationDialog::ReadSteps()
{
    // A folder whose steps cannot be counted is treated as having none.
    std::int64_t steps = 0;
    try {
        if (!folder_.isEmpty()) steps = CountRecordedSteps(Std(folder_));
    } catch (const Error&) {
    }
    // Capped at 2^30 so the count fits the int slider and the step validator.
    recordedSteps_ = std::min<std::int64_t>(steps, 1 << 30);
    {
        // Changing the range can move the slider's value, and blocking its signals keeps that from
        // showing a step.
        const QSignalBlocker block(slider_);
        slider_->setRange(1, static_cast<int>(std::max<std::int64_t>(1, recordedSteps_)));
    }
    // A single step has nothing to play through, so the slider and Play are disabled and playback
    // stops.
    slider_->setEnabled(steps > 1);
    play_->setEnabled(steps > 1);
    if (steps <= 1) Pause();
    bool number = false;
    const qlonglong typed = step_->text().trimmed().toLongLong(&number);
    // A typed number is clamped into the new range. Text that is not a number, or a folder with no
    // steps, only clears the note.
    if (number && recordedSteps_ > 0) {
        ClampStep(typed);
    } else {
        stepNote_->clear();
        notedStep_ = 0;
    }
}

// With 50 recorded steps, 80 becomes 50 with a "last recorded" note, and 0 becomes 1. With no
// steps counted only the lower bound applies. The clamped step is written back to the box and the
// slider.
std::int64_t DeformationDialog::ClampStep(std::int64_t step)
{
    QString note;
    if (recordedSteps_ > 0 && step > recordedSteps_) {
        step = recordedSteps_;
        note = QStringLiteral("showing step %1, the last recorded").arg(step);
    } else if (step < 1) {
        step = 1;
        note = "showing step 1, the first recorded";
    }
    // The note stays while its step is shown: a load after a clamp reads
    // the clamped step back from the box.
    if (!note.isEmpty()) {
        stepNote_->setText(note);
        notedStep_ = step;
    } else if (step != notedStep_) {
        stepNote_->clear();
        notedStep_ = 0;
    }
    step_->setText(QString::number(step));
    step_->setModified(false);
    const QSignalBlocker block(slider_);
    // The slider is kept within its maximum, which is 1 even when no steps were counted. Its
    // signals are blocked so no step is shown from here.
    slider_->setValue(static_cast<int>(std::min<std::int64_t>(step, slider_->maximum())));
    return step;
}

void DeformationDialog::ApplyStepField()
{
    stepNote_->clear();  // a step typed anew
    notedStep_ = 0;
    // Parsing failures throw to RunCommand in the editingFinished handler.
    const std::int64_t step = ClampStep(ParseInt(Std(step_->text())));
    // Shown at once when a run's steps are there to show.
    if (!folder_.isEmpty() && recordedSteps_ > 0) ShowStep(static_cast<int>(step));
}

void DeformationDialog::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter in these two fields would also fire the default OK button, so the event stops here and
    // only the field's own handling runs.
    if (enter && (folderEdit_->hasFocus() || step_->hasFocus())) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void DeformationDialog::Play()
{
    // A disabled slider means one step or none, so there is nothing to play.
    if (!slider_->isEnabled()) return;
    // Played from the end, a run starts again from its first step.
    if (slider_->value() == slider_->maximum()) slider_->setValue(slider_->minimum());
    timer_->start();
    play_->setText("Pause");
}

void DeformationDialog::Pause()
{
    timer_->stop();
    play_->setText("Play");
}

bool DeformationDialog::IsPlaying() const
{
    return timer_->isActive();
}

// Each tick moves the slider, and the valueChanged handler shows the step. On the last step, Loop
// wraps to the first and otherwise playback stops.
void DeformationDialog::AdvanceStep()
{
    if (slider_->value() < slider_->maximum())
        slider_->setValue(slider_->value() + 1);
    else if (loop_->isChecked())
        slider_->setValue(slider_->minimum());
    else
        Pause();
}

void DeformationDialog::hideEvent(QHideEvent* event)
{
    // The timer does not keep stepping while the window is hidden.
    Pause();
    QDialog::hideEvent(event);
}

void DeformationDialog::SetSpeed(int stepsPerSecond)
{
    speed_->setValue(stepsPerSecond);
}

void DeformationDialog::SetLoop(bool loop)
{
    loop_->setChecked(loop);
}

double DeformationDialog::FieldScale() const
{
    // The automatic scale stays in use until a figure is typed. Otherwise the field is parsed, and
    // a bad figure throws.
    if (scaleAutomatic_ && workspace_.ResultShown.Scale) return *workspace_.ResultShown.Scale;
    return ParseDouble(Std(scale_->text()));
}

// When read is true, the files are read into the workspace results, passing the cursor when one is
// given. When false, the picture is built from the last load kept in loaded_. ResultShown changes
// only after the picture is built and shown, so a throw leaves the shown view as it was.
ResultPicture DeformationDialog::ShowView(const ResultView& view, bool read,
                                          JointStepCursor* cursor)
{
    Workspace& ws = workspace_;
    if (read)
        loaded_ = LoadResultView(Std(folder_), ws.Model, ws.Settings, view, ws.Results, cursor);
    const ResultPicture picture = PictureOfResults(ws.Model, ws.Results, view, loaded_);
    ShowResultPicture(picture, ws.Settings);
    ws.ResultShown = view;
    return picture;
}

void DeformationDialog::OpenFinishedRun(const QString& folder)
{
    SetFolder(folder);
    ResultView view = workspace_.ResultShown;
    view.Scale.reset();  // automatic
    // A modal run opens on mode 1. Any other run opens on its last recorded step, which is the
    // slider's maximum after SetFolder counted the steps.
    if (workspace_.Settings.AnalysisType == AnalysisModal) {
        mode_->setText("1");
        view.Mode = 1;
    } else {
        view.Mode = 0;
        view.Step = ClampStep(slider_->maximum());
    }
    // SetFolder's note is replaced with the warnings, and a fault throws before anything is shown.
    CheckFolder();
    const ResultPicture picture = ShowView(view);
    // The later steps keep the scale of this one; the field shows it rounded.
    workspace_.ResultShown.Scale = picture.DeformScale;
    scale_->setText(QString::number(picture.DeformScale, 'g', 3));
    // The flag is set after setText, because the text change clears it.
    scaleAutomatic_ = true;
    if (view.Mode != 0) {
        ShowPeriod(view.Mode);
    } else {
        period_->clear();
    }
    emit ResultsLoaded();
    emit RedrawRequested();
}

void DeformationDialog::LoadNodeDeformation()
{
    // The step is parsed before a folder is asked for, so a bad step fails without opening a file
    // dialog.
    const std::int32_t typed = ParseInt(Std(step_->text()));
    if (!EnsureFolder()) return;
    CheckFolder();
    ReadSteps();  // the run may have been made again since
    ResultView view = workspace_.ResultShown;
    // Clamped after ReadSteps, so the bound is the current count.
    view.Step = ClampStep(typed);
    view.Mode = 0;
    view.Scale = FieldScale();
    ShowView(view);
    period_->clear();
    emit ResultsLoaded();
}

void DeformationDialog::LoadSectionDeformation()
{
    // The combo's index is cast straight to SectionComponent, so the item order must stay that of
    // the enumeration.
    const auto component = static_cast<SectionComponent>(component_->currentIndex());
    const std::int32_t typed = ParseInt(Std(step_->text()));
    if (!EnsureFolder()) return;
    CheckFolder();
    ReadSteps();
    ResultView view = workspace_.ResultShown;
    view.Step = ClampStep(typed);
    view.Dots = component;
    view.ColourRange.reset();  // that of the values read
    view.Scale = FieldScale();
    const ResultPicture picture = ShowView(view);
    // The steps that follow keep this range, so that colours compare.
    workspace_.ResultShown.ColourRange = picture.ColourRange;
    // The fields show the range exactly, so OK reads the same numbers back.
    max_->setText(QString::fromStdString(FormatForPeopleExact(picture.ColourRange->Max)));
    min_->setText(QString::fromStdString(FormatForPeopleExact(picture.ColourRange->Min)));
    emit RedrawRequested();
}

void DeformationDialog::LoadModeShape()
{
    // Mode shapes have no load steps, so the step count is not read again.
    const std::int32_t mode = ParseInt(Std(mode_->text()));
    if (!EnsureFolder()) return;
    CheckFolder();
    ResultView view = workspace_.ResultShown;
    view.Mode = mode;
    view.Scale = FieldScale();
    ShowView(view);
    emit ResultsLoaded();
    ShowPeriod(mode);
}

void DeformationDialog::ShowPeriod(std::int32_t mode)
{
    // Periods.txt holds eigenvalues; a missing or odd one costs only the period.
    period_->clear();
    try {
        const std::vector<double> periods =
            PeriodsOf(ReadEigenvalues(InFolder(Std(folder_), "Periods.txt")));
        // A mode beyond the listed periods leaves the label empty.
        if (mode <= static_cast<std::int32_t>(periods.size()))
            period_->setText(QStringLiteral("Mode %1: T = %2 s")
                                 .arg(mode)
                                 .arg(QString::fromStdString(
                                     FormatForPeople(periods[std::size_t(mode - 1)], 4))));
    } catch (const Error& e) {
        period_->setText(QString::fromStdString(e.what()));
    }
}

void DeformationDialog::ShowStep(int step)
{
    // With no folder the slider does nothing.
    if (folder_.isEmpty()) return;
    CheckFolder();
    step_->setText(QString::number(step));
    // Cleared so that leaving the box does not apply the same step again.
    step_->setModified(false);
    ResultView view = workspace_.ResultShown;
    view.Step = step;
    view.Mode = 0;
    view.Scale = FieldScale();
    // Passing the cursor lets each following step continue reading where the last one stopped.
    ShowView(view, true, &cursor_);
    period_->clear();
    emit ResultsLoaded();
    emit RedrawRequested();
}

void DeformationDialog::ForgetResults(bool keepFolder)
{
    // keepFolder keeps the folder, its note and the step range, and only the loaded results and
    // the cursor are dropped.
    loaded_ = {};
    cursor_.Reset();
    period_->clear();
    const Settings& s = workspace_.Settings;
    // The colour fields go back to the range in the settings.
    max_->setText(QString::fromStdString(FormatForPeopleExact(s.ColMax)));
    min_->setText(QString::fromStdString(FormatForPeopleExact(s.ColMin)));
    if (keepFolder) return;
    folder_.clear();
    folderEdit_->clear();
    SetFolderNote({}, false);
    ReadSteps();
}

// Applies the typed colour range and scale to the results already loaded, without reading files. A
// field that fails to parse throws before close, so the window stays open.
void DeformationDialog::Accept()
{
    ResultView view = workspace_.ResultShown;
    view.ColourRange = ValueRange{ParseDouble(Std(min_->text())), ParseDouble(Std(max_->text()))};
    view.Scale = FieldScale();
    ShowView(view, false);
    emit RedrawRequested();
    close();
}

void DeformationDialog::ShowHistory()
{
    if (!EnsureFolder()) return;
    CheckFolder();
    // One history window is made, owned by this dialog and reused. Each call points it at the
    // current folder.
    if (!history_) history_ = new HistoryWindow(workspace_, this);
    history_->SetFolder(folder_);
    history_->show();
    history_->raise();
}

void DeformationDialog::ShowPushover()
{
    if (!EnsureFolder()) return;
    CheckFolder();
    if (!pushover_) pushover_ = new PushoverWindow(workspace_, this);
    pushover_->SetFolder(folder_);
    pushover_->show();
    pushover_->raise();
    // The curve is plotted after the window is shown.
    pushover_->Plot();
}

QString DeformationDialog::PeriodText() const
{
    return period_->text();
}

QString DeformationDialog::FieldText(const char* objectName) const
{
    // Looked up by object name, such as "Edit2". A name with no matching line edit gives an empty
    // string.
    const auto* e = findChild<QLineEdit*>(objectName);
    return e ? e->text() : QString();
}

void DeformationDialog::SetFieldText(const char* objectName, const QString& text)
{
    if (auto* e = findChild<QLineEdit*>(objectName)) e->setText(text);
}

}  // namespace kelvo
