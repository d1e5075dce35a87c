#include "AppStartup.h"

#include "LinkSettings.h"
#include "ScreenProfile.h"

#include <QApplication>
#include <QDir>
#include <QSplashScreen>
#include <QTranslator>

QStringList AppStartup::libraryPaths(const QString &appDir, const QStringList &toolkitPaths)
{
    QStringList paths = {appDir, appDir + QStringLiteral("/plugins")};
    for (const QString &path : toolkitPaths) {
        if (!paths.contains(path))
            paths.append(path);
    }
    return paths;
}

QString AppStartup::languageDir(const QString &appDir)
{
    const QString dir = appDir + QStringLiteral("/") + QStringLiteral("language/");
    // One level only; a folder that cannot be made leaves the empty code.
    if (!QDir(dir).exists())
        QDir().mkdir(dir);
    return dir;
}

QString AppStartup::translationFile(const QString &appDir, const QString &code)
{
    return QStringLiteral("%1/language/%2/%2.qm").arg(appDir, code);
}

bool AppStartup::installTranslation(QTranslator &translator, const QString &appDir)
{
    const bool loaded = translator.load(translationFile(appDir, LinkSettings::readLanguage()));
    QCoreApplication::installTranslator(&translator);
    return loaded;
}

QSplashScreen *AppStartup::showSplash(const QRect &screen)
{
    auto *splash = new QSplashScreen(QPixmap(QStringLiteral(":/images/boot_tarvik.png")));
    splash->move(screen.width() / 2 - splash->width() / 2,
                 screen.height() / 2 - splash->height() / 2);
    splash->show();
    return splash;
}

void AppStartup::makeFrameless(QWidget &window)
{
    window.setWindowFlags(Qt::FramelessWindowHint);
}

void AppStartup::showPlaced(QWidget &window, const QRect &screen)
{
    window.show();
    window.move(ScreenProfile::windowPosition(screen, ScreenProfile::primaryAvailableGeometry(),
                                              window.frameGeometry().size()));
}
