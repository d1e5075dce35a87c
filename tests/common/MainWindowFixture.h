#pragma once

// The real main window for a test, built offscreen with its own temporary
// application directory, and either no serial port at all (the link object
// searches and finds nothing, so the start-up time-out comes after about
// 3 s) or the simulated cable and ECU (ecusim, out of process) on a
// pseudo-terminal, found through GASECU_PORTS:
//
//     MainWindowFixture f;                          // no port
//     QVERIFY2(f.start(), qPrintable(f.errorString()));
//     MainGUI *w = f.window();
//
//     MainWindowFixture f(MainWindowFixture::Ecusim);
//     f.appDir().writeFile("AppSysSet/interFace.ini", "[General]\nUSBCNCT=1\n");
//     QVERIFY2(f.start({"--cable", "usbcan"}), qPrintable(f.errorString()));
//     QVERIFY2(f.waitForReady(), qPrintable(f.errorString()));   // state 5
//
// Settings files go into appDir() before start(). setScreen() builds the
// window as on a screen of another size. Message boxes are answered by
// notifier() and never block. Every state the link object announces is
// kept in announced(). The window goes first, then the simulator; the
// environment and the screen are restored afterwards.

#include "EcusimFixture.h"
#include "TestSupport.h"

#include <QList>
#include <QRect>
#include <QStringList>

#include <memory>

class MainGUI;

class MainWindowFixture
{
public:
    enum Peer { NoPort, Ecusim };

    explicit MainWindowFixture(Peer peer = NoPort);
    ~MainWindowFixture();
    MainWindowFixture(const MainWindowFixture &) = delete;
    MainWindowFixture &operator=(const MainWindowFixture &) = delete;

    // Before start(): the primary screen's rectangle and free area the
    // window sizes itself by (an empty available area: the whole screen).
    void setScreen(const QRect &screen, const QRect &available = QRect());
    // Before start(): GASECU_PORTS entries ("path=description;...") that the
    // search finds ahead of the simulator's. They are in place when the
    // window is built, as the machine's ports are when the program starts:
    // the window takes the search's first step while it builds.
    void setPortsBefore(const QString &entries) { m_portsBefore = entries; }

    // Starts the simulator (with these arguments) when asked for, then
    // builds the window. False (see errorString()) when the simulator did
    // not start.
    bool start(const QStringList &ecusimArguments = {});

    // Runs the event loop until the link object has announced `state`, at
    // most timeoutMs; false (see errorString()) when it had not by then.
    bool waitForState(int state, int timeoutMs);
    bool waitForReady(int timeoutMs = 60000) { return waitForState(5, timeoutMs); }

    MainGUI *window() const { return m_window.get(); }
    const QList<int> &announced() const { return m_announced; }
    TempAppDir &appDir() { return m_appDir; }
    RecordingNotifier &notifier() { return m_notifier; }
    EcusimFixture &sim() { return m_sim; }
    QString errorString() const { return m_error; }

    // Destroys the window now (its destructor is part of some tests).
    void closeWindow();

private:
    Peer m_peer;
    TempAppDir m_appDir;
    RecordingNotifier m_notifier;
    EcusimFixture m_sim;
    std::unique_ptr<MainGUI> m_window;
    QList<int> m_announced;
    QString m_error;
    bool m_screenSet = false;
    QString m_portsBefore;
    bool m_portsHidden = false;
    bool m_hadPorts = false;
    QByteArray m_savedPorts;
};
