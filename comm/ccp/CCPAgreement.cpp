// Construction, the connection state machine, the port check and the
// settings and port operations of the ECU link object.

#include "CCPAgreement.h"

#include "AppPaths.h"
#include "DataProcess.h"
#include "LinkSettings.h"
#include "PreciseWake.h"

#include <QSerialPort>
#include <QTimer>

int CCPAgreement::m_timeoutTicks = 0;
bool CCPAgreement::m_timeoutFired = false;
int CCPAgreement::m_timeoutStateTicks = 0;

namespace {
// State machine ticks counted in states 0 to 4 after which, with no ECU
// connected, the start-up time-out lets the program show its window.
constexpr int StartupTimeoutTicks = 30;
} // namespace

CCPAgreement::CCPAgreement(QObject *parent) : QObject(parent)
{
    m_dataProcess = new DataProcess();
    connect(m_dataProcess, SIGNAL(revCanData(QByteArray)), this, SLOT(readCanData(QByteArray)));
    connect(m_dataProcess, &DataProcess::cableAnswered, this, [this] {
        // The handshake timer's last request goes out before CONNECT, as it
        // always has; the cable's answer to it comes back here.
        if (m_dataProcess->isHandshaking()) {
            m_handshakeAnswerDue = true;
            return;
        }
        m_handshakeAnswerDue = false;
        if (m_softRunState == 1) {
            // What the port check's next tick does on seeing the answer (it
            // stops itself before CONNECT goes out), now.
            if (m_checkDevConnTimer->isActive())
                checkDevConn();
            else
                stepConnectionSoon();
        } else if (m_softRunState == 2 && !m_connected && m_cmdList.isEmpty()) {
            // Unless a CONNECT already waits for its answer: this tick would
            // queue a second one within the same period.
            stepConnectionSoon();
        }
    });

    loadDatalineType();

    m_cmdCounter = 0;
    m_connected = false;

    m_paramNameList = paramSetNames();

    loadVarTable(0);

    // The timers live as long as this object.
    m_cmdListTimer = new QTimer(this);
    m_cmdListTimer->setInterval(1);
    connect(m_cmdListTimer, SIGNAL(timeout()), this, SLOT(sendCmdListData()));
    m_sendingDueWake = new PreciseWake(this);
    connect(m_sendingDueWake, &PreciseWake::due, this, &CCPAgreement::sendNextWhenDue);
    m_resendDueTimer = new QTimer(this);
    m_resendDueTimer->setSingleShot(true);
    m_resendDueTimer->setTimerType(Qt::PreciseTimer);
    connect(m_resendDueTimer, &QTimer::timeout, this, &CCPAgreement::resumeTick);
    startScheduler();

    m_startSetTimer = new QTimer(this);
    m_startSetTimer->setInterval(100);
    connect(m_startSetTimer, SIGNAL(timeout()), this, SLOT(startSet()));
    m_softRunState = 0;
    m_startSetTimer->start();

    m_checkDevConnTimer = new QTimer(this);
    m_checkDevConnTimer->setInterval(50);
    connect(m_checkDevConnTimer, SIGNAL(timeout()), this, SLOT(checkDevConn()));
    m_checkDevConnTimer->start();

    loadConnectInterface();
}

CCPAgreement::~CCPAgreement()
{
    delete m_dataProcess;
}

void CCPAgreement::restartConnection()
{
    m_checkDevConnTimer->start();
    m_dataProcess->closePort();
    // Closing the port keeps the cable's handshake state and the search's
    // "port opened" flag; left standing they would make the state machine
    // skip the search and send CONNECT into the closed port until the link
    // counts as lost. Starting over means forgetting both.
    m_dataProcess->clearSlaveState();
    m_dataProcess->clearPortOpened();
    stopScheduler();
    m_cmdList.clear();
    m_connected = false;
    m_handshakeAnswerDue = false;
    m_softRunState = 0;
    m_startSetTimer->start();
}

