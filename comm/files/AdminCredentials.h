#pragma once

#include <QByteArray>
#include <QString>

// The administrator's credentials: a user name and two passwords, kept in the
// settings file "AppSysSet/admin.ini" under the application directory (group
// General, keys "userName", "password" and "password_1"). The program never
// holds a password of its own: without that file nobody can log in.
//
// The passwords are stored only as salted PBKDF2-HMAC-SHA256 hashes; each
// stored value carries its own iteration count and salt:
//
//     pbkdf2-sha256$<iterations>$<salt, hex>$<derived key, hex>
//
// An entered password is hashed the same way and compared in constant time.
class AdminCredentials
{
public:
    static const char UserNameKey[]; // "userName"
    static const char PasswordKey[]; // "password"
    static const char SecondPasswordKey[]; // "password_1"

    // Work factor of new hashes; stored values keep the one they were made with.
    static constexpr int DefaultIterations = 200000;
    // Stored counts outside this range are refused: too few is no protection,
    // too many would hold the login for minutes.
    static constexpr int MinIterations = 1;
    static constexpr int MaxIterations = 5000000;
    static constexpr int SaltSize = 16;
    static constexpr int KeySize = 32;

    // "<application directory>/AppSysSet/admin.ini".
    static QString defaultFilePath();

    // Reads the three entries of the file; a missing file or key gives an
    // empty text.
    static AdminCredentials load(const QString &filePath = defaultFilePath());

    QString userName() const { return m_userName; }
    QString passwordHash() const { return m_passwordHash; }
    QString secondPasswordHash() const { return m_secondPasswordHash; }

    // The stored form of a password, with a fresh random salt.
    static QString hashPassword(const QString &password, int iterations = DefaultIterations);
    // The same with a given salt.
    static QString hashPassword(const QString &password, const QByteArray &salt, int iterations);
    // Whether the password hashes to the stored value. An empty password, an
    // empty or malformed stored value never match.
    static bool verifyPassword(const QString &password, const QString &storedHash);
    // Compares two byte strings in time that does not depend on where they
    // differ.
    static bool constantTimeEquals(const QByteArray &a, const QByteArray &b);

    // Sets one key of the file, keeping the others; the folder is created
    // when missing. False, with the reason in *error, when the file cannot be
    // written.
    static bool writeEntry(const QString &filePath, const QString &key, const QString &value,
                           QString *error = nullptr);

private:
    QString m_userName;
    QString m_passwordHash;
    QString m_secondPasswordHash;
};
