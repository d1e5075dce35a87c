// ecusim: the simulated interface cable (and the ECU behind it) on a
// pseudo-terminal. Prints the device path alone on the first line of standard
// output, then serves until SIGINT or SIGTERM.

#include "CableSim.h"
#include "SimBootloader.h"
#include "SimEcu.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <sys/signalfd.h>
#include <unistd.h>

namespace {

// Options of the ECU behind the cable.
void addPeerOptions(QCommandLineParser &parser)
{
    SimEcu::addOptions(parser);
}

// Builds the ECU behind the cable from its options; nullptr and a message in
// *error when they are not valid.
EcuPeer *buildPeer(const QCommandLineParser &parser, QObject *parent, QString *error)
{
    // The parent is handed on to the ECU; the caller gets the general peer type, so main casts
    // back where it needs a SimEcu.
    return SimEcu::fromOptions(parser, parent, error);
}

// Reads an optional count. An absent option succeeds and leaves *value as the caller set it, so
// main's initial 0 reaches the setters. Text that is no number, 0 and negative counts fail with a
// message in *error.
bool positiveCount(const QCommandLineParser &parser, const QString &name, int *value,
                   QString *error)
{
    if (!parser.isSet(name))
        return true;
    bool ok = false;
    *value = parser.value(name).toInt(&ok);
    if (!ok || *value < 1) {
        *error = QStringLiteral("--%1 needs a count of 1 or more").arg(name);
        return false;
    }
    return true;
}

// Gives main its exit code 2 for bad options and failed setup, and writes to stderr so that
// standard output carries nothing but the device path.
int fail(const QString &message)
{
    fprintf(stderr, "ecusim: %s\n", qPrintable(message));
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    // SIGINT and SIGTERM arrive through a descriptor, so the event loop ends
    // normally and the pseudo-terminal is closed on the way out. They are
    // blocked before any thread exists, so no thread takes them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // signalfd needs the signals blocked, or their default action would end the process before the
    // descriptor is read. Threads started later inherit this mask.
    sigprocmask(SIG_BLOCK, &stopSignals, nullptr);
    // Non-blocking, so that the loop emptying it below can end. A failure is reported only after
    // the options have been handled.
    const int signalFd = signalfd(-1, &stopSignals, SFD_NONBLOCK | SFD_CLOEXEC);

    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("ecusim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Simulated interface cable and gas ECU on a pseudo-terminal."));
    parser.addHelpOption();
    // The last argument is the default, so value() returns usbuart when the option is not given.
    parser.addOption({QStringLiteral("cable"),
                      QStringLiteral("Cable type: usbcan or usbuart (default usbuart)."),
                      QStringLiteral("type"), QStringLiteral("usbuart")});
    parser.addOption({QStringLiteral("log"),
                      QStringLiteral("Write every frame (rx/tx, hex bytes) to <file>."),
                      QStringLiteral("file")});
    // Without a value name this is a plain switch, read with isSet.
    parser.addOption({QStringLiteral("log-times"),
                      QStringLiteral("Begin every log line with the frame's time in microseconds "
                                     "since the start.")});
    parser.addOption({QStringLiteral("bad-crc-every"),
                      QStringLiteral("Send every <n>-th frame to the tool with a wrong CRC."),
                      QStringLiteral("n")});
    parser.addOption({QStringLiteral("drop-line-after"),
                      QStringLiteral("Unplug the adapter after the <n>-th frame from the tool."),
                      QStringLiteral("n")});
    addPeerOptions(parser);
    SimBootloader::addOptions(parser);
    parser.addOption({QStringLiteral("bl-bad-crc-every"),
                      QStringLiteral("Send every <n>-th bootloader frame to the tool with a wrong "
                                     "CRC."),
                      QStringLiteral("n")});
    parser.addOption({QStringLiteral("bl-cable-busy-at"),
                      QStringLiteral("USBUART: do not pass the <n>-th bootloader command on "
                                     "(report it so the tool sends it again)."),
                      QStringLiteral("n")});
    // Every option must be registered by now: process() itself ends the program on --help or an
    // unknown option.
    parser.process(app);

