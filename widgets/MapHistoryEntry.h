#pragma once

#include <QList>
#include <QMap>
#include <QtGlobal>

// One recorded change of the calibration-map editor: enough to write the
// cells back to what they held before (undo) or to what the change wrote
// (redo).
struct MapHistoryEntry
{
    int startRow = 0;
    int startLine = 0;
    int endRow = 0;
    int endLine = 0;
    int type = 0;
    QList<quint8> cells; // cell numbers in selection order
    int size = 1; // element size in bytes
    QMap<int, double> newValues; // by position in cells: raw values written
    QMap<int, double> oldValues; // by position in cells: raw values held before
};
