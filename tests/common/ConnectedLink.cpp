/*
 * Brings up the in-process cable before the link object and tears them down in the opposite order,
 * so the link never outlives the port it talks to.
 */
#include "ConnectedLink.h"

#include "CcpTestAccess.h"
#include "EventLoopWait.h"

ConnectedLink::ConnectedLink(CableSim::Cable cable, SimEcu::Table table)
    : m_cable(cable), m_table(table)
{ }

ConnectedLink::~ConnectedLink()
{
    m_ccp.reset();
    m_sim.stop();
}

bool ConnectedLink::start()
{
    m_ccp.reset();
    // Starting the cable again deletes the previous one and its child ECU, so the old pointer
    // would dangle if that start failed.
    m_ecu = nullptr;
    CcpTestAccess::resetRunCounters();
    auto *ecu = new RecordingEcu(m_table);
    // The fixture takes ownership of the ECU even when the start fails, so it is not deleted here.
    if (!m_sim.startInProcess(m_cable, ecu)) {
        m_error = m_sim.errorString();
        return false;
    }
    m_ecu = ecu;
    m_ccp.reset(new CCPAgreement);
    return true;
}

bool ConnectedLink::waitForReady(int timeoutMs)
{
    if (!m_ccp) {
        m_error = QStringLiteral("the link was not started");
        return false;
    }
    if (waitUntil([this] { return m_ccp->getSoftRunState() == 5; }, timeoutMs))
        return true;
    m_error = QStringLiteral("not ready after %1 ms: state %2, %3 commands queued")
                  .arg(timeoutMs)
                  .arg(int(m_ccp->getSoftRunState()))
                  .arg(CcpTestAccess::queue(*m_ccp).size());
    return false;
}

bool ConnectedLink::connect(int timeoutMs)
{
    return start() && waitForReady(timeoutMs);
}
