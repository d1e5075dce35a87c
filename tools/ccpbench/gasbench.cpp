// gasbench: the real main window (the program's MainGUI, built here as the
// program builds it) against ecusim on a pseudo-terminal, with its ECU and
// engine running, offscreen. For one cable type it measures
//   - the time from building the window to the filled window: the ECU
//     connected, all of its data read and the pages refilled (state 5), and
//     then the live panel let run (the data-load window saw the read end);
//   - per page, the CPU share of this process while connected and idle: the
//     process's own CPU time over a stretch of wall time, with the page's
//     pollers running and nobody touching anything (the stall probe below
//     paused meanwhile: its ticks are the bench's, not the program's);
//   - per page, the length of the command queue sampled every 100 ms with
//     every poller of the page running (on the oscilloscope page with every
//     channel chosen and the recording started), and whether it grows;
//   - the longest stall of the event loop (the lateness of a 10 ms timer)
//     during the full read, the refill and first paint, and each page
//     switch;
//   - the resident memory at start, connected and idle, recording every
//     channel, with every channel at its bound of samples and half a bound
//     later (the oscilloscope's sampling slot called directly, faster than
//     its timer would);
//   - at the end, with no cable attached, the CPU share of the port search
//     over the system's own list of ports.
// Pages are chosen with the window's own tab bars, the oscilloscope with its
// own buttons, as a user would; nothing in the program is changed for it.
//
//     gasbench --cable usbcan|usbuart [--cpu-seconds 20] [--queue-seconds 300]
//              [--no-cable-seconds 20] [--pages 0.0,0.2,0.3,0.4,1,2,3,4,5] [--rows]
//
// A page is "M" (main page M of the tab bar: 0 parameters, 1 automatic
// calibration, 2 curves, 3 maps, 4 diagnosis, 5 oscilloscope) or "0.S"
// (the parameter page with its sub-page S, each of which has pollers of its
// own). --rows prints only the table's rows, for scripts/bench.

#include "AppPaths.h"
#include "BenchSupport.h"
#include "CCPAgreement.h"
#include "DataProcess.h"
#include "EventLoopWait.h"
#include "MainGUI.h"
#include "Notifier.h"
#include "ScoFile.h"
#include "StartupWait.h"
#include "TabBarForm.h"
#include "TestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHash>
#include <QMetaObject>
#include <QTemporaryDir>
#include <QTimer>

#include <qcustomplot.h>

#include <cstdio>
#include <ctime>
#include <optional>
#include <unistd.h>