    // Lower-casing lets USBCAN pass as well; after the check, a name other than usbcan can only be
    // usbuart.
    const QString cableName = parser.value(QStringLiteral("cable")).toLower();
    if (cableName != QLatin1String("usbcan") && cableName != QLatin1String("usbuart"))
        return fail(QStringLiteral("--cable must be usbcan or usbuart"));
    // Declared after app, so it is destroyed first, while the objects that app owns as parent
    // still exist.
    CableSim cable(cableName == QLatin1String("usbcan") ? CableSim::UsbCan : CableSim::UsbUart);

    QString error;
    int badCrcEvery = 0;
    int dropLineAfter = 0;
    // The || stops at the first bad option, so error describes that one.
    if (!positiveCount(parser, QStringLiteral("bad-crc-every"), &badCrcEvery, &error)
        || !positiveCount(parser, QStringLiteral("drop-line-after"), &dropLineAfter, &error))
        return fail(error);
    cable.setBadCrcEvery(badCrcEvery);
    cable.setDropLineAfter(dropLineAfter);

    EcuPeer *peer = buildPeer(parser, &app, &error);
    if (!peer)
        return fail(error);
    cable.setPeer(peer);

    // The ECU's bootloader, woken by the application's reset write.
    SimBootloader *bootloader = SimBootloader::fromOptions(parser, &app, &error);
    if (!bootloader)
        return fail(error);
    cable.setBootloaderPeer(bootloader);
    int bootBadCrcEvery = 0;
    int bootBusyAt = 0;
    if (!positiveCount(parser, QStringLiteral("bl-bad-crc-every"), &bootBadCrcEvery, &error)
        || !positiveCount(parser, QStringLiteral("bl-cable-busy-at"), &bootBusyAt, &error))
        return fail(error);
    cable.setBootBadCrcEvery(bootBadCrcEvery);
    cable.setBootBusyAt(bootBusyAt);
    // The cast gives null for a peer that is not a SimEcu, and the bootloader then watches
    // nothing.
    if (auto *ecu = qobject_cast<SimEcu *>(peer))
        bootloader->watch(ecu);

    // The log, like the other cable settings, is in place before openPty, so it is ready before a
    // tool can connect.
    if (parser.isSet(QStringLiteral("log"))
        && !cable.setLogFile(parser.value(QStringLiteral("log"))))
        return fail(QStringLiteral("cannot write the log file"));
    cable.setLogTimes(parser.isSet(QStringLiteral("log-times")));

    if (signalFd < 0)
        return fail(QStringLiteral("cannot watch for SIGINT/SIGTERM"));
    // Needs the application object above for its event dispatcher. A signal that came during setup
    // stays pending and is delivered once exec() runs.
    QSocketNotifier stopNotifier(signalFd, QSocketNotifier::Read);
    QObject::connect(&stopNotifier, &QSocketNotifier::activated, &app, [signalFd] {
        signalfd_siginfo info;
        // Takes all queued signals; the read that finds none returns -1 and ends the loop. On a
        // blocking descriptor it would hang here.
        while (read(signalFd, &info, sizeof info) == ssize_t(sizeof info)) { }
        QCoreApplication::quit();
    });

    // Exit code 1 tells a missing pseudo-terminal from the 2 that fail() returns.
    if (!cable.openPty()) {
        fprintf(stderr, "ecusim: no pseudo-terminal: %s\n", qPrintable(cable.errorString()));
        return 1;
    }
    printf("%s\n", qPrintable(cable.devicePath()));
    // Standard output is fully buffered when it is a pipe, so without the flush a script waiting
    // for the path would not get it while the simulator runs.
    fflush(stdout);

    // Blocks until the signal handler above calls quit(), which makes the result 0.
    const int result = app.exec();
    close(signalFd);
    return result;
}