void CCPAgreement::searchNow()
{
    if (m_softRunState != 0 || m_connected || m_dataProcess->rawMode()
        || !m_checkDevConnTimer->isActive() || !m_startSetTimer->isActive())
        return;
    // What state 0's tick does for the search, then the port check's tick.
    m_dataProcess->startSearch();
    checkDevConn();
    // The port check's next tick would close and reopen the port, and
    // handshake again, if it came before the cable's answer to this step
    // had been read; that answer is read once the event loop runs, however
    // long the caller takes until then. So the check's period starts there.
    m_checkDevConnTimer->stop();
    QTimer::singleShot(0, this, [this] {
        // Left alone if the connection was ended or started over meanwhile.
        if (!m_startSetTimer->isActive() || m_dataProcess->rawMode() || m_connected
            || m_checkDevConnTimer->isActive())
            return;
        m_checkDevConnTimer->start();
        // An answer already read: the check's tick on it now, as when the
        // answer comes while the check runs.
        if (m_dataProcess->getSlaveState() == DataProcess::SlaveRunState)
            checkDevConn();
    });
}

void CCPAgreement::closeConnection()
{
    m_startSetTimer->stop();
    m_checkDevConnTimer->stop();
    stopScheduler();
    m_dataProcess->stopSearch();
    m_dataProcess->closePort();
    m_dataProcess->clearSlaveState();
    m_dataProcess->clearPortOpened();
    m_cmdList.clear();
    m_connected = false;
    if (m_softRunState != 0) {
        m_softRunState = 0;
        emit softRunStateChanged();
    }
}

void CCPAgreement::startSet()
{
    if (m_dataProcess->rawMode())
        return;

    if (m_timeoutTicks > StartupTimeoutTicks && !m_timeoutFired && !m_connected) {
        m_timeoutTicks = 0;
        m_timeoutFired = true;
        m_softRunState = 6;
        emit softRunStateChanged();
    }

    switch (m_softRunState) {
    case 0:
        m_dataProcess->startSearch();
        if (!schedulerRunning())
            startScheduler();
        ++m_timeoutTicks;
        if (m_dataProcess->portOpened()) {
            m_softRunState = 1;
            emit softRunStateChanged();
        }
        break;
    case 1:
        ++m_timeoutTicks;
        if (m_dataProcess->getSlaveState() == DataProcess::SlaveRunState) {
            m_softRunState = 2;
            emit softRunStateChanged();
            // State 2 sends CONNECT on its ticks: the first one now, unless
            // the port check still runs (it would take an answer to CONNECT
            // for a connection to start over) or a handshake request is due,
            // or the answer to the handshake timer's last request (which
            // steps the state machine when it comes).
            if (!m_checkDevConnTimer->isActive() && !m_dataProcess->isHandshaking()
                && !m_handshakeAnswerDue)
                stepConnectionSoon();
        } else if (!m_dataProcess->portOpened()) {
            m_softRunState = 0;
            emit softRunStateChanged();
        }
        break;
    case 2:
        ++m_timeoutTicks;
        if (m_connected) {
            m_softRunState = 3;
            emit softRunStateChanged();
        }
        // Also on the tick that leaves the state: CONNECT until acknowledged.
        sendConnectCmd();
        break;
    case 3:
        ++m_timeoutTicks;
        if (m_cmdList.isEmpty()) {
            m_softRunState = 4;
            emit softRunStateChanged();
            uploadAllVars();
        }
        break;
    case 4:
        ++m_timeoutTicks;
        if (m_cmdList.isEmpty()) {
            m_softRunState = 5;
            emit softRunStateChanged();
        }
        break;
    case 5:
        m_startSetTimer->stop();
        break;
    default:
        // Time-out: stay for this tick and the next, then search again
        // without announcing it.
        if (m_timeoutStateTicks++ > 1) {
            m_timeoutStateTicks = 0;
            m_softRunState = 0;
        }
        break;
    }
}

