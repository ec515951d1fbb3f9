#include "gui/AnalysisSettingsDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <array>
#include <variant>

#include "core/Error.h"
#include "core/text/Numbers.h"
#include "gui/DialogButtons.h"

namespace kelvo {

namespace {

// One edit box: its form name, its label, its group and the setting it shows.
struct Field {
    const char* Name;
    const char* Label;
    int Group;  // index into kGroups
    const char* Setting;
    std::variant<std::int32_t Settings::*, double Settings::*> Member;
};

const char* const kGroups[] = {"Load Control Case (Const)", "Disp Control Case (Linear)",
                               "Nonlinear Setting", "Modal Number"};

const std::array<Field, 9>& Fields()
{
    using S = Settings;
    static const std::array<Field, 9> fields = {{
        {"Edit1", "Load Steps", 0, "LcSteps", &S::LcSteps},
        {"Edit2", "Load Factor", 0, "LcFactor", &S::LcFactor},
        {"Edit3", "Control Node", 1, "DcNode", &S::DcNode},
        {"Edit4", "Control Disp", 1, "DcDisp", &S::DcDisp},
        {"Edit5", "Control Dof", 1, "DcDof", &S::DcDof},
        {"Edit6", "Analysis Step", 1, "DcSteps", &S::DcSteps},
        {"Edit7", "Force/Disp Beam Column numIntgrPts", 2, "NumIntgrPts", &S::NumIntgrPts},
        {"Edit8", "Rebar Material Number", 2, "RebarMatNum", &S::RebarMatNum},
        {"Edit9", "Modal Number", 3, "ModalNum", &S::ModalNum},
    }};
    return fields;
}

const char* const kAnalysisTypes[] = {"Single Load Control",       "Single Displacement Control",
                                      "Gravity+PushOver",          "Modal Analysis",
                                      "Time History Analysis",     "D+L+Time Hist Analysis",
                                      "MultipleSupport Excitation"};

// A check box alone in a group of its own caption.
QGroupBox* BoxGroup(QWidget* parent, const char* title, QCheckBox* box)
{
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

void FillCases(QComboBox* combo, const Model& model, std::int32_t value)
{
    combo->clear();
    for (const std::string& name : model.LoadCaseNames)
        combo->addItem(QString::fromLocal8Bit(name));
    combo->setCurrentIndex(value >= 1 && value <= model.LoadCaseCount() ? value - 1 : -1);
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

    std::array<QFormLayout*, std::size(kGroups)> forms{};
    std::array<QGroupBox*, std::size(kGroups)> groups{};
    for (std::size_t g = 0; g < std::size(kGroups); ++g) {
        groups[g] = new QGroupBox(kGroups[g], this);
        forms[g] = new QFormLayout(groups[g]);
    }
    forms[0]->addRow("Load Case", lcLoadCase_);
    forms[1]->addRow("Load Vector", dcLoadCase_);
    for (const Field& f : Fields()) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(f.Name);
        forms[f.Group]->addRow(f.Label, edit);
        edits_.push_back(edit);
    }

    aggregator_ = MakeCheckBox(this, "Torsional Constant and Shear Area", "CheckBox2");
    plateFiber_ = MakeCheckBox(this, "Gen ND Material Plate Fiber Information", "CheckBox1");
    mass_ = MakeCheckBox(this, "Gen Mass Information", "CheckBox3");

    QPushButton* ok = MakeButton(this, "OK", "Button1", [this] { Accept(); });
    ok->setDefault(true);
    QPushButton* cancel = MakeButton(this, "Cancel", "Button2", [this] { close(); });

    auto* typeGroup = new QGroupBox("Analysis Type", this);
    (new QVBoxLayout(typeGroup))->addWidget(analysisType_);

    auto* grid = new QGridLayout;
    grid->addWidget(typeGroup, 0, 0, 1, 2);
    grid->addWidget(groups[0], 1, 0);
    grid->addWidget(groups[1], 1, 1);
    grid->addWidget(groups[2], 2, 0);
    grid->addWidget(groups[3], 2, 1);
    grid->addWidget(BoxGroup(this, "Section Aggregator", aggregator_), 3, 0);
    grid->addWidget(BoxGroup(this, "Gen ND material", plateFiber_), 3, 1);
    grid->addWidget(BoxGroup(this, "Gen Node Mass", mass_), 4, 0);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(ButtonRow({ok, cancel}));
}

void AnalysisSettingsDialog::showEvent(QShowEvent* event)
{
    // Only when the window opens, not when the window system shows it again.
    if (!event->spontaneous()) Load();
    QDialog::showEvent(event);
}

void AnalysisSettingsDialog::Load()
{
    const Settings& s = workspace_.Settings;
    const Model& model = workspace_.Model;
    analysisType_->setCurrentIndex(s.AnalysisType >= 1 && s.AnalysisType <= 7 ? s.AnalysisType - 1
                                                                              : -1);
    FillCases(lcLoadCase_, model, s.LcLoadCase);
    FillCases(dcLoadCase_, model, s.DcLoadCase);
    for (std::size_t k = 0; k < Fields().size(); ++k) {
        const auto& member = Fields()[k].Member;
        const std::string text =
            std::holds_alternative<double Settings::*>(member)
                ? FormatForPeopleExact(s.*std::get<double Settings::*>(member))
                : std::to_string(s.*std::get<std::int32_t Settings::*>(member));
        edits_[k]->setText(QString::fromStdString(text));
    }
    aggregator_->setChecked(s.GenAggregator);
    plateFiber_->setChecked(s.GenPlateFiber);
    mass_->setChecked(s.GenMass);
}

void AnalysisSettingsDialog::Accept()
{
    // Everything into a copy first: a bad field leaves the settings as they were.
    Settings s = workspace_.Settings;
    const Model& model = workspace_.Model;
    if (analysisType_->currentIndex() >= 0) s.AnalysisType = analysisType_->currentIndex() + 1;
    // Without load cases the lists are empty and the cases stay as they were.
    if (lcLoadCase_->currentIndex() >= 0) s.LcLoadCase = lcLoadCase_->currentIndex() + 1;
    if (dcLoadCase_->currentIndex() >= 0) s.DcLoadCase = dcLoadCase_->currentIndex() + 1;
    for (std::size_t k = 0; k < Fields().size(); ++k) {
        const Field& f = Fields()[k];
        const std::string text = edits_[k]->text().trimmed().toStdString();
        const SettingInfo& info = *FindSetting(f.Setting);
        double value = 0;
        try {
            value = info.Kind == SettingKind::Real ? ParseDouble(text) : ParseInt(text);
        } catch (const Error& e) {
            throw Error(std::string(f.Label) + ": " + e.what());
        }
        if (!SettingValueFits(info, value, model))
            throw Error(std::string(f.Label) + ": " + text + " is out of range (" +
                        RangeText(info, model) + ")");
        if (auto* real = std::get_if<double Settings::*>(&f.Member))
            s.*(*real) = value;
        else
            s.*std::get<std::int32_t Settings::*>(f.Member) = static_cast<std::int32_t>(value);
    }
    s.GenAggregator = aggregator_->isChecked();
    s.GenPlateFiber = plateFiber_->isChecked();
    s.GenMass = mass_->isChecked();
    workspace_.Settings = s;
    close();
}

}  // namespace kelvo
