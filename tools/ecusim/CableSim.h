#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QObject>
#include <QString>

class EcuPeer;
class Pty;
class SilentEcu;

// The simulated interface cable: speaks the cable's side of the serial
// framing (USBCAN or USBUART) towards the tool and passes CCP command messages
// on to an ECU peer, framing its answers back.
//
// The cable answers a handshake request with a status frame whose byte 3 is 1
// once it has been put into mode 1 by the mode command, 0 before that: a cable
// fresh from power-up has to be configured first. The USBUART cable also
// answers the mode command with a status frame, since that variant of the tool
// opens the link with the mode command alone.
//
// Without a peer of its own the cable uses a SilentEcu (no ECU answering).
// Bytes arrive through receiveBytes() and every frame for the tool leaves
// through transmit() and, once openPty() has made one, the pseudo-terminal.
class CableSim : public QObject
{
    Q_OBJECT
public:
    enum Cable { UsbCan, UsbUart };

    explicit CableSim(Cable cable, QObject *parent = nullptr);
    ~CableSim() override;

    Cable cable() const { return m_cable; }

    // The ECU behind the cable; not owned. nullptr restores the silent one.
    void setPeer(EcuPeer *peer);
    EcuPeer *peer() const { return m_peer; }

    // The ECU's bootloader: commands in the bootloader framing (USBCAN: CAN
    // identifier 0x6E8; USBUART: start byte A1) go to it, and its answers go
    // back with start byte B1 on both variants. Not owned; nullptr: nothing
    // answers them.
    void setBootloaderPeer(EcuPeer *peer);
    // Every n-th frame of the bootloader exchange sent to the tool (answers
    // and reports) carries a wrong CRC (0: never).
    void setBootBadCrcEvery(int n) { m_bootBadCrcEvery = n; }
    // USBUART: the n-th bootloader command from the tool is not passed on
    // (reported with byte 3 = 0 and dropped), as when the bus is busy (0:
    // never).
    void setBootBusyAt(int n) { m_bootBusyAt = n; }

    // Writes one line per frame to the file: "rx" (from the tool) or "tx" (to
    // the tool), then the frame's bytes in upper-case hex separated by blanks.
    bool setLogFile(const QString &path);
    // Puts the time of each frame in front of its log line: microseconds on
    // a monotonic clock started by this call, then a blank. Frames from the
    // tool are timed when their last byte has been read from the line, so
    // the gaps between the tool's sendings can be measured.
    void setLogTimes(bool on);

    // Cable faults. Every n-th frame sent to the tool carries a wrong CRC
    // (0: never).
    void setBadCrcEvery(int n) { m_badCrcEvery = n; }
    // The line drops (as an unplugged adapter) right after the n-th frame
    // received from the tool (0: never).
    void setDropLineAfter(int n) { m_dropLineAfter = n; }

    // Makes the pseudo-terminal the tool opens; false when the system refuses
    // (errorString()).
    bool openPty();
    QString devicePath() const;
    QString errorString() const { return m_error; }

    // Unplugs the adapter: the pseudo-terminal disappears and nothing more is
    // sent.
    void dropLine();
    bool isLineUp() const { return m_lineUp; }

    // True once the mode command has put the cable into mode 1.
    bool isConfigured() const { return m_mode == 1; }

    // Frames received from the tool and sent to it so far.
    int framesReceived() const { return m_framesReceived; }
    int framesSent() const { return m_framesSent; }

    static quint8 crc7(const QByteArray &bytes);

public slots:
    // Bytes from the tool, in any chunking.
    void receiveBytes(const QByteArray &bytes);

signals:
    // One complete frame towards the tool, as written to the line.
    void transmit(const QByteArray &frame);
    void lineDropped();

private:
    void handleFrame(const QByteArray &frame);
    void handleUsbCan(const QByteArray &payload);
    void handleUsbUart(const QByteArray &payload);
    void sendStatus(quint8 value);
    void sendAnswer(const QByteArray &crm);
    void sendBootAnswer(const QByteArray &crm);
    void handleUsbUartBoot(const QByteArray &payload);
    void sendFrame(QByteArray frame, bool bootloader = false);
    void log(const char *direction, const QByteArray &frame);

    Cable m_cable;
    SilentEcu *m_silent = nullptr;
    EcuPeer *m_peer = nullptr;
    EcuPeer *m_bootPeer = nullptr;
    Pty *m_pty = nullptr;
    QFile m_log;
    QElapsedTimer m_logClock; // valid while frames are timed
    QByteArray m_in;
    quint8 m_mode = 0;
    bool m_lineUp = true;
    int m_badCrcEvery = 0;
    int m_bootBadCrcEvery = 0;
    int m_bootFramesSent = 0;
    int m_bootBusyAt = 0;
    int m_bootCommands = 0;
    int m_dropLineAfter = 0;
    int m_framesReceived = 0;
    int m_framesSent = 0;
    QString m_error;
};
