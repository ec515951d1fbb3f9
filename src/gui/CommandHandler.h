#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace kelvo {

// The title of every message box the program shows.
inline constexpr const char* kMessageTitle = "Kelvo";

// Runs one user command. An error it raises ends the command where it arose
// and is shown in the "Kelvo" message box; whatever the command had done up
// to then stays. Every slot goes through here, so no exception reaches Qt.
// Returns true when the command ran to its end.
bool RunCommand(QWidget* parent, const std::function<void()>& command);

// The "Kelvo" box with one message, modal to `parent`.
void ShowErrorBox(QWidget* parent, const QString& message);

}  // namespace kelvo
