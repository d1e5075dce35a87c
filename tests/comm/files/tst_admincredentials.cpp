// The administrator's credentials: the stored hash form, checked against the
// published PBKDF2-HMAC-SHA256 vectors, its verification, and the settings
// file it lives in.

#include "AdminCredentials.h"
#include "TestSupport.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The derived key of a stored value ("scheme$iterations$salt$key").
QByteArray storedKey(const QString &stored)
{
    // Fields count from 0, so index 3 is the fourth one: "pbkdf2-sha256$1000$73616c74$55ac" gives
    // the two bytes 55 ac. A value without that field gives an empty array, which then fails a
    // size comparison.
    return QByteArray::fromHex(stored.section(QLatin1Char('$'), 3, 3).toLatin1());
}

} // namespace

// QtTest runs the slots in the order they are declared, and a slot x once for each row its x_data
// adds. The class has no members, so no test hands a value to a later one.
class TestAdminCredentials : public QObject
{
    Q_OBJECT
private slots:
    void hashMatchesPublishedVectors_data()
    {
        // Values must be streamed in column order and with the column's type. A bare string
        // literal is taken as a QString, so the salt needs an explicit QByteArray.
        QTest::addColumn<QString>("password");
        QTest::addColumn<QByteArray>("salt");
        QTest::addColumn<int>("iterations");
        QTest::addColumn<QByteArray>("key");

        // RFC 7914, section 11 (the first 32 bytes of the 64-byte keys).
        QTest::newRow("one iteration")
            << "passwd" << QByteArray("salt") << 1
            << QByteArray::fromHex(
                   "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc");
        QTest::newRow("80000 iterations")
            << "Password" << QByteArray("NaCl") << 80000
            << QByteArray::fromHex(
                   "4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56");
    }

    void hashMatchesPublishedVectors()
    {
        QFETCH(QString, password);
        QFETCH(QByteArray, salt);
        QFETCH(int, iterations);
        QFETCH(QByteArray, key);

        // The salt is passed in here, which makes the result repeatable and lets the whole stored
        // text be compared rather than just its key.
        const QString stored = AdminCredentials::hashPassword(password, salt, iterations);
        // This pins the exact text: decimal iterations, then lower-case hex as toHex() writes it.
        // The first row must begin "pbkdf2-sha256$1$73616c74$55ac", where 73616c74 is "salt".
        QCOMPARE(stored,
                 QStringLiteral("pbkdf2-sha256$%1$%2$%3")
                     .arg(iterations)
                     .arg(QString::fromLatin1(salt.toHex()))
                     .arg(QString::fromLatin1(key.toHex())));
        // Verification gets no salt or count of its own; it has to recover both from the stored
        // text.
        QVERIFY(AdminCredentials::verifyPassword(password, stored));
    }

    void freshSaltEachTime()
    {
        // The overload without a salt argument chooses one itself, so equal passwords must not
        // give equal stored values.
        const QString a = AdminCredentials::hashPassword("531072", 1000);
        const QString b = AdminCredentials::hashPassword("531072", 1000);
        // An empty a would also differ from a filled b, so emptiness is ruled out before the
        // comparison.
        QVERIFY(!a.isEmpty());
        QVERIFY(a != b);
        // SaltSize and KeySize count bytes, not hex digits, hence the decoding before the sizes
        // are compared.
        const QByteArray salt = QByteArray::fromHex(a.section('$', 2, 2).toLatin1());
        QCOMPARE(salt.size(), AdminCredentials::SaltSize);
        QCOMPARE(storedKey(a).size(), AdminCredentials::KeySize);
        QCOMPARE(a.section('$', 1, 1), QStringLiteral("1000"));
        // Both values accept the password although they differ, because each carries the salt it
        // was made with.
        QVERIFY(AdminCredentials::verifyPassword("531072", a));
        QVERIFY(AdminCredentials::verifyPassword("531072", b));
        // The password appears nowhere in what is stored.
        QVERIFY(!a.contains("531072"));
    }