namespace {

const char *const PageNames[]
    = {"parameters", "automatic calibration", "curves", "maps", "diagnosis", "oscilloscope"};
const char *const SubPageNames[]
    = {"vehicle", "change-over", "sensors", "advanced", "OBD", "vehicle information"};

// The thirty channel buttons of the oscilloscope, and its start/stop button.
QStringList channelButtons()
{
    QStringList names {"r_Speed_Btn",
                       "r_MAPPressure_Btn",
                       "r_GasPressure_Btn",
                       "r_GasTmp_Btn",
                       "r_CoolTmp_Btn",
                       "r_BoardTmp_Btn",
                       "r_BatteryVol_Btn",
                       "r_O2InVol_Btn",
                       "r_O2OutVol_Btn",
                       "r_ShortTrim_Btn",
                       "r_LongTrim_Btn",
                       "r_TimingAdvancer",
                       "r_Inj_Oil_Res_Time_New",
                       "r_OBDAdaptive"};
    for (const char *kind : {"Oil", "Gas"}) {
        names << QStringLiteral("scop_Inj_%1_Time_New_ENBtn").arg(QLatin1String(kind));
        for (int i = 2; i <= 8; ++i)
            names << QStringLiteral("scop_Inj_%1_Time_New_ENBtn%2").arg(QLatin1String(kind)).arg(i);
    }
    return names;
}
const char ScopeStartButton[] = "m_scopStartorStop";

double processCpuSeconds()
{
    timespec t {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// Runs the event loop for ms milliseconds. A bare loop rather than
// waitUntil(): its 5 ms polling would cost about 1 % of a core, and the CPU
// share measured over these stretches is to be the program's own.
void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The process's own CPU time over ms of the event loop, and its share of
// one core.
struct CpuUse
{
    double cpuSeconds = 0;
    double wallSeconds = 0;
    double share() const { return wallSeconds > 0 ? cpuSeconds / wallSeconds : 0; }
};

CpuUse cpuOver(int ms)
{
    const double cpu0 = processCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    runFor(ms);
    return {processCpuSeconds() - cpu0, double(wall.nsecsElapsed()) / 1e9};
}

// The process's resident memory, in MiB.
double residentMiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    if (fields.size() < 2)
        return -1;
    return double(fields.at(1).toLongLong()) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Measures how late a 10 ms timer fires: a late tick is an event loop that
// was busy (stalled) for that long. The lateness is kept per phase, named
// by the bench as it goes.
class StallProbe
{
public:
    StallProbe()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(PeriodMs);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
    }
    void start(const QString &phase)
    {
        m_phase = phase;
        m_clock.start();
        m_last = 0;
        m_timer.start();
    }
    // Later ticks count towards this phase.
    void enter(const QString &phase)
    {
        tick();
        m_phase = phase;
        if (!m_order.contains(phase))
            m_order << phase;
    }
    void stop()
    {
        tick();
        m_timer.stop();
    }
    // No ticks until resume(), and the pause counts as no lateness.
    void pause() { stop(); }
    void resume()
    {
        m_last = double(m_clock.nsecsElapsed()) / 1e6;
        m_timer.start();
    }
    // The longest lateness of a phase, in ms (0 when never late).
    double longest(const QString &phase) const { return m_longest.value(phase, 0); }
    QStringList phases() const { return m_order; }

private:
    static constexpr int PeriodMs = 10;
    void tick()
    {
        const double now = double(m_clock.nsecsElapsed()) / 1e6;
        const double late = now - m_last - PeriodMs;
        m_last = now;
        if (late > m_longest.value(m_phase, 0))
            m_longest[m_phase] = late;
    }
    QTimer m_timer;
    QElapsedTimer m_clock;
    double m_last = 0;
    QString m_phase;
    QStringList m_order;
    QHash<QString, double> m_longest;
};

struct Page
{
    QString id;
    int main = 0;
    int sub = -1;
    QString name() const
    {
        QString text = QStringLiteral("page %1 %2").arg(id, QLatin1String(PageNames[main]));
        if (sub >= 0)
            text += QStringLiteral(" / ") + QLatin1String(SubPageNames[sub]);
        return text;
    }
};

bool parsePage(const QString &text, Page *page)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    bool ok = false;
    page->id = text;
    page->main = parts.at(0).toInt(&ok);
    if (!ok || page->main < 0 || page->main > 5 || parts.size() > 2)
        return false;
    page->sub = -1;
    if (parts.size() == 2) {
        page->sub = parts.at(1).toInt(&ok);
        if (!ok || page->main != 0 || page->sub < 0 || page->sub > 5)
            return false;
    }
    return true;
}

class Bench
{
public:
    Bench(MainGUI *window, const QString &cable) : m_window(window), m_cable(cable) { }

    void show(const Page &page)
    {
        if (auto *bar = m_window->findChild<TabBarForm *>(QStringLiteral("tabBar_0")))
            bar->setCurrentIndex(page.main);
        if (page.sub >= 0) {
            if (auto *bar = m_window->findChild<TabBarForm *>(QStringLiteral("tabBar_1")))
                bar->setCurrentIndex(page.sub);
        }
    }

