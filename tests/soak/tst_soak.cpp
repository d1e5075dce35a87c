// A fault-injection soak of the link against the simulated cable and ECU.
//
// Link rounds: connect, read everything, write, disconnect, over and over,
// each round under a random mix of the simulator's faults (bad CRCs, wrong
// counters, a silence for a while or for good, an unplugged line, slow
// answers, negative answers) with random whole-variable writes at random
// moments. A round that reaches state 5 must end with the mirror equal to
// the ECU's memory and every write at its own bytes; one that cannot must
// end in the lost-link state, announced, with nothing but CONNECT queued.
// Either way the faults are then cleared (the line plugged in again) and
// the normal connection must come back with the same checks.
//
// Download rounds: a firmware download against the simulated bootloader
// with one of its faults, or a bad file. Success only with the whole image
// and the end marker in the flash; a bad file never erases anything; a
// refused key erases nothing; the normal connection comes back every time.
//
// GASECU_SOAK_ROUNDS (link rounds, default 6), GASECU_SOAK_DOWNLOADS
// (default 2) and GASECU_SOAK_SEED (default fixed) choose the run; every
// round prints its seed and faults, and a failing seed reproduces its run.

#include "CCPAgreement.h"
#include "CableSim.h"
#include "CcpTestAccess.h"
#include "DownloadFixture.h"
#include "EcusimFixture.h"
#include "EventLoopWait.h"
#include "FirmwareFileReader.h"
#include "FirmwareFiles.h"
#include "SimEcu.h"
#include "TestSupport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// The fallback applies when the variable is unset or isn't a whole number. A 0 or negative number
// is handed on as it stands, and as a count of rounds it makes the loops run no round.
int envNumber(const char *name, int fallback)
{
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(name, &ok);
    return ok ? v : fallback;
}

// The simulated ECU, checking every write it carries out: each byte a DNLOAD
// puts into its memory must be one the tool was asked to write there.
class CheckingEcu : public SimEcu
{
public:
    // Checks at the moment of writing, not at the end of a round, so a byte that lands at the
    // wrong place is caught even if a later write covers it up.
    explicit CheckingEcu(Table table) : SimEcu(table) { }

    void receiveCro(const QByteArray &cro) override
    {
        const quint8 code = quint8(cro.at(0));
        const bool dnload = cro.size() == 8 && (code == 0x03 || code == 0x23);
        // The address has to be read before the base class runs, because carrying out the write
        // moves it on. An unchanged address afterwards means the command was refused or dropped,
        // and its bytes must not be counted.
        const quint32 before = mta();
        SimEcu::receiveCro(cro);
        if (!dnload || mta() == before)
            return; // not a write, or not carried out
        // Code 0x23 has 6 data bytes starting at index 2, while 0x03 names its length at index 2
        // and has its data from index 3. So 03 07 02 AA BB with the address at A is checked as A
        // := AA and A+1 := BB.
        const int n = code == 0x23 ? 6 : quint8(cro.at(2));
        const int first = code == 0x23 ? 2 : 3;
        for (int i = 0; i < n; ++i) {
            const quint32 a = before + quint32(i);
            const quint8 v = quint8(cro.at(first + i));
            if (!requested.value(a).contains(v))
                strays.append(QStringLiteral("0x%1 := 0x%2")
                                  .arg(a, 8, 16, QLatin1Char('0'))
                                  .arg(v, 2, 16, QLatin1Char('0')));
            // Counts stray bytes too, so this is the number of bytes written and not the number
            // found right.
            ++landed;
        }
    }

    // Address to every value ever asked for there. It holds a set because a variable can be
    // written again while an earlier write is still queued, and then both values may land. Entries
    // are never removed, so a late write still finds its value.
    QHash<quint32, QSet<quint8>> requested;
    QStringList strays;
    int landed = 0;
};

