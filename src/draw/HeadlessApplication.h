#pragma once

#include <QGuiApplication>
#include <QTemporaryDir>
#include <memory>

namespace kelvo {

// The Qt application that fonts and pictures need when no window is shown.
// Draws on the offscreen platform unless QT_QPA_PLATFORM names another. A
// session without XDG_RUNTIME_DIR (a login over ssh, a container) gets a
// private one for the life of this object, which offscreen drawing leaves
// empty; Qt would otherwise warn on standard error and make its own under
// /tmp. When an application exists already, this one does nothing.
class HeadlessApplication {
public:
    HeadlessApplication();
    ~HeadlessApplication();
    HeadlessApplication(const HeadlessApplication&) = delete;
    HeadlessApplication& operator=(const HeadlessApplication&) = delete;

private:
    // Qt keeps references to the arguments for the application's life.
    int argc_ = 1;
    char name_[6] = "kelvo";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QTemporaryDir> runtimeDir_;
    std::unique_ptr<QGuiApplication> app_;
};

}  // namespace kelvo
