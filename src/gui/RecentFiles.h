#pragma once

#include <QString>
#include <QStringList>

namespace kelvo {

// The model files opened last, newest first, kept in the user's settings
// file (organisation "Kelvo", application "Tundra") under kRecentFilesKey.
inline constexpr const char* kRecentFilesKey = "RecentFiles";
inline constexpr int kRecentFileCount = 6;

QStringList RecentFiles();
// Puts the file (made absolute) first, once, keeping kRecentFileCount.
void AddRecentFile(const QString& path);
void RemoveRecentFile(const QString& path);

}  // namespace kelvo
