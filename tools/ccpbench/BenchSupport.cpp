/*
 * Sets up the simulated ECU for a benchmark run and provides the table output and statistics for
 * its results. start() goes from folder to cable setting to simulator and stops at the first
 * failure, leaving the reason in m_error. The statistics return 0 for an empty list, so callers
 * must tell that apart from a measured 0.
 */
#include "BenchSupport.h"

#include <algorithm>
#include <cstdio>

bool BenchEcu::start(const QString &cable, const QStringList &extraArguments)
{
    if (!m_appDir.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return false;
    }
    if (!m_appDir.writeFile(QStringLiteral("AppSysSet/interFace.ini"),
                            cable == QLatin1String("usbcan") ? "[General]\nUSBCNCT=1\n"
                                                             : "[General]\nUSBCNCT=0\n")) {
        m_error = QStringLiteral("cannot write the cable setting");
        return false;
    }
    if (!m_sim.start(QStringList {QStringLiteral("--cable"), cable, QStringLiteral("--log-times")}
                     + extraArguments)) {
        m_error = m_sim.errorString();
        return false;
    }
    return true;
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
    // Flushed per row, so finished rows show up during a long run even when stdout is a pipe.
    fflush(stdout);
}

double median(QList<double> values)
{
    if (values.isEmpty())
        return 0;
    // Sorts its own copy; {4, 1, 3, 2} gives (2 + 3) / 2 = 2.5.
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
