// gasbench: the real main window (the program's MainGUI, built here as the
// program builds it) against ecusim on a pseudo-terminal, with its ECU and
// engine running, offscreen. For one cable type it measures
//   - the time from building the window to the filled window: the ECU
//     connected, all of its data read and the pages refilled (state 5), and
//     then the live panel let run (the data-load window saw the read end);
//   - per page, the CPU share of this process while connected and idle: the
//     process's own CPU time over a stretch of wall time, with the page's
//     pollers running and nobody touching anything;
//   - per page, the length of the command queue sampled every 100 ms with
//     every poller of the page running (on the oscilloscope page with every
//     channel chosen and the recording started), and whether it grows.
// Pages are chosen with the window's own tab bars, the oscilloscope with its
// own buttons, as a user would; nothing in the program is changed for it.
//
//     gasbench --cable usbcan|usbuart [--cpu-seconds 20] [--queue-seconds 300]
//              [--pages 0.0,0.2,0.3,0.4,1,2,3,4,5] [--rows]
//
// A page is "M" (main page M of the tab bar: 0 parameters, 1 automatic
// calibration, 2 curves, 3 maps, 4 diagnosis, 5 oscilloscope) or "0.S"
// (the parameter page with its sub-page S, each of which has pollers of its
// own). --rows prints only the table's rows, for scripts/bench.

#include "BenchSupport.h"
#include "CCPAgreement.h"
#include "DataProcess.h"
#include "EventLoopWait.h"
#include "MainGUI.h"
#include "Notifier.h"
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
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <optional>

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
        const double cpu0 = processCpuSeconds();
        QElapsedTimer wall;
        wall.start();
        runFor(seconds * 1000);
        const double cpu = processCpuSeconds() - cpu0;
        const double share = cpu / (double(wall.nsecsElapsed()) / 1e9);
        BenchRow row;
        row.measurement = QStringLiteral("CPU while connected and %1").arg(what);
        row.caseName = QStringLiteral("%1, %2").arg(m_cable, page.name());
        row.result = QStringLiteral("%1 % of one core").arg(share * 100, 0, 'f', 2);
        row.detail = QStringLiteral("%1 ms of CPU in %2 s; timers running: %3")
                         .arg(cpu * 1000, 0, 'f', 0)
                         .arg(double(wall.elapsed()) / 1000, 0, 'f', 1)
                         .arg(runningTimers());
        row.target = QStringLiteral("< 2 % of one core: %1")
                         .arg(share < 0.02 ? QStringLiteral("met") : QStringLiteral("missed"));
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
        const double cpu0 = processCpuSeconds();
        QElapsedTimer wall;
        wall.start();
        runFor(seconds * 1000);
        const double cpu = processCpuSeconds() - cpu0;
        const double share = cpu / (double(wall.nsecsElapsed()) / 1e9);
        row.caseName = QStringLiteral("%1, no cable, %2 system ports").arg(cable).arg(systemPorts);
        row.result = QStringLiteral("%1 % of one core").arg(share * 100, 0, 'f', 2);
        row.detail = QStringLiteral("%1 ms of CPU in %2 s; the system's port list asked for %3 "
                                    "times (hot-plug messages: %4)")
                         .arg(cpu * 1000, 0, 'f', 0)
                         .arg(double(wall.elapsed()) / 1000, 0, 'f', 1)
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
    if (!ecu.start(cable)) {
        fprintf(stderr, "gasbench: %s\n", qPrintable(ecu.errorString()));
        return 1;
    }
    int failures = 0;
    {
        const qint64 appReadyMs = processClock.elapsed();
        QElapsedTimer clock;
        clock.start();
        MainGUI window;
        window.setWindowFlags(Qt::FramelessWindowHint);
        const qint64 builtMs = clock.elapsed();
        const int reached = StartupWait::run(window.ccp());
        window.show();
        const qint64 shownMs = clock.elapsed();
        // The live panel runs once the data-load window has seen the read end.
        const bool live = waitUntil([&] { return window.ccp()->m_dataLoaded; }, 10000);
        const qint64 liveMs = live ? clock.elapsed() : -1;

        BenchRow start;
        start.measurement = QStringLiteral("start to the filled window");
        start.caseName = QStringLiteral("%1, ECU present").arg(cable);
        start.target = QStringLiteral("(no target)");
        if (reached != 5) {
            start.result = QStringLiteral("not ready: state %1").arg(reached);
            printRow(start);
            return 1;
        }
        start.result = QStringLiteral("%1 s").arg(double(shownMs) / 1000, 0, 'f', 2);
        start.detail = QStringLiteral("from building the window (toolkit up %1 ms after the "
                                      "process start): built %2 ms, ECU read and pages "
                                      "refilled and shown %3 ms, live panel on %4")
                           .arg(appReadyMs)
                           .arg(builtMs)
                           .arg(shownMs)
                           .arg(liveMs < 0 ? QStringLiteral("not within 10 s")
                                           : QStringLiteral("%1 ms").arg(liveMs));
        printRow(start);

        Bench bench(&window, cable);
        runFor(2000);
        for (const Page &page : qAsConst(pages)) {
            bench.show(page);
            runFor(2000);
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
            printRow(bench.queueLength(page, queueSeconds, scope));
            if (scope)
                bench.recordScope(false);
        }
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
