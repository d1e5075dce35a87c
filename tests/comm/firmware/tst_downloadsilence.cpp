// A bootloader that falls silent at each phase of the download: every
// phase ends by its own time-out with its message, never in success, and
// normal traffic comes back.

#include "CCPAgreement.h"
#include "CcpTestAccess.h"
#include "DownloadFixture.h"
#include "FirmwareFileReader.h"

#include <QElapsedTimer>
#include <QFile>
#include <QtTest>

class TestDownloadSilence : public QObject
{
    Q_OBJECT

private slots:
    void init() { CcpTestAccess::resetRunCounters(); }
    void silentBootloader_data();
    void silentBootloader();
};

void TestDownloadSilence::silentBootloader_data()
{
    QTest::addColumn<QString>("cable");
    QTest::addColumn<int>("answered");
    QTest::addColumn<int>("lastCode");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("minimumMs");

    const QString noLink = QStringLiteral("通信失败，请确认设备状态！");
    const QString timeout = QStringLiteral("下位机响应超时，请重新下载！");
    // small.s19 takes, in this order: CONNECT, GET_SEED, UNLOCK, SET_MTA,
    // CLEAR_MEMORY, then per block SET_MTA and its PROGRAM_6 / PROGRAM
    // commands (52, 2 and 40 of them), SET_MTA of the end marker, the
    // marker's two PROGRAMs and the closing SET_MTA: 106 commands.
    struct Phase
    {
        const char *name;
        int answered;
        int lastCode;
        bool setup;
    };
    const Phase phases[] = {
        {"GET_SEED", 1, 0x12, true},      {"UNLOCK", 2, 0x13, true},
        {"CLEAR_MEMORY", 4, 0x10, true},  {"block address", 5, 0x02, false},
        {"PROGRAM_6", 20, 0x22, false},   {"end marker address", 102, 0x02, false},
        {"end marker", 103, 0x18, false}, {"closing SET_MTA", 105, 0x02, false},
    };
    for (const QString &cable : {QStringLiteral("usbcan"), QStringLiteral("usbuart")}) {
        const QByteArray c = cable.toLatin1();
        // No answer to CONNECT for 10 s.
        QTest::addRow("%s CONNECT", c.constData()) << cable << 0 << 0x01 << noLink << 9500;
        // An answer may take 15 s while the engine sets up (erasing takes
        // long), 2 s while it programs.
        for (const Phase &p : phases)
            QTest::addRow("%s %s", c.constData(), p.name)
                << cable << p.answered << p.lastCode << timeout << (p.setup ? 14500 : 1900);
    }
}

void TestDownloadSilence::silentBootloader()
{
    QFETCH(QString, cable);
    QFETCH(int, answered);
    QFETCH(int, lastCode);
    QFETCH(QString, message);
    QFETCH(int, minimumMs);
    DownloadFixture f(cable);
    QVERIFY2(f.start({QStringLiteral("--bl-silent-after"), QString::number(answered)}),
             qPrintable(f.errorString()));

    QElapsedTimer clock;
    clock.start();
    QVERIFY(!f.download(f.firmware(QStringLiteral("small.s19"))));
    const qint64 elapsed = clock.elapsed();
    QCOMPARE(f.messages().join(QLatin1Char('|')), message);
    QVERIFY(!f.statuses().contains(QStringLiteral("下载成功")));

    // The unanswered command was the last one, and the time-out ran from its
    // sending.
    const QList<QByteArray> commands = f.bootCommands();
    QVERIFY(!commands.isEmpty());
    QCOMPARE(int(quint8(commands.last().at(0))), lastCode);
    if (lastCode != 0x01) {
        // CONNECT goes out until answered, everything else once.
        int others = 0;
        for (const QByteArray &c : commands)
            others += quint8(c.at(0)) != 0x01;
        QCOMPARE(others, answered);
    }
    QVERIFY2(elapsed >= minimumMs, qPrintable(QString::number(elapsed)));

    QCOMPARE(f.normalFramesDuringDownload(), 0);
    QVERIFY(f.waitReady());
    QVERIFY(!QFile::exists(FirmwareFileReader::imagePath()));
}

QTEST_GUILESS_MAIN(TestDownloadSilence)
#include "tst_downloadsilence.moc"
