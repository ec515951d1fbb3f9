/*
 * Builds and runs the analysis-settings dialog, together with a small plot of the ground-motion
 * record. A fixed field table drives every edit box, so its order decides where each box sits and
 * which index in edits_ refers to which setting. Opening the dialog runs Load, which fills the
 * controls from the workspace settings. ShowUse then enables, hides and notes controls for the
 * procedure in the combo, and ReadRecord reads and plots the record named in the file box. Accept
 * parses every enabled field into a copy of the settings, checks the copy and stores it only when
 * nothing throws.
 */
#include "gui/AnalysisSettingsDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cmath>
#include <variant>

#include "core/Error.h"
#include "core/model/GroundMotion.h"
#include "core/sections/MaterialLaw.h"
#include "core/tcl/GenerateScript.h"
#include "core/tcl/ScriptBlocks.h"
#include "core/text/Numbers.h"
#include "gui/DialogButtons.h"

namespace kelvo {

// The ground-motion record as a line over time, zero across the middle.
class RecordPlot : public QWidget {
public:
    explicit RecordPlot(QWidget* parent) : QWidget(parent)
    {
        setObjectName("RecordPlot");
        setMinimumSize(220, 70);
    }
    // Takes the values over and schedules a repaint.
    void SetValues(std::vector<double> values)
    {
        values_ = std::move(values);
        update();
    }
    const std::vector<double>& Values() const { return values_; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().base());
        painter.setPen(palette().mid().color());
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        // The zero line is drawn even with no values, so an empty plot still shows its axis.
        const double mid = height() / 2.0;
        painter.drawLine(QPointF(1, mid), QPointF(width() - 2, mid));
        if (values_.empty()) return;
        double peak = 0;
        for (const double v : values_) peak = std::max(peak, std::abs(v));
        // The largest magnitude maps to mid - 3, leaving 3 px at the edge. For example, height 70
        // gives mid 35, and a peak of 2 gives a scale of 16. An all-zero record gives a scale of 0
        // and lies on the zero line.
        const double scale = peak > 0 ? (mid - 3) / peak : 0;
        // Samples are spread over the width less a 2 px margin on each side. Width 220 with 5
        // values gives a step of 54, so x = 2, 56, 110, 164, 218. A single value stays at x = 2.
        const double step = values_.size() > 1 ? (width() - 4.0) / (values_.size() - 1) : 0;
        QPainterPath path;
        for (std::size_t k = 0; k < values_.size(); ++k) {
            // Screen y grows downward, so positive values are subtracted from mid to draw above
            // the zero line.
            const QPointF at(2 + k * step, mid - values_[k] * scale);
            if (k == 0)
                path.moveTo(at);
            else
                path.lineTo(at);
        }
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(palette().text().color(), 1));
        painter.drawPath(path);
    }

private:
    std::vector<double> values_;
};

