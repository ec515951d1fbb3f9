/*
 * Runs one command so that any exception ends in a modal error box titled "Kelvo" and never
 * reaches Qt. The return value tells the caller whether the command finished.
 */
#include "gui/CommandHandler.h"

#include <QMessageBox>
#include <exception>

namespace kelvo {

bool RunCommand(QWidget* parent, const std::function<void()>& command)
{
    try {
        command();
        return true;
    } catch (const std::exception& e) {
        // kelvo::Error among them: its message is already what the user reads.
        ShowErrorBox(parent, QString::fromLocal8Bit(e.what()));
    } catch (...) {
        // Something other than a std::exception has no message, so a fixed text is shown.
        ShowErrorBox(parent, QStringLiteral("Unknown error"));
    }
    return false;
}

void ShowErrorBox(QWidget* parent, const QString& message)
{
    // exec blocks until the user closes the box.
    QMessageBox box(QMessageBox::Critical, kMessageTitle, message, QMessageBox::Ok, parent);
    box.setObjectName("ErrorBox");
    box.exec();
}

}  // namespace kelvo
