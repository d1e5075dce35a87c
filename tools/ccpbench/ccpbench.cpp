// ccpbench: the time from the ECU's CONNECT acknowledgement to the ready
// state (5), that is the full read of every variable of ":/var.ini", against
// ecusim on a pseudo-terminal, for both cable variants. Prints one line per
// run with the number of read commands and the time per command.
//
//     ccpbench [runs]        (default 3 runs per variant)

#include "AppPaths.h"
#include "CCPAgreement.h"
#include "DataProcess.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

struct Result
{
    bool ok = false;
    qint64 connectToReadyMs = 0;
    qint64 readingMs = 0; // state 4 to state 5

    int reads = 0;
};

// SHORT_UP commands in the simulator's frame log.
int countReads(const QString &logPath, bool usbCan)
{
    QFile log(logPath);
    if (!log.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    const QByteArray prefix = usbCan ? "rx A1 13 13 00 00 00 09 00 00 08 0F" : "rx A2 0C 13 0F";
    int reads = 0;
    while (!log.atEnd()) {
        if (log.readLine().startsWith(prefix))
            ++reads;
    }
    return reads;
}

Result runOnce(const QString &cable)
{
    Result result;
    QTemporaryDir dir;
    if (!dir.isValid())
        return result;
    const bool usbCan = cable == QLatin1String("usbcan");
    QDir().mkpath(dir.filePath(QStringLiteral("AppSysSet")));
    QFile settings(dir.filePath(QStringLiteral("AppSysSet/interFace.ini")));
    if (!settings.open(QIODevice::WriteOnly))
        return result;
    settings.write(usbCan ? "[General]\nUSBCNCT=1\n" : "[General]\nUSBCNCT=0\n");
    settings.close();
    AppPaths::setAppDirOverride(dir.path());

    const QString logPath = dir.filePath(QStringLiteral("ecusim.log"));
    QProcess sim;
    sim.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    sim.start(QStringLiteral(ECUSIM_PATH),
              {QStringLiteral("--cable"), cable, QStringLiteral("--table"), QStringLiteral("var"),
               QStringLiteral("--log"), logPath});
    QByteArray out;
    QElapsedTimer startClock;
    startClock.start();
    while (!out.contains('\n') && startClock.elapsed() < 10000
           && sim.state() != QProcess::NotRunning) {
        sim.waitForReadyRead(100);
        out += sim.readAllStandardOutput();
    }
    if (!out.contains('\n')) {
        fprintf(stderr, "ccpbench: ecusim did not start\n");
        return result;
    }
    const QByteArray device = out.left(out.indexOf('\n')).trimmed();
    qputenv("GASECU_PORTS", device + "=CP2102 USB to UART Bridge Controller");
    DataProcess::setSystemPortsListed(false);

    {
        CCPAgreement ccp;
        QElapsedTimer clock;
        qint64 readingFrom = -1;
        QEventLoop loop;
        QObject::connect(&ccp, &CCPAgreement::connectStateChanged, &loop, [&] {
            if (!clock.isValid())
                clock.start();
        });
        QObject::connect(&ccp, &CCPAgreement::softRunStateChanged, &loop, [&] {
            if (ccp.getSoftRunState() == 4 && clock.isValid())
                readingFrom = clock.elapsed();
            if (ccp.getSoftRunState() == 5 && clock.isValid() && readingFrom >= 0) {
                result.connectToReadyMs = clock.elapsed();
                result.readingMs = result.connectToReadyMs - readingFrom;
                result.ok = true;
                loop.quit();
            }
        });
        QTimer::singleShot(30000, &loop, &QEventLoop::quit);
        loop.exec();
    }

    sim.terminate();
    sim.waitForFinished(5000);
    result.reads = countReads(logPath, usbCan);
    AppPaths::setAppDirOverride(QString());
    return result;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int runs = args.size() > 1 ? qMax(1, args.at(1).toInt()) : 3;
    qputenv("QT_LOGGING_RULES", "*.debug=false");

    int failures = 0;
    for (const QString &cable : {QStringLiteral("usbcan"), QStringLiteral("usbuart")}) {
        for (int run = 1; run <= runs; ++run) {
            const Result r = runOnce(cable);
            if (!r.ok) {
                printf("%-8s run %d: ready state not reached\n", qPrintable(cable), run);
                ++failures;
                continue;
            }
            printf("%-8s run %d: CONNECT acknowledged to ready %5lld ms (reading, state 4 to 5: "
                   "%5lld ms), %d read commands, %.3f ms per command\n",
                   qPrintable(cable), run, static_cast<long long>(r.connectToReadyMs),
                   static_cast<long long>(r.readingMs), r.reads,
                   r.reads > 0 ? double(r.connectToReadyMs) / r.reads : 0.0);
            fflush(stdout);
        }
    }
    return failures == 0 ? 0 : 1;
}