namespace {

// One edit box: its form name, its label, its group and the setting it shows.
struct Field {
    // The object name given to the edit box.
    const char* Name;
    const char* Label;
    int Group;  // index into kGroups
    // The key passed to FindSetting to reach the setting's member, kind, range and use rule.
    const char* Setting;
};

// The index of each caption here is the group number used by Fields(), by the forms, by the grid
// and by groupUsed in ShowUse.
const char* const kGroups[] = {"Load Control Case (Const)", "Disp Control Case (Linear)",
                               "Time History", "Nonlinear Setting", "Modal Number"};
// The index of "Time History" in kGroups. The direction combo, the record note and the plot are
// placed in this group.
constexpr int kTimeHistoryGroup = 2;

// The entry at index k becomes edits_[k]. The code elsewhere refers to edits_[2] (DcNode),
// edits_[4] (DcDof), edits_[14] (GmFile) and edits_[15] (GmDt) by number, so inserting or
// reordering entries moves those references. Rows go into their group's form in table order, not
// group order.
const std::array<Field, 17>& Fields()
{
    static const std::array<Field, 17> fields = {{
        {"Edit1", "Load Steps", 0, "LcSteps"},
        {"Edit2", "Load Factor", 0, "LcFactor"},
        {"Edit3", "Control Node", 1, "DcNode"},
        {"Edit4", "Control Disp", 1, "DcDisp"},
        {"Edit5", "Control Dof", 1, "DcDof"},
        {"Edit6", "Analysis Step", 1, "DcSteps"},
        {"Edit7", "Force/Disp Beam Column numIntgrPts", 3, "NumIntgrPts"},
        {"Edit8", "Rebar Material Number", 3, "RebarMatNum"},
        {"Edit9", "Modal Number", 4, "ModalNum"},
        {"Edit10", "Time Steps", 2, "ThSteps"},
        {"Edit11", "Time Step (s)", 2, "ThDt"},
        {"Edit12", "Damping Ratio", 2, "DampRatio"},
        {"Edit13", "Damping Mode I", 2, "DampModeI"},
        {"Edit14", "Damping Mode J", 2, "DampModeJ"},
        {"Edit15", "Record File", 2, "GmFile"},
        {"Edit16", "Record Time Step (s)", 2, "GmDt"},
        {"Edit17", "Record Scale Factor", 2, "GmFactor"},
    }};
    return fields;
}

// Indexed by AnalysisType - 1. There are seven entries, which matches the range 1 to 7 checked in
// Load and ShowUse.
const char* const kAnalysisTypes[] = {"Single Load Control",       "Single Displacement Control",
                                      "Gravity+PushOver",          "Modal Analysis",
                                      "Time History Analysis",     "D+L+Time Hist Analysis",
                                      "MultipleSupport Excitation"};

// A check box alone in a group of its own caption.
QGroupBox* BoxGroup(QWidget* parent, const char* title, QCheckBox* box)
{
    // The group box owns the layout, and the layout takes the box, so the caller only places the
    // group.
    auto* group = new QGroupBox(title, parent);
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(box);
    return group;
}

QCheckBox* MakeCheckBox(QWidget* parent, const char* caption, const char* name)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    return box;
}

QLabel* NoteLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    return label;
}

// Case numbers are 1-based. A value of 2 with three cases selects index 1. A value outside 1 to
// the case count, including any value when the model has no cases, leaves the combo with no
// selection.
void FillCases(QComboBox* combo, const Model& model, std::int32_t value)
{
    combo->clear();
    for (const std::string& name : model.LoadCaseNames)
        combo->addItem(QString::fromLocal8Bit(name));
    combo->setCurrentIndex(value >= 1 && value <= model.LoadCaseCount() ? value - 1 : -1);
}

// Dispatches on the type of the member pointer held in the variant. Doubles use
// FormatForPeopleExact, so the text parses back to the same number. A member of any other type
// gives an empty string.
std::string ValueText(const SettingInfo& info, const Settings& s)
{
    return std::visit(
        [&](auto member) -> std::string {
            using M = decltype(member);
            if constexpr (std::is_same_v<M, std::string Settings::*>)
                return s.*member;
            else if constexpr (std::is_same_v<M, double Settings::*>)
                return FormatForPeopleExact(s.*member);
            else if constexpr (std::is_same_v<M, std::int32_t Settings::*>)
                return std::to_string(s.*member);
            else
                return std::string();
        },
        info.Member);
}

bool InUse(const SettingInfo& info, const Settings& s, const Model& model)
{
    // A setting without an InUse rule counts as used by every procedure and model.
    return !info.InUse || info.InUse(s, model);
}

// Why a setting is not used: by the chosen procedure, or by no procedure
// for this model.
QString UnusedReason(const SettingInfo& info, const Settings& s, const Model& model)
{
    // Tries every procedure on a copy of the settings. If any procedure would use the setting, the
    // chosen procedure is named as the one that does not. The kAnalysisTypes lookup assumes the
    // type is 1 to 7, which ShowUse checks before it calls here.
    Settings other = s;
    for (std::int32_t type = AnalysisLoadControl; type <= AnalysisMultipleSupport; ++type) {
        other.AnalysisType = type;
        if (InUse(info, other, model))
            return QStringLiteral("Not used by %1.").arg(kAnalysisTypes[s.AnalysisType - 1]);
    }
    // Used only when no procedure uses the bar material number.
    if (info.Name == "RebarMatNum")
        return QStringLiteral("No fiber section of the model places bars.");
    return QStringLiteral("Not used by this model.");
}

}  // namespace

