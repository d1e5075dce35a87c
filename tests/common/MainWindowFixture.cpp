/*
 * Builds a MainGUI against either an empty port list or a running simulator, and undoes its
 * process-wide changes at destruction. start() prepares the ports first and creates the window
 * last, because the window begins its port search while it is being built. From then on a signal
 * connection appends link states to m_announced, which waitForState() watches. Failures return
 * false and leave their reason in m_error.
 */
#include "MainWindowFixture.h"

#include "CCPAgreement.h"
#include "CcpTestAccess.h"
#include "DataProcess.h"
#include "EventLoopWait.h"
#include "MainGUI.h"
#include "ScreenProfile.h"

MainWindowFixture::MainWindowFixture(Peer peer) : m_peer(peer) { }

MainWindowFixture::~MainWindowFixture()
{
    closeWindow();
    m_sim.stop();
    if (m_portsHidden) {
        if (m_hadPorts)
            qputenv("GASECU_PORTS", m_savedPorts);
        else
            qunsetenv("GASECU_PORTS");
        DataProcess::setSystemPortsListed(true);
    }
    if (m_screenSet)
        ScreenProfile::clearScreenOverride();
}

void MainWindowFixture::setScreen(const QRect &screen, const QRect &available)
{
    ScreenProfile::setScreenOverride(screen, available.isValid() ? available : screen);
    m_screenSet = true;
}

bool MainWindowFixture::start(const QStringList &ecusimArguments)
{
    if (m_window) {
        m_error = QStringLiteral("the window is built already");
        return false;
    }
    if (!m_appDir.isValid()) {
        m_error = QStringLiteral("no temporary application directory");
        return false;
    }
    if (m_peer == Ecusim) {
        if (!m_sim.start(ecusimArguments)) {
            m_error = m_sim.errorString();
            return false;
        }
        if (!m_portsBefore.isEmpty())
            qputenv("GASECU_PORTS",
                    (m_portsBefore + QLatin1Char(';') + m_sim.portsEntry()).toLocal8Bit());
    } else if (!m_portsHidden) {
        // Neither the machine's ports nor any GASECU_PORTS entry.
        m_hadPorts = qEnvironmentVariableIsSet("GASECU_PORTS");
        // An unset variable and an empty one both read back as an empty array, so m_hadPorts
        // decides whether the destructor restores or unsets it.
        m_savedPorts = qgetenv("GASECU_PORTS");
        qputenv("GASECU_PORTS", QByteArray());
        DataProcess::setSystemPortsListed(false);
        // Keeps a second start() after closeWindow() from saving the emptied variable as the
        // original.
        m_portsHidden = true;
    }
    // The start-up time-out comes once per process; each window counts
    // afresh.
    CcpTestAccess::resetRunCounters();
    m_announced.clear();
    m_window.reset(new MainGUI);
    CCPAgreement *ccp = m_window->ccp();
    // The window is the context object, so the connection ends with it; the list itself survives
    // closeWindow().
    QObject::connect(ccp, &CCPAgreement::softRunStateChanged, m_window.get(),
                     [this, ccp] { m_announced.append(ccp->getSoftRunState()); });
    return true;
}

bool MainWindowFixture::waitForState(int state, int timeoutMs)
{
    if (!m_window) {
        m_error = QStringLiteral("no window");
        return false;
    }
    // Searches the whole history, so a state counts even after the link has moved on: with 3 then
    // 5 announced, waiting for 3 succeeds.
    if (waitUntil([&] { return m_announced.contains(state); }, timeoutMs))
        return true;
    QStringList seen;
    for (int s : m_announced)
        seen << QString::number(s);
    m_error = QStringLiteral("state %1 not announced within %2 ms (announced: %3)")
                  .arg(state)
                  .arg(timeoutMs)
                  .arg(seen.join(QLatin1Char(' ')));
    return false;
}

void MainWindowFixture::closeWindow()
{
    m_window.reset();
}