    // Chooses every channel and starts the recording, or stops it and
    // clears the choice again.
    bool recordScope(bool on)
    {
        int found = 0;
        for (const QString &name : channelButtons()) {
            if (auto *button = m_window->findChild<QAbstractButton *>(name)) {
                button->click();
                ++found;
            }
        }
        auto *start = m_window->findChild<QAbstractButton *>(QLatin1String(ScopeStartButton));
        if (start && start->isChecked() != on)
            start->click();
        return start && found == channelButtons().size();
    }

    // The polling timers of the window now running.
    QString runningTimers() const
    {
        QStringList names;
        for (QTimer *timer : m_window->findChildren<QTimer *>()) {
            if (timer->isActive() && !timer->objectName().isEmpty())
                names << timer->objectName();
        }
        names.sort();
        return names.isEmpty() ? QStringLiteral("none") : names.join(QLatin1Char(' '));
    }

    BenchRow cpuShare(const Page &page, int seconds, const QString &what)
    {
        const CpuUse use = cpuOver(seconds * 1000);
        const double cpu = use.cpuSeconds;
        const double share = use.share();
        BenchRow row;
        row.measurement = QStringLiteral("CPU while connected and %1").arg(what);
        row.caseName = QStringLiteral("%1, %2").arg(m_cable, page.name());
        row.result = QStringLiteral("%1 % of one core").arg(share * 100, 0, 'f', 2);
        row.detail = QStringLiteral("%1 ms of CPU in %2 s; timers running: %3")
                         .arg(cpu * 1000, 0, 'f', 0)
                         .arg(use.wallSeconds, 0, 'f', 1)
                         .arg(runningTimers());
        const double target = what == QLatin1String("recording") ? 0.05 : 0.015;
        row.target = QStringLiteral("<= %1 % of one core: %2")
                         .arg(target * 100)
                         .arg(share <= target ? QStringLiteral("met") : QStringLiteral("missed"));
        return row;
    }

    BenchRow queueLength(const Page &page, int seconds, bool scope)
    {
        QList<int> samples;
        QTimer sampler;
        sampler.setTimerType(Qt::PreciseTimer);
        sampler.setInterval(100);
        QObject::connect(&sampler, &QTimer::timeout,
                         [&] { samples.append(m_window->ccp()->queuedCommandCount()); });
        sampler.start();
        runFor(seconds * 1000);
        sampler.stop();

        // The first and the last fifth of the run compared: a queue that
        // grows has a clearly longer tail.
        const int fifth = qMax(1, samples.size() / 5);
        const auto stats = [&](int from, int count, double *mean, int *longest) {
            double sum = 0;
            *longest = 0;
            for (int i = from; i < from + count && i < samples.size(); ++i) {
                sum += samples.at(i);
                *longest = qMax(*longest, samples.at(i));
            }
            *mean = count > 0 ? sum / count : 0;
        };
        double firstMean = 0, lastMean = 0, allMean = 0;
        int firstMax = 0, lastMax = 0, allMax = 0;
        stats(0, fifth, &firstMean, &firstMax);
        stats(samples.size() - fifth, fifth, &lastMean, &lastMax);
        stats(0, samples.size(), &allMean, &allMax);
        const bool grows = lastMean > firstMean * 1.2 + 5 || lastMax > firstMax * 1.5 + 10;

        BenchRow row;
        row.measurement = QStringLiteral("command queue, every poller running");
        row.caseName = QStringLiteral("%1, %2%3")
                           .arg(m_cable, page.name(),
                                scope ? QStringLiteral(", recording all channels") : QString());
        row.result = QStringLiteral("max %1, mean %2").arg(allMax).arg(allMean, 0, 'f', 1);
        row.detail = QStringLiteral("%1 samples over %2 s; first fifth mean %3 max %4, last "
                                    "fifth mean %5 max %6; timers running: %7")
                         .arg(samples.size())
                         .arg(seconds)
                         .arg(firstMean, 0, 'f', 1)
                         .arg(firstMax)
                         .arg(lastMean, 0, 'f', 1)
                         .arg(lastMax)
                         .arg(runningTimers());
        row.target = QStringLiteral("bounded, no growth: %1")
                         .arg(grows ? QStringLiteral("missed (grows)") : QStringLiteral("met"));
        return row;
    }

