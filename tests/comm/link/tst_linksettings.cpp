// The link's settings files: cable type, data-line type and language, and the
// opening of a folder.

#include "AppPaths.h"
#include "InterfaceConfig.h"
#include "LinkSettings.h"
#include "TestSupport.h"

#include <QDesktopServices>
#include <QFile>
#include <QSettings>
#include <QUrl>
#include <QtTest>

// Receives the URLs the desktop would have opened.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    // Appends on each call, so a folder opened twice would show up in the size check instead of
    // hiding behind the last URL.
    QList<QUrl> urls;
public slots:
    // Has to be a slot taking a QUrl: QDesktopServices calls it by the name given to
    // setUrlHandler.
    void open(const QUrl &url) { urls.append(url); }
};

class TestLinkSettings : public QObject
{
    Q_OBJECT
private slots:
    void usbCnctRead_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("expected");
        QTest::newRow("no file") << QByteArray() << 0;
        QTest::newRow("usbcan") << QByteArray("[General]\nUSBCNCT=1\n") << 1;
        QTest::newRow("usbuart") << QByteArray("[General]\nUSBCNCT=0\n") << 0;
        // In Qt's INI format a key ahead of any section and one under [General] are both read by
        // the bare name USBCNCT, so this row gives 1 just like the "usbcan" row.
        QTest::newRow("key before any group") << QByteArray("USBCNCT=1\n") << 1;
        QTest::newRow("no key") << QByteArray("[General]\nOTHER=1\n") << 0;
        // Text that is no number reads as 0, the same value as a missing file or key.
        QTest::newRow("not a number") << QByteArray("[General]\nUSBCNCT=can\n") << 0;
    }
    void usbCnctRead()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, expected);
        TempAppDir dir;
        // Empty content stands for "no file": nothing is written, so the reader meets a missing
        // file and not an empty one.
        if (!content.isEmpty())
            QVERIFY(dir.writeFile("AppSysSet/interFace.ini", content));
        InterfaceConfig config;
        QCOMPARE(config.path(), dir.path() + "/AppSysSet/interFace.ini");
        QCOMPARE(config.readUsbCnct(), expected);
    }

    void usbCnctWrite()
    {
        TempAppDir dir;
        InterfaceConfig config;
        config.writeUsbCnct(1); // the folder does not exist yet
        // Read through a second object, so the 1 cannot come from a member of the one that wrote
        // it.
        QCOMPARE(InterfaceConfig().readUsbCnct(), 1);
        const QSettings file(dir.path() + "/AppSysSet/interFace.ini", QSettings::IniFormat);
        QCOMPARE(file.value("USBCNCT").toInt(), 1);
        // Since 0 is also the answer for a missing key, this step shows that the earlier 1 is
        // gone, not that a 0 is stored.
        config.writeUsbCnct(0);
        QCOMPARE(config.readUsbCnct(), 0);
    }

    void datalineType_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no file") << QByteArray() << QString();
        QTest::newRow("wired") << QByteArray("[DATALINE]\npara=WIRED\n") << "WIRED";
        QTest::newRow("wireless") << QByteArray("[DATALINE]\npara=WIRELESS\n") << "WIRELESS";
        // The value is neither checked nor changed in case: "wired" comes back as "wired", not as
        // "WIRED".
        QTest::newRow("other text as it stands")
            << QByteArray("[DATALINE]\npara=wired\n") << "wired";
        QTest::newRow("other group") << QByteArray("[LINE]\npara=WIRED\n") << QString();
    }
    void datalineType()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, expected);
        TempAppDir dir;
        if (!content.isEmpty())
            QVERIFY(dir.writeFile("config/config.ini", content));
        QCOMPARE(LinkSettings::readDatalineType(), expected);
    }

    void datalineTypeWrite()
    {
        TempAppDir dir;
        QVERIFY(LinkSettings::writeDatalineType("WIRELESS"));
        QCOMPARE(LinkSettings::readDatalineType(), QString("WIRELESS"));
        const QSettings file(dir.path() + "/config/config.ini", QSettings::IniFormat);
        QCOMPARE(file.value("DATALINE/para").toString(), QString("WIRELESS"));
    }

    // A write that cannot reach the disk says so.
    void datalineTypeWriteFails()
    {
        TempAppDir dir;
        // A plain file named "config" takes the folder's place, so config/config.ini cannot be
        // created. Unlike read-only permissions, this also stops a test run as root.
        QVERIFY(dir.writeFile("config", "a file where the folder should be"));
        QVERIFY(!LinkSettings::writeDatalineType("WIRED"));
        // The refused value must not linger either: reading back gives the empty string, as with
        // no file.
        QCOMPARE(LinkSettings::readDatalineType(), QString());
    }

    void language_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no file") << QByteArray() << QString();
        // One row per accepted code, named after it; for LG_ZH the file holds "[LANGUAGE]", then
        // "lang=LG_ZH", and the same code is expected back.
        for (const char *code :
             {"LG_ZH", "LG_EN", "LG_SP", "LG_RU", "LG_FR", "LG_TU", "LG_IT", "LG_RA"})
            QTest::addRow("%s", code) << "[LANGUAGE]\nlang=" + QByteArray(code) + "\n"
                                      << QString(code);
        QTest::newRow("unknown code") << QByteArray("[LANGUAGE]\nlang=LG_DE\n") << QString();
        QTest::newRow("lower case") << QByteArray("[LANGUAGE]\nlang=lg_en\n") << QString();
        QTest::newRow("a path") << QByteArray("[LANGUAGE]\nlang=../../etc\n") << QString();
        // Begins with the valid code LG_EN, so a check of the prefix alone would let it through;
        // the whole value has to match.
        QTest::newRow("code with a suffix")
            << QByteArray("[LANGUAGE]\nlang=LG_EN/../x\n") << QString();
        QTest::newRow("empty") << QByteArray("[LANGUAGE]\nlang=\n") << QString();
    }
    void language()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, expected);
        TempAppDir dir;
        if (!content.isEmpty())
            QVERIFY(dir.writeFile("language/lang.ini", content));
        QCOMPARE(LinkSettings::readLanguage(), expected);
    }

    void languageWrite()
    {
        TempAppDir dir;
        QVERIFY(LinkSettings::writeLanguage("LG_FR"));
        QCOMPARE(LinkSettings::readLanguage(), QString("LG_FR"));
        const QSettings file(dir.path() + "/language/lang.ini", QSettings::IniFormat);
        QCOMPARE(file.value("LANGUAGE/lang").toString(), QString("LG_FR"));

        // An unknown code is refused and leaves the stored one.
        QVERIFY(!LinkSettings::writeLanguage("../LG_EN"));
        // The empty string is what readLanguage gives when no valid code is stored, yet it cannot
        // be written back.
        QVERIFY(!LinkSettings::writeLanguage(""));
        QCOMPARE(LinkSettings::readLanguage(), QString("LG_FR"));
    }

    void languageWriteRefusedLeavesNoFile()
    {
        TempAppDir dir;
        // With no earlier file, the code has to be turned down before anything is created on disk.
        QVERIFY(!LinkSettings::writeLanguage("LG_XX"));
        QVERIFY(!QFile::exists(dir.path() + "/language/lang.ini"));
    }

    // The folder goes to the desktop whole, as a file URL: no command line
    // is built from it.
    void openDir_data()
    {
        QTest::addColumn<QString>("dirname");
        QTest::newRow("help folder") << "helpDoc";
        QTest::newRow("name with shell characters") << "help Doc\" & rm -rf x; $(y)";
    }
    void openDir()
    {
        QFETCH(QString, dirname);
        TempAppDir dir;
        UrlCatcher catcher;
        // From here file URLs go to the catcher instead of the desktop. It lives in this thread,
        // so the slot has run by the time openDir returns and the checks need no wait.
        QDesktopServices::setUrlHandler("file", &catcher, "open");
        LinkSettings::openDir(dirname);
        // The handler is registered for the whole process and catcher is a local, so it is removed
        // before catcher goes out of scope.
        QDesktopServices::unsetUrlHandler("file");
        QCOMPARE(catcher.urls.size(), 1);
        // toLocalFile undoes the URL's percent-encoding, so the quote, spaces and semicolon must
        // come back exactly as given.
        QCOMPARE(catcher.urls.first().toLocalFile(), dir.path() + "/" + dirname);
    }
};

// QDesktopServices belongs to Qt GUI, so the tests run under a GUI application object, not the
// core-only one of QTEST_GUILESS_MAIN.
QTEST_MAIN(TestLinkSettings)
#include "tst_linksettings.moc"
