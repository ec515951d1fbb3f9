#pragma once

#include <QApplication>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>

#include "core/session/Workspace.h"
#include "gui/MainWindow.h"

namespace kelvo::test {

// Runs `action`, which is expected to open a modal dialog of type Dialog (a
// message box, a file dialog); `respond` gets the dialog while it is open and
// must close it. Returns whether such a dialog came up.
template <class Dialog>
bool WithModal(const std::function<void()>& action, const std::function<void(Dialog*)>& respond)
{
    bool seen = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
            if (!dialog->isVisible()) return;
            seen = true;
            poll.stop();
            respond(dialog);
        }
    });
    poll.start();
    action();
    poll.stop();
    return seen;
}

// The title and text of the message box that `action` shows (closed at
// once); both null when it shows none.
struct ShownBox {
    QString Title;
    QString Text;
};
ShownBox CatchMessageBox(const std::function<void()>& action);

// examples/frame3d.s2k and a copy of it with one number spoilt.
QString ExampleModel();
QString WriteBrokenModel(const QString& folder);

// A fresh workspace and main window on screen with the example imported;
// false when the window did not show or the import failed.
bool ShowWindowOnExample(Workspace& workspace, std::unique_ptr<MainWindow>& window);

}  // namespace kelvo::test
