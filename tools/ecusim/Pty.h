#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QSocketNotifier;

// A pseudo-terminal standing in for the USB-serial adapter: the tool opens the
// slave device like any serial port, the simulator reads and writes the
// master side.
//
// The simulator keeps a slave descriptor of its own open for as long as the
// line is up. Without it every close of the port by the tool would hang up
// the master (reads fail with EIO until the tool opens the port again), and
// the search closes and reopens the port all the time.
class Pty : public QObject
{
    Q_OBJECT
public:
    explicit Pty(QObject *parent = nullptr);
    ~Pty() override;

    // Creates the pair; false (and errorString()) when the system refuses.
    bool open();
    bool isOpen() const { return m_master >= 0; }
    // The slave device, e.g. "/dev/pts/4"; empty while closed.
    QString devicePath() const { return m_path; }
    QString errorString() const { return m_error; }

    // Writes towards the tool. Bytes the line cannot take (nobody reading for
    // a long time) are dropped, as a real adapter's buffer overflows.
    void write(const QByteArray &bytes);

    // Closes both sides: to the tool the device disappears, as when the
    // adapter is unplugged.
    void close();

signals:
    void received(const QByteArray &bytes);
    void closed();

private:
    void readMaster();
    void closeDescriptors();

    int m_master = -1;
    int m_slave = -1;
    QString m_path;
    QString m_error;
    QSocketNotifier *m_notifier = nullptr;
};
