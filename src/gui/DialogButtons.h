#pragma once

#include <functional>
#include <initializer_list>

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

}  // namespace kelvo
