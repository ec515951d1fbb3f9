#pragma once

#include <QDialog>

#include "core/model/Model.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace kelvo {

// "Material Data" ("TForm3"): the materials of the model, one line each;
// the selected one's name, the law its fibers get ("Type") with its
// parameters, and its elastic constants. A viewer: its boxes are read-only
// and it never changes the model.
class MaterialViewer : public QDialog {
    Q_OBJECT
public:
    explicit MaterialViewer(const Model& model, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ShowMaterial(int row);

    const Model& model_;
    QListWidget* list_ = nullptr;
    QLineEdit* name_ = nullptr;
    QComboBox* type_ = nullptr;
    QLineEdit* e_ = nullptr;
    QLineEdit* g_ = nullptr;
    QLineEdit* nu_ = nullptr;
    QLabel* law_ = nullptr;
};

}  // namespace kelvo