    void refusesUnusableWorkFactors_data()
    {
        QTest::addColumn<int>("iterations");
        QTest::newRow("zero") << 0;
        QTest::newRow("negative") << -5;
        // The first value past the limit. The column is an int, so MaxIterations has to stay below
        // the largest int for this sum to be valid.
        QTest::newRow("above the limit") << AdminCredentials::MaxIterations + 1;
    }

    void refusesUnusableWorkFactors()
    {
        QFETCH(int, iterations);
        // Refusal is an empty string from both overloads. verifyPassword() in turn rejects an
        // empty stored value, so a refused hash that was saved anyway would admit nobody.
        QCOMPARE(AdminCredentials::hashPassword("pw", QByteArray("salt"), iterations), QString());
        QCOMPARE(AdminCredentials::hashPassword("pw", iterations), QString());
    }

    void verify_data()
    {
        QTest::addColumn<QString>("entered");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("matches");

        // The fixed salt gives the same table on each run. Its 16 characters become 32 hex digits.
        const QString good
            = AdminCredentials::hashPassword("Ab3dE6gH", QByteArray("0123456789abcdef"), 1000);
        const QString scheme = good.section('$', 0, 0);
        const QString salt = good.section('$', 2, 2);
        const QString key = good.section('$', 3, 3);
        // Puts a stored value together from four parts. The rows below alter one part of the good
        // value at a time, so a rejection can be traced to that part; with(scheme, "1000", salt,
        // key) would give the good value back.
        const auto with
            = [&](const QString &s, const QString &i, const QString &sl, const QString &k) {
                  return QStringList({s, i, sl, k}).join('$');
              };

        QTest::newRow("the password") << "Ab3dE6gH" << good << true;
        QTest::newRow("other case") << "ab3de6gh" << good << false;
        QTest::newRow("one character more") << "Ab3dE6gH " << good << false;
        QTest::newRow("a prefix") << "Ab3dE6g" << good << false;
        QTest::newRow("empty entry") << "" << good << false;
        QTest::newRow("empty stored value") << "Ab3dE6gH"
                                            << "" << false;
        // A plain comparison of the two texts would call these equal, so an empty stored value has
        // to be refused before anything is compared.
        QTest::newRow("empty entry, empty stored value") << ""
                                                         << "" << false;
        // A password written into the file in the clear is not a hash and
        // never lets anyone in, not even with that very text.
        QTest::newRow("clear text in the file") << "Ab3dE6gH"
                                                << "Ab3dE6gH" << false;
        // Knowing the file's content must not be enough to log in: the entry is hashed first, not
        // compared with the stored text.
        QTest::newRow("the stored value itself") << good << good << false;
        QTest::newRow("other scheme")
            << "Ab3dE6gH" << with("pbkdf2-sha1", "1000", salt, key) << false;
        // 1001 is a valid count, so this value parses; it fails because one more iteration derives
        // a different key.
        QTest::newRow("other iteration count")
            << "Ab3dE6gH" << with(scheme, "1001", salt, key) << false;
        // Read as a floating-point number this would be 1000 and match, so the count has to be
        // parsed strictly as an integer.
        QTest::newRow("iteration count not a number")
            << "Ab3dE6gH" << with(scheme, "1e3", salt, key) << false;
        QTest::newRow("iteration count too large")
            << "Ab3dE6gH"
            << with(scheme, QString::number(AdminCredentials::MaxIterations + 1), salt, key)
            << false;
        QTest::newRow("zero iterations") << "Ab3dE6gH" << with(scheme, "0", salt, key) << false;
        // The salt keeps its 32 characters, so a length check alone does not notice.
        // QByteArray::fromHex() skips characters that are not hex digits instead of reporting
        // them.
        QTest::newRow("salt not hex")
            << "Ab3dE6gH" << with(scheme, "1000", "zz" + salt.mid(2), key) << false;
        // 31 digits leave half a byte over.
        QTest::newRow("odd salt") << "Ab3dE6gH" << with(scheme, "1000", salt.mid(1), key) << false;
        QTest::newRow("empty salt") << "Ab3dE6gH" << with(scheme, "1000", "", key) << false;
        // 62 digits are the first 31 bytes of the right key. Comparing just the common length
        // would accept them.
        QTest::newRow("short key")
            << "Ab3dE6gH" << with(scheme, "1000", salt, key.left(62)) << false;
        // The last byte becomes 00, or 01 if it already was 00, so the key differs whatever the
        // hash happens to be.
        QTest::newRow("key changed in its last byte")
            << "Ab3dE6gH"
            << with(scheme, "1000", salt,
                    key.left(62) + (key.right(2) == "00" ? QString("01") : QString("00")))
            << false;
        // The first four parts are intact, so the number of parts has to be checked as well.
        QTest::newRow("a fifth part") << "Ab3dE6gH" << good + "$00" << false;
        // Salt and key are compared as decoded bytes, not as text.
        QTest::newRow("upper-case hex is the same value")
            << "Ab3dE6gH" << with(scheme, "1000", salt.toUpper(), key.toUpper()) << true;
    }

