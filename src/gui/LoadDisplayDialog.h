#pragma once

#include <QDialog>

#include "core/session/Workspace.h"

class QComboBox;
class QLabel;

namespace kelvo {

// "Show Load": which load case to write on the view, point forces or element
// loads. The case list is filled from the model each time the dialog opens;
// a line under the choices gives the units the texts are in.
class LoadDisplayDialog : public QDialog {
    Q_OBJECT
public:
    LoadDisplayDialog(Workspace& workspace, QWidget* parent = nullptr);

signals:
    void RedrawRequested();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FillCases();
    void ShowUnits();
    void Accept();

    Workspace& workspace_;
    QComboBox* loadType_;
    QComboBox* loadCase_;
    QLabel* units_;
};

}  // namespace kelvo
