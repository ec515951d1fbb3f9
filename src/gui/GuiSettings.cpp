/*
 * Reads the tutorial target, the licence text and the wheel direction from the user's INI settings
 * file, falling back to built-in defaults; of these, only the wheel direction is written.
 */
#include "gui/GuiSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>

namespace kelvo {

namespace {

const char* const kGuideFile = "guide.html";
const char* const kDefaultLicence = "MIT License";

QString SettingOr(const char* key, const QString& fallback)
{
    const QSettings settings(QSettings::IniFormat, QSettings::UserScope, kProductName,
                             kSettingsName);
    const QString value = settings.value(key).toString();
    // A key that is absent and a key set to an empty string both give the fallback.
    return value.isEmpty() ? fallback : value;
}

QString BundledGuide()
{
    const QDir appDir(QCoreApplication::applicationDirPath());
    QStringList candidates = {appDir.filePath(QStringLiteral("docs/%1").arg(kGuideFile)),
                              appDir.filePath(QStringLiteral("../docs/%1").arg(kGuideFile))};
#ifdef KELVO_DOCS_DIR
    candidates << QDir(KELVO_DOCS_DIR).filePath(kGuideFile);
#endif
    for (const QString& path : candidates) {
        if (QFileInfo::exists(path)) return QDir::cleanPath(path);
    }
    // When no candidate exists, the one beside the executable is returned anyway, so the caller
    // always gets a path, even to a missing guide.
    return QDir::cleanPath(candidates.front());
}

}  // namespace

bool WheelZoomReversed()
{
    const QSettings settings(QSettings::IniFormat, QSettings::UserScope, kProductName,
                             kSettingsName);
    // Unset reads as false, so wheel up zooms in.
    return settings.value(kReverseWheelKey, false).toBool();
}

void SetWheelZoomReversed(bool reversed)
{
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, kProductName, kSettingsName);
    settings.setValue(kReverseWheelKey, reversed);
}

QString TutorialTarget()
{
    return SettingOr(kTutorialKey, BundledGuide());
}

QString LicenceText()
{
    return SettingOr(kLicenceKey, kDefaultLicence);
}

}  // namespace kelvo
