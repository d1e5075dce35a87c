#pragma once

#include <QString>

// Where the program keeps its settings folders ("AppSysSet/", "config/",
// "language/", "userdata/", "Firmware/"): the executable's folder. Tests point
// it at a temporary folder so they never touch the build or source tree.
namespace AppPaths {

// The application directory, with "/" as separator and no trailing slash.
QString appDir();

// Replaces the application directory for the rest of the process (tests);
// an empty path restores the executable's folder.
void setAppDirOverride(const QString &path);

} // namespace AppPaths
