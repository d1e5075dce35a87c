// Downloads that fail against ecusim, both cable variants: each ends with
// its message, never with success, nothing erased before access was granted,
// and normal traffic back afterwards.

#include "CCPAgreement.h"
#include "CcpTestAccess.h"
#include "DownloadFixture.h"
#include "FirmwareFileReader.h"

#include <QFile>
#include <QtTest>

namespace {
const QString Success = QStringLiteral("下载成功");
const QString Timeout = QStringLiteral("下位机响应超时，请重新下载！");
const QString NoLink = QStringLiteral("通信失败，请确认设备状态！");
const QString Transfer = QStringLiteral("数据传输异常！");
} // namespace

class TestDownloadFailures : public QObject
{
    Q_OBJECT

private slots:
    void init() { CcpTestAccess::resetRunCounters(); }
    void failedDownload_data();
    void failedDownload();
};

void TestDownloadFailures::failedDownload_data()
{
    QTest::addColumn<QString>("cable");
    QTest::addColumn<QStringList>("simArguments");
    QTest::addColumn<QByteArray>("toolSettings");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("flashTouched");
    const QByteArray good
        = DownloadFixture::settingsFile(DownloadFixture::KeyRule, DownloadFixture::EndMarker);
    const QByteArray otherMarker
        = DownloadFixture::settingsFile(DownloadFixture::KeyRule, "A55A0FF0C33C9668");
    const QString negative51 = QStringLiteral("下位机提示异常: 51");
    const QString negative49 = QStringLiteral("下位机提示异常: 49");

    for (const QString &cable : {QStringLiteral("usbcan"), QStringLiteral("usbuart")}) {
        const QByteArray c = cable.toLatin1();
        const bool can = cable == QLatin1String("usbcan");
        QTest::addRow("%s key refused", c.constData())
            << cable << QStringList {QStringLiteral("--bl-wrong-key")} << good
            << QStringList {QStringLiteral("获取访问权限失败!")} << false;
        QTest::addRow("%s key of another rule", c.constData())
            << cable << QStringList()
            << DownloadFixture::settingsFile("xor:0x5A5AA5A5 rol:7 add:0x1235",
                                             DownloadFixture::EndMarker)
            << QStringList {QStringLiteral("获取访问权限失败!")} << false;
        // A negative answer ends a USBCAN download at once; with USBUART the
        // exchange ends by its time-out.
        QTest::addRow("%s erase refused", c.constData())
            << cable << QStringList {QStringLiteral("--bl-negative"), QStringLiteral("0x10")}
            << good << (can ? QStringList {negative51} : QStringList {negative51, Timeout})
            << false;
        QTest::addRow("%s end marker refused", c.constData())
            << cable << QStringList() << otherMarker
            << (can ? QStringList {negative49} : QStringList {negative49, Timeout}) << true;
        QTest::addRow("%s wrong counter while programming", c.constData())
            << cable << QStringList {QStringLiteral("--bl-wrong-counter"), QStringLiteral("12")}
            << good << QStringList {Timeout} << true;
        // A damaged frame is dropped with one message, however many follow.
        QTest::addRow("%s every bootloader frame damaged", c.constData())
            << cable << QStringList {QStringLiteral("--bl-bad-crc-every"), QStringLiteral("1")}
            << good << QStringList {Transfer, NoLink} << false;
        // The tenth answer is lost: its command times out.
        QTest::addRow("%s one answer damaged", c.constData())
            << cable
            << QStringList {QStringLiteral("--bl-bad-crc-every"),
                            can ? QStringLiteral("10") : QStringLiteral("20")}
            << good << QStringList {Transfer, Timeout} << true;
        QTest::addRow("%s too slow while programming", c.constData())
            << cable << QStringList {QStringLiteral("--bl-delay"), QStringLiteral("2500")} << good
            << QStringList {Timeout} << true;
    }
}

void TestDownloadFailures::failedDownload()
{
    QFETCH(QString, cable);
    QFETCH(QStringList, simArguments);
    QFETCH(QByteArray, toolSettings);
    QFETCH(QStringList, messages);
    QFETCH(bool, flashTouched);
    DownloadFixture f(cable);
    QVERIFY2(f.start(simArguments, toolSettings), qPrintable(f.errorString()));

    QVERIFY(!f.download(f.firmware(QStringLiteral("small.s19"))));
    QCOMPARE(f.messages().join(QLatin1Char('|')), messages.join(QLatin1Char('|')));
    QVERIFY(!f.statuses().contains(Success));
    QCOMPARE(f.ccp()->downloadStateInfF(), QString());
    // Nothing was erased before access was granted.
    QCOMPARE(f.flashTouched(), flashTouched);
    QCOMPARE(f.normalFramesDuringDownload(), 0);
    QVERIFY(f.waitReady());
    QVERIFY(!QFile::exists(FirmwareFileReader::imagePath()));
}

QTEST_GUILESS_MAIN(TestDownloadFailures)
#include "tst_downloadfailures.moc"
