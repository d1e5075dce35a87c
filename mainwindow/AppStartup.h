#pragma once

#include <QString>
#include <QStringList>

// The settings and paths the program prepares before its window exists.
namespace AppStartup {

// The library paths: the application directory and its "plugins" folder in
// front of the toolkit's own paths (which hold the platform plug-ins of a
// system installation), each path once.
QStringList libraryPaths(const QString &appDir, const QStringList &toolkitPaths);

// "language/" under the application directory, created when missing.
QString languageDir(const QString &appDir);

// The translation file of a language code:
// "<appDir>/language/<code>/<code>.qm".
QString translationFile(const QString &appDir, const QString &code);

} // namespace AppStartup
