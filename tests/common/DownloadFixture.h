#pragma once

#include "EcusimFixture.h"
#include "TestSupport.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class CCPAgreement;

// A firmware download end to end: a temporary application directory with
// the cable type and the bootloader settings, ecusim with its simulated
// bootloader (same settings, a fixed seed, a flash dump), and the real link
// object, connected and ready (without reading every variable first):
//
//     DownloadFixture f(QStringLiteral("usbcan"));
//     QVERIFY2(f.start({"--bl-wrong-key"}), qPrintable(f.errorString()));
//     const bool ok = f.download(f.firmware("small.s19"));
//     QCOMPARE(f.messages(), QStringList{"获取访问权限失败!"});
//
// Message boxes are answered by a RecordingNotifier; while a download runs
// the fixture notes every status text and the highest progress figure.
class DownloadFixture
{
public:
    static const char KeyRule[];
    static const char EndMarker[];
    // The seed the simulated bootloader hands out, and the key the rule
    // makes of it (worked out by hand).
    static constexpr quint32 Seed = 0x1A2B3C4Du;
    static constexpr quint32 Key = 0x3F3CD428u;

    explicit DownloadFixture(const QString &cable);
    ~DownloadFixture();
    DownloadFixture(const DownloadFixture &) = delete;
    DownloadFixture &operator=(const DownloadFixture &) = delete;

    bool isUsbCan() const { return m_cable == QLatin1String("usbcan"); }

    // Writes the settings (the tool's bootloader settings unless
    // toolSettings is empty; a different key rule or marker can be given),
    // starts ecusim with the extra arguments and the link object, and waits
    // until it is ready (state 5).
    bool start(const QStringList &simArguments = {},
               const QByteArray &toolSettings = settingsFile(KeyRule, EndMarker));
    static QByteArray settingsFile(const char *keyRule, const char *endMarker);
    QString errorString() const { return m_error; }

    // A copy of a firmware file of the test data in the "Firmware" folder.
    QString firmware(const QString &name);
    // A firmware file of the given content in that folder (empty when it
    // cannot be written), and where a file of that name lies there.
    QString writeFirmware(const QString &name, const QByteArray &content);
    QString firmwarePath(const QString &name) const;
    // Runs the download (as the update dialog does) and returns its result.
    bool download(const QString &file);
    // Waits until the link object is ready (again, after a download). The
    // read of all variables is skipped: these tests are about the download.
    bool waitReady(int timeoutMs = 60000);

    CCPAgreement *ccp() const { return m_ccp; }
    EcusimFixture &sim() { return m_sim; }
    RecordingNotifier &notifier() { return m_notifier; }
    QStringList messages() const;
    QStringList statuses() const { return m_statuses; }
    uint highestSent() const { return m_highestSent; }

    // The frames of the log: the bootloader commands (their 8 CRO bytes) and
    // everything else the tool sent, between the first bootloader command
    // and the last one.
    QList<QByteArray> bootCommands() const;
    QStringList bootFramesRaw() const;
    int normalFramesDuringDownload() const;
    // Lines "rx ..." of normal CCP commands (not bootloader) sent to the
    // ECU after the download.
    int normalCommandsAfterDownload() const;
    // The simulated flash, as the dump file has it; the bootloader writes the
    // file on every erase or program, so no file means an untouched flash.
    QByteArray flashDump() const;
    bool flashTouched() const;
    QString flashDumpPath() const;

private:
    bool isBootFrame(const QStringList &bytes) const;

    QString m_cable;
    TempAppDir m_app;
    RecordingNotifier m_notifier;
    EcusimFixture m_sim;
    CCPAgreement *m_ccp = nullptr;
    QStringList m_statuses;
    uint m_highestSent = 0;
    int m_logLinesBefore = 0;
    int m_logLinesAfter = 0;
    QString m_error;
};
