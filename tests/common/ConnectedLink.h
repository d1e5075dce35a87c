#pragma once

#include "CCPAgreement.h"
#include "CableSim.h"
#include "EcusimFixture.h"
#include "RecordingEcu.h"
#include "SimEcu.h"

#include <QString>

#include <memory>

// The simulated cable and ECU in this process, and a link object that finds
// them through its own port search, as it would a real cable:
//
//     ConnectedLink link(CableSim::UsbUart, SimEcu::VarNew);
//     QVERIFY2(link.connect(), qPrintable(link.errorString()));
//     link.ccp()->writeVarValue(...);   // reaches link.ecu()'s memory
//
// The ECU keeps every command it receives (ecu()->cros). The link object
// reads the cable setting from the application directory when it is
// created: a test of the USBCAN cable writes that setting before start().
// The link object goes before the cable.
class ConnectedLink
{
public:
    explicit ConnectedLink(CableSim::Cable cable = CableSim::UsbUart,
                           SimEcu::Table table = SimEcu::Var);
    ~ConnectedLink();
    ConnectedLink(const ConnectedLink &) = delete;
    ConnectedLink &operator=(const ConnectedLink &) = delete;

    // Starts the cable with its ECU (the start-up time-out of the link
    // objects counted afresh) and creates the link object, whose search
    // begins at once. False (see errorString()) when the cable did not start.
    bool start();
    // Runs the event loop until the link is ready (state 5), at most
    // timeoutMs; false (see errorString()) when it was not by then.
    bool waitForReady(int timeoutMs = 60000);
    // start() and waitForReady().
    bool connect(int timeoutMs = 60000);

    QString errorString() const { return m_error; }
    SimEcu::Table table() const { return m_table; }
    EcusimFixture &sim() { return m_sim; }
    const EcusimFixture &sim() const { return m_sim; }
    // Both null before start(); the ECU belongs to the cable.
    RecordingEcu *ecu() const { return m_ecu; }
    CCPAgreement *ccp() const { return m_ccp.get(); }

private:
    CableSim::Cable m_cable;
    SimEcu::Table m_table;
    EcusimFixture m_sim;
    RecordingEcu *m_ecu = nullptr;
    std::unique_ptr<CCPAgreement> m_ccp;
    QString m_error;
};