AnalysisSettingsDialog::AnalysisSettingsDialog(Workspace& workspace, QWidget* parent)
    : QDialog(parent), workspace_(workspace)
{
    setObjectName("TForm7");
    setWindowTitle("Analysis Setting");

    analysisType_ = new QComboBox(this);
    analysisType_->setObjectName("ComboBox1");
    for (const char* item : kAnalysisTypes) analysisType_->addItem(item);
    lcLoadCase_ = new QComboBox(this);
    lcLoadCase_->setObjectName("ComboBox2");
    dcLoadCase_ = new QComboBox(this);
    dcLoadCase_->setObjectName("ComboBox3");
    direction_ = new QComboBox(this);
    direction_->setObjectName("ComboBox4");
    direction_->addItems({"X", "Y", "Z"});

    // forms[g] belongs to groups_[g] and kGroups[g], and each Field's Group indexes all three.
    std::array<QFormLayout*, std::size(kGroups)> forms{};
    for (std::size_t g = 0; g < std::size(kGroups); ++g) {
        groups_.push_back(new QGroupBox(kGroups[g], this));
        forms[g] = new QFormLayout(groups_[g]);
    }
    forms[0]->addRow("Load Case", lcLoadCase_);
    forms[1]->addRow("Load Vector", dcLoadCase_);
    // One line each, short enough not to wrap: a wrapped note in a form row
    // gets the height of one line and loses the rest.
    controlNote_ = NoteLabel(this, "ControlNodeNote");
    controlNote_->setWordWrap(false);
    rebarNote_ = NoteLabel(this, "RebarNote");
    rebarNote_->setWordWrap(false);
    // One edit box per table entry, in table order, so edits_[k] matches Fields()[k] in Load,
    // ShowUse and Accept.
    for (const Field& f : Fields()) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(f.Name);
        edits_.push_back(edit);
        // The record file row gets a Browse button, and finishing an edit rereads the record
        // instead of waiting for OK.
        if (std::string_view(f.Setting) == "GmFile") {
            // The record: its file with a button to pick it.
            QPushButton* browse =
                MakeButton(this, "Browse...", "Button3", [this] { BrowseRecord(); });
            auto* row = new QHBoxLayout;
            row->addWidget(edit, 1);
            row->addWidget(browse);
            forms[f.Group]->addRow(f.Label, row);
            connect(edit, &QLineEdit::editingFinished, this, [this] { ReadRecord(); });
            continue;
        }
        // Notes and the direction combo are placed directly under the field they go with, in the
        // same group.
        forms[f.Group]->addRow(f.Label, edit);
        if (std::string_view(f.Setting) == "DcNode") forms[f.Group]->addRow(controlNote_);
        if (std::string_view(f.Setting) == "RebarMatNum") forms[f.Group]->addRow(rebarNote_);
        if (std::string_view(f.Setting) == "DampModeJ")
            forms[f.Group]->addRow("Direction", direction_);
    }
    // The record note and the plot come last in the Time History group, after every table field in
    // that group.
    recordNote_ = NoteLabel(this, "RecordNote");
    plot_ = new RecordPlot(this);
    forms[kTimeHistoryGroup]->addRow(recordNote_);
    forms[kTimeHistoryGroup]->addRow(plot_);
    unused_ = NoteLabel(this, "UnusedNote");

    aggregator_ = MakeCheckBox(this, "Torsional Constant and Shear Area", "CheckBox2");
    plateFiber_ = MakeCheckBox(this, "Gen ND Material Plate Fiber Information", "CheckBox1");
    mass_ = MakeCheckBox(this, "Gen Mass Information", "CheckBox3");

    // OK stores only through Accept. Cancel closes and leaves the workspace settings untouched.
    QPushButton* ok = MakeButton(this, "OK", "Button1", [this] { Accept(); });
    ok->setDefault(true);
    QPushButton* cancel = MakeButton(this, "Cancel", "Button2", [this] { close(); });

    auto* typeGroup = new QGroupBox("Analysis Type", this);
    auto* typeLayout = new QVBoxLayout(typeGroup);
    typeLayout->addWidget(analysisType_);
    typeLayout->addWidget(unused_);

    // Row 0 holds the type, and rows 1 to 3 hold the five groups in kGroups order, with Time
    // History across both columns. Rows 4 and 5 hold the generator switches.
    auto* grid = new QGridLayout;
    grid->addWidget(typeGroup, 0, 0, 1, 2);
    grid->addWidget(groups_[0], 1, 0);
    grid->addWidget(groups_[1], 1, 1);
    grid->addWidget(groups_[2], 2, 0, 1, 2);
    grid->addWidget(groups_[3], 3, 0);
    grid->addWidget(groups_[4], 3, 1);
    grid->addWidget(BoxGroup(this, "Section Aggregator", aggregator_), 4, 0);
    grid->addWidget(BoxGroup(this, "Gen ND material", plateFiber_), 4, 1);
    grid->addWidget(BoxGroup(this, "Gen Node Mass", mass_), 5, 0);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(ButtonRow({ok, cancel}));
    ScrollAboveButtons(this);

    // Changing the procedure reruns ShowUse, so enabling, hiding and the notes follow the combo
    // before OK is pressed.
    connect(analysisType_, &QComboBox::currentIndexChanged, this, [this] { ShowUse(); });
    // The control joint's note follows the direction it controls.
    for (QLineEdit* edit : {edits_[2], edits_[4]})
        connect(edit, &QLineEdit::textChanged, this, [this] { ShowUse(); });
}

