#pragma once

#include <QDialog>
#include <cstdint>

#include "core/session/Workspace.h"

class QLineEdit;
class QTableWidget;

namespace kelvo {

// "Frame Properties": the joints, angle, section, element formulation,
// material, length, shape and dimensions of the picked frame. It is filled
// when it opens, at every pick while it is open, and by Refresh; closing it in
// any way ends the selection.
class FrameProperties : public QDialog {
    Q_OBJECT
public:
    FrameProperties(Workspace& workspace, QWidget* parent = nullptr);

    // The rows of the frame number in "Edit1"; none while it is empty.
    void Refresh();
    // Puts `frame` (0: none) into "Edit1" and refreshes: the window follows
    // each pick while it is open.
    void ShowFrame(std::int32_t frame);

    void done(int result) override;

    // Moves the window beside `view` (global pixels), never over `picked`,
    // the picked frame's place on the screen.
    void PlaceBeside(const QRect& view, const QPoint& picked);

signals:
    void RedrawRequested();

protected:
    void showEvent(QShowEvent* event) override;

private:
    Workspace& workspace_;
    QLineEdit* frameLabel_;
    QTableWidget* grid_;

    void SetCell(int row, int column, const QString& text);
};

}  // namespace kelvo
