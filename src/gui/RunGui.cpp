#include "gui/RunGui.h"

#include <QApplication>
#include <QStringList>
#include <QTimer>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

#include "core/session/Workspace.h"
#include "gui/GuiSettings.h"
#include "gui/MainWindow.h"

namespace kelvo {

namespace {

// Qt aborts when it cannot reach a display; say so plainly instead.
bool DisplayMissing()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    const auto unset = [](const char* name) {
        const char* value = std::getenv(name);
        return !value || !*value;
    };
    return unset("QT_QPA_PLATFORM") && unset("DISPLAY") && unset("WAYLAND_DISPLAY");
#else
    return false;
#endif
}

}  // namespace

bool IsModelArgument(const char* arg)
{
    const std::filesystem::path path(arg);
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error)) return true;
    std::string extension = path.extension().string();
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension == ".s2k";
}

int RunGui(int argc, char** argv)
{
    if (DisplayMissing()) {
        std::cerr << "kelvo: no display to open the window on; the subcommands work without one"
                     " (kelvo --help)\n";
        return 1;
    }
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(kProductName);
    QCoreApplication::setApplicationName(kSettingsName);

    Workspace workspace;
    MainWindow window(workspace);
    window.show();

    const QStringList args = QCoreApplication::arguments();
    if (args.size() >= 2) {
        // Once the event loop runs, so that the window has its size to fit
        // the model into and an error box has its window to stand over.
        const QString path = args.at(1);
        QTimer::singleShot(0, &window, [&window, path] {
            window.Run([&window, path] { window.ImportFile(path); });
        });
    }
    return app.exec();
}

}  // namespace kelvo
