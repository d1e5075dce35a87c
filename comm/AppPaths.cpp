/*
 * Resolves the application folder: a process-wide override if one is set, otherwise the
 * executable's own.
 */
#include "AppPaths.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QString &overridePath()
{
    // Built on first use, so callers need no initialisation order.
    static QString path;
    return path;
}
} // namespace

QString AppPaths::appDir()
{
    if (!overridePath().isEmpty())
        return overridePath();
    return QCoreApplication::applicationDirPath();
}

void AppPaths::setAppDirOverride(const QString &path)
{
    overridePath() = path.isEmpty() ? QString() : QDir::fromNativeSeparators(QDir::cleanPath(path));
}
