#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;
class QRect;
class QSplashScreen;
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

// The name of the toolkit's own translation of a language code (its file
// dialogs, message-box buttons and context menus): "qtbase_zh_CN" for
// Chinese, which the empty code is too; empty for English, which needs none.
QString toolkitTranslationName(const QString &code);

// Installs into app the toolkit's translation of the code, from the
// toolkit's translations folder (or toolkitDir when given) where it exists,
// and then the program's own, which is installed whether or not its file
// could be loaded. Both belong to app.
void installTranslations(QCoreApplication *app, const QString &appDir, const QString &code,
                         const QString &toolkitDir = QString());

// The boot picture, centred on the screen and shown, for as long as the
// first connection takes.
QSplashScreen *showSplash(const QRect &screen);

// The window draws its own title bar: the system's frame goes.
void makeFrameless(QWidget &window);

// Shows the window, then places it by the screen's free area.
void showPlaced(QWidget &window, const QRect &screen);

} // namespace AppStartup
