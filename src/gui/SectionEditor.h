#pragma once

#include <QColor>
#include <QDialog>
#include <QStringList>
#include <vector>

#include "core/session/Workspace.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace kelvo {

// "Frame Section" ("TForm2"): every frame section of the model with what
// the file gives (name, shape, material, dimensions, read-only), what the
// user sets (formulation, colour, transformation, fiber settings) and its
// picture, which follows every edit before it is stored. The title names
// the selected section's element type. OK checks every field before it
// stores any; a bad one is named in the "Kelvo" box and nothing is stored.
// The list keeps its line after OK. Edits not stored are never dropped
// without a word: another line, Close, Escape, Export, Import or closing
// the window (or the program) asks whether to apply them, discard them or
// stay. A zero-length spring shows "zeroLength" and keeps its type. Export
// and Import write and read the sections of a settings file.
class SectionEditor : public QDialog {
    Q_OBJECT
public:
    explicit SectionEditor(Workspace& workspace, QWidget* parent = nullptr);

    // The picture of the selected section as last drawn.
    const QImage& Picture() const { return picture_; }
    // Whether the controls hold edits not stored in the model.
    bool HasUnsavedEdits() const;
    // Forgets them without asking (the model they were for went away).
    void DiscardEdits();

signals:
    void RedrawRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void FillList();
    void ShowSection(int row);
    void ChangeRow(int row);
    // Asks what to do with the edits not stored; false: the user stays.
    bool SettleEdits();
    // The shown section with what the controls hold: strict throws for a
    // bad field, else a bad field keeps the stored value.
    FrameSection EditedSection(bool strict) const;
    // What the controls show, to tell whether the user changed anything.
    QStringList ControlState() const;
    void FollowEdits();
    void ShowKind(const FrameSection& section);
    void DrawPicture(const FrameSection& section);
    void SetSwatch(QColor colour);
    void PickColour();
    void Accept();
    void ExportSections();
    void ImportSections();

    Workspace& workspace_;
    QListWidget* list_ = nullptr;
    int shownRow_ = -1;
    QStringList shownState_;  // ControlState() when the row was shown or stored
    bool filling_ = false;    // the controls are being filled, not edited
    QLabel* image_ = nullptr;
    QImage picture_;
    QPushButton* swatch_ = nullptr;
    QColor colour_;
    QComboBox* elemType_ = nullptr;
    QComboBox* name_ = nullptr;
    QComboBox* shape_ = nullptr;
    QComboBox* material_ = nullptr;
    std::vector<QLineEdit*> dimensions_;
    QComboBox* secType_ = nullptr;
    std::vector<QLineEdit*> fields_;
    QComboBox* geoTransf_ = nullptr;
};

}  // namespace kelvo
