#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class QSocketNotifier;

// One serial port as the search sees it.
struct PortInfo
{
    // The toolkit's name of the port, what QSerialPort::setPortName takes and
    // QSerialPort::portName gives back ("ttyUSB0"; a GASECU_PORTS path under
    // /dev/ is named without that prefix: "/dev/pts/4" is "pts/4").
    QString portName;
    QString description;
};

// The system's list of serial ports as the port search sees it. Asking the
// system walks its device tree, which costs several milliseconds each time;
// the search steps every 50 ms while no cable answers, so it reads the list
// from here instead. The list is asked for again when the system reports a
// serial device added or removed (Linux: the kernel's and udev's hot-plug
// messages on a netlink socket), and in any case after SlowRefreshMs. Where
// no such message can be received, the list counts as old after
// FreshForMs, so a cable plugged in is still seen within a second.
class PortWatch : public QObject
{
    Q_OBJECT
public:
    // Never asked for more often than this, however many messages arrive.
    static constexpr int FreshForMs = 500;
    // With hot-plug messages: asked for at least this often all the same, in
    // case a message was missed.
    static constexpr int SlowRefreshMs = 5000;
    // After a hot-plug message the list is asked for again for this long
    // (at FreshForMs): udev describes a new device a moment after the kernel
    // reports it, and the description is what the search matches.
    static constexpr int SettleMs = 1500;

    explicit PortWatch(QObject *parent = nullptr);
    ~PortWatch() override;

    // The system's ports, asked for again if the list is due.
    QList<PortInfo> ports();
    // The system's ports, asked for now unless the list is fresh and no
    // hot-plug message has arrived since: for a port about to be opened.
    QList<PortInfo> portsBeforeOpening();
    // The system's ports, asked for now (the port menu, chosen by hand).
    QList<PortInfo> refreshNow();
    // The next ports() asks the system (a port was found gone).
    void invalidate();

    // Whether hot-plug messages reach this object.
    bool watchesHotPlug() const { return m_notifier != nullptr; }
    // How many times the system was asked (for measurements and tests).
    int refreshCount() const { return m_refreshCount; }

    // Whether a kernel or udev message (NUL-separated "KEY=value" fields)
    // tells of a serial device.
    static bool isSerialDeviceMessage(const QByteArray &message);

    // The system's ports, asked for now, by no watch (the toolkit's
    // enumeration, or the lister a test set).
    static QList<PortInfo> askSystem();
    // Leaves the system's ports out of askSystem() (tests, so that the
    // machine's own adapters never take part); on by default.
    static void setSystemPortsListed(bool listed);

    // Where the system's list comes from; empty restores the toolkit's
    // enumeration. For tests, which list ports of their own.
    using Lister = std::function<QList<PortInfo>()>;
    static void setLister(Lister lister);
    // Whether watches built from now on listen for hot-plug messages (on by
    // default; tests that must not depend on the machine turn it off).
    static void setHotPlugWatched(bool watched);

public slots:
    // A serial device was added or removed.
    void hotPlugNotice();

private:
    void readMessages();
    QList<PortInfo> refresh();

    QSocketNotifier *m_notifier = nullptr;
    int m_socket = -1;
    QList<PortInfo> m_ports;
    QElapsedTimer m_age;
    QElapsedTimer m_sinceNotice;
    bool m_dirty = true;
    int m_refreshCount = 0;
    int m_generation = 0;
};