// Variables the soak writes: the ECU does nothing on its own about them.
bool writable(const QString &name, const VarInfo &info)
{
    static const QStringList reactive = {
        QStringLiteral("Fuel_State"),         QStringLiteral("en_ClearEOBD_C"),
        QStringLiteral("en_ClearGasFault_C"), QStringLiteral("Auto_Cal_Start_C"),
        QStringLiteral("System_Reset_Con"),
    };
    // The lower limit on the size comes first because a size of 0 would make byte - 1 wrap round
    // to 0xFFFFFFFF. Testing both the first and the last byte keeps out a variable that starts
    // inside the window and runs over its end.
    return info.byte >= 1 && info.byte <= 48 && CCPAgreement::inRamWindow(info.addr)
        && CCPAgreement::inRamWindow(info.addr + quint32(info.byte - 1))
        && !reactive.contains(name);
}

// Totals for the summary line. One object is shared by the sessions of both cables, so the numbers
// add up over the whole run.
struct Figures
{
    int rounds = 0;
    int readyUnderFaults = 0;
    int lostLinks = 0;
    int recovered = 0;
    int unexpectedLosses = 0; // lost under faults of only a few resends
    int writes = 0;
    int bytesLanded = 0;
    QMap<QString, int> faults;
    qint64 commands = 0;
    qint64 ms = 0;
};

// One link object and one simulated ECU that live through several rounds, so whatever a round
// leaves behind in the link is still there when the next one starts. Check isOk() before calling
// round(): after a failed set-up there is no ECU to talk to.
class LinkSession
{
public:
    LinkSession(CableSim::Cable cable, SimEcu::Table table, QRandomGenerator *random,
                Figures *figures)
        : m_cable(cable), m_random(random), m_figures(figures)
    {
        // The cable type is written to the settings file, and the simulated line is started,
        // before the link object is created further down. Keep this order, so that both are in
        // place when the link starts up.
        const QByteArray usbcnct = cable == CableSim::UsbCan ? "USBCNCT=1\n" : "USBCNCT=0\n";
        if (!m_app.writeFile(QStringLiteral("AppSysSet/interFace.ini"), usbcnct))
            return;
        // The fixture owns the ECU from here on, also when it cannot start.
        m_ecu = new CheckingEcu(table);
        if (!m_sim.startInProcess(cable, m_ecu)) {
            // The fixture may already have let go of the ECU, and the destructor reads its counter
            // through any pointer that isn't null.
            m_ecu = nullptr;
            return;
        }
        m_ok = true;
        CcpTestAccess::resetRunCounters();
        CcpTestAccess::markTimeoutFired(); // no start-up time-out in between
        m_ccp = std::make_unique<CCPAgreement>();
        // State 0 counts as a lost link only once state 3 or higher was seen in the same round, so
        // the idle state before the first connection isn't taken for a loss.
        QObject::connect(m_ccp.get(), &CCPAgreement::softRunStateChanged, [this] {
            const int state = m_ccp->getSoftRunState();
            if (state == 0 && m_wasConnected)
                ++m_lostAnnounced;
            if (state >= 3)
                m_wasConnected = true;
        });
    }
    ~LinkSession()
    {
        // The counter is read first because the ECU belongs to the fixture that is stopped below.
        // The link goes before the simulator, so it never runs against a line that is already
        // gone.
        if (m_ecu)
            m_figures->bytesLanded += m_ecu->landed;
        m_ccp.reset();
        m_sim.stop();
    }
    bool isOk() const { return m_ok; }

