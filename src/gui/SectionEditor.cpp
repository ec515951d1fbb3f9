/*
 * Lists the model's frame sections, shows the chosen one's stored values in the controls, redraws
 * its picture from the controls on every edit, and stores the controls back into the model on OK.
 * The opening show fills the list and calls ShowSection, which fills the controls while filling_
 * blocks FollowEdits and then records ControlState() in shownState_. A change of row, Close,
 * Escape, Export and Import first go through SettleEdits, which compares ControlState() with
 * shownState_. Accept builds the section strictly, checks the changed array against the model,
 * stores it and takes a new baseline. List rows count from 0 and model arrays from 1, hence every
 * row + 1.
 */
#include "gui/SectionEditor.h"

#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <array>

#include "core/Error.h"
#include "core/model/JointPlaces.h"
#include "core/model/SectionFields.h"
#include "core/model/SettingsFile.h"
#include "core/s2k/OpenModel.h"
#include "core/sections/MaterialLaw.h"
#include "core/text/Numbers.h"
#include "core/view/Picking.h"
#include "draw/SectionImage.h"
#include "gui/CommandHandler.h"
#include "gui/DialogButtons.h"
#include "gui/SaveDialog.h"

namespace kelvo {

namespace {

// One edit box of the fiber settings and the section field it stands for.
struct FieldEdit {
    // Object name of the edit box, used to find it by name.
    const char* Name;
    // Row label in the form; trimmed, it also prefixes the error for a bad value.
    const char* Label;
    // Key passed to SectionFieldText and SetSectionFieldOf to read and write the matching
    // FrameSection value.
    const char* Field;
};

// fields_[k] is built from kFields[k], so ShowSection, ControlState and EditedSection pair each
// edit with its field by index alone. Reordering the table reorders the form and the saved state
// together.
const std::array<FieldEdit, 7> kFields = {{
    {"Edit1", "Divide FX", "DivideFX"},
    {"Edit7", "Divide FY", "DivideFY"},
    {"Edit8", "Bar Num NX", "BarNumNX"},
    {"Edit9", "Bar Num NY", "BarNumNY"},
    {"Edit10", "Cover", "Cover"},
    {"Edit12", "X-Bar(Top) ", "XBarTop"},
    {"Edit13", "Y-Bar(Bot)", "YBarBot"},
}};
constexpr std::size_t kRebarFields = 5;  // from here on in "Rebar Setting"

// Object names of the read-only boxes T1 to T6, which ShowSection fills in order from Depth,
// Width, FlangeThickness, WebThickness, BottomWidth and BottomFlangeThickness.
const char* const kDimensionEdits[] = {"Edit6", "Edit2", "Edit3", "Edit4", "Edit5", "Edit11"};
// Position plus one is the ElemType value: Select shows value 5 at index 4 ("Truss"), and
// EditedSection stores index 4 back as 5.
const char* const kElemTypes[] = {
    "Elastic BeamColumn", "Nonlinear BeamColumn", "Disp BeamColumn", "Beam with Hinge", "Truss",
    "corotTruss"};
// Shown for a zero-length spring, which the list does not offer: its type
// comes from the model file or the settings file.
constexpr const char* kZeroLength = "zeroLength";

// The combo gets this dialog as its parent, so Qt deletes it with the dialog.
QComboBox* Combo(QWidget* parent, const char* name, bool enabled = true)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setEnabled(enabled);
    return combo;
}

// Index value - 1, or no selection for a value the list does not have.
void Select(QComboBox* combo, std::int32_t value)
{
    // On a six-item list, value 3 selects index 2, while 0 or 7 gives -1 and the combo shows
    // nothing.
    combo->setCurrentIndex(value >= 1 && value <= combo->count() ? value - 1 : -1);
}

// Alpha is dropped, since the stored colour holds only red, green and blue.
RgbColor ToRgb(const QColor& c)
{
    return Rgb(c.red(), c.green(), c.blue());
}

}  // namespace

