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
QString LicenceText();

// The product, the author and the version text of the main window's caption.
inline constexpr const char* kProductName = "Kelvo";
inline constexpr const char* kAuthorName = "Morven";
inline constexpr const char* kCaptionVersion = "Ver 20160801";

// The name the application goes by (task bar, message boxes, settings file).
inline constexpr const char* kApplicationTitle = "Tundra";

}  // namespace kelvo