    // One round; a description of what went wrong, or nothing.
    QString round(int number, int total)
    {
        QStringList faults;
        const int commandsBefore = m_ecu->commandsReceived();
        SimEcu::Faults f;
        // bounded(100) gives 0 to 99, so chance(12) holds for 12 values in 100. Each call takes a
        // number from the generator shared by the whole run, so adding, removing or reordering
        // calls changes what a given seed produces.
        const auto chance = [this](int percent) { return int(m_random->bounded(100)) < percent; };
        // The simulator counts commands from its start and not from the start of the round, so
        // thresholds are set relative to this. With base 1000 and a draw of 50 the silence starts
        // at 1070 and is logged as "silent after 70".
        const int base = m_ecu->commandsReceived();
        bool expectLoss = false;
        if (chance(12)) {
            // No silentFor is set, so the ECU stays silent until the faults are cleared. The 20
            // commands in front let the link connect first, as a loss is announced only after a
            // connection.
            f.silentAfter = base + 20 + int(m_random->bounded(600));
            faults << QStringLiteral("silent after %1").arg(f.silentAfter - base);
            expectLoss = true;
        } else if (chance(25)) {
            // A short silence of 1 to 6 commands, which resends should get over. As it is drawn
            // only when the lasting one wasn't, it comes up in about 22 of 100 rounds (25% of the
            // other 88%).
            f.silentAfter = base + int(m_random->bounded(700));
            f.silentFor = 1 + int(m_random->bounded(6));
            faults << QStringLiteral("silent for %1 after %2")
                          .arg(f.silentFor)
                          .arg(f.silentAfter - base);
        }
        if (chance(25)) {
            static const int codes[] = {0x01, 0x02, 0x03, 0x0F, 0x23};
            f.negativeCode = codes[m_random->bounded(5)];
            f.negativeCount = 1 + int(m_random->bounded(3));
            faults << QStringLiteral("refuse %1 x 0x%2")
                          .arg(f.negativeCount)
                          .arg(f.negativeCode, 2, 16, QLatin1Char('0'));
        }
        if (chance(25)) {
            f.wrongCounterEvery = 150 + int(m_random->bounded(500));
            faults << QStringLiteral("wrong counter every %1").arg(f.wrongCounterEvery);
        }
        if (chance(30)) {
            f.delayMs = 1 + int(m_random->bounded(8));
            faults << QStringLiteral("answers %1 ms late").arg(f.delayMs);
        }
        int badCrc = 0;
        if (chance(25)) {
            badCrc = 150 + int(m_random->bounded(500));
            faults << QStringLiteral("bad CRC every %1").arg(badCrc);
        }
        int dropAfter = 0;
        // One cause of certain loss per round is enough, so the line is left plugged in when the
        // ECU already goes silent for good. In that case no random number is drawn here either.
        if (!expectLoss && chance(10)) {
            // After the CONNECT at the earliest, so the round was connected.
            dropAfter = 30 + int(m_random->bounded(700));
            faults << QStringLiteral("unplugged after %1 frames").arg(dropAfter);
            expectLoss = true;
        }
        for (const QString &fault : qAsConst(faults)) {
            // The kind of fault, without its numbers.
            QString kind = fault;
            // Strips the numbers so that rounds with the same kind of fault share one counter:
            // "silent for 3 after 120" becomes "silent for after", and "refuse 2 x 0x01" becomes
            // "refuse".
            kind.remove(QRegularExpression(
                QStringLiteral("[ ]*(x )?(0x)?[0-9a-f]*[0-9][0-9a-f]*( ms| frames)?")));
            ++m_figures->faults[kind];
        }
        m_ecu->setFaults(f);
        cable()->setBadCrcEvery(badCrc);
        // Like the command thresholds, this one is absolute: the frames received so far are added
        // to the drawn distance. 0 turns the fault off.
        cable()->setDropLineAfter(dropAfter > 0 ? cable()->framesReceived() + dropAfter : 0);

        QElapsedTimer clock;
        clock.start();
        // Cleared before the link is started again, since the DISCONNECT that ended the previous
        // round has also announced state 0 and would pass for a loss in this one.
        m_lostAnnounced = 0;
        m_wasConnected = false;
        // The first round uses the connection the link object starts by itself after its creation.
        // Later rounds begin disconnected and have to ask for a new one.
        if (number > 0)
            m_ccp->restartConnection();
        // Two to six writes at moments spread over the first 6 seconds, so they can fall before,
        // during or after the reading of the variables.
        scheduleWrites(2 + int(m_random->bounded(5)), 6000);

        // Under the faults: ready, or lost.
        const bool ready = waitUntil(
            [this] {
                // State 5 alone isn't enough: a write or a read may still be queued, and the
                // mirror could then differ from the ECU for good reason.
                return (m_ccp->getSoftRunState() == 5 && CcpTestAccess::queue(*m_ccp).isEmpty())
                    || m_lostAnnounced > 0;
            },
            60000);
        QString problem;
        // Taken now: the DISCONNECT at the end announces state 0 as well.
        const bool readyUnderFaults = ready && m_lostAnnounced == 0;
        if (readyUnderFaults) {
            ++m_figures->readyUnderFaults;
            // No events are processed between the wait and this comparison, so neither the mirror
            // nor the ECU's memory moves while they are compared.
            problem = compare(QStringLiteral("under faults"));
        } else {
            // Also reached when 60 seconds passed with neither outcome; checkLost() then reports
            // that as the problem.
            ++m_figures->lostLinks;
            problem = checkLost();
            if (problem.isEmpty() && !expectLoss) {
                // Logged and counted but not a failure: several mild faults together can use up
                // the resends.
                ++m_figures->unexpectedLosses;
                qInfo("round %d: the link was lost under faults it should survive", total);
            }
        }
        // Writes whose time hasn't come are dropped, both after an early ready state and before
        // the recovery, so none can arrive while the final state is being checked.
        cancelWrites();

        // Faults cleared, the line plugged in again: the link comes back.
        m_ecu->setFaults(SimEcu::Faults());
        cable()->setBadCrcEvery(0);
        cable()->setDropLineAfter(0);
        if (!cable()->isLineUp()) {
            if (!cable()->openPty())
                return QStringLiteral("cannot plug the line in again");
            // A new device: the search finds it where the old one was listed.
            qputenv("GASECU_PORTS",
                    (cable()->devicePath() + QLatin1Char('=')
                     + QLatin1String(EcusimFixture::Description))
                        .toLocal8Bit());
        }
        // Nothing asks for a new connection here: after a loss the link has to find its way back
        // by itself, and calling restartConnection() would hide it if it didn't.
        if (problem.isEmpty() && !readyUnderFaults) {
            if (!waitUntil(
                    [this] {
                        return m_ccp->getSoftRunState() == 5
                            && CcpTestAccess::queue(*m_ccp).isEmpty();
                    },
                    60000))
                problem = QStringLiteral("no recovery: state %1, %2 queued")
                              .arg(int(m_ccp->getSoftRunState()))
                              .arg(CcpTestAccess::queue(*m_ccp).size());
            else
                ++m_figures->recovered;
            if (problem.isEmpty())
                problem = compare(QStringLiteral("after recovery"));
        }
        // Looked at after the recovery as well, so a write that was queued when the link broke and
        // is sent later to a wrong address is also found. At most five bytes are listed.
        if (problem.isEmpty() && !m_ecu->strays.isEmpty())
            problem = QStringLiteral("writes at bytes nobody asked for: %1")
                          .arg(m_ecu->strays.mid(0, 5).join(QLatin1String(", ")));

        // Disconnect.
        if (problem.isEmpty()) {
            // Leaves the link idle for the restart in the next round. After a problem this is
            // skipped, because the test ends there anyway.
            m_ccp->sendDisconnectCmd();
            if (!waitUntil([this] { return !m_ccp->m_connected; }, 5000))
                problem = QStringLiteral("DISCONNECT not acknowledged");
        }

        // Covers the whole round, including the recovery and the DISCONNECT.
        const int commands = m_ecu->commandsReceived() - commandsBefore;
        m_figures->commands += commands;
        m_figures->ms += clock.elapsed();
        ++m_figures->rounds;
        qInfo("round %d %s: %s; %s, %d commands, %lld ms%s%s", total,
              m_cable == CableSim::UsbCan ? "usbcan" : "usbuart",
              faults.isEmpty() ? "no faults" : qPrintable(faults.join(QLatin1String(", "))),
              readyUnderFaults ? "ready" : "lost and recovered", commands,
              clock.elapsed(), problem.isEmpty() ? "" : ": ", qPrintable(problem));
        return problem;
    }

private:
    CableSim *cable() const { return m_sim.cable(); }

