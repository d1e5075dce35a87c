#pragma once

#include <QString>

// The texts of the status values that the vehicle and sensor pages poll,
// from the raw values the ECU reports.
class StatusTexts
{
public:
    // The injector supply in volts, two decimals, from the 12-bit input
    // (full scale 10 V): the millivolts are truncated to a whole number
    // first, so 2048 reads 5.00 and 1000 reads 2.44.
    static QString injectorVoltage(qint32 raw);
    // The firing order as the ECU found it; "--" while it has none (0).
    static QString cylinderSequence(qint32 raw);
    // The crank wheel, from the number of teeth the ECU counts: the wheel's
    // nominal teeth and its physical teeth ("60" and "58" for 58), "--" and
    // "--" for 0. False, and both left alone, for a count the ECU does not
    // report.
    static bool crankTeeth(qint32 raw, QString *nominal, QString *physical);
    // The gas-level input in volts, one decimal, from the 12-bit input
    // (full scale 5 V).
    static QString gasLevelVoltage(qint32 raw);
};
