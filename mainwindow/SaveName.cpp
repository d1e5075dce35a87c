/*
 * Settles the path a save writes to: the suffix is completed first, and only a path this changed
 * is looked up on disk and put to the user.
 */
#include "SaveName.h"

#include "Notifier.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString SaveName::withSuffix(const QString &chosen, const QString &suffix)
{
    // QFileInfo finds no suffix in "car." either, so without this case the next one would give
    // "car..set".
    if (chosen.endsWith(QLatin1Char('.')))
        return chosen + suffix;
    if (QFileInfo(chosen).suffix().isEmpty())
        return chosen + QLatin1Char('.') + suffix;
    return chosen;
}

QString SaveName::confirmed(QWidget *parent, const QString &chosen, const QString &suffix)
{
    if (chosen.isEmpty())
        return QString();
    const QString path = withSuffix(chosen, suffix);
    if (path != chosen && QFileInfo::exists(path)) {
        const Notifier::Button answer
            = Notifier::question(parent, QCoreApplication::translate("MainGUI", "提示"),
                                 QCoreApplication::translate("MainGUI", "%1 已存在。要替换它吗？")
                                     .arg(QDir::toNativeSeparators(path)));
        // Any answer but Yes ends like an empty choice, with no path to write.
        if (answer != Notifier::Yes)
            return QString();
    }
    return path;
}