    void verify()
    {
        QFETCH(QString, entered);
        QFETCH(QString, stored);
        QFETCH(bool, matches);
        QCOMPARE(AdminCredentials::verifyPassword(entered, stored), matches);
    }

    void constantTimeEquals_data()
    {
        QTest::addColumn<QByteArray>("a");
        QTest::addColumn<QByteArray>("b");
        QTest::addColumn<bool>("equal");
        QTest::newRow("same") << QByteArray::fromHex("00ff10") << QByteArray::fromHex("00ff10")
                              << true;
        QTest::newRow("first byte")
            << QByteArray::fromHex("01ff10") << QByteArray::fromHex("00ff10") << false;
        QTest::newRow("last byte")
            << QByteArray::fromHex("00ff10") << QByteArray::fromHex("00ff11") << false;
        // 0x80 is negative as a signed char, so a difference tested with "greater than 0", or cut
        // to seven bits, would be lost here.
        QTest::newRow("top bit only")
            << QByteArray::fromHex("80") << QByteArray::fromHex("00") << false;
        QTest::newRow("prefix") << QByteArray::fromHex("00ff") << QByteArray::fromHex("00ff10")
                                << false;
        // Equal by definition, so the refusal of empty values has to come from verifyPassword().
        QTest::newRow("both empty") << QByteArray() << QByteArray() << true;
    }

    void constantTimeEquals()
    {
        QFETCH(QByteArray, a);
        QFETCH(QByteArray, b);
        QFETCH(bool, equal);
        // Both orders are tried so that the "prefix" row has the shorter array once on each side;
        // a loop bounded by one argument's size would fail in one of them.
        QCOMPARE(AdminCredentials::constantTimeEquals(a, b), equal);
        QCOMPARE(AdminCredentials::constantTimeEquals(b, a), equal);
    }

    void fileLivesInTheApplicationDirectory()
    {
        TempAppDir dir;
        // The expected path lies below dir, so dir has to exist before the path is asked for.
        QCOMPARE(AdminCredentials::defaultFilePath(), dir.path() + "/AppSysSet/admin.ini");
    }

