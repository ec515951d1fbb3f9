/*
 * Starts a Qt GUI application for drawing without a window, setting the platform and, if absent, a
 * private runtime folder in the environment before construction, and removing that folder's
 * variable once the application is gone.
 */
#include "draw/HeadlessApplication.h"

#include <QByteArray>
#include <QFile>

namespace kelvo {

HeadlessApplication::HeadlessApplication()
{
    if (QCoreApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qgetenv("QT_QPA_PLATFORM").startsWith("offscreen") &&
        qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        // Made readable by its owner alone, as Qt asks of a runtime folder.
        auto dir = std::make_unique<QTemporaryDir>();
        if (dir->isValid()) {
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir->path()));
            runtimeDir_ = std::move(dir);
        }
    }
    app_ = std::make_unique<QGuiApplication>(argc_, argv_);
}

HeadlessApplication::~HeadlessApplication()
{
    // The application ends while its runtime folder still exists; only then is the variable set
    // here removed.
    app_.reset();
    if (runtimeDir_) qunsetenv("XDG_RUNTIME_DIR");
}

}  // namespace kelvo
