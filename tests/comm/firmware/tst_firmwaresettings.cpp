#include "BootloaderSettings.h"
#include "TestSupport.h"

#include <QtTest>

// The seed-to-key rule and the end marker of the bootloader settings. The
// expected keys were worked out by hand from the rule's definition (see
// tests/data/firmware/generate.py for the same steps in Python).
class TestFirmwareSettings : public QObject
{
    Q_OBJECT

private slots:
    void computeUnlockKey_data();
    void computeUnlockKey();
    void badRuleRefused_data();
    void badRuleRefused();
    void endMarker_data();
    void endMarker();
    void loadFromFile_data();
    void loadFromFile();
};

void TestFirmwareSettings::computeUnlockKey_data()
{
    QTest::addColumn<QString>("rule");
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<quint32>("key");
    QTest::newRow("xor") << QStringLiteral("xor:0xFFFFFFFF") << 0x12345678u << 0xEDCBA987u;
    QTest::newRow("add and sub wrap")
        << QStringLiteral("add:0x10 sub:1") << 0xFFFFFFF8u << 0x00000007u;
    QTest::newRow("mul keeps 32 bits")
        << QStringLiteral("mul:0x9E3779B9") << 0x00000003u << 0xDAA66D2Bu;
    QTest::newRow("rol") << QStringLiteral("rol:4") << 0x80000001u << 0x00000018u;
    QTest::newRow("ror") << QStringLiteral("ror:8") << 0x12345678u << 0x78123456u;
    QTest::newRow("swap") << QStringLiteral("swap") << 0x12345678u << 0x78563412u;
    QTest::newRow("not and or") << QStringLiteral("not and:0x0000FFFF or:0x00110000") << 0x0000ABCDu
                                << 0x00115432u;
    QTest::newRow("lfsr-left") << QStringLiteral("lfsr-left:32:0x04C11DB7") << 0xC0FFEE11u
                               << 0x04FE0CF4u;
    QTest::newRow("lfsr-right") << QStringLiteral("lfsr-right:8:0xEDB88320") << 0xDEADBEEFu
                                << 0x306B5257u;
    QTest::newRow("commas, decimal, xorseed")
        << QStringLiteral("xor:0x5A5AA5A5,rol:7,add:305419896,xorseed") << 0x01020304u
        << 0xBF85A421u;
    QTest::newRow("addseed") << QStringLiteral("mul:3 addseed") << 0x40000000u << 0x00000000u;
    QTest::newRow("rotations by 0") << QStringLiteral("rol:0 ror:0") << 0xA5A5A5A5u << 0xA5A5A5A5u;
    QTest::newRow("largest decimal and hex constants")
        << QStringLiteral("add:4294967295 xor:0x00000001 or:0xFFFF0000") << 0x00000010u
        << 0xFFFF000Eu;
    QTest::newRow("upper-case names")
        << QStringLiteral("XOR:0x0000000F ROL:1") << 0x00000001u << 0x0000001Cu;
}

void TestFirmwareSettings::computeUnlockKey()
{
    QFETCH(QString, rule);
    QFETCH(quint32, seed);
    QFETCH(quint32, key);
    BootloaderSettings settings;
    QVERIFY2(settings.setRule(rule, QStringLiteral("0011223344556677")),
             qPrintable(settings.errorString()));
    QVERIFY(settings.isValid());
    // Seed byte 0 is the most significant byte of the seed.
    QCOMPARE(settings.computeUnlockKey(quint8(seed >> 24), quint8(seed >> 16), quint8(seed >> 8),
                                       quint8(seed)),
             key);
}

void TestFirmwareSettings::badRuleRefused_data()
{
    QTest::addColumn<QString>("rule");
    // The step the message names; 0: the rule as a whole is refused.
    QTest::addColumn<int>("step");
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("blanks") << QStringLiteral("  ,  ") << 0;
    QTest::newRow("unknown step") << QStringLiteral("xor:1 shuffle") << 2;
    QTest::newRow("constant missing") << QStringLiteral("xor") << 1;
    QTest::newRow("constant empty") << QStringLiteral("add:") << 1;
    QTest::newRow("constant beyond 32 bits") << QStringLiteral("xor:0x123456789") << 1;
    QTest::newRow("decimal beyond 32 bits") << QStringLiteral("add:4294967296") << 1;
    QTest::newRow("constant not a number") << QStringLiteral("mul:0xZZ") << 1;
    QTest::newRow("negative constant") << QStringLiteral("add:-1") << 1;
    QTest::newRow("rotation too far") << QStringLiteral("rol:32") << 1;
    QTest::newRow("argument where none belongs") << QStringLiteral("not:1") << 1;
    QTest::newRow("lfsr without mask") << QStringLiteral("lfsr-left:8") << 1;
    QTest::newRow("lfsr no rounds") << QStringLiteral("lfsr-right:0:0x1") << 1;
    QTest::newRow("lfsr too many rounds") << QStringLiteral("lfsr-left:1025:0x1") << 1;
    QTest::newRow("too many steps") << QStringLiteral("not ").repeated(65) << 0;
    // A number is decimal digits or 0x and hex digits, nothing else.
    QTest::newRow("second hex prefix") << QStringLiteral("not xor:0x0x7") << 2;
    QTest::newRow("plus after the prefix") << QStringLiteral("add:0x+1f") << 1;
    QTest::newRow("minus after the prefix") << QStringLiteral("sub:0x-1") << 1;
    QTest::newRow("plus before decimal digits") << QStringLiteral("add:+7") << 1;
    QTest::newRow("prefix alone") << QStringLiteral("xor:0x") << 1;
    QTest::newRow("second prefix in a rotation") << QStringLiteral("rol:0x0x3") << 1;
    QTest::newRow("sign in an lfsr round count") << QStringLiteral("not lfsr-left:0x+8:0x1") << 2;
    QTest::newRow("second prefix in an lfsr mask")
        << QStringLiteral("lfsr-right:8:0x0x04C11DB7") << 1;
    QTest::newRow("hex digits without the prefix") << QStringLiteral("xor:1F") << 1;
    QTest::newRow("full-width digit") << QStringLiteral("xor:0x1\uFF11") << 1;
}

