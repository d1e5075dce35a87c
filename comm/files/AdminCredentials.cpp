#include "AdminCredentials.h"

#include "AppPaths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QSettings>
#include <QStringList>
#include <QVector>

const char AdminCredentials::UserNameKey[] = "userName";
const char AdminCredentials::PasswordKey[] = "password";
const char AdminCredentials::SecondPasswordKey[] = "password_1";

namespace {

const QString Scheme = QStringLiteral("pbkdf2-sha256");
const QChar Separator = QLatin1Char('$');

QByteArray deriveKey(const QString &password, const QByteArray &salt, int iterations)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt,
                                              quint64(iterations), AdminCredentials::KeySize);
}

// Strict hexadecimal: an even number of digits and nothing else.
bool decodeHex(const QString &text, QByteArray *out)
{
    if (text.isEmpty() || text.size() % 2 != 0)
        return false;
    for (const QChar c : text) {
        const bool digit = (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
            || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
        if (!digit)
            return false;
    }
    *out = QByteArray::fromHex(text.toLatin1());
    return true;
}

} // namespace

QString AdminCredentials::defaultFilePath()
{
    return AppPaths::appDir() + QStringLiteral("/AppSysSet/admin.ini");
}

AdminCredentials AdminCredentials::load(const QString &filePath)
{
    AdminCredentials credentials;
    if (!QFileInfo(filePath).isFile())
        return credentials;
    QSettings settings(filePath, QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    credentials.m_userName = settings.value(QLatin1String(UserNameKey)).toString();
    credentials.m_passwordHash = settings.value(QLatin1String(PasswordKey)).toString();
    credentials.m_secondPasswordHash = settings.value(QLatin1String(SecondPasswordKey)).toString();
    return credentials;
}

QString AdminCredentials::hashPassword(const QString &password, int iterations)
{
    QVector<quint32> words(SaltSize / int(sizeof(quint32)));
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    const QByteArray salt(reinterpret_cast<const char *>(words.constData()), SaltSize);
    return hashPassword(password, salt, iterations);
}

QString AdminCredentials::hashPassword(const QString &password, const QByteArray &salt,
                                       int iterations)
{
    if (salt.isEmpty() || iterations < MinIterations || iterations > MaxIterations)
        return QString();
    const QByteArray key = deriveKey(password, salt, iterations);
    return Scheme + Separator + QString::number(iterations) + Separator
        + QString::fromLatin1(salt.toHex()) + Separator + QString::fromLatin1(key.toHex());
}

bool AdminCredentials::verifyPassword(const QString &password, const QString &storedHash)
{
    if (password.isEmpty())
        return false;
    const QStringList parts = storedHash.split(Separator);
    if (parts.size() != 4 || parts.at(0) != Scheme)
        return false;
    bool ok = false;
    const int iterations = parts.at(1).toInt(&ok);
    if (!ok || iterations < MinIterations || iterations > MaxIterations)
        return false;
    QByteArray salt;
    QByteArray expected;
    if (!decodeHex(parts.at(2), &salt) || !decodeHex(parts.at(3), &expected)
        || expected.size() != KeySize)
        return false;
    return constantTimeEquals(deriveKey(password, salt, iterations), expected);
}

bool AdminCredentials::constantTimeEquals(const QByteArray &a, const QByteArray &b)
{
    // The lengths are not secret; the contents are compared in full so the
    // time taken does not tell how many leading bytes matched.
    if (a.size() != b.size())
        return false;
    quint8 difference = 0;
    for (int i = 0; i < a.size(); ++i)
        difference |= quint8(a.at(i)) ^ quint8(b.at(i));
    return difference == 0;
}

bool AdminCredentials::writeEntry(const QString &filePath, const QString &key, const QString &value,
                                  QString *error)
{
    const QFileInfo info(filePath);
    if (!QDir().mkpath(info.absolutePath())) {
        if (error)
            *error = QStringLiteral("cannot create the folder %1").arg(info.absolutePath());
        return false;
    }
    QSettings settings(filePath, QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    if (settings.status() != QSettings::NoError) {
        // Rewriting a file that did not parse would drop its other entries.
        if (error)
            *error = QStringLiteral("cannot read %1").arg(filePath);
        return false;
    }
    if (!settings.isWritable()) {
        if (error)
            *error = QStringLiteral("cannot write %1").arg(filePath);
        return false;
    }
    settings.setValue(key, value);
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        if (error)
            *error = QStringLiteral("cannot write %1").arg(filePath);
        return false;
    }
    return true;
}