    void scheduleWrites(int count, int withinMs)
    {
        for (int i = 0; i < count; ++i) {
            auto *timer = new QTimer;
            timer->setSingleShot(true);
            QObject::connect(timer, &QTimer::timeout, [this] { writeOne(); });
            timer->start(int(m_random->bounded(withinMs)));
            // The list owns the timers, so clearing it deletes them and a deleted timer no longer
            // fires.
            m_writes.emplace_back(timer);
        }
    }
    void cancelWrites() { m_writes.clear(); }

    // A whole variable with random bytes: at most 4 bytes in one write, an
    // array in pieces of 4 as the parameter sets write them.
    void writeOne()
    {
        // The map is sorted by name, so the same random number picks the same variable in every
        // run with the same table.
        const QMap<QString, VarInfo> &table = CcpTestAccess::table(*m_ccp);
        QList<QString> names;
        for (auto it = table.cbegin(); it != table.cend(); ++it) {
            if (writable(it.key(), it.value()))
                names.append(it.key());
        }
        if (names.isEmpty())
            return;
        const QString name = names.at(int(m_random->bounded(names.size())));
        const VarInfo info = table.value(name);
        if (info.byte <= 4) {
            // Cuts the random number to the size of the variable: 1 byte gives the mask 0xFF, 2
            // bytes 0xFFFF. Four bytes need their own case because shifting a 32-bit number by 32
            // is undefined. A double holds any 32-bit number exactly.
            const quint32 raw = m_random->generate();
            m_ccp->writeVarValue(
                name, double(raw & (info.byte == 4 ? 0xFFFFFFFFu : (1u << (8 * info.byte)) - 1u)));
        } else {
            // k is an offset in bytes, and the last piece may be shorter: 10 bytes are written as
            // 4 at 0, 4 at 4 and 2 at 8.
            for (int k = 0; k < info.byte; k += 4) {
                const int size = qMin(4, info.byte - k);
                const quint32 raw
                    = m_random->generate() & (size == 4 ? 0xFFFFFFFFu : (1u << (8 * size)) - 1u);
                // The value for Crank_Angle_Adv_Map is given 60 lower than the raw number, so a
                // raw 100 goes in as 40. The other arrays get the raw number itself.
                m_ccp->writeVarValue(
                    name, k, quint8(size),
                    double(raw) - (name == QLatin1String("Crank_Angle_Adv_Map") ? 60.0 : 0.0));
            }
        }
        ++m_figures->writes;
        // The expected bytes are taken from the mirror right after the write and not worked out
        // here, so scaling and byte order needn't be repeated in the test. This has to stay
        // directly behind the writes, before other traffic can change the mirror.
        const QByteArray bytes = CcpTestAccess::mirror(*m_ccp, info.addr, info.byte);
        for (int i = 0; i < bytes.size(); ++i)
            m_ecu->requested[info.addr + quint32(i)].insert(quint8(bytes.at(i)));
    }

