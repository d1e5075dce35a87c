#include "BenchSupport.h"

#include "AppPaths.h"
#include "DataProcess.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cstdio>

BenchEcu::~BenchEcu()
{
    stop();
}

bool BenchEcu::start(const QString &cable, const QStringList &extraArguments)
{
    m_usbCan = cable == QLatin1String("usbcan");
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return false;
    }
    QDir().mkpath(m_dir.filePath(QStringLiteral("AppSysSet")));
    QFile settings(m_dir.filePath(QStringLiteral("AppSysSet/interFace.ini")));
    if (!settings.open(QIODevice::WriteOnly)) {
        m_error = QStringLiteral("cannot write the cable setting");
        return false;
    }
    settings.write(m_usbCan ? "[General]\nUSBCNCT=1\n" : "[General]\nUSBCNCT=0\n");
    settings.close();
    AppPaths::setAppDirOverride(m_dir.path());
    m_started = true;

    m_sim.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_sim.start(QStringLiteral(ECUSIM_PATH),
                QStringList {QStringLiteral("--cable"), cable, QStringLiteral("--log"), logPath(),
                             QStringLiteral("--log-times")}
                    + extraArguments);
    QByteArray out;
    QElapsedTimer clock;
    clock.start();
    while (!out.contains('\n') && clock.elapsed() < 10000
           && m_sim.state() != QProcess::NotRunning) {
        m_sim.waitForReadyRead(100);
        out += m_sim.readAllStandardOutput();
    }
    if (!out.contains('\n')) {
        m_error = QStringLiteral("ecusim did not start");
        return false;
    }
    const QByteArray device = out.left(out.indexOf('\n')).trimmed();
    qputenv("GASECU_PORTS", device + "=CP2102 USB to UART Bridge Controller");
    DataProcess::setSystemPortsListed(false);
    return true;
}

void BenchEcu::stop()
{
    if (m_sim.state() != QProcess::NotRunning) {
        m_sim.terminate();
        if (!m_sim.waitForFinished(5000))
            m_sim.kill();
        m_sim.waitForFinished(1000);
    }
    if (m_started) {
        AppPaths::setAppDirOverride(QString());
        m_started = false;
    }
}

void printTableHeader()
{
    printf("| measurement | case | result | how | target |\n");
    printf("|---|---|---|---|---|\n");
    fflush(stdout);
}

void printRow(const BenchRow &row)
{
    printf("| %s | %s | %s | %s | %s |\n", qPrintable(row.measurement), qPrintable(row.caseName),
           qPrintable(row.result), qPrintable(row.detail), qPrintable(row.target));
    fflush(stdout);
}

double median(QList<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const int n = values.size();
    return n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2;
}

double minimum(const QList<double> &values)
{
    return values.isEmpty() ? 0 : *std::min_element(values.cbegin(), values.cend());
}

double maximum(const QList<double> &values)
{
    return values.isEmpty() ? 0 : *std::max_element(values.cbegin(), values.cend());
}
