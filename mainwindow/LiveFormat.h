#pragma once

#include <QString>
#include <QtGlobal>

// The texts of the live-data panel: each quantity's raw ECU value as the
// panel shows it. Pure functions, so the formats are tested without a
// window.
struct LiveFormat
{
    // A quantity that has no value: the variable table in force lacks it,
    // the ECU reports it as not available, or the installation has no such
    // input.
    static QString notAvailable();

    // A whole number, with a minus sign when negative.
    static QString integer(qint32 raw);
    // raw / 100 with two decimals: manifold and gas pressure [bar].
    static QString hundredths(qint32 raw);
    // raw / 1000 with two decimals: voltages [V], times [ms].
    static QString thousandths(qint32 raw);
    // raw / 1000 with at most six significant digits, as the rail
    // correction table reads it.
    static QString railVolts(qint32 raw);
    // The battery input with the panel's own factor.
    static QString battery(qint32 raw);
    // The ignition advance [deg], stored as hundredths of a degree plus 600.
    static QString advance(qint32 raw);
    // The OBD adaptive value, stored with 200 meaning 0.
    static QString adaptive(qint32 raw);
    // The vehicle speed [km/h]; 255 means no OBD speed.
    static QString vehicleSpeed(qint32 raw);
    // A fuel trim [%] from the element read (128 lower than stored), which
    // the ECU reports as -100 % (stored 0) when it has no trim.
    static QString trim(qint32 element);

    // Texts of the per-cylinder columns: right-justified to five places so
    // the columns line up; the petrol column keeps three blanks after it.
    static QString rightJustified(const QString &text);
    // An injection time [ms] from microseconds, right-justified.
    static QString injectionTime(qint32 raw);
    static QString petrolColumn(const QString &text);
};
