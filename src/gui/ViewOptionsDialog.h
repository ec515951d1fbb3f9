#pragma once

#include <QDialog>
#include <array>

#include "core/model/Settings.h"
#include "core/view/ViewFlags.h"

class QCheckBox;

namespace kelvo {

// "View Option": switches the thirteen layers of the model view on and off.
// The boxes are set from the flags each time the dialog opens; OK writes them
// back and asks for a redraw, Cancel leaves the flags alone.
class ViewOptionsDialog : public QDialog {
    Q_OBJECT
public:
    ViewOptionsDialog(Settings& settings, QWidget* parent = nullptr);

signals:
    void RedrawRequested();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Accept();

    Settings& settings_;
    std::array<QCheckBox*, ViewFlags.size()> boxes_{};
};

}  // namespace kelvo