    // Records every channel, fed faster than real time (the sampling slot
    // called directly) until every recorded channel holds its bound of
    // samples, and then half as many again, when nothing may grow any more.
    BenchRow memory(double atStart, double connected)
    {
        BenchRow row;
        row.measurement = QStringLiteral("resident memory");
        row.caseName = QStringLiteral("%1, start / connected and idle / recording every "
                                      "channel / every channel at its bound / half a bound later")
                           .arg(m_cable);
        show(Page {QStringLiteral("5"), 5, -1});
        recordScope(true);
        const auto feed = [&](int ticks) {
            for (int i = 0; i < ticks; ++i) {
                QMetaObject::invokeMethod(m_window, "m_ScopeTimerTo", Qt::DirectConnection);
                if (i % 4000 == 3999)
                    QCoreApplication::processEvents();
            }
            runFor(500);
        };
        // The window's baseline for the recording: the page drawn and a
        // second of recording (the plots' paint buffers exist then).
        runFor(1000);
        const double recording = residentMiB();
        QElapsedTimer clock;
        clock.start();
        feed(ScoFile::MaxValues + 1000);
        const double atBound = residentMiB();
        // The bound's own size: what the recorded channels hold, in the
        // plots and in the samples kept for the file.
        qint64 points = 0;
        for (QCustomPlot *plot : m_window->findChildren<QCustomPlot *>()) {
            for (int g = 0; g < plot->graphCount(); ++g)
                points += plot->graph(g)->data()->size();
        }
        const double boundMiB
            = double(points) * double(sizeof(QCPGraphData) + sizeof(double)) / (1024.0 * 1024.0);
        feed(ScoFile::MaxValues / 2);
        const double after = residentMiB();
        const qint64 feedMs = clock.elapsed();
        recordScope(false);

        row.result = QStringLiteral("%1 / %2 / %3 / %4 / %5 MiB")
                         .arg(atStart, 0, 'f', 1)
                         .arg(connected, 0, 'f', 1)
                         .arg(recording, 0, 'f', 1)
                         .arg(atBound, 0, 'f', 1)
                         .arg(after, 0, 'f', 1);
        row.detail = QStringLiteral("%1 points recorded at the bound (%2 MiB of data, points "
                                    "and samples); %3 s of samples fed in %4 s")
                         .arg(points)
                         .arg(boundMiB, 0, 'f', 1)
                         .arg((ScoFile::MaxValues * 3 / 2 + 1000) / 10)
                         .arg(double(feedMs) / 1000, 0, 'f', 1);
        // Allowance for the allocator's rounding: 5 % of the bound.
        const bool within = atBound <= recording + boundMiB * 1.05;
        const bool steady = after <= atBound + boundMiB * 0.05;
        row.target = QStringLiteral("at the bound <= recording + the bound (%1 MiB), no "
                                    "growth after: %2")
                         .arg(recording + boundMiB, 0, 'f', 1)
                         .arg(within && steady ? QStringLiteral("met")
                                  : !within    ? QStringLiteral("missed (above)")
                                               : QStringLiteral("missed (grows)"));
        return row;
    }

private:
    MainGUI *m_window;
    QString m_cable;
};

// The window with no cable attached, for `seconds` after the start-up
// time-out: the port search runs for as long as the window is open, over the
// system's own list of ports (GASECU_PORTS empty), as on a user's machine.
BenchRow noCableShare(const QString &cable, int seconds)
{
    BenchRow row;
    row.measurement = QStringLiteral("CPU searching with no cable");
    row.target = QStringLiteral("<= 1 % of one core: ");
    TempAppDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("userdata"));
    if (!dir.writeFile(QStringLiteral("AppSysSet/interFace.ini"),
                       cable == QLatin1String("usbcan") ? "[General]\nUSBCNCT=1\n"
                                                        : "[General]\nUSBCNCT=0\n")) {
        row.caseName = cable;
        row.result = QStringLiteral("not measured: cannot write the cable setting");
        row.target += QStringLiteral("missed");
        return row;
    }
    const QByteArray savedPorts = qgetenv("GASECU_PORTS");
    qputenv("GASECU_PORTS", QByteArray());
    DataProcess::setSystemPortsListed(true);
    const int systemPorts = DataProcess::availablePorts().size();
    {
        MainGUI window;
        window.setWindowFlags(Qt::FramelessWindowHint);
        window.show();
        // Past the start-up time-out, when the window would be in use.
        runFor(4000);
        PortWatch *watch = window.ccp()->dataProcess()->portWatch();
        const int asked0 = watch->refreshCount();
        const CpuUse use = cpuOver(seconds * 1000);
        const double cpu = use.cpuSeconds;
        const double share = use.share();
        row.caseName = QStringLiteral("%1, no cable, %2 system ports").arg(cable).arg(systemPorts);
        row.result = QStringLiteral("%1 % of one core").arg(share * 100, 0, 'f', 2);
        row.detail = QStringLiteral("%1 ms of CPU in %2 s; the system's port list asked for %3 "
                                    "times (hot-plug messages: %4)")
                         .arg(cpu * 1000, 0, 'f', 0)
                         .arg(use.wallSeconds, 0, 'f', 1)
                         .arg(watch->refreshCount() - asked0)
                         .arg(watch->watchesHotPlug() ? QStringLiteral("listened for")
                                                      : QStringLiteral("unavailable"));
        row.target += share <= 0.01 ? QStringLiteral("met") : QStringLiteral("missed");
    }
    qputenv("GASECU_PORTS", savedPorts);
    return row;
}

} // namespace

