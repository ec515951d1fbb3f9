/*
 * Lays out one check box per ViewFlags entry. Each entry points to a Settings field, and the
 * dialog copies those fields into the boxes when it opens and back into Settings on OK.
 */
#include "gui/ViewOptionsDialog.h"

#include <QCheckBox>
#include <QShowEvent>

#include "gui/DialogButtons.h"

namespace kelvo {

ViewOptionsDialog::ViewOptionsDialog(Settings& settings, QWidget* parent)
    : QDialog(parent), settings_(settings)
{
    setObjectName("TForm4");
    setWindowTitle("View Option");

    LayOutCheckBoxDialog(
        this, "Object View", boxes_, [](std::size_t k) { return ViewFlags[k].Caption; },
        [this] { Accept(); });
}

void ViewOptionsDialog::showEvent(QShowEvent* event)
{
    // Only when the dialog opens, not when the window system shows it again.
    if (!event->spontaneous()) {
        for (std::size_t k = 0; k < ViewFlags.size(); ++k) {
            // ViewFlags[k].Flag is a pointer to a bool member of Settings; boxes_[k] is matched to
            // it by index.
            boxes_[k]->setChecked(settings_.*ViewFlags[k].Flag);
        }
    }
    QDialog::showEvent(event);
}

void ViewOptionsDialog::Accept()
{
    for (std::size_t k = 0; k < ViewFlags.size(); ++k) {
        // All flags are written before the signal is sent, so the redraw reads the new values.
        settings_.*ViewFlags[k].Flag = boxes_[k]->isChecked();
    }
    close();
    emit RedrawRequested();
}

}  // namespace kelvo
