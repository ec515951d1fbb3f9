#pragma once

#include <QDialog>

class QCheckBox;

namespace kelvo {

// The user's own preferences, kept in the settings file rather than with a
// model: for now which way the wheel zooms. OK stores them; Cancel leaves
// them as they were.
class PreferencesDialog : public QDialog {
    Q_OBJECT
public:
    explicit PreferencesDialog(QWidget* parent = nullptr);

    // Shows what is stored, every time the dialog opens.
    void Load();

private:
    void Store();

    QCheckBox* reverseWheel_;
};

}  // namespace kelvo