void TestFirmwareSettings::badRuleRefused()
{
    QFETCH(QString, rule);
    QFETCH(int, step);
    BootloaderSettings settings;
    QVERIFY(!settings.setRule(rule, QStringLiteral("0011223344556677")));
    QVERIFY(!settings.isValid());
    if (step > 0) {
        QCOMPARE(settings.errorString(),
                 QStringLiteral("密钥规则 keyRule 的第 %1 步无效。").arg(step));
    } else {
        QVERIFY(!settings.errorString().isEmpty());
        QVERIFY2(!settings.errorString().contains(QStringLiteral("步无效")),
                 qPrintable(settings.errorString()));
    }
    // The message names the step, never the rule's constants.
    if (rule.contains(QLatin1String("0x")))
        QVERIFY(!settings.errorString().contains(QLatin1String("0x")));
}

void TestFirmwareSettings::endMarker_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("marker");
    QTest::newRow("16 digits") << QStringLiteral("0011223344556677")
                               << QByteArray::fromHex("0011223344556677");
    QTest::newRow("blanks between bytes")
        << QStringLiteral("A5 5A 00 FF 12 34 56 78") << QByteArray::fromHex("A55A00FF12345678");
    QTest::newRow("15 digits") << QStringLiteral("001122334455667") << QByteArray();
    QTest::newRow("18 digits") << QStringLiteral("001122334455667788") << QByteArray();
    QTest::newRow("not hex") << QStringLiteral("00112233445566GG") << QByteArray();
    QTest::newRow("empty") << QString() << QByteArray();
}

void TestFirmwareSettings::endMarker()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, marker);
    BootloaderSettings settings;
    const bool ok = settings.setRule(QStringLiteral("not"), text);
    QCOMPARE(ok, !marker.isEmpty());
    QCOMPARE(settings.isValid(), ok);
    QCOMPARE(settings.endMarker(), marker);
}

void TestFirmwareSettings::loadFromFile_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("message");
    QTest::newRow("no file") << QByteArray() << false << QStringLiteral("bootloader.ini");
    QTest::newRow("valid") << QByteArray("[BOOTLOADER]\nkeyRule=xor:0x0000FFFF rol:8\n"
                                         "endMarker=0102030405060708\n")
                           << true << QString();
    QTest::newRow("commas between steps") << QByteArray(
        "[BOOTLOADER]\r\nkeyRule=xor:0x0000FFFF, rol:8\r\nendMarker=0102030405060708\r\n")
                                          << true << QString();
    QTest::newRow("key rule missing") << QByteArray("[BOOTLOADER]\nendMarker=0102030405060708\n")
                                      << false << QStringLiteral("BOOTLOADER/keyRule");
    QTest::newRow("end marker missing") << QByteArray("[BOOTLOADER]\nkeyRule=not\n") << false
                                        << QStringLiteral("BOOTLOADER/endMarker");
    QTest::newRow("wrong group") << QByteArray(
        "[General]\nkeyRule=not\nendMarker=0102030405060708\n")
                                 << false << QStringLiteral("BOOTLOADER/keyRule");
    QTest::newRow("bad rule") << QByteArray("[BOOTLOADER]\nkeyRule=xor:0x1234 twist\n"
                                            "endMarker=0102030405060708\n")
                              << false << QStringLiteral("第 2 步");
    QTest::newRow("bad marker") << QByteArray("[BOOTLOADER]\nkeyRule=not\nendMarker=01020304\n")
                                << false << QStringLiteral("endMarker");
}

void TestFirmwareSettings::loadFromFile()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, valid);
    QFETCH(QString, message);
    TempAppDir app;
    if (!file.isEmpty())
        QVERIFY(app.writeFile(QStringLiteral("AppSysSet/bootloader.ini"), file));
    QCOMPARE(BootloaderSettings::filePath(),
             app.path() + QStringLiteral("/AppSysSet/bootloader.ini"));

    BootloaderSettings settings;
    QCOMPARE(settings.load(), valid);
    QCOMPARE(settings.isValid(), valid);
    if (valid) {
        QCOMPARE(settings.computeUnlockKey(0x12, 0x34, 0x56, 0x78), 0x34A98712u);
        QCOMPARE(settings.endMarker(), QByteArray::fromHex("0102030405060708"));
    } else {
        QVERIFY2(settings.errorString().contains(message), qPrintable(settings.errorString()));
        QVERIFY(!settings.errorString().contains(QLatin1String("0x1234")));
    }
}

QTEST_GUILESS_MAIN(TestFirmwareSettings)
#include "tst_firmwaresettings.moc"
