#pragma once

#include <QColor>
#include <QDialog>
#include <vector>

#include "core/model/Workspace.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace kelvo {

// "Frame Section (Nonlinear)" ("TForm2"): every frame section of the model
// with what the file gives (name, shape, material, dimensions, read-only),
// what the user sets (formulation, colour, transformation, fiber settings)
// and its picture. OK checks every field before it stores any; a bad one is
// named in the "Kelvo" box and nothing is stored. The list keeps its line
// after OK. A zero-length spring shows "zeroLength" and keeps its type.
// Export and Import write and read the sections of a settings file.
class SectionEditor : public QDialog {
    Q_OBJECT
public:
    explicit SectionEditor(Workspace& workspace, QWidget* parent = nullptr);

    // The picture of the selected section as last drawn.
    const QImage& Picture() const { return picture_; }

signals:
    void RedrawRequested();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FillList();
    void ShowSection(int row);
    void DrawPicture(const FrameSection& section);
    void SetSwatch(QColor colour);
    void PickColour();
    void Accept();
    void ExportSections();
    void ImportSections();

    Workspace& workspace_;
    QListWidget* list_ = nullptr;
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
