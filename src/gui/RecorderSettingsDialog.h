#pragma once

#include <QDialog>
#include <array>

#include "core/model/Settings.h"

class QCheckBox;

namespace kelvo {

// "Recorder Setting" ("TForm8"): which recorders the script defines. The
// boxes are set from the settings each time the window opens; OK writes
// them back, any other way of closing leaves the settings alone.
class RecorderSettingsDialog : public QDialog {
    Q_OBJECT
public:
    explicit RecorderSettingsDialog(Settings& settings, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Accept();

    Settings& settings_;
    std::array<QCheckBox*, 7> boxes_{};
};

}  // namespace kelvo
