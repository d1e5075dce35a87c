// ccpbench: the first full read of the ECU's data (connection state 4, every
// variable of the table in force) against ecusim on a pseudo-terminal, for
// each cable type and variable table. For each case it gives the read
// commands, the time of the read, the time per command and its ratio to the
// floor of one command per millisecond (the median of several runs, with
// their spread), and the gaps between two of the tool's sendings as the
// simulator saw them on the line.
//
//     ccpbench [--runs N] [--cable usbcan|usbuart|both] [--table var|var_new|both] [--rows]
//
// The time of the read runs from the announcement of state 4 (when the reads
// are queued) to the moment the last of them has been answered and handled,
// on the tool's clock. The line's figures come from the simulator's timed
// log: from the first read command to the answer of the last one, and the
// shortest gap between two commands. The simulator times a command when it
// has read it, so a late read on its side (a loaded machine) shows as a gap
// shorter than the tool kept. --rows prints only the table's rows, for
// scripts/bench.

#include "BenchSupport.h"
#include "CCPAgreement.h"
#include "DataProcess.h"
#include "FrameLog.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <cstdio>

namespace {

// The floor: one command per millisecond.
constexpr double FloorMsPerCommand = 1.0;

struct WireFigures
{
    int reads = 0; // SHORT_UP commands
    int commands = 0; // every command
    qint64 readUs = -1; // first read command to the answer of the last one
    qint64 minGapUs = -1; // shortest gap between two commands of the tool
    int gapsBelowFloor = 0;
};

struct Run
{
    bool ok = false;
    double readMs = 0; // tool's clock: state 4 to the last read handled
    WireFigures wire;
};

// One CCP message of the simulator's timed log, whose lines are the frame
// lines of its plain log behind the time they were read or sent.
struct LogMessage
{
    qint64 us = 0;
    bool fromTool = false;
    QByteArray bytes;
};

// The messages of the timed log: "<µs> rx|tx XX XX ..." lines carrying one.
QList<LogMessage> timedMessages(const QStringList &lines)
{
    QList<LogMessage> messages;
    for (const QString &line : lines) {
        const int space = line.indexOf(QLatin1Char(' '));
        if (space < 0)
            continue;
        LogMessage message;
        bool ok = false;
        message.us = line.left(space).toLongLong(&ok);
        const QString frameLine = line.mid(space + 1);
        message.bytes = FrameLog::message(frameLine);
        if (!ok || message.bytes.isEmpty())
            continue;
        message.fromTool = frameLine.startsWith(QLatin1String("rx"));
        messages.append(message);
    }
    return messages;
}

WireFigures wireFigures(const QStringList &timedLog)
{
    WireFigures figures;
    qint64 lastCommandUs = -1;
    qint64 firstReadUs = -1;
    bool lastWasRead = false;
    qint64 lastReadAnswerUs = -1;
    for (const LogMessage &message : timedMessages(timedLog)) {
        if (message.fromTool) {
            if (lastCommandUs >= 0) {
                const qint64 gap = message.us - lastCommandUs;
                if (figures.minGapUs < 0 || gap < figures.minGapUs)
                    figures.minGapUs = gap;
                if (gap < qint64(FloorMsPerCommand * 1000))
                    ++figures.gapsBelowFloor;
            }
            lastCommandUs = message.us;
            ++figures.commands;
            lastWasRead = quint8(message.bytes.at(0)) == CCPAgreement::CcpShortUp;
            if (lastWasRead) {
                ++figures.reads;
                if (firstReadUs < 0)
                    firstReadUs = message.us;
            }
        } else if (lastWasRead) {
            lastReadAnswerUs = message.us;
            lastWasRead = false;
        }
    }
    if (firstReadUs >= 0 && lastReadAnswerUs >= firstReadUs)
        figures.readUs = lastReadAnswerUs - firstReadUs;
    return figures;
}

Run runOnce(const QString &cable, const QString &table)
{
    Run run;
    BenchEcu ecu;
    if (!ecu.start(cable, {QStringLiteral("--table"), table})) {
        fprintf(stderr, "ccpbench: %s\n", qPrintable(ecu.errorString()));
        return run;
    }

    {
        CCPAgreement ccp;
        QElapsedTimer clock;
        QEventLoop loop;
        QObject::connect(&ccp, &CCPAgreement::softRunStateChanged, &loop, [&] {
            if (ccp.getSoftRunState() == 4 && !clock.isValid())
                clock.start();
        });
        // Connected after the link object's own handler: runs once the
        // answer has been handled.
        QObject::connect(ccp.dataProcess(), &DataProcess::revCanData, &loop, [&] {
            if (clock.isValid() && ccp.queuedCommandCount() == 0) {
                run.readMs = double(clock.nsecsElapsed()) / 1e6;
                run.ok = true;
                loop.quit();
            }
        });
        QTimer::singleShot(30000, &loop, &QEventLoop::quit);
        loop.exec();
    }

    ecu.stop();
    run.wire = wireFigures(ecu.logLines());
    return run;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    qputenv("QT_LOGGING_RULES", "*.debug=false");

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("The first full read of the ECU's data against ecusim."));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("runs"), QStringLiteral("Runs per case (default 5)."),
                      QStringLiteral("n"), QStringLiteral("5")});
    parser.addOption({QStringLiteral("cable"), QStringLiteral("usbcan, usbuart or both."),
                      QStringLiteral("type"), QStringLiteral("both")});
    parser.addOption({QStringLiteral("table"), QStringLiteral("var, var_new or both."),
                      QStringLiteral("table"), QStringLiteral("both")});
    parser.addOption({QStringLiteral("rows"), QStringLiteral("Print the table's rows only.")});
    parser.process(app);

    const int runs = qMax(1, parser.value(QStringLiteral("runs")).toInt());
    const auto pick = [&](const QString &option, const QStringList &all) {
        const QString value = parser.value(option);
        return value == QLatin1String("both") ? all : QStringList {value};
    };
    const QStringList cables
        = pick(QStringLiteral("cable"), {QStringLiteral("usbcan"), QStringLiteral("usbuart")});
    const QStringList tables
        = pick(QStringLiteral("table"), {QStringLiteral("var"), QStringLiteral("var_new")});

    if (!parser.isSet(QStringLiteral("rows")))
        printTableHeader();
    int failures = 0;
    for (const QString &cable : cables) {
        for (const QString &table : tables) {
            QList<double> times;
            QList<double> wireTimes;
            int reads = -1;
            qint64 minGapUs = -1;
            int gapsBelowFloor = 0;
            int gaps = 0;
            for (int i = 0; i < runs; ++i) {
                const Run r = runOnce(cable, table);
                if (!r.ok || r.wire.reads <= 0) {
                    fprintf(stderr, "ccpbench: %s %s run %d: the read did not finish\n",
                            qPrintable(cable), qPrintable(table), i + 1);
                    ++failures;
                    continue;
                }
                if (reads >= 0 && reads != r.wire.reads)
                    fprintf(stderr, "ccpbench: %s %s: %d read commands, before %d\n",
                            qPrintable(cable), qPrintable(table), r.wire.reads, reads);
                reads = r.wire.reads;
                times.append(r.readMs);
                if (r.wire.readUs >= 0)
                    wireTimes.append(double(r.wire.readUs) / 1000.0);
                if (minGapUs < 0 || (r.wire.minGapUs >= 0 && r.wire.minGapUs < minGapUs))
                    minGapUs = r.wire.minGapUs;
                gapsBelowFloor += r.wire.gapsBelowFloor;
                gaps += r.wire.commands - 1;
            }
            BenchRow row;
            row.measurement = QStringLiteral("full read");
            row.caseName = QStringLiteral("%1, %2").arg(cable, table);
            row.target = QStringLiteral("<= 1.05 x the floor");
            if (times.isEmpty()) {
                row.result = QStringLiteral("did not finish");
                printRow(row);
                continue;
            }
            const double med = median(times);
            const double ratio = med / (reads * FloorMsPerCommand);
            row.caseName += QStringLiteral(", %1 commands").arg(reads);
            row.result = QStringLiteral("%1 ms, %2 ms/command, %3 x the floor")
                             .arg(med, 0, 'f', 0)
                             .arg(med / reads, 0, 'f', 3)
                             .arg(ratio, 0, 'f', 3);
            // The line's time needs the answer to the last read in the log:
            // a run without it has no figure, rather than a made-up one.
            QString onTheLine = QStringLiteral("no time (no answer to the last read in the "
                                               "simulator's log)");
            if (!wireTimes.isEmpty()) {
                onTheLine = QStringLiteral("%1 ms").arg(median(wireTimes), 0, 'f', 0);
                if (wireTimes.size() < times.size())
                    onTheLine += QStringLiteral(" (%1 of the runs)").arg(wireTimes.size());
            }
            row.detail = QStringLiteral("median of %1 runs, %2-%3 ms; on the line %4, shortest "
                                        "gap %5 ms, %6 of %7 gaps under 1 ms as the simulator "
                                        "read them")
                             .arg(times.size())
                             .arg(minimum(times), 0, 'f', 0)
                             .arg(maximum(times), 0, 'f', 0)
                             .arg(onTheLine)
                             .arg(double(minGapUs) / 1000.0, 0, 'f', 3)
                             .arg(gapsBelowFloor)
                             .arg(gaps);
            row.target += ratio <= 1.05 ? QStringLiteral(": met") : QStringLiteral(": missed");
            printRow(row);
        }
    }
    return failures == 0 ? 0 : 1;
}
