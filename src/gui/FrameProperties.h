#pragma once

#include <QDialog>

#include "core/model/Workspace.h"

class QLineEdit;
class QTableWidget;

namespace kelvo {

// "Frame Properties": the joints, angle, section, element type and material
// of the picked frame. It is filled when it opens and by Refresh; closing it
// in any way ends the selection.
class FrameProperties : public QDialog {
    Q_OBJECT
public:
    FrameProperties(Workspace& workspace, QWidget* parent = nullptr);

    // Column 1 for the frame number in "Edit1".
    void Refresh();

    void done(int result) override;

signals:
    void RedrawRequested();

protected:
    void showEvent(QShowEvent* event) override;

private:
    Workspace& workspace_;
    QLineEdit* frameLabel_;
    QTableWidget* grid_;
};

}  // namespace kelvo
