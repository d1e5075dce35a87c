#pragma once

#include "CableSim.h"

#include <QByteArray>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

class EcuPeer;

// Runs the simulated cable (and the ECU behind it) for one test and points the
// tool's port search at it:
//
//     EcusimFixture sim;
//     QVERIFY2(sim.start({"--cable", "usbcan"}), qPrintable(sim.errorString()));
//     DataProcess link;            // or CCPAgreement
//     ...                          // the search finds sim.devicePath()
//     QVERIFY(sim.waitForLog("rx A1 05 12 01 44"));
//
// start() runs the ecusim executable with the given arguments (a --log file
// in a temporary folder is added); startInProcess() runs the same cable in
// this process, with an optional ECU peer. Either way GASECU_PORTS holds
// "<device>=CP2102 USB to UART Bridge Controller", which both the USBCAN and
// the USBUART search accept, and the system's own serial ports are left out
// of the search so the machine's adapters never take part. stop() (or the
// destructor) ends the simulator and restores both.
class EcusimFixture
{
public:
    // The port description GASECU_PORTS gives the simulated cable.
    static const char Description[];

    EcusimFixture();
    ~EcusimFixture();
    EcusimFixture(const EcusimFixture &) = delete;
    EcusimFixture &operator=(const EcusimFixture &) = delete;

    // The executable; false (see errorString()) when it did not print its
    // device within 10 s.
    bool start(const QStringList &arguments = {});
    // The cable in this process. The fixture owns the peer (if given) from
    // here on; nullptr keeps the cable's silent ECU.
    bool startInProcess(CableSim::Cable cable, EcuPeer *peer = nullptr);
    void stop();

    QString devicePath() const { return m_devicePath; }
    // How the port search and QSerialPort::portName() name the device
    // ("/dev/pts/4" is "pts/4").
    QString portName() const;
    // The GASECU_PORTS entry, "path=description".
    QString portsEntry() const;
    QString errorString() const { return m_error; }

    // The frame log: lines "rx|tx XX XX ...".
    QString logPath() const;
    QStringList logLines() const;
    // Runs the event loop until the log holds `line` (whole line), at most
    // timeoutMs.
    bool waitForLog(const QString &line, int timeoutMs = 10000) const;

    // The in-process cable (nullptr when the executable runs).
    CableSim *cable() const { return m_cable; }
    // The executable's process (nullptr when in-process).
    QProcess *process() const { return m_process; }

private:
    void pointSearchAtDevice();

    QTemporaryDir m_dir;
    QProcess *m_process = nullptr;
    CableSim *m_cable = nullptr;
    QString m_devicePath;
    QString m_error;
    bool m_envSaved = false;
    bool m_hadPorts = false;
    QByteArray m_savedPorts;
};