SectionEditor::SectionEditor(Workspace& workspace, QWidget* parent)
    : QDialog(parent), workspace_(workspace)
{
    setObjectName("TForm2");
    setWindowTitle("Frame Section");

    list_ = new QListWidget(this);
    list_->setObjectName("ListBox1");
    // User clicks reach ChangeRow through this signal. Every change of the row made in code blocks
    // it, so ChangeRow never runs for those.
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) { ChangeRow(row); });

    auto* panel = new QFrame(this);
    panel->setObjectName("Panel1");
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    image_ = new QLabel(panel);
    image_->setObjectName("Image1");
    image_->setFixedSize(200, 200);
    (new QVBoxLayout(panel))->addWidget(image_);

    swatch_ = new QPushButton(this);
    swatch_->setObjectName("Shape1");
    swatch_->setFixedWidth(60);
    connect(swatch_, &QPushButton::clicked, this, [this] { PickColour(); });
    elemType_ = Combo(this, "ComboBox6");
    for (const char* item : kElemTypes) elemType_->addItem(item);
    // Name, shape and material come from the model file and are only shown. They are disabled and
    // take no part in ControlState.
    name_ = Combo(this, "ComboBox1", false);
    shape_ = Combo(this, "ComboBox2", false);
    // One item for each shape value from ShapeRect to ShapeCircle, in value order, so that Select
    // maps a stored value onto its item.
    for (std::int32_t shape = ShapeRect; shape <= ShapeCircle; ++shape)
        shape_->addItem(QString::fromStdString(ShapeName(shape)));
    material_ = Combo(this, "ComboBox4", false);

    auto* properties = new QGroupBox("Section Properties", this);
    auto* propertyForm = new QFormLayout(properties);
    propertyForm->addRow("Frame Color", swatch_);
    propertyForm->addRow("Frame Type", elemType_);
    propertyForm->addRow("Section Name", name_);
    propertyForm->addRow("Section Shape", shape_);
    propertyForm->addRow("Material", material_);
    for (int k = 0; k < 6; ++k) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(kDimensionEdits[k]);
        edit->setReadOnly(true);
        propertyForm->addRow(QStringLiteral("Dimension T%1").arg(k + 1), edit);
        dimensions_.push_back(edit);
    }

    secType_ = Combo(this, "ComboBox3");
    secType_->addItems({"Beam Section", "Column Section"});
    auto* nonlinear = new QGroupBox("Nonlinear Setting", this);
    auto* nonlinearForm = new QFormLayout(nonlinear);
    nonlinearForm->addRow("Section Type", secType_);
    auto* rebar = new QGroupBox("Rebar Setting", this);
    auto* rebarForm = new QFormLayout(rebar);
    // The first kRebarFields entries go into "Nonlinear Setting" and the rest into "Rebar
    // Setting". fields_ keeps table order whichever group the edit lands in.
    for (std::size_t k = 0; k < kFields.size(); ++k) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(kFields[k].Name);
        (k < kRebarFields ? nonlinearForm : rebarForm)->addRow(kFields[k].Label, edit);
        fields_.push_back(edit);
    }
    geoTransf_ = Combo(this, "ComboBox5");
    geoTransf_->addItems({"Linear", "P-Delta", "Corotational "});
    auto* pDelta = new QGroupBox("P-Delta", this);
    (new QFormLayout(pDelta))->addRow("GeoTransf", geoTransf_);

    QPushButton* ok = MakeButton(this, "OK", "Button2", [this] { Accept(); });
    ok->setDefault(true);
    // close() passes through closeEvent, so Close asks about edits the same way closing the window
    // does.
    QPushButton* close = MakeButton(this, "Close", "Button1", [this] { this->close(); });
    QPushButton* exportButton = MakeButton(this, "Export", "Button3", [this] { ExportSections(); });
    QPushButton* importButton = MakeButton(this, "Import", "Button4", [this] { ImportSections(); });

    auto* grid = new QGridLayout;
    grid->addWidget(panel, 0, 0);
    grid->addWidget(list_, 0, 1);
    grid->addWidget(properties, 1, 0, 3, 1);
    grid->addWidget(nonlinear, 1, 1);
    grid->addWidget(rebar, 2, 1);
    grid->addWidget(pDelta, 3, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(ButtonRow({exportButton, importButton, ok, close}));
    ScrollAboveButtons(this);

    // The picture and the title follow every edit.
    for (QLineEdit* edit : fields_)
        connect(edit, &QLineEdit::textChanged, this, [this] { FollowEdits(); });
    // The colour has no signal here, so PickColour calls FollowEdits itself.
    for (QComboBox* combo : {elemType_, secType_, geoTransf_})
        connect(combo, &QComboBox::currentIndexChanged, this, [this] { FollowEdits(); });
}