    // State 5 with an empty queue: the mirror equals the ECU's memory.
    QString compare(const QString &when)
    {
        // With a write still waiting, a difference below would only mean that it hasn't been sent
        // yet, so this is reported separately.
        if (m_ccp->pendingWriteCount() != 0)
            return QStringLiteral("%1: %2 writes pending")
                .arg(when)
                .arg(m_ccp->pendingWriteCount());
        const QMap<QString, VarInfo> &table = CcpTestAccess::table(*m_ccp);
        for (auto it = table.cbegin(); it != table.cend(); ++it) {
            const VarInfo &v = it.value();
            // Variables outside the RAM window are left out of the comparison.
            if (!CCPAgreement::inRamWindow(v.addr))
                continue;
            const QByteArray mirror = CcpTestAccess::mirror(*m_ccp, v.addr, v.byte);
            const QByteArray ecu = m_ecu->memory(v.addr, v.byte);
            if (mirror != ecu)
                return QStringLiteral("%1: %2 is %3 in the mirror, %4 in the ECU")
                    .arg(when, it.key(), QString::fromLatin1(mirror.toHex(' ')),
                         QString::fromLatin1(ecu.toHex(' ')));
        }
        return QString();
    }

    // The lost-link state: announced, nothing but CONNECT queued.
    QString checkLost()
    {
        if (m_lostAnnounced == 0)
            return QStringLiteral("no ready state and no lost link after 60 s: state %1, %2 queued")
                .arg(int(m_ccp->getSoftRunState()))
                .arg(CcpTestAccess::queue(*m_ccp).size());
        for (const CmdEntry &e : CcpTestAccess::queue(*m_ccp)) {
            // The link may already have connected again by the time the queue is looked at, and
            // then other commands are in order. The rule holds only while there is no connection.
            if (!m_ccp->m_connected && e.code != CCPAgreement::CcpConnect)
                return QStringLiteral("command 0x%1 queued without a connection")
                    .arg(e.code, 2, 16);
        }
        return QString();
    }

