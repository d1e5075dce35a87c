#pragma once

#include "EcusimFixture.h"
#include "TestSupport.h"

#include <QList>
#include <QString>
#include <QStringList>

// What the benchmarks share: the simulated cable and ECU as their own
// process, found by the tool's real port search, and the table rows they
// print.
//
// BenchEcu points the application folder at a temporary one for its life;
// start() writes the settings there that choose the cable type, then starts
// ecusim on a pseudo-terminal with a timed frame log and lists its device in
// GASECU_PORTS (the system's own ports are left out). Build the link object
// or the main window after start(), so that it reads those settings.
class BenchEcu
{
public:
    // cable: "usbcan" or "usbuart"; extra arguments go to ecusim. False, with
    // errorString(), when the folder or the simulator could not be set up.
    bool start(const QString &cable, const QStringList &extraArguments = {});
    // Ends the simulator (its log is complete then) and restores the port
    // search; the application folder stays until the object goes.
    void stop() { m_sim.stop(); }

    // The timed frame log: lines "<µs> rx|tx XX XX ...".
    QStringList logLines() const { return m_sim.logLines(); }
    QString errorString() const { return m_error; }

private:
    TempAppDir m_appDir;
    EcusimFixture m_sim;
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
