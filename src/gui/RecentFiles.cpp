#include "gui/RecentFiles.h"

#include <QFileInfo>
#include <QSettings>

#include "gui/GuiSettings.h"

namespace kelvo {

namespace {

void Store(const QStringList& files)
{
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, kProductName, kSettingsName);
    settings.setValue(kRecentFilesKey, files);
}

}  // namespace

QStringList RecentFiles()
{
    const QSettings settings(QSettings::IniFormat, QSettings::UserScope, kProductName,
                             kSettingsName);
    QStringList files = settings.value(kRecentFilesKey).toStringList();
    files.removeAll(QString());
    return files.mid(0, kRecentFileCount);
}

void AddRecentFile(const QString& path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList files = RecentFiles();
    files.removeAll(absolute);
    files.prepend(absolute);
    Store(files.mid(0, kRecentFileCount));
}

void RemoveRecentFile(const QString& path)
{
    QStringList files = RecentFiles();
    files.removeAll(path);
    Store(files);
}

}  // namespace kelvo
