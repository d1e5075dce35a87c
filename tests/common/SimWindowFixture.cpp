/*
 * Builds a main window against a simulated ECU in the same process. start() writes the cable
 * setting, starts the cable and only then creates the window, so that its port search finds both
 * in place. waitForReady() then runs the event loop until the link reports its ready state.
 */
#include "SimWindowFixture.h"

#include "CCPAgreement.h"
#include "CcpTestAccess.h"
#include "EventLoopWait.h"
#include "MainGUI.h"

SimWindowFixture::SimWindowFixture(CableSim::Cable cable, SimEcu::Table table)
    : m_cable(cable), m_table(table)
{ }

SimWindowFixture::~SimWindowFixture()
{
    // The window must go while the cable still runs, since its link uses that cable.
    m_window.reset();
    m_sim.stop();
}

bool SimWindowFixture::start()
{
    if (m_window) {
        m_error = QStringLiteral("the window is built already");
        return false;
    }
    if (!m_appDir.isValid()) {
        m_error = QStringLiteral("no temporary application directory");
        return false;
    }
    if (m_cable == CableSim::UsbCan
        && !m_appDir.writeFile(QStringLiteral("AppSysSet/interFace.ini"),
                               "[General]\nUSBCNCT=1\n")) {
        m_error = QStringLiteral("cannot write the cable setting");
        return false;
    }
    auto *ecu = new RecordingEcu(m_table);
    ecu->setRealTimeClock(false);
    if (!m_sim.startInProcess(m_cable, ecu)) {
        m_error = m_sim.errorString();
        return false;
    }
    // Set only after the cable has started, so ecu() stays null when start() fails before this.
    m_ecu = ecu;
    // The start-up time-out comes once per process; each window counts
    // afresh.
    CcpTestAccess::resetRunCounters();
    m_window.reset(new MainGUI);
    return true;
}

bool SimWindowFixture::waitForReady(int timeoutMs)
{
    if (!m_window) {
        m_error = QStringLiteral("no window");
        return false;
    }
    CCPAgreement *ccp = m_window->ccp();
    // The wait ends early on success; on a time-out the state reached goes into the error text.
    if (waitUntil([ccp] { return ccp->getSoftRunState() == 5; }, timeoutMs))
        return true;
    m_error = QStringLiteral("not ready after %1 ms: state %2")
                  .arg(timeoutMs)
                  .arg(int(ccp->getSoftRunState()));
    return false;
}