bool SectionEditor::HasUnsavedEdits() const
{
    // A row past the current section count, as after the model shrank, counts as having no edits,
    // so no question is asked about a section that is gone.
    return shownRow_ >= 0 && shownRow_ < workspace_.Model.FrameSectionCount() &&
           ControlState() != shownState_;
}

void SectionEditor::DiscardEdits()
{
    shownState_ = ControlState();
}

QStringList SectionEditor::ControlState() const
{
    // Ten entries in order: three combo indexes, seven trimmed field texts and the colour name.
    // Because of the trimming, adding a trailing space to a field is not an edit.
    QStringList state;
    for (const QComboBox* combo : {elemType_, secType_, geoTransf_})
        state << QString::number(combo->currentIndex());
    for (const QLineEdit* edit : fields_) state << edit->text().trimmed();
    state << colour_.name();
    return state;
}

bool SectionEditor::SettleEdits()
{
    if (!HasUnsavedEdits()) return true;
    const QString name = list_->item(shownRow_) ? list_->item(shownRow_)->text() : QString();
    QMessageBox box(QMessageBox::Question, windowTitle(),
                    QStringLiteral("Section %1 has edits that are not applied.").arg(name),
                    QMessageBox::Apply | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setObjectName("UnsavedEditsBox");
    box.setDefaultButton(QMessageBox::Apply);
    // Apply runs Accept through RunCommand and returns its result. Discard goes on and leaves
    // shownState_ for the next ShowSection to replace. Cancel, or closing the box, keeps the user
    // where they are.
    switch (box.exec()) {
        case QMessageBox::Apply: return RunCommand(this, [this] { Accept(); });
        case QMessageBox::Discard: return true;
        default: return false;
    }
}

void SectionEditor::ChangeRow(int row)
{
    // Ignores a repeat signal for the row already shown.
    if (row == shownRow_) return;
    if (!SettleEdits()) {
        // Stay on the section with the edits.
        const QSignalBlocker blocker(list_);
        // The blocker keeps this step back to the old row from calling ChangeRow again and asking
        // twice.
        list_->setCurrentRow(shownRow_);
        return;
    }
    ShowSection(row);
}

void SectionEditor::closeEvent(QCloseEvent* event)
{
    if (!SettleEdits()) {
        event->ignore();
        return;
    }
    // QDialog's own would go through reject() and ask again.
    QDialog::reject();
    event->accept();
    // Asks the views to redraw from what the model now holds.
    emit RedrawRequested();
}

void SectionEditor::reject()
{
    // Escape asks as Close does.
    if (!SettleEdits()) return;
    // Skips closeEvent, so the edits are not asked about a second time.
    QDialog::reject();
    emit RedrawRequested();
}

void SectionEditor::showEvent(QShowEvent* event)
{
    // Only when the window opens, not when the window system shows it again.
    if (!event->spontaneous()) {
        // The list is rebuilt on each opening, so sections added or renamed since the last opening
        // appear.
        FillList();
        {
            // Blocked so that this selection does not pass through ChangeRow, which would ask
            // about edits of the section shown before. ShowSection is then called directly, with
            // -1 when the model has no sections.
            const QSignalBlocker blocker(list_);
            list_->setCurrentRow(workspace_.Model.FrameSectionCount() > 0 ? 0 : -1);
        }
        ShowSection(list_->currentRow());
    }
    QDialog::showEvent(event);
}

void SectionEditor::FillList()
{
    const Model& model = workspace_.Model;
    // Without the blocker, clear() would emit currentRowChanged and start ChangeRow part way
    // through the refill.
    const QSignalBlocker blocker(list_);
    list_->clear();
    name_->clear();
    material_->clear();
    // Names go into the list and the name combo in the same order, so row k of one is index k of
    // the other.
    for (std::int32_t k = 1; k <= model.FrameSectionCount(); ++k) {
        const QString name = QString::fromLocal8Bit(At(model.FrameSections, k).Name);
        list_->addItem(name);
        name_->addItem(name);
    }
    for (std::int32_t k = 1; k <= model.MaterialCount(); ++k)
        material_->addItem(QString::fromLocal8Bit(At(model.Materials, k).Name));
}

void SectionEditor::ShowSection(int row)
{
    const Model& model = workspace_.Model;
    shownRow_ = row;
    // An out-of-range row, including -1, clears the picture and the baseline, so HasUnsavedEdits
    // reports nothing.
    if (row < 0 || row >= model.FrameSectionCount()) {
        image_->clear();
        shownRow_ = -1;
        shownState_.clear();
        setWindowTitle("Frame Section");
        return;
    }
    const FrameSection& s = At(model.FrameSections, row + 1);
    // While this is set, the signals sent as the controls are filled do not run FollowEdits on a
    // half-filled section.
    filling_ = true;
    SetSwatch(QColor(RedOf(s.Color), GreenOf(s.Color), BlueOf(s.Color)));

    // A zero-length spring is shown as such and left alone.
    const bool zeroLength = s.ElemType == ElemZeroLengthSpring;
    // Removes the "zeroLength" item added for an earlier section, so at most one item beyond
    // kElemTypes is ever present.
    if (elemType_->count() > static_cast<int>(std::size(kElemTypes)))
        elemType_->removeItem(elemType_->count() - 1);
    if (zeroLength) elemType_->addItem(kZeroLength);
    // Disabled, so EditedSection keeps the stored type and the spring cannot be turned into
    // another element type.
    elemType_->setEnabled(!zeroLength);
    Select(elemType_, s.ElemType);

    name_->setCurrentIndex(row);
    Select(shape_, s.Shape);
    Select(material_, s.MatNum);
    const double dims[] = {s.Depth,        s.Width,       s.FlangeThickness,
                           s.WebThickness, s.BottomWidth, s.BottomFlangeThickness};
    for (int k = 0; k < 6; ++k)
        dimensions_[k]->setText(QString::fromStdString(FormatForPeopleExact(dims[k])));
    Select(secType_, s.SecType);
    for (std::size_t k = 0; k < kFields.size(); ++k)
        fields_[k]->setText(QString::fromStdString(SectionFieldText(s, kFields[k].Field)));
    Select(geoTransf_, s.GeoTransf);
    filling_ = false;
    // The baseline is taken after every control is filled, so filling alone never counts as an
    // edit.
    shownState_ = ControlState();
    ShowKind(s);
    DrawPicture(s);
}

void SectionEditor::FollowEdits()
{
    if (filling_ || shownRow_ < 0 || shownRow_ >= workspace_.Model.FrameSectionCount()) return;
    // Lenient, so a field that does not read as a value yet is drawn with its stored value while
    // the user types.
    const FrameSection edited = EditedSection(false);
    ShowKind(edited);
    DrawPicture(edited);
}

void SectionEditor::ShowKind(const FrameSection& section)
{
    const int type = section.ElemType;
    // ElemType 5 gives "Frame Section (Truss)". A value outside the list and not a spring gives
    // the plain title.
    const QString kind = type == ElemZeroLengthSpring ? QString(kZeroLength)
                         : type >= 1 && type <= static_cast<int>(std::size(kElemTypes))
                             ? QString(kElemTypes[type - 1])
                             : QString();
    setWindowTitle(kind.isEmpty() ? QStringLiteral("Frame Section")
                                  : QStringLiteral("Frame Section (%1)").arg(kind));
}

void SectionEditor::DrawPicture(const FrameSection& section)
{
    // The bars are drawn with the material that BarMaterialOf picks from the model, using the
    // settings' RebarMatNum. picture_ is kept for Picture().
    picture_ = RenderSectionPicture(
        section, BarMaterialOf(workspace_.Model, section, workspace_.Settings.RebarMatNum));
    image_->setPixmap(QPixmap::fromImage(picture_));
}

void SectionEditor::SetSwatch(QColor colour)
{
    colour_ = colour;
    swatch_->setStyleSheet(QStringLiteral("background-color: %1").arg(colour.name()));
}

void SectionEditor::PickColour()
{
    const QColor chosen = QColorDialog::getColor(colour_, this, "Frame Color");
    // The colour is invalid when the dialog is cancelled, and then nothing changes.
    if (chosen.isValid()) {
        SetSwatch(chosen);
        FollowEdits();
    }
}

FrameSection SectionEditor::EditedSection(bool strict) const
{
    // Starts from the stored section, so values with no editable control, such as the name, shape
    // and dimensions, carry over unchanged.
    FrameSection s = At(workspace_.Model.FrameSections, shownRow_ + 1);
    if (elemType_->isEnabled() && elemType_->currentIndex() >= 0)
        s.ElemType = elemType_->currentIndex() + 1;
    // An index of -1, meaning no stored value matched an item, keeps the stored value.
    if (secType_->currentIndex() >= 0) s.SecType = secType_->currentIndex() + 1;
    for (std::size_t k = 0; k < kFields.size(); ++k) {
        const std::string text = fields_[k]->text().trimmed().toStdString();
        // Each field into its own copy, so that a bad one changes nothing.
        FrameSection trial = s;
        try {
            SetSectionFieldOf(trial, kFields[k].Field, text);
        } catch (const Error& e) {
            // Only the first bad field is reported. The label is trimmed because "X-Bar(Top) "
            // ends in a space, giving for example "X-Bar(Top): " followed by the field's own
            // message.
            if (strict)
                throw Error(QString(kFields[k].Label).trimmed().toStdString() + ": " + e.what());
            continue;
        }
        s = trial;
    }
    // The colour is always taken from the swatch, even when it was never changed.
    s.Color = ToRgb(colour_);
    if (geoTransf_->currentIndex() >= 0) s.GeoTransf = geoTransf_->currentIndex() + 1;
    return s;
}

void SectionEditor::Accept()
{
    const int row = shownRow_;
    Model& model = workspace_.Model;
    if (row < 0 || row >= model.FrameSectionCount()) return;

    // Everything into a copy first: a bad field leaves the section as it was.
    const FrameSection s = EditedSection(true);
    // The whole array is copied so that FaultOfSectionChange can compare the stored sections with
    // the changed ones in the context of the model.
    RecordArray<FrameSection> changed = model.FrameSections;
    At(changed, row + 1) = s;
    // On a fault the Error propagates before anything is stored, and shownState_ keeps the edits
    // flagged.
    if (const auto fault = FaultOfSectionChange(model, model.FrameSections, changed))
        throw Error("the element type cannot change: " + fault->Message);
    At(model.FrameSections, row + 1) = s;
    // The new baseline makes the stored values count as unchanged, so the list stays on this row
    // without asking.
    shownState_ = ControlState();
    DrawPicture(s);
    emit RedrawRequested();
}

void SectionEditor::ExportSections()
{
    const std::string model = workspace_.ModelPath;
    if (model.empty()) throw Error("No model is open.");
    // The file gets what the model holds.
    if (!SettleEdits()) return;
    const QString path =
        AskSaveFile(this, "Export", NameBesideModel(model, "-sections.kelvo", "sections"),
                    "Kelvo settings", "kelvo");
    if (path.isEmpty()) return;
    // encodeName turns the chosen path into the file system's encoding for the core code.
    SaveSettingsFile(QFile::encodeName(path).toStdString(), workspace_.Settings, workspace_.Model,
                     SettingsPart::Sections);
}

void SectionEditor::ImportSections()
{
    const std::string model = workspace_.ModelPath;
    if (model.empty()) throw Error("No model is open.");
    if (!SettleEdits()) return;
    // The open dialog starts in the folder of the model.
    const QString start = QFileInfo(QFile::decodeName(model.c_str())).path();
    const QString path =
        QFileDialog::getOpenFileName(this, "Import", start, "Kelvo settings (*.kelvo)");
    if (path.isEmpty()) return;
    ApplySettingsFile(QFile::encodeName(path).toStdString(), workspace_.Settings, workspace_.Model,
                      SettingsPart::Sections);
    // Re-reads the shown row from the model, which the import may have changed. SettleEdits ran
    // first, so no unstored edit is overwritten.
    ShowSection(shownRow_);
    emit RedrawRequested();
}

}  // namespace kelvo