const std::vector<double>& AnalysisSettingsDialog::RecordValues() const
{
    // The values are those last handed to the plot by ReadRecord.
    return plot_->Values();
}

void AnalysisSettingsDialog::showEvent(QShowEvent* event)
{
    // Only when the window opens, not when the window system shows it again.
    if (!event->spontaneous()) Load();
    QDialog::showEvent(event);
}

// Fills every control from the stored settings. ShowUse runs after the values are set, because the
// notes read the dof box. ReadRecord runs last, because it reads the file and time-step boxes.
void AnalysisSettingsDialog::Load()
{
    const Settings& s = workspace_.Settings;
    const Model& model = workspace_.Model;
    // A stored type outside 1 to 7 leaves no selection, and Chosen then keeps the stored type.
    analysisType_->setCurrentIndex(s.AnalysisType >= 1 && s.AnalysisType <= 7 ? s.AnalysisType - 1
                                                                              : -1);
    FillCases(lcLoadCase_, model, s.LcLoadCase);
    FillCases(dcLoadCase_, model, s.DcLoadCase);
    direction_->setCurrentIndex(s.GmDirection >= 1 && s.GmDirection <= 3 ? s.GmDirection - 1 : -1);
    // Every Setting name in the table is expected to be found, because the result of FindSetting
    // is dereferenced without a check.
    for (std::size_t k = 0; k < Fields().size(); ++k)
        edits_[k]->setText(QString::fromStdString(ValueText(*FindSetting(Fields()[k].Setting), s)));
    aggregator_->setChecked(s.GenAggregator);
    plateFiber_->setChecked(s.GenPlateFiber);
    mass_->setChecked(s.GenMass);
    ShowUse();
    ReadRecord();
}

Settings AnalysisSettingsDialog::Chosen() const
{
    // Every setting comes from the workspace except the procedure, so ShowUse can judge use before
    // anything is stored.
    Settings s = workspace_.Settings;
    if (analysisType_->currentIndex() >= 0) s.AnalysisType = analysisType_->currentIndex() + 1;
    return s;
}

