// The program's start and end: toolkit set-up, the splash picture while the
// first connection is made, the frameless main window, and the shutdown
// that lets queued writes reach the ECU.

#include "AppPaths.h"
#include "AppStartup.h"
#include "CCPAgreement.h"
#include "LatencyTweak.h"
#include "LinkSettings.h"
#include "MainGUI.h"
#include "ScreenProfile.h"
#include "StartupWait.h"
#include "WriteDrain.h"

#include <QApplication>
#include <QSplashScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>

#include <cstdio>

namespace {

// A development hook: with GASECU_SCREENSHOT=<file.png> set, the window is
// saved to that file once the ECU has been read (and the live panel has had
// a moment to show its values). Used where no display can be looked at.
void saveScreenshotWhenReady(MainGUI *window, bool ready)
{
    const QString path = qEnvironmentVariable("GASECU_SCREENSHOT");
    if (path.isEmpty())
        return;
    const auto grab = [window, path] {
        QTimer::singleShot(2000, window, [window, path] {
            if (window->grab().save(path, "PNG"))
                fprintf(stderr, "gasecu: screenshot of the window saved to %s\n", qPrintable(path));
            else
                fprintf(stderr, "gasecu: cannot save a screenshot to %s\n", qPrintable(path));
        });
    };
    if (ready) {
        grab();
        return;
    }
    auto *pending = new QObject(window);
    QObject::connect(window->ccp(), &CCPAgreement::softRunStateChanged, pending,
                     [window, pending, grab] {
                         if (window->ccp()->getSoftRunState() != 5)
                             return;
                         pending->deleteLater();
                         grab();
                     });
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Where the platform has no style of that name the default stays.
    if (QStyle *style = QStyleFactory::create(QStringLiteral("windowsvista")))
        QApplication::setStyle(style);

    setFtdiLatencyTimer();

    // The application's own folders go in front of the toolkit's, which
    // still hold the system's plug-ins.
    const QString appDir = AppPaths::appDir();
    QCoreApplication::setLibraryPaths(
        AppStartup::libraryPaths(appDir, QCoreApplication::libraryPaths()));
    QCoreApplication::addLibraryPath(appDir + QStringLiteral("./"));

    AppStartup::languageDir(appDir);
    // The program's texts and the toolkit's own (file dialogs, message-box
    // buttons) in the stored language.
    AppStartup::installTranslations(&app, appDir, LinkSettings::readLanguage());

    const QRect screen = ScreenProfile::primaryScreenGeometry();
    QSplashScreen *splash = AppStartup::showSplash(screen);

    MainGUI window;
    AppStartup::makeFrameless(window);

    // The first connection and, with an ECU, the whole first read and the
    // filling of the pages happen behind the splash picture.
    const int reached = StartupWait::run(window.ccp());

    AppStartup::showPlaced(window, screen);
    splash->finish(&window);
    delete splash;

    saveScreenshotWhenReady(&window, reached == 5);

    const int code = app.exec();
    window.hide();
    WriteDrain::run(window.ccp());
    return code;
}
