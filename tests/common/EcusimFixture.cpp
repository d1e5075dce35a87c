/*
 * Starts the simulated cable, as a child process or in this one, and redirects the port search to
 * it through an environment variable and a process-wide switch. Both kinds of start begin with
 * stop(), so at most one simulator runs per fixture, and a failed start leaves neither simulator
 * nor redirection behind. Because the redirection affects the whole process, link objects have to
 * be created between a start and stop().
 */
#include "EcusimFixture.h"

#include "DataProcess.h"
#include "EcuPeer.h"
#include "EventLoopWait.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QSerialPort>

const char EcusimFixture::Description[] = "CP2102 USB to UART Bridge Controller";

EcusimFixture::EcusimFixture() = default;

EcusimFixture::~EcusimFixture()
{
    stop();
}

QString EcusimFixture::logPath() const
{
    return m_dir.filePath(QStringLiteral("ecusim.log"));
}

QString EcusimFixture::portName() const
{
    // The port is never opened; it only lets Qt turn the path into the name that the port search
    // uses.
    QSerialPort naming;
    naming.setPortName(m_devicePath);
    return naming.portName();
}

QString EcusimFixture::portsEntry() const
{
    return m_devicePath + QLatin1Char('=') + QLatin1String(Description);
}

bool EcusimFixture::start(const QStringList &arguments)
{
    stop();
#ifndef ECUSIM_PATH
    Q_UNUSED(arguments);
    m_error = QStringLiteral("ecusim was not built");
    return false;
#else
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return false;
    }
    m_process = new QProcess;
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process->start(QStringLiteral(ECUSIM_PATH),
                     arguments + QStringList {QStringLiteral("--log"), logPath()});
    QDeadlineTimer deadline(10000);
    QByteArray out;
    // The path may arrive in pieces, so output is gathered until a full line is there, the
    // deadline passes or the process ends. The lower limit of 1 ms covers a deadline that runs out
    // just after the check.
    while (!out.contains('\n') && !deadline.hasExpired()
           && m_process->state() != QProcess::NotRunning) {
        m_process->waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
        out += m_process->readAllStandardOutput();
    }
    if (!out.contains('\n')) {
        // The message is put together before stop(), which deletes the process it asks for the
        // exit code.
        m_error = QStringLiteral("ecusim printed no device path (exit code %1)")
                      .arg(m_process->exitCode());
        stop();
        return false;
    }
    m_devicePath = QString::fromLocal8Bit(out.left(out.indexOf('\n'))).trimmed();
    pointSearchAtDevice();
    return true;
#endif
}

bool EcusimFixture::startInProcess(CableSim::Cable cable, EcuPeer *peer)
{
    stop();
    m_cable = new CableSim(cable);
    if (peer) {
        // Ownership passes before anything can fail, so the peer is deleted with the cable on the
        // error paths too.
        peer->setParent(m_cable);
        m_cable->setPeer(peer);
    }
    if (!m_dir.isValid() || !m_cable->setLogFile(logPath())) {
        m_error = QStringLiteral("cannot write the log");
        stop();
        return false;
    }
    if (!m_cable->openPty()) {
        m_error = m_cable->errorString();
        stop();
        return false;
    }
    m_devicePath = m_cable->devicePath();
    pointSearchAtDevice();
    return true;
}

void EcusimFixture::pointSearchAtDevice()
{
    // Saved only once, so the fixture's own entry cannot take the place of the original value.
    if (!m_envSaved) {
        m_hadPorts = qEnvironmentVariableIsSet("GASECU_PORTS");
        m_savedPorts = qgetenv("GASECU_PORTS");
        m_envSaved = true;
    }
    qputenv("GASECU_PORTS", portsEntry().toLocal8Bit());
    DataProcess::setSystemPortsListed(false);
}

void EcusimFixture::stop()
{
    if (m_process) {
        if (m_process->state() != QProcess::NotRunning) {
            m_process->terminate();
            if (!m_process->waitForFinished(5000)) {
                m_process->kill();
                m_process->waitForFinished(5000);
            }
        }
        delete m_process;
        m_process = nullptr;
    }
    delete m_cable;
    m_cable = nullptr;
    m_devicePath.clear();
    if (m_envSaved) {
        // A variable that was unset is removed again rather than left empty.
        if (m_hadPorts)
            qputenv("GASECU_PORTS", m_savedPorts);
        else
            qunsetenv("GASECU_PORTS");
        DataProcess::setSystemPortsListed(true);
        m_envSaved = false;
    }
}

QStringList EcusimFixture::logLines() const
{
    // The log outlives stop(), since its folder goes only with the fixture. A log that cannot be
    // opened yet counts as empty, so waitForLog() keeps waiting.
    QFile file(logPath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromLatin1(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

bool EcusimFixture::waitForLog(const QString &line, int timeoutMs) const
{
    return waitUntil([&] { return logLines().contains(line); }, timeoutMs);
}
