#pragma once

#include <functional>
#include <initializer_list>
#include <span>

class QCheckBox;
class QDialog;
class QHBoxLayout;
class QPushButton;
class QWidget;

namespace kelvo {

// A push button with its form name that runs `command` through the error
// handler when clicked.
QPushButton* MakeButton(QWidget* parent, const char* caption, const char* name,
                        const std::function<void()>& command);

// The row of buttons at the foot of a window, to the right.
QHBoxLayout* ButtonRow(std::initializer_list<QPushButton*> buttons);

// Lays out a dialog of one titled group of check boxes (CheckBox1,
// CheckBox2, ..., captions from `caption`) above OK, which runs `accept`, and
// Cancel, which closes it; `boxes` receives the boxes.
void LayOutCheckBoxDialog(QDialog* dialog, const char* groupTitle, std::span<QCheckBox*> boxes,
                          const std::function<const char*(std::size_t)>& caption,
                          const std::function<void()>& accept);

// Moves everything above a dialog's foot row of buttons (the last item of its
// top box layout) into a scroll area, so that on a small screen the window
// still narrows and shortens and its panels scroll; the buttons stay in
// sight. The area asks for the whole of its contents, so a window with room
// shows them without scroll bars.
void ScrollAboveButtons(QDialog* dialog);

// Resizes a window to what its layout asks for, but no larger than its screen.
void FitToScreen(QWidget* window);

}  // namespace kelvo
