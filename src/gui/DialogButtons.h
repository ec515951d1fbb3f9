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

}  // namespace kelvo
