/*
 * Prepares what surrounds the main window at startup: library paths, the language folder, the
 * translators, the boot picture, and the window's frame and position. The functions share no
 * changing state; each works from its arguments, mostly by joining names onto the application
 * directory. Translations are found in two steps, a language code giving first a file path or
 * toolkit name, then a translator owned by the application.
 */
#include "AppStartup.h"

#include "ScreenProfile.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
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
    // Both arguments go in with a single arg() call, so a "%2" inside appDir is left alone. LG_RU
    // under /opt/app gives /opt/app/language/LG_RU/LG_RU.qm.
    return QStringLiteral("%1/language/%2/%2.qm").arg(appDir, code);
}

QString AppStartup::toolkitTranslationName(const QString &code)
{
    // A null and an empty QString compare equal, so an empty stored code finds the first entry as
    // well.
    static const QHash<QString, QString> locales = {
        {QString(), QStringLiteral("zh_CN")},
        {QStringLiteral("LG_ZH"), QStringLiteral("zh_CN")},
        {QStringLiteral("LG_SP"), QStringLiteral("es")},
        {QStringLiteral("LG_RU"), QStringLiteral("ru")},
        {QStringLiteral("LG_FR"), QStringLiteral("fr")},
        {QStringLiteral("LG_TU"), QStringLiteral("tr")},
        {QStringLiteral("LG_IT"), QStringLiteral("it")},
        {QStringLiteral("LG_RA"), QStringLiteral("ar")},
    };
    const auto it = locales.constFind(code);
    return it == locales.cend() ? QString() : QStringLiteral("qtbase_") + it.value();
}

void AppStartup::installTranslations(QCoreApplication *app, const QString &appDir,
                                     const QString &code, const QString &toolkitDir)
{
    // The toolkit's first: a translator installed later is asked first, so
    // the program's own texts win wherever both have one.
    const QString toolkitName = toolkitTranslationName(code);
    if (!toolkitName.isEmpty()) {
        auto *toolkit = new QTranslator(app);
        const QString dir = toolkitDir.isEmpty()
            ? QLibraryInfo::location(QLibraryInfo::TranslationsPath)
            : toolkitDir;
        // A translator that loaded nothing is deleted here; otherwise it would stay with app until
        // the end.
        if (toolkit->load(toolkitName, dir))
            app->installTranslator(toolkit);
        else
            delete toolkit;
    }
    // Without a stored code, or without its file, the texts stay Chinese.
    auto *program = new QTranslator(app);
    program->load(translationFile(appDir, code));
    app->installTranslator(program);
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
    // This replaces the whole set of flags and hides a window already visible, so it belongs
    // before show().
    window.setWindowFlags(Qt::FramelessWindowHint);
}

void AppStartup::showPlaced(QWidget &window, const QRect &screen)
{
    window.show();
    // The frame's size is only dependable once the window is shown, hence show() before move().
    window.move(ScreenProfile::windowPosition(screen, ScreenProfile::primaryAvailableGeometry(),
                                              window.frameGeometry().size()));
}