int main(int argc, char *argv[])
{
    QElapsedTimer processClock;
    processClock.start();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    // Without a runtime folder the toolkit warns on every start and falls
    // back to one shared under /tmp; the benchmark brings a private one
    // (a temporary folder is the owner's alone, mode 0700, as it must be).
    std::optional<QTemporaryDir> runtimeDir;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        runtimeDir.emplace(QDir::tempPath() + QStringLiteral("/gasbench-runtime-XXXXXX"));
        if (runtimeDir->isValid())
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir->path()));
    }
    QApplication app(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("The main window against ecusim: start-up, CPU share, queue length."));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("cable"), QStringLiteral("usbcan or usbuart."),
                      QStringLiteral("type"), QStringLiteral("usbuart")});
    parser.addOption({QStringLiteral("cpu-seconds"),
                      QStringLiteral("Seconds of idle CPU measurement per page (default 20)."),
                      QStringLiteral("s"), QStringLiteral("20")});
    parser.addOption({QStringLiteral("queue-seconds"),
                      QStringLiteral("Seconds of queue sampling per page (default 300)."),
                      QStringLiteral("s"), QStringLiteral("300")});
    parser.addOption({QStringLiteral("pages"), QStringLiteral("Pages, comma-separated."),
                      QStringLiteral("list"), QStringLiteral("0.0,0.2,0.3,0.4,1,2,3,4,5")});
    parser.addOption({QStringLiteral("no-cable-seconds"),
                      QStringLiteral("Seconds of CPU measurement with no cable (default 20, "
                                     "0 leaves it out)."),
                      QStringLiteral("s"), QStringLiteral("20")});
    parser.addOption({QStringLiteral("rows"), QStringLiteral("Print the table's rows only.")});
    parser.process(app);

    const QString cable = parser.value(QStringLiteral("cable"));
    if (cable != QLatin1String("usbcan") && cable != QLatin1String("usbuart")) {
        fprintf(stderr, "gasbench: --cable must be usbcan or usbuart\n");
        return 2;
    }
    const int cpuSeconds = qMax(1, parser.value(QStringLiteral("cpu-seconds")).toInt());
    const int queueSeconds = qMax(1, parser.value(QStringLiteral("queue-seconds")).toInt());
    QList<Page> pages;
    for (const QString &text : parser.value(QStringLiteral("pages")).split(QLatin1Char(','))) {
        Page page;
        if (!parsePage(text.trimmed(), &page)) {
            fprintf(stderr, "gasbench: no such page: %s\n", qPrintable(text));
            return 2;
        }
        pages << page;
    }

    const int noCableSeconds = parser.value(QStringLiteral("no-cable-seconds")).toInt();

    // Message boxes are answered at once and counted: nothing may block.
    int messages = 0;
    Notifier::setHandler([&](QWidget *, const Notifier::Message &message) {
        ++messages;
        fprintf(stderr, "gasbench: message box \"%s\": %s\n", qPrintable(message.title),
                qPrintable(message.text));
        return message.buttons.testFlag(Notifier::Ok) ? Notifier::Ok : Notifier::Yes;
    });
    if (!parser.isSet(QStringLiteral("rows")))
        printTableHeader();
    BenchEcu ecu;
    // An installed program has its folder for recordings and parameter sets:
    // without it the window's file dialogs would watch the working folder,
    // whatever goes on there, at a cost that is no part of the program's own.
    QDir(AppPaths::appDir()).mkpath(QStringLiteral("userdata"));
    if (!ecu.start(cable)) {
        fprintf(stderr, "gasbench: %s\n", qPrintable(ecu.errorString()));
        return 1;
    }
    int failures = 0;
    {
        const qint64 appReadyMs = processClock.elapsed();
        const double memoryAtStart = residentMiB();
        StallProbe stalls;
        stalls.start(QStringLiteral("building the window"));
        QElapsedTimer clock;
        clock.start();
        MainGUI window;
        window.setWindowFlags(Qt::FramelessWindowHint);
        const qint64 builtMs = clock.elapsed();
        // The connection's states as announced: 4 starts the full read, 5
        // ends it (the pages are refilled then).
        qint64 readStartMs = -1, readEndMs = -1;
        stalls.enter(QStringLiteral("connecting"));
        QObject::connect(window.ccp(), &CCPAgreement::softRunStateChanged, [&] {
            const int state = window.ccp()->getSoftRunState();
            if (state == 4 && readStartMs < 0) {
                readStartMs = clock.elapsed();
                stalls.enter(QStringLiteral("the full read"));
            } else if (state == 5 && readEndMs < 0) {
                readEndMs = clock.elapsed();
                stalls.enter(QStringLiteral("the refill and the first paint"));
            }
        });
        const int reached = StartupWait::run(window.ccp());
        window.show();
        // The first paint of the window.
        QCoreApplication::processEvents();
        const qint64 shownMs = clock.elapsed();
        // The live panel runs once the data-load window has seen the read end.
        const bool live = waitUntil([&] { return window.ccp()->m_dataLoaded; }, 10000);
        const qint64 liveMs = live ? clock.elapsed() : -1;
        stalls.enter(QStringLiteral("idle"));

        BenchRow start;
        start.measurement = QStringLiteral("start to the filled window");
        start.caseName = QStringLiteral("%1, ECU present").arg(cable);
        if (reached != 5 || readStartMs < 0 || readEndMs < 0) {
            start.result = QStringLiteral("not ready: state %1").arg(reached);
            start.target = QStringLiteral("missed");
            printRow(start);
            return 1;
        }
        const qint64 readMs = readEndMs - readStartMs;
        start.result = QStringLiteral("%1 s (full read %2 s)")
                           .arg(double(shownMs) / 1000, 0, 'f', 2)
                           .arg(double(readMs) / 1000, 0, 'f', 2);
        start.detail = QStringLiteral("from building the window (toolkit up %1 ms after the "
                                      "process start): built %2 ms, connected (state 4) %3 ms, "
                                      "read (state 5) %4 ms, refilled, shown and painted %5 ms, "
                                      "live panel on %6")
                           .arg(appReadyMs)
                           .arg(builtMs)
                           .arg(readStartMs)
                           .arg(readEndMs)
                           .arg(shownMs)
                           .arg(liveMs < 0 ? QStringLiteral("not within 10 s")
                                           : QStringLiteral("%1 ms").arg(liveMs));
        start.target
            = QStringLiteral("<= full read + 0.3 s = %1 s: %2")
                  .arg(double(readMs + 300) / 1000, 0, 'f', 2)
                  .arg(shownMs <= readMs + 300 ? QStringLiteral("met") : QStringLiteral("missed"));
        printRow(start);

        Bench bench(&window, cable);
        runFor(2000);
        const double memoryConnected = residentMiB();
        QStringList switches;
        for (const Page &page : qAsConst(pages)) {
            const QString switchPhase = QStringLiteral("switching to %1").arg(page.name());
            switches << switchPhase;
            stalls.enter(switchPhase);
            bench.show(page);
            runFor(2000);
            stalls.enter(QStringLiteral("idle"));
            stalls.pause();
            printRow(bench.cpuShare(page, cpuSeconds, QStringLiteral("idle")));
            const bool scope = page.main == 5;
            if (scope) {
                if (!bench.recordScope(true)) {
                    fprintf(stderr, "gasbench: the oscilloscope's buttons were not found\n");
                    ++failures;
                }
                runFor(1000);
                printRow(bench.cpuShare(page, cpuSeconds, QStringLiteral("recording")));
            }
            stalls.resume();
            printRow(bench.queueLength(page, queueSeconds, scope));
            if (scope)
                bench.recordScope(false);
        }
        stalls.stop();

        BenchRow stall;
        stall.measurement = QStringLiteral("longest stall of the event loop");
        stall.caseName
            = QStringLiteral("%1, the full read, the refill, every page switch").arg(cable);
        QString worstPhase;
        double worst = 0;
        QStringList parts;
        for (const QString &phase : stalls.phases()) {
            const bool counted = phase == QLatin1String("the full read")
                || phase == QLatin1String("the refill and the first paint")
                || switches.contains(phase);
            parts << QStringLiteral("%1%2 %3 ms")
                         .arg(phase, counted ? QString() : QStringLiteral(" (not counted)"))
                         .arg(stalls.longest(phase), 0, 'f', 0);
            if (counted && stalls.longest(phase) >= worst) {
                worst = stalls.longest(phase);
                worstPhase = phase;
            }
        }
        stall.result = QStringLiteral("%1 ms, %2").arg(worst, 0, 'f', 0).arg(worstPhase);
        stall.detail
            = QStringLiteral("lateness of a 10 ms timer: ") + parts.join(QStringLiteral("; "));
        stall.target = QStringLiteral("<= 50 ms: %1")
                           .arg(worst <= 50 ? QStringLiteral("met") : QStringLiteral("missed"));
        printRow(stall);

        printRow(bench.memory(memoryAtStart, memoryConnected));
        if (!window.ccp()->m_connected) {
            fprintf(stderr, "gasbench: the link was lost during the run\n");
            ++failures;
        }
    }
    ecu.stop();
    // Last, so that the start-up above is measured in a fresh process.
    if (noCableSeconds > 0)
        printRow(noCableShare(cable, noCableSeconds));
    Notifier::setHandler({});
    if (messages > 0)
        fprintf(stderr, "gasbench: %d message boxes were answered\n", messages);
    return failures == 0 ? 0 : 1;
}