void AnalysisSettingsDialog::ShowUse()
{
    const Model& model = workspace_.Model;
    const Settings s = Chosen();
    // Without a valid procedure, the enabled state and notes stay as they were.
    if (s.AnalysisType < 1 || s.AnalysisType > 7) return;
    std::array<bool, std::size(kGroups)> groupUsed{};
    // Enables the control when the setting is in use. Its tip becomes the setting's help text, or
    // the reason it is unused. A group counts as used when any one of its controls is in use.
    const auto mark = [&](QWidget* w, const char* setting, int group) {
        const SettingInfo& info = *FindSetting(setting);
        const bool used = InUse(info, s, model);
        w->setEnabled(used);
        w->setToolTip(used ? QString::fromUtf8(info.Help.data(), info.Help.size())
                           : UnusedReason(info, s, model));
        groupUsed[group] = groupUsed[group] || used;
    };
    mark(lcLoadCase_, "LcLoadCase", 0);
    mark(dcLoadCase_, "DcLoadCase", 1);
    mark(direction_, "GmDirection", kTimeHistoryGroup);
    for (std::size_t k = 0; k < Fields().size(); ++k)
        mark(edits_[k], Fields()[k].Setting, Fields()[k].Group);
    // The Browse button goes with its box.
    findChild<QPushButton*>("Button3")->setEnabled(edits_[14]->isEnabled());
    // The generator's switches apply to every procedure.
    groupUsed[3] = true;
    QStringList hidden;
    for (std::size_t g = 0; g < std::size(kGroups); ++g) {
        groups_[g]->setVisible(groupUsed[g]);
        // The caption is cut at " (", so "Load Control Case (Const)" is listed as "Load Control
        // Case".
        if (!groupUsed[g]) hidden << QString(kGroups[g]).section(" (", 0, 0);
    }
    // The note reads "Not used by <procedure>: <groups>." and is hidden when every group is shown.
    unused_->setText(hidden.isEmpty()
                         ? QString()
                         : QStringLiteral("Not used by %1: %2.")
                               .arg(kAnalysisTypes[s.AnalysisType - 1], hidden.join(", ")));
    unused_->setVisible(!hidden.isEmpty());

    // What 0 stands for, worked out for this model.
    const int dof = edits_[4]->text().trimmed().toInt();
    // A result above 0 is the joint that 0 stands for. Otherwise the note says no joint is free in
    // that dof.
    const std::int32_t top = TopFreeJoint(model, dof);
    controlNote_->setText(
        top > 0 ? QStringLiteral("0: the top free joint, now joint %1").arg(top)
                : QStringLiteral("0: the top free joint (none is free in %1)").arg(dof));
    const std::int32_t steel = FirstSteelMaterial(model);
    // A number above 0 is looked up in the model's materials to show the material's name.
    rebarNote_->setText(steel > 0
                            ? QStringLiteral("0: the model's first steel material, %1")
                                  .arg(QString::fromLocal8Bit(At(model.Materials, steel).Name))
                            : QStringLiteral("0: the model's first steel material (it has none)"));
    // Groups were shown or hidden, so the size is fitted again.
    FitToScreen(this);
}

void AnalysisSettingsDialog::BrowseRecord()
{
    // The file dialog opens at the path the stored settings resolve to.
    const QString start =
        QFile::decodeName(GroundMotionPath(workspace_.Settings, workspace_.ModelPath).c_str());
    const QString path = QFileDialog::getOpenFileName(this, "Ground-motion record", start,
                                                      "Record (*.txt *.acc *.dat);;All files (*)");
    // Cancelling the file dialog leaves the box and the plot unchanged.
    if (path.isEmpty()) return;
    // The record beside the model keeps its short name, so that the model
    // and its settings can move together.
    const QString beside = workspace_.ModelPath.empty()
                               ? QString()
                               : QFileInfo(QFile::decodeName(workspace_.ModelPath.c_str()))
                                     .dir()
                                     .filePath(kDefaultGroundMotion);
    // QFileInfo compares the files rather than the strings, so differently written paths to the
    // same file still keep the short name.
    edits_[14]->setText(QFileInfo(path) == QFileInfo(beside) ? QString(kDefaultGroundMotion)
                                                             : path);
    ReadRecord();
}

void AnalysisSettingsDialog::ReadRecord()
{
    // A copy takes the typed file name, so the record read is the one in the box and not the
    // stored one.
    Settings s = workspace_.Settings;
    s.GmFile = QFile::encodeName(edits_[14]->text().trimmed()).toStdString();
    const std::string path = GroundMotionPath(s, workspace_.ModelPath);
    std::vector<double> values;
    QString note;
    // An empty path means nothing can be resolved without a model file, so no file is read.
    if (path.empty()) {
        note = "No model file: GMX.txt is looked for beside it.";
    } else {
        try {
            values = ReadGroundMotion(path);
            double peak = 0;
            for (const double v : values) peak = std::max(peak, std::abs(v));
            // When parsing the time step raises an Error, the values already read are still
            // plotted and the note shows the error.
            const double dt = ParseDouble(edits_[15]->text().trimmed().toStdString());
            // The duration is the count times the time step, so 2000 values at 0.01 give 20 s.
            // Both figures keep four significant digits.
            note = QStringLiteral("%1 values, %2 s at this time step; peak %3")
                       .arg(values.size())
                       .arg(values.size() * dt, 0, 'g', 4)
                       .arg(peak, 0, 'g', 4);
        } catch (const Error& e) {
            note = QString::fromLocal8Bit(e.what());
        }
    }
    recordNote_->setText(note);
    // When ReadGroundMotion throws, values stays empty and the plot clears.
    plot_->SetValues(std::move(values));
}

