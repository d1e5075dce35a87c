// The administrator credentials file, fed arbitrary INI text, and the check
// of an entered password against what it holds.
//
// Input: byte 0 gives the length of the entered password (0 to 32 bytes),
// taken from the bytes that follow; the rest is the file.
//
// What must hold: an empty password never matches; a stored value matches
// a password exactly when it is the well-formed hash of that password
// (scheme, iteration count in range, salt and a 32-byte key in hex), which
// is worked out here from its parts. Stored values above a small work factor
// are only checked for their form: the hashing itself is the same code.

#include "AdminCredentials.h"
#include "FuzzSupport.h"

#include <QRegularExpression>

namespace {

constexpr int MaxFuzzIterations = 64;

void checkEntry(const QString &password, const QString &stored)
{
    static const QRegularExpression form(
        QStringLiteral("^pbkdf2-sha256\\$([0-9]+)\\$((?:[0-9A-Fa-f]{2})+)\\$([0-9A-Fa-f]{64})$"));
    const QRegularExpressionMatch m = form.match(stored);
    bool countOk = false;
    const int iterations = m.hasMatch() ? m.captured(1).toInt(&countOk) : 0;
    const bool wellFormed = m.hasMatch() && countOk && iterations >= AdminCredentials::MinIterations
        && iterations <= AdminCredentials::MaxIterations;
    if (wellFormed && iterations > MaxFuzzIterations)
        return;
    const bool matches = AdminCredentials::verifyPassword(password, stored);
    if (password.isEmpty() || !wellFormed) {
        FUZZ_CHECK(!matches, QStringLiteral("\"%1\" matched \"%2\"").arg(password, stored));
        return;
    }
    const QString key = AdminCredentials::hashPassword(
                            password, QByteArray::fromHex(m.captured(2).toLatin1()), iterations)
                            .section(QLatin1Char('$'), 3);
    FUZZ_CHECK(matches == (key.compare(m.captured(3), Qt::CaseInsensitive) == 0),
               QStringLiteral("\"%1\" against \"%2\": %3").arg(password, stored).arg(matches));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::setUp();
    Fuzz::Input in(data, size);
    const QString password = QString::fromUtf8(in.take(in.byte() % 33));
    const QString path = Fuzz::writeFile(QStringLiteral("AppSysSet/admin.ini"), in.rest());

    const AdminCredentials credentials = AdminCredentials::load(path);
    checkEntry(password, credentials.passwordHash());
    checkEntry(password, credentials.secondPasswordHash());
    // The user name is never a password's stand-in.
    checkEntry(password, credentials.userName());
    return 0;
}
