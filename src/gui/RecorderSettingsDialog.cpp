#include "gui/RecorderSettingsDialog.h"

#include <QCheckBox>
#include <QShowEvent>

#include "gui/DialogButtons.h"

namespace kelvo {
namespace {

struct RecorderBox {
    const char* Caption;
    bool Settings::*Flag;
};

// New boxes go last, so the form names of the old ones stay.
const std::array<RecorderBox, 7> kBoxes = {{
    {"Displacement of All Nodes", &Settings::RecNodeDisp},
    {"Element Force of All Frames", &Settings::RecFrameForce},
    {"Force/Disp Beam Column Section Deformation", &Settings::RecSecDeform},
    {"Force/Disp Beam Column Section  Stress-Strain", &Settings::RecSecStress},
    {"Modal Shape", &Settings::RecModalShape},
    {"Rotation of All Nodes", &Settings::RecNodeRot},
    {"Reaction of Supports", &Settings::RecReaction},
}};

}  // namespace

RecorderSettingsDialog::RecorderSettingsDialog(Settings& settings, QWidget* parent)
    : QDialog(parent), settings_(settings)
{
    setObjectName("TForm8");
    setWindowTitle("Recorder Setting");

    LayOutCheckBoxDialog(
        this, "Output(Recorder Setting)", boxes_, [](std::size_t k) { return kBoxes[k].Caption; },
        [this] { Accept(); });
}

void RecorderSettingsDialog::showEvent(QShowEvent* event)
{
    // Only when the window opens, not when the window system shows it again.
    if (!event->spontaneous())
        for (std::size_t k = 0; k < kBoxes.size(); ++k)
            boxes_[k]->setChecked(settings_.*kBoxes[k].Flag);
    QDialog::showEvent(event);
}

void RecorderSettingsDialog::Accept()
{
    for (std::size_t k = 0; k < kBoxes.size(); ++k)
        settings_.*kBoxes[k].Flag = boxes_[k]->isChecked();
    close();
}

}  // namespace kelvo