    CableSim::Cable m_cable;
    QRandomGenerator *m_random;
    Figures *m_figures;
    // The order of these members matters: they are destroyed from the last to the first, so the
    // timers go before the link they write to, and the link before the simulator and the settings
    // folder.
    TempAppDir m_app;
    EcusimFixture m_sim;
    // Not owned: the fixture deletes it.
    CheckingEcu *m_ecu = nullptr;
    std::unique_ptr<CCPAgreement> m_ccp;
    std::vector<std::unique_ptr<QTimer>> m_writes;
    // Counts announcements of state 0 in the current round, including the one the closing
    // DISCONNECT causes.
    int m_lostAnnounced = 0;
    bool m_wasConnected = false;
    bool m_ok = false;
};

// The flash of the simulated bootloader, from its dump.
QMap<quint32, quint8> flashBytes(const QByteArray &dump)
{
    QMap<quint32, quint8> bytes;
    for (const QByteArray &line : dump.split('\n')) {
        const QList<QByteArray> f = line.split(' ');
        // Each line is an address and its data, both in hex, with one space between: "8000 0A0B"
        // gives 0x8000 = 0x0A and 0x8001 = 0x0B. Lines of another shape, such as the empty one
        // after the last line break, are skipped.
        if (f.size() != 2)
            continue;
        const quint32 a = f.at(0).toUInt(nullptr, 16);
        const QByteArray data = QByteArray::fromHex(f.at(1));
        for (int i = 0; i < data.size(); ++i)
            bytes.insert(a + quint32(i), quint8(data.at(i)));
    }
    return bytes;
}

} // namespace

