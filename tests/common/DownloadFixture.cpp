/*
 * Runs a firmware download through a real link object against the simulator executable, then works
 * out from the simulator's log what was sent. start() has to succeed before download(), because it
 * creates the link object that download() uses. download() notes the number of log lines before
 * and after its run, and the frame queries use these two marks to pick their part of the log. The
 * log is read afresh on each query, while the marks stay those of the latest download.
 */
#include "DownloadFixture.h"

#include "CCPAgreement.h"
#include "CcpTestAccess.h"

#include <QFile>
#include <QTimer>
#include <QtTest>

const char DownloadFixture::KeyRule[] = "xor:0x5A5AA5A5 rol:7 add:0x1234 lfsr-left:8:0x04C11DB7";
const char DownloadFixture::EndMarker[] = "A55A0FF0C33C9669";

namespace {

// Drops the three characters of the direction and its space, then splits the rest: "rx A1 0C 13"
// gives "A1", "0C", "13".
QStringList frameBytes(const QString &line)
{
    return line.mid(3).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

} // namespace

DownloadFixture::DownloadFixture(const QString &cable) : m_cable(cable) { }

DownloadFixture::~DownloadFixture()
{
    // The link object goes first, while the simulator behind its port is still running.
    delete m_ccp;
    m_sim.stop();
}

// The same text format serves the simulator and the tool, so with the default argument of start()
// both sides agree on rule and marker; a test makes them differ by passing its own values for the
// tool.
QByteArray DownloadFixture::settingsFile(const char *keyRule, const char *endMarker)
{
    return QByteArray("[BOOTLOADER]\nkeyRule=") + keyRule + "\nendMarker=" + endMarker + "\n";
}

QString DownloadFixture::flashDumpPath() const
{
    return m_app.path() + QStringLiteral("/flash.txt");
}

bool DownloadFixture::start(const QStringList &simArguments, const QByteArray &toolSettings)
{
    const QByteArray usbcnct = isUsbCan() ? "USBCNCT=1\n" : "USBCNCT=0\n";
    const QString simSettings = QStringLiteral("sim/bootloader.ini");
    // The simulator's settings always hold the class constants and lie apart from the tool's.
    // Empty tool settings leave the tool's file unwritten, which is how a test gets a tool without
    // bootloader settings.
    if (!m_app.isValid() || !m_app.writeFile(QStringLiteral("AppSysSet/interFace.ini"), usbcnct)
        || !m_app.writeFile(simSettings, settingsFile(KeyRule, EndMarker))
        || (!toolSettings.isEmpty()
            && !m_app.writeFile(QStringLiteral("AppSysSet/bootloader.ini"), toolSettings))) {
        m_error = QStringLiteral("cannot write the settings");
        return false;
    }
    // The seed is passed as bare hex digits, 0x1A2B3C4D as "1a2b3c4d". The caller's arguments come
    // last, after the fixed ones.
    const QStringList arguments = QStringList {QStringLiteral("--cable"),
                                               m_cable,
                                               QStringLiteral("--bl-settings"),
                                               m_app.path() + QLatin1Char('/') + simSettings,
                                               QStringLiteral("--bl-seed"),
                                               QString::number(Seed, 16),
                                               QStringLiteral("--flash-dump"),
                                               flashDumpPath()}
        + simArguments;
    if (!m_sim.start(arguments)) {
        m_error = m_sim.errorString();
        return false;
    }
    // Created only now because its port search needs the GASECU_PORTS entry set by the simulator's
    // start, and the cable setting has to be on disk by then.
    m_ccp = new CCPAgreement;
    if (!waitReady()) {
        m_error = QStringLiteral("the link object did not get ready (state %1)")
                      .arg(int(m_ccp->getSoftRunState()));
        return false;
    }
    return true;
}

bool DownloadFixture::waitReady(int timeoutMs)
{
    // Connected is what counts here: the read of every variable that state 4
    // queues is dropped, so the link object is ready at once.
    return QTest::qWaitFor(
        [this] {
            // The condition also acts: each poll that finds state 4 empties the whole queue,
            // whatever is in it. The state is read again afterwards, so a poll can both clear and
            // succeed.
            if (m_ccp->getSoftRunState() == 4)
                CcpTestAccess::clearQueue(*m_ccp);
            return m_ccp->getSoftRunState() == 5;
        },
        timeoutMs);
}

// Returns an empty string when the test data cannot be read as well as when the copy cannot be
// written.
QString DownloadFixture::firmware(const QString &name)
{
    QFile source(QStringLiteral(GASECU_TEST_DATA_DIR "/firmware/") + name);
    if (!source.open(QIODevice::ReadOnly))
        return QString();
    return writeFirmware(name, source.readAll());
}

QString DownloadFixture::writeFirmware(const QString &name, const QByteArray &content)
{
    if (!m_app.writeFile(QStringLiteral("Firmware/") + name, content))
        return QString();
    return firmwarePath(name);
}

QString DownloadFixture::firmwarePath(const QString &name) const
{
    return m_app.path() + QStringLiteral("/Firmware/") + name;
}

bool DownloadFixture::download(const QString &file)
{
    m_statuses.clear();
    m_highestSent = 0;
    m_logLinesBefore = m_sim.logLines().size();
    QTimer watch;
    watch.setInterval(5);
    // The timer fires only while s19DownloadInt() lets this thread's events run. A status is added
    // only if it differs from the last one kept: A, A, B, A is stored as A, B, A. One that lasts
    // less than the 5 ms interval can be missed.
    QObject::connect(&watch, &QTimer::timeout, [this] {
        const QString status = m_ccp->downloadStateInfF();
        if (!status.isEmpty() && (m_statuses.isEmpty() || m_statuses.last() != status))
            m_statuses.append(status);
        m_highestSent = qMax(m_highestSent, m_ccp->downloadProsessF());
    });
    watch.start();
    const bool result = m_ccp->s19DownloadInt(file, 99);
    // The closing status may be set after the last tick, so it is read once more with the same
    // rule against repeats.
    const QString status = m_ccp->downloadStateInfF();
    if (!status.isEmpty() && (m_statuses.isEmpty() || m_statuses.last() != status))
        m_statuses.append(status);
    m_logLinesAfter = m_sim.logLines().size();
    return result;
}

QStringList DownloadFixture::messages() const
{
    QStringList texts;
    for (const Notifier::Message &m : m_notifier.messages())
        texts.append(m.text);
    return texts;
}

// Each cable type wraps the 8 command bytes differently: USBCAN has 10 bytes before them and 1
// after (19 in all), USBUART has 3 before and 1 after (12 in all). bootCommands() relies on these
// offsets.
bool DownloadFixture::isBootFrame(const QStringList &b) const
{
    if (isUsbCan())
        return b.size() == 19
            && b.mid(0, 10).join(QLatin1Char(' '))
            == QLatin1String("A1 13 13 00 00 06 E8 00 00 08");
    return b.size() == 12 && b.mid(0, 3).join(QLatin1Char(' ')) == QLatin1String("A1 0C 13");
}

QStringList DownloadFixture::bootFramesRaw() const
{
    QStringList frames;
    const QStringList lines = m_sim.logLines();
    for (int i = m_logLinesBefore; i < lines.size() && i < m_logLinesAfter; ++i) {
        if (lines.at(i).startsWith(QLatin1String("rx ")) && isBootFrame(frameBytes(lines.at(i))))
            frames.append(lines.at(i).mid(3));
    }
    return frames;
}

QList<QByteArray> DownloadFixture::bootCommands() const
{
    QList<QByteArray> commands;
    for (const QString &frame : bootFramesRaw()) {
        const QByteArray bytes = QByteArray::fromHex(frame.toLatin1());
        commands.append(bytes.mid(isUsbCan() ? 10 : 3, 8));
    }
    return commands;
}

int DownloadFixture::normalFramesDuringDownload() const
{
    const QStringList lines = m_sim.logLines();
    int first = -1;
    int last = -1;
    for (int i = m_logLinesBefore; i < lines.size() && i < m_logLinesAfter; ++i) {
        if (lines.at(i).startsWith(QLatin1String("rx ")) && isBootFrame(frameBytes(lines.at(i)))) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    int normal = 0;
    const QString prefix
        = isUsbCan() ? QStringLiteral("rx A1 13 13 00 00 00 09") : QStringLiteral("rx A2 0C 13");
    for (int i = first; first >= 0 && i <= last; ++i) {
        if (lines.at(i).startsWith(prefix))
            ++normal;
    }
    return normal;
}

int DownloadFixture::normalCommandsAfterDownload() const
{
    const QStringList lines = m_sim.logLines();
    const QString prefix
        = isUsbCan() ? QStringLiteral("rx A1 13 13 00 00 00 09") : QStringLiteral("rx A2 0C 13");
    int normal = 0;
    // Has no upper bound, so the count grows as the link keeps sending; a test that expects
    // commands has to give the link time first.
    for (int i = m_logLinesAfter; i < lines.size(); ++i) {
        if (lines.at(i).startsWith(prefix))
            ++normal;
    }
    return normal;
}

// A missing file and an empty one both give an empty array; flashTouched() tells them apart.
QByteArray DownloadFixture::flashDump() const
{
    QFile dump(flashDumpPath());
    if (!dump.open(QIODevice::ReadOnly))
        return QByteArray();
    return dump.readAll();
}

bool DownloadFixture::flashTouched() const
{
    return QFile::exists(flashDumpPath());
}
