/*
 * Logs each command before the simulated ECU handles it.
 */
#include "RecordingEcu.h"

RecordingEcu::RecordingEcu(Table table, QObject *parent) : SimEcu(table, parent) { }

void RecordingEcu::receiveCro(const QByteArray &cro)
{
    cros.append(cro);
    SimEcu::receiveCro(cro);
}
