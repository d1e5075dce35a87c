#pragma once

// comm/link: the serial link to the interface cable. DataProcess finds the
// cable among the serial ports (PortWatch keeps the system's list), opens
// the port, shakes hands and frames every message for the cable type;
// LinkSettings and InterfaceConfig hold the link's small settings files,
// PreciseWake times the next sending, LatencyTweak sets the USB adapters'
// latency timer. Nothing here knows CCP, a file format or a window.

#include "PortWatch.h"

#include <QByteArray>
#include <QList>
#include <QLoggingCategory>
#include <QMap>
#include <QObject>
#include <QSerialPort>
#include <QString>

class QTimer;

// The serial link's per-frame traces (every frame sent and received). Off
// unless asked for, e.g. QT_LOGGING_RULES="gasecu.serial.frames.debug=true",
// so that a user's terminal does not get a line per frame.
Q_DECLARE_LOGGING_CATEGORY(lcSerialFrames)

// The serial link to the interface cable: finds the cable among the serial
// ports, opens the port, shakes hands with the cable, wraps every CCP command
// message in the cable's framing and splits received bytes into frames. Each
// CCP answer leaves as revCanData(). During a firmware download a raw mode
// hands received bytes to the download engine unparsed.
class DataProcess : public QObject
{
    Q_OBJECT
public:
    // Cable handshake state: the cable has answered the handshake.
    static constexpr char SlaveRunState = 1;

    // Link variants (the "USBCNCT" setting).
    enum UsbCnct { UsbUart = 0, UsbCan = 1 };

    DataProcess();
    ~DataProcess() override;

    void setUsbCnct(int usbCnct);
    int usbCnct() const { return m_usbCnct; }
    bool setBaud(int baud);
    int baud() const { return m_baud; }

    void startSearch();
    // The search timer is running.
    bool isSearching() const;
    // The handshake timer is running: more handshake requests may follow.
    bool isHandshaking() const;

    void sendCanData(const QByteArray &cro);
    void sendHandshake();
    void sendMode(uchar m);
    void writeFrame(const QByteArray &payload);
    void BLcanDataTransmit(const QByteArray &bytes);
    void discardInput();
    void closePort();
    bool isOpen() const;
    char getSlaveState() const { return char(m_slaveState); }
    void clearSlaveState() { m_slaveState = 0; }
    QSerialPort *getSerialPort() const { return m_serial; }
    QMap<QString, QString> getPortMap();
    bool selectPort(const QString &name);

    // A port chosen by hand: while one is set, the search looks at that port
    // alone, whatever its description says, and starts over from the top of
    // the list when the choice changes. An empty name hands the choice back
    // to the search.
    void setChosenPort(const QString &name);
    QString chosenPort() const { return m_chosenPort; }
    // Stops the search and the handshake timers; the next startSearch() or
    // devSearch() goes on.
    void stopSearch();

    // Set when a search step has opened a port; read by the connection state
    // machine.
    bool portOpened() const { return m_portOpened; }
    // Cleared by the link object when it starts a connection over.
    void clearPortOpened() { m_portOpened = false; }

    // Raw (bootloader) mode, switched only by the download engine.
    bool rawMode() const { return m_rawMode; }
    void setRawMode(bool on) { m_rawMode = on; }
    QByteArray &rawBuffer() { return m_rawBuffer; }
    bool rawDataArrived() const { return m_rawDataArrived; }
    void clearRawDataArrived() { m_rawDataArrived = false; }

    // Splits bytes received from the cable into frames and acts on each; the
    // port's readyRead ends here. Public so a byte stream can be played in.
    void processIncoming(const QByteArray &bytes);
    // Received bytes waiting for the rest of a frame.
    int rxBufferSize() const { return m_rxBuffer.size(); }

    static uchar crc7(uchar init, const uchar *data, int len);
    static uchar crc7(const QByteArray &data)
    {
        return crc7(0, reinterpret_cast<const uchar *>(data.constData()), data.size());
    }

    // The system's list, asked for now, followed by the entries of the
    // environment variable GASECU_PORTS ("path=description;..."). The search
    // itself reads the system's list through its PortWatch.
    static QList<PortInfo> availablePorts();
    // The GASECU_PORTS entries alone; entries without a path are skipped.
    static QList<PortInfo> environmentPorts();
    // Leaves the system's ports out of availablePorts() (tests, so that the
    // machine's own adapters never take part); on by default.
    static void setSystemPortsListed(bool listed);
    // The system's list as the search reads it.
    PortWatch *portWatch() const { return m_portWatch; }

    // The receive buffer keeps at most this many bytes between arrivals.
    static constexpr int MaxRxBuffer = 4096;

signals:
    void revCanData(QByteArray data);
    // The port's open state changed, or another port is open now.
    void portChanged();
    // A status frame reported the cable ready (the handshake state is
    // SlaveRunState now).
    void cableAnswered();

public slots:
    void readData();
    void devSearch();
    void devConnect();
    void serialError(QSerialPort::SerialPortError error);

private:
    void searchUsbCan();
    void searchUsbUart();
    bool openPort(const QString &name, qint32 baud);
    bool portIndexValid() const;
    // The ports the search steps through: the watched system list followed
    // by the GASECU_PORTS entries.
    QList<PortInfo> searchPorts();
    // Whether the port the search is about to open is still listed (asked
    // again unless the list is fresh) and its device exists.
    bool stillThere(const PortInfo &port);
    // Whether the search may open this port: the chosen one, or with no
    // choice made, one whose description matches one of the patterns.
    bool searchAccepts(const PortInfo &port, const QStringList &patterns) const;
    void announcePortState();
    bool canWrite() const;
    void writeToPort(const QByteArray &frame);
    void splitFrames();
    void onFrame(const QByteArray &frame);

    QSerialPort *m_serial = nullptr;
    QTimer *m_devSearchTimer = nullptr;
    QTimer *m_devConnectTimer = nullptr;
    PortWatch *m_portWatch = nullptr;
    int m_usbCnct = UsbCan;
    int m_slaveState = 0;
    int devConnectCnt = 0;
    QList<PortInfo> m_portList;
    qint8 m_portIndex = 0;
    qint8 m_openCount = 0;
    int m_searchCalls = 0;
    bool m_portOpened = false;
    bool m_lastPortOpen = false;
    QString m_lastPortName;
    QMap<QString, QString> m_portMap;
    QByteArray m_rxBuffer;
    bool m_rawMode = false;
    QByteArray m_rawBuffer;
    bool m_rawDataArrived = false;
    int m_baud = 923076;
    bool m_handlingError = false;
    QString m_chosenPort;
};