    void missingFileOrKeysGiveEmptyCredentials()
    {
        TempAppDir dir;
        // A missing file is not an error for load(); it shows as empty fields.
        AdminCredentials none = AdminCredentials::load();
        QVERIFY(none.userName().isEmpty());
        QVERIFY(none.passwordHash().isEmpty());
        QVERIFY(none.secondPasswordHash().isEmpty());
        // Reading does not create the file.
        QVERIFY(!QFile::exists(AdminCredentials::defaultFilePath()));

        // A partly filled file keeps what it has: the missing hashes stay empty, and no entry
        // verifies against an empty hash.
        QVERIFY(dir.writeFile("AppSysSet/admin.ini", "[General]\r\nuserName=fitter\r\n"));
        const AdminCredentials nameOnly = AdminCredentials::load();
        QCOMPARE(nameOnly.userName(), QStringLiteral("fitter"));
        QVERIFY(nameOnly.passwordHash().isEmpty());
        QVERIFY(nameOnly.secondPasswordHash().isEmpty());
    }

    void writtenEntriesReadBack()
    {
        TempAppDir dir;
        const QString path = AdminCredentials::defaultFilePath();
        const QString first = AdminCredentials::hashPassword("482913", 1000);
        const QString second = AdminCredentials::hashPassword("k7Q2m9Zx", 1000);
        QString error;
        // The first write starts without a file, the next two add to it. The keys "password" and
        // "password_1" come back as passwordHash() and secondPasswordHash().
        QVERIFY2(AdminCredentials::writeEntry(path, "password", first, &error), qPrintable(error));
        QVERIFY2(AdminCredentials::writeEntry(path, "userName", "fitter", &error),
                 qPrintable(error));
        QVERIFY2(AdminCredentials::writeEntry(path, "password_1", second, &error),
                 qPrintable(error));

        const AdminCredentials read = AdminCredentials::load();
        QCOMPARE(read.userName(), QStringLiteral("fitter"));
        QCOMPARE(read.passwordHash(), first);
        QCOMPARE(read.secondPasswordHash(), second);
        // The '$' separators must survive the INI format unchanged, or the hash would no longer
        // split into its parts.
        QVERIFY(AdminCredentials::verifyPassword("482913", read.passwordHash()));
        QVERIFY(AdminCredentials::verifyPassword("k7Q2m9Zx", read.secondPasswordHash()));

        // Group General of an ordinary INI file, as other tools see it.
        QSettings plain(path, QSettings::IniFormat);
        // QSettings shows the keys of [General] at the top level, so a correctly written file has
        // no child groups.
        QCOMPARE(plain.childGroups(), QStringList());
        QCOMPARE(plain.value("userName").toString(), QStringLiteral("fitter"));
        QFile raw(path);
        QVERIFY(raw.open(QIODevice::ReadOnly));
        const QByteArray text = raw.readAll();
        // The header must be the very first bytes, with no byte-order mark before it.
        QVERIFY(text.startsWith("[General]"));
        QVERIFY(!text.contains("482913"));
        QVERIFY(!text.contains("k7Q2m9Zx"));
        // Windows replaces no file that is still open.
        raw.close();

        // Replacing one entry keeps the others.
        const QString replaced = AdminCredentials::hashPassword("777001", 1000);
        QVERIFY(AdminCredentials::writeEntry(path, "password", replaced, &error));
        const AdminCredentials again = AdminCredentials::load();
        QCOMPARE(again.userName(), QStringLiteral("fitter"));
        QCOMPARE(again.passwordHash(), replaced);
        QCOMPARE(again.secondPasswordHash(), second);
    }

    void unwritableLocationIsReported()
    {
        QTemporaryDir dir;
        // The temporary QFile closes at the end of this statement and leaves an ordinary file. No
        // directory can be made below a file, so the write fails even for a user whom permissions
        // would not stop.
        QVERIFY(QFile(dir.filePath("blocker")).open(QIODevice::WriteOnly));
        QString error;
        QVERIFY(!AdminCredentials::writeEntry(dir.filePath("blocker/AppSysSet/admin.ini"),
                                              "userName", "fitter", &error));
        QVERIFY(!error.isEmpty());
    }
};

// Runs the class under a QCoreApplication, so no display is needed. The .moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestAdminCredentials)
#include "tst_admincredentials.moc"
