/*
 * Builds start-up paths from the application directory as plain strings; only languageDir also
 * touches the disk.
 */
#include "AppStartup.h"

#include <QDir>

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
    // Both places are filled in one pass, so a "%2" inside appDir is not replaced by the code.
    return QStringLiteral("%1/language/%2/%2.qm").arg(appDir, code);
}
