#include "LinkSettings.h"

#include "AppPaths.h"

#include <QDesktopServices>
#include <QSettings>
#include <QStringList>
#include <QUrl>

namespace {

QString configFile()
{
    return AppPaths::appDir() + QLatin1String("/config/config.ini");
}

QString languageFile()
{
    return AppPaths::appDir() + QLatin1String("/language/lang.ini");
}

QString readValue(const QString &file, const QString &key)
{
    const QSettings settings(file, QSettings::IniFormat);
    return settings.value(key).toString();
}

bool writeValue(const QString &file, const QString &key, const QString &value)
{
    QSettings settings(file, QSettings::IniFormat);
    settings.setValue(key, value);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace

QString LinkSettings::readDatalineType()
{
    return readValue(configFile(), QStringLiteral("DATALINE/para"));
}

bool LinkSettings::writeDatalineType(const QString &type)
{
    return writeValue(configFile(), QStringLiteral("DATALINE/para"), type);
}

bool LinkSettings::isKnownLanguage(const QString &code)
{
    static const QStringList known = {
        QStringLiteral("LG_ZH"), QStringLiteral("LG_EN"), QStringLiteral("LG_SP"),
        QStringLiteral("LG_RU"), QStringLiteral("LG_FR"), QStringLiteral("LG_TU"),
        QStringLiteral("LG_IT"), QStringLiteral("LG_RA"),
    };
    return known.contains(code);
}

QString LinkSettings::readLanguage()
{
    const QString code = readValue(languageFile(), QStringLiteral("LANGUAGE/lang"));
    return isKnownLanguage(code) ? code : QString();
}

bool LinkSettings::writeLanguage(const QString &code)
{
    if (!isKnownLanguage(code))
        return false;
    return writeValue(languageFile(), QStringLiteral("LANGUAGE/lang"), code);
}

void LinkSettings::openDir(const QString &dirname)
{
    const QString path = AppPaths::appDir() + QLatin1Char('/') + dirname;
    // On Windows this opens the folder in the file explorer (the shell's
    // "open" on a folder); the path is a URL, never part of a command line.
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
