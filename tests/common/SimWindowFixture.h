#pragma once

// The real main window joined to the simulated ECU in this process: the
// simulated cable on a pseudo-terminal, found by the window's own port
// search, with a RecordingEcu behind it, so a test reads and changes the
// ECU's memory, fault memory and calibration run directly and sees every
// command the window sent:
//
//     SimWindowFixture f;                            // USBUART, ":/var.ini"
//     f.appDir().writeFile("language/lang.ini", "[LANGUAGE]\nlang=LG_EN\n");
//     QVERIFY2(f.start(), qPrintable(f.errorString()));
//     f.ecu()->faultMemory().addGasFault(3, false);
//     QVERIFY2(f.waitForReady(), qPrintable(f.errorString()));
//
// The ECU starts from its table's plausible values with the engine off and
// the models on a clock of their own that only ecu()->advance() moves. Files
// go into appDir() before start(). Message boxes are answered by notifier().
// The window goes first, then the cable with its ECU.

#include "CableSim.h"
#include "EcusimFixture.h"
#include "RecordingEcu.h"
#include "TestSupport.h"

#include <QString>

#include <memory>

class MainGUI;

class SimWindowFixture
{
public:
    explicit SimWindowFixture(CableSim::Cable cable = CableSim::UsbUart,
                              SimEcu::Table table = SimEcu::Var);
    ~SimWindowFixture();
    SimWindowFixture(const SimWindowFixture &) = delete;
    SimWindowFixture &operator=(const SimWindowFixture &) = delete;

    // Starts the cable with its ECU, then builds the window, whose search
    // begins at once. False (see errorString()) when the cable did not start.
    bool start();
    // Runs the event loop until the window's link is ready (state 5).
    bool waitForReady(int timeoutMs = 60000);

    MainGUI *window() const { return m_window.get(); }
    RecordingEcu *ecu() const { return m_ecu; }
    TempAppDir &appDir() { return m_appDir; }
    RecordingNotifier &notifier() { return m_notifier; }
    QString errorString() const { return m_error; }

private:
    CableSim::Cable m_cable;
    SimEcu::Table m_table;
    TempAppDir m_appDir;
    RecordingNotifier m_notifier;
    EcusimFixture m_sim;
    RecordingEcu *m_ecu = nullptr; // owned by the cable
    std::unique_ptr<MainGUI> m_window;
    QString m_error;
};
