#pragma once

#include <QString>
#include <QStringList>

class QRect;
class QSplashScreen;
class QTranslator;
class QWidget;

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

// Loads the translation of the language code stored in the settings into
// translator and installs it in the application; without a stored code, or
// without its file, the texts stay Chinese. Whether a translation loaded.
bool installTranslation(QTranslator &translator, const QString &appDir);

// The boot picture, centred on the screen and shown, for as long as the
// first connection takes.
QSplashScreen *showSplash(const QRect &screen);

// The window draws its own title bar: the system's frame goes.
void makeFrameless(QWidget &window);

// Shows the window, then places it by the screen's free area.
void showPlaced(QWidget &window, const QRect &screen);

} // namespace AppStartup