// Validates field by field, in table order, and throws at the first fault. The throw leaves the
// window open and the workspace settings unchanged.
void AnalysisSettingsDialog::Accept()
{
    // Everything into a copy first: a bad field leaves the settings as they were.
    Settings s = Chosen();
    const Model& model = workspace_.Model;
    // Without load cases the lists are empty and the cases stay as they were.
    if (lcLoadCase_->currentIndex() >= 0) s.LcLoadCase = lcLoadCase_->currentIndex() + 1;
    if (dcLoadCase_->currentIndex() >= 0) s.DcLoadCase = dcLoadCase_->currentIndex() + 1;
    if (direction_->currentIndex() >= 0) s.GmDirection = direction_->currentIndex() + 1;
    for (std::size_t k = 0; k < Fields().size(); ++k) {
        // What the procedure does not use stays as it was.
        if (!edits_[k]->isEnabled()) continue;
        const Field& f = Fields()[k];
        const std::string text = edits_[k]->text().trimmed().toStdString();
        const SettingInfo& info = *FindSetting(f.Setting);
        // String settings such as the record file are stored in the file-name encoding and are not
        // checked against a range.
        if (const auto* member = std::get_if<std::string Settings::*>(&info.Member)) {
            s.*(*member) = QFile::encodeName(edits_[k]->text().trimmed()).toStdString();
            continue;
        }
        double value = 0;
        try {
            // Whole numbers are held as a double for the range check and converted back only when
            // stored.
            value = info.Kind == SettingKind::Real ? ParseDouble(text) : ParseInt(text);
        } catch (const Error& e) {
            // The field's label goes in front, so a parse error reads as, for example, "Load
            // Steps: " followed by the parser's message.
            throw Error(std::string(f.Label) + ": " + e.what());
        }
        // The range can depend on the model, and the message quotes the typed text and the allowed
        // range.
        if (!SettingValueFits(info, value, model))
            throw Error(std::string(f.Label) + ": " + text + " is out of range (" +
                        RangeText(info, model) + ")");
        if (const auto* real = std::get_if<double Settings::*>(&info.Member))
            s.*(*real) = value;
        else
            s.*std::get<std::int32_t Settings::*>(info.Member) = static_cast<std::int32_t>(value);
    }
    s.GenAggregator = aggregator_->isChecked();
    s.GenPlateFiber = plateFiber_->isChecked();
    s.GenMass = mass_->isChecked();
    // The settings together, as the script generator takes them: a fault
    // is named with the field of the setting it starts with.
    // Without a model there is nothing to hold them to yet.
    try {
        if (model.JointCount() > 0) CheckAnalysisSettings(s, model);
    } catch (const Error& e) {
        const std::string message = e.what();
        // Maps each setting name to its label. A message starting with "DcNode=" or "DcNode " is
        // shown as "Control Node: " followed by the message. The combos are checked first, then
        // the table, and the first match is used.
        std::vector<std::pair<std::string, std::string>> labels = {{"LcLoadCase", "Load Case"},
                                                                   {"DcLoadCase", "Load Vector"},
                                                                   {"GmDirection", "Direction"}};
        for (const Field& f : Fields()) labels.emplace_back(f.Setting, f.Label);
        for (const auto& [name, label] : labels)
            if (message.starts_with(name + "=") || message.starts_with(name + " "))
                throw Error(label + ": " + message);
        // A message that starts with no known name is passed on unchanged.
        throw;
    }
    // Reached only when every check passed, so the settings are replaced in one assignment.
    workspace_.Settings = s;
    close();
}

}  // namespace kelvo