class TestSoak : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_seed = quint32(envNumber("GASECU_SOAK_SEED", 20261219));
        qInfo("soak seed %u (GASECU_SOAK_SEED=%u reproduces this run)", m_seed, m_seed);
    }

    void linkRounds()
    {
        const int rounds = envNumber("GASECU_SOAK_ROUNDS", 6);
        // One generator runs through both cables, so a round depends on the draws of those before
        // it. To see a failing round again, run from the start with the same seed and at least as
        // many rounds.
        QRandomGenerator random(m_seed);
        Figures figures;
        int number = 0;
        // Half the rounds on each cable, each on its own ECU and link object.
        for (const CableSim::Cable cable : {CableSim::UsbUart, CableSim::UsbCan}) {
            const SimEcu::Table table = random.bounded(2) ? SimEcu::VarNew : SimEcu::Var;
            LinkSession session(cable, table, &random, &figures);
            QVERIFY(session.isOk());
            // The odd round goes to the second cable: 7 rounds are split into 3 and 4.
            const int these = cable == CableSim::UsbUart ? rounds / 2 : rounds - rounds / 2;
            for (int i = 0; i < these; ++i, ++number) {
                // i starts again for each session and tells it whether this is its first
                // connection; number runs on over both cables and is used for the log.
                const QString problem = session.round(i, number);
                QVERIFY2(problem.isEmpty(),
                         qPrintable(QStringLiteral("round %1 (seed %2): %3")
                                        .arg(number)
                                        .arg(m_seed)
                                        .arg(problem)));
            }
        }
        QStringList faults;
        for (auto it = figures.faults.cbegin(); it != figures.faults.cend(); ++it)
            faults << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
        // Printed after both sessions are gone, because the bytes written by the ECU are added up
        // in their destructor. A failed round leaves the test before this point.
        qInfo("link rounds: %d, ready under faults %d, lost %d (%d of them under faults of a few "
              "resends) and recovered %d; %d writes, %d bytes written by the ECU, %lld commands "
              "in %lld s; faults injected: %s",
              figures.rounds, figures.readyUnderFaults, figures.lostLinks, figures.unexpectedLosses,
              figures.recovered, figures.writes, figures.bytesLanded, figures.commands,
              figures.ms / 1000, qPrintable(faults.join(QLatin1String(", "))));
    }

    void downloadRounds()
    {
        const int rounds = envNumber("GASECU_SOAK_DOWNLOADS", 2);
        // Gives the downloads their own sequence from the same seed, so changing the number of
        // link rounds doesn't alter them.
        QRandomGenerator random(m_seed ^ 0x5A5A5A5Au);
        QMap<QString, int> outcomes;
        for (int i = 0; i < rounds; ++i) {
            const QString cable
                = random.bounded(2) ? QStringLiteral("usbcan") : QStringLiteral("usbuart");
            QStringList arguments;
            QString fault = QStringLiteral("none");
            bool badFile = false;
            // Nine equal cases, with 8 going to the bad file. The busy cable exists only for
            // usbuart, so on usbcan case 7 becomes a bad file too, which makes that 2 in 9 there
            // instead of 1 in 9.
            switch (random.bounded(9)) {
            case 0:
                break;
            case 1:
                arguments << QStringLiteral("--bl-wrong-key");
                fault = QStringLiteral("wrong key");
                break;
            case 2: {
                static const char *codes[] = {"0x01", "0x12", "0x10", "0x02", "0x18", "0x22"};
                const char *code = codes[random.bounded(6)];
                arguments << QStringLiteral("--bl-negative") << QLatin1String(code);
                fault = QStringLiteral("refuses %1").arg(QLatin1String(code));
                break;
            }
            case 3: {
                const int n = 8 + int(random.bounded(150));
                arguments << QStringLiteral("--bl-silent-after") << QString::number(n);
                fault = QStringLiteral("silent after %1").arg(n);
                break;
            }
            case 4: {
                const int n = 2 + int(random.bounded(150));
                arguments << QStringLiteral("--bl-wrong-counter") << QString::number(n);
                fault = QStringLiteral("wrong counter at %1").arg(n);
                break;
            }
            case 5: {
                const int ms = 1 + int(random.bounded(20));
                arguments << QStringLiteral("--bl-delay") << QString::number(ms);
                fault = QStringLiteral("answers %1 ms late").arg(ms);
                break;
            }
            case 6: {
                const int n = 20 + int(random.bounded(200));
                arguments << QStringLiteral("--bl-bad-crc-every") << QString::number(n);
                fault = QStringLiteral("bad CRC every %1").arg(n);
                break;
            }
            case 7:
                if (cable == QLatin1String("usbuart")) {
                    const int n = 1 + int(random.bounded(150));
                    arguments << QStringLiteral("--bl-cable-busy-at") << QString::number(n);
                    fault = QStringLiteral("cable busy at %1").arg(n);
                    break;
                }
                Q_FALLTHROUGH();
            default:
                badFile = true;
                fault = QStringLiteral("bad file");
                break;
            }

            // The image: random blocks inside the flash this cable erases.
            const quint32 eraseEnd
                = 0x8000u + (cable == QLatin1String("usbcan") ? 0x160000u : 0x18000u);
            QByteArray file;
            QMap<quint32, quint8> image;
            // The first block starts at 0x8FFC at the latest. With three blocks of at most 415
            // bytes and two gaps of at most 2047, the image ends below 0xA4D8, well inside the
            // erased range of either cable (up to 0x20000 or 0x168000).
            quint32 at = 0x8000u + quint32(random.bounded(0x400)) * 4;
            const int blocks = 1 + int(random.bounded(3));
            for (int b = 0; b < blocks; ++b) {
                const QByteArray data = FirmwareFiles::pattern(16 + int(random.bounded(400)),
                                                               int(random.bounded(256)));
                file += FirmwareFiles::s3Records(at, data, 16 + int(random.bounded(17)));
                for (int k = 0; k < data.size(); ++k)
                    image.insert(at + quint32(k), quint8(data.at(k)));
                // The gap may be 0, so blocks can touch but never overlap. An overlap would give
                // the same address twice, which is one of the bad files made below.
                at += quint32(data.size()) + quint32(random.bounded(0x800));
            }
            if (badFile) {
                QList<QByteArray> lines = file.split('\n');
                // The last entry of the split is the empty text after the final line break, so it
                // is left out of the draw.
                const int line = int(random.bounded(lines.size() - 1));
                switch (random.bounded(3)) {
                case 0: // a digit changed: the checksum no longer matches
                    // Characters 4 to 11 of an S3 record are the address, so this alters an
                    // address digit. One changed digit always shifts the byte sum by less than
                    // 256, so the old checksum can't fit by chance.
                    lines[line][6] = lines[line][6] == '0' ? '1' : '0';
                    break;
                case 1: // the same data again
                    lines.insert(line, lines.at(line));
                    break;
                default: // data beyond the erased flash
                    // The record itself is well formed with a correct checksum; only its address
                    // is at fault, 0 to 255 bytes past the end of the erased range.
                    lines.insert(line,
                                 FirmwareFiles::srecord(3,
                                                        eraseEnd + quint32(random.bounded(0x100)),
                                                        QByteArray(4, '\x11')));
                    break;
                }
                file = lines.join('\n');
            }

            CcpTestAccess::resetRunCounters();
            DownloadFixture f(cable);
            QVERIFY2(f.start(arguments), qPrintable(f.errorString()));
            QElapsedTimer clock;
            clock.start();
            const bool ok = f.download(f.writeFirmware(QStringLiteral("soak.s19"), file));
            const QStringList messages = f.messages();
            // Taken before the wait for the normal connection, so it shows what the download
            // itself left behind.
            const QMap<quint32, quint8> flash = flashBytes(f.flashDump());
            QString outcome;
            if (ok) {
                QMap<quint32, quint8> expected = image;
                const QByteArray marker = QByteArray::fromHex(DownloadFixture::EndMarker);
                // The marker lies above the erased range of both cables, so it can't cover image
                // bytes.
                for (int k = 0; k < marker.size(); ++k)
                    expected.insert(0x17FFF0u + quint32(k), quint8(marker.at(k)));
                QVERIFY2(!badFile, "a bad file was downloaded");
                // Whole maps are compared, so a byte too many in the flash fails just like a
                // missing or wrong one.
                QVERIFY2(
                    flash == expected,
                    qPrintable(QStringLiteral(
                                   "round %1: success, but the flash holds %2 bytes, the image %3")
                                   .arg(i)
                                   .arg(flash.size())
                                   .arg(expected.size())));
                QVERIFY(f.statuses().contains(QStringLiteral("下载成功")));
                outcome = QStringLiteral("programmed");
            } else {
                QVERIFY2(!messages.isEmpty(),
                         qPrintable(QStringLiteral("round %1: failed without a message").arg(i)));
                QVERIFY(!f.statuses().contains(QStringLiteral("下载成功")));
                // These two failures come before the erase, so the flash must be untouched. The
                // other faults can strike in the middle of programming, and a partly written flash
                // is then a valid result.
                if (badFile || messages.contains(QStringLiteral("获取访问权限失败!")))
                    QVERIFY2(!f.flashTouched(),
                             qPrintable(QStringLiteral("round %1: erased although %2")
                                            .arg(i)
                                            .arg(messages.join(QLatin1Char('|')))));
                outcome = QStringLiteral("refused: ") + messages.join(QLatin1Char('|')).left(60);
            }
            QVERIFY2(
                f.waitReady(),
                qPrintable(
                    QStringLiteral("round %1: no normal connection after the download").arg(i)));
            // The image file the reader makes must be gone after a failed download as well as
            // after a successful one.
            QVERIFY(!QFile::exists(FirmwareFileReader::imagePath()));
            ++outcomes[ok ? QStringLiteral("programmed")
                          : (badFile ? QStringLiteral("bad file refused")
                                     : QStringLiteral("failed with a message"))];
            qInfo("download %d %s: %s, %d bytes; %s, %lld ms", i, qPrintable(cable),
                  qPrintable(fault), int(image.size()), qPrintable(outcome), clock.elapsed());
        }
        QStringList figures;
        for (auto it = outcomes.cbegin(); it != outcomes.cend(); ++it)
            figures << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
        qInfo("download rounds: %d; %s", rounds, qPrintable(figures.join(QLatin1String(", "))));
    }

private:
    // Set in initTestCase(), which Qt Test runs before the test functions.
    quint32 m_seed = 0;
};

// No window is needed, but the timers and the link need the event loop that the core application
// brings.
QTEST_GUILESS_MAIN(TestSoak)
#include "tst_soak.moc"
