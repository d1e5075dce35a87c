#pragma once

#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// What the benchmarks share: the simulated cable and ECU as their own
// process, found by the tool's real port search, and the table rows they
// print.
//
// BenchEcu makes a temporary application folder whose settings choose the
// cable type, points the application folder at it, starts ecusim on a
// pseudo-terminal with a timed frame log and lists its device in
// GASECU_PORTS (the system's own ports are left out). Build the link object
// or the main window after start().
class BenchEcu
{
public:
    BenchEcu() = default;
    ~BenchEcu();
    BenchEcu(const BenchEcu &) = delete;
    BenchEcu &operator=(const BenchEcu &) = delete;

    // cable: "usbcan" or "usbuart"; extra arguments go to ecusim. False, with
    // errorString(), when the folder or the simulator could not be set up.
    bool start(const QString &cable, const QStringList &extraArguments = {});
    // Ends the simulator (its log is complete then) and restores the
    // application folder.
    void stop();

    bool usbCan() const { return m_usbCan; }
    QString logPath() const { return m_dir.filePath(QStringLiteral("ecusim.log")); }
    QString errorString() const { return m_error; }

private:
    QTemporaryDir m_dir;
    QProcess m_sim;
    bool m_usbCan = false;
    bool m_started = false;
    QString m_error;
};

// One row of the benchmark table: what is measured, the case, the result,
// how it was obtained (spread, samples) and the target with its verdict.
struct BenchRow
{
    QString measurement;
    QString caseName;
    QString result;
    QString detail;
    QString target;
};

void printTableHeader();
void printRow(const BenchRow &row);

double median(QList<double> values);
double minimum(const QList<double> &values);
double maximum(const QList<double> &values);
