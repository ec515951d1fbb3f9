#pragma once

#include <QString>

namespace kelvo {

// Where the Help menu leads and what the about box says. Each value is read
// from the user's settings file (organisation "Kelvo", application "Tundra")
// under the key named here when it is set there, so a site can point the
// tutorial at its own copy; otherwise the default holds. Nothing is written.
inline constexpr const char* kTutorialKey = "Help/Tutorial";
inline constexpr const char* kLicenceKey = "Help/Licence";

// A local path or a URL. Default: the user guide that comes with the program
// (docs/guide.html beside the executable or one folder up, else the source
// tree's docs folder).
QString TutorialTarget();

// Which way the wheel zooms: as the desktop has it, wheel up zooms in,
// unless the user reversed it (Preferences, kept in the settings file).
inline constexpr const char* kReverseWheelKey = "View/ReverseWheel";
bool WheelZoomReversed();
void SetWheelZoomReversed(bool reversed);
QString LicenceText();

// The product and the author of the main window's caption (the version
// comes from the build: core/Version.h).
inline constexpr const char* kProductName = "Kelvo";
inline constexpr const char* kAuthorName = "Morven";

// The name the application goes by (task bar, message boxes).
inline constexpr const char* kApplicationTitle = kProductName;
// The application part of the settings file's name; kept so that the
// settings users already have are still read.
inline constexpr const char* kSettingsName = "Tundra";

}  // namespace kelvo