void CCPAgreement::stepConnectionSoon()
{
    if (m_stepSoonQueued)
        return;
    m_stepSoonQueued = true;
    QTimer::singleShot(0, this, [this] {
        m_stepSoonQueued = false;
        if (!m_startSetTimer->isActive() || m_dataProcess->rawMode())
            return;
        m_startSetTimer->start();
        // The start-up time-out counts the period's ticks, not these.
        const int ticks = m_timeoutTicks;
        startSet();
        if (m_timeoutTicks == ticks + 1)
            m_timeoutTicks = ticks;
    });
}

int CCPAgreement::checkDevConn()
{
    if (m_dataProcess->rawMode())
        return m_softRunState;

    if (m_connected) {
        m_checkDevConnTimer->stop();
        m_softRunState = 2;
        m_cmdList.clear();
        startScheduler();
    } else if (m_dataProcess->getSlaveState() == DataProcess::SlaveRunState) {
        m_checkDevConnTimer->stop();
        m_startSetTimer->start();
        if (m_softRunState == 1 && !m_dataProcess->isHandshaking())
            stepConnectionSoon();
    } else {
        m_dataProcess->devSearch();
        if (m_softRunState == 0 && m_dataProcess->portOpened())
            stepConnectionSoon();
    }
    return m_softRunState;
}

// ---- Settings -------------------------------------------------------------

int CCPAgreement::loadConnectInterface()
{
    const int usbCnct = m_interfaceConfig.readUsbCnct();
    m_dataProcess->setUsbCnct(usbCnct);
    m_connectInterface = usbCnct;
    return usbCnct;
}

void CCPAgreement::setConnectInterface(int usbcnct)
{
    m_interfaceConfig.writeUsbCnct(usbcnct);
    m_dataProcess->setUsbCnct(usbcnct);
    m_connectInterface = usbcnct;
}

bool CCPAgreement::loadDatalineType()
{
    const QString type = LinkSettings::readDatalineType();
    if (type == QLatin1String("WIRED"))
        m_dataProcess->setBaud(923076);
    else if (type == QLatin1String("WIRELESS"))
        m_dataProcess->setBaud(115200);
    return true;
}

QString CCPAgreement::getDatalineType() const
{
    return LinkSettings::readDatalineType();
}

bool CCPAgreement::setDatalineType(const QString &strDatalineType)
{
    return LinkSettings::writeDatalineType(strDatalineType);
}

QString CCPAgreement::getLanguage() const
{
    return LinkSettings::readLanguage();
}

bool CCPAgreement::setLanguage(const QString &strLanguage)
{
    return LinkSettings::writeLanguage(strLanguage);
}

void CCPAgreement::openDir(const QString &dirname)
{
    LinkSettings::openDir(dirname);
}

QString CCPAgreement::getAppPath() const
{
    return AppPaths::appDir();
}

// ---- Serial port ----------------------------------------------------------

QString CCPAgreement::getPortName() const
{
    if (!m_dataProcess->isOpen())
        return QString();
    return m_dataProcess->getSerialPort()->portName();
}

void CCPAgreement::setPortName(const QString &name)
{
    if (name.isEmpty())
        return;
    m_dataProcess->setChosenPort(name);
    if (m_softRunState == 5 && m_connected && getPortName() == name)
        return;
    // Opening the port alone would not do: the cable's handshake and the
    // CONNECT come from the state machine, which starts over on it.
    restartConnection();
}

void CCPAgreement::setAutomaticPort()
{
    m_dataProcess->setChosenPort(QString());
}

QString CCPAgreement::chosenPort() const
{
    return m_dataProcess->chosenPort();
}

bool CCPAgreement::setDatalineBaude(int mBaude)
{
    m_dataProcess->setBaud(mBaude);
    return true;
}
