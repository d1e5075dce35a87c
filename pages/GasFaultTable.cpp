/*
 * Turns raw freeze-frame values into cell texts and decides which frames and stored faults can be
 * shown. The page walks the column list, checks the frame index against each array's size, then
 * formats the value by that column's entry.
 */
#include "GasFaultTable.h"

const GasFaultTable::FrameColumns &GasFaultTable::frameColumns()
{
    // The order here is the order on screen: the page counts columns up from FirstFrameColumn as
    // it walks the list.
    static const FrameColumns columns = {{
        {"Gas_Fault_FuelTime", 1, Format::Tenths, " ms"},
        {"Gas_Fault_GasTime", 1, Format::Tenths, " ms"},
        {"Gas_Fault_Speed", 2, Format::Integer, " rpm"},
        {"Gas_Fault_BordTemp", 1, Format::Temperature, " ℃"},
        {"Gas_Fault_WaterTemp", 1, Format::Temperature, " ℃"},
        {"Gas_Fault_GasTemp", 1, Format::Temperature, " ℃"},
        {"Gas_Fault_MapPress", 1, Format::Hundredths, " bar"},
        {"Gas_Fault_GasPress", 1, Format::Hundredths, " bar"},
        {"Gas_Fault_VBat", 1, Format::Tenths, " V"},
        {"Gas_Fault_RunTime", 4, Format::RunTime, ""},
    }};
    return columns;
}

QString GasFaultTable::cellText(const FrameColumn &column, quint32 raw)
{
    QString number;
    switch (column.format) {
    case Format::Tenths:
        number = QString::number(raw / 10.0, 'f', 1);
        break;
    case Format::Hundredths:
        number = QString::number(raw / 100.0, 'f', 2);
        break;
    case Format::Integer:
        number = QString::number(raw);
        break;
    case Format::Temperature:
        number = QString::number(temperature(quint8(raw)));
        break;
    case Format::RunTime:
        number = runTime(raw);
        break;
    }
    return number + QString::fromUtf8(column.unit);
}

int GasFaultTable::temperature(quint8 b)
{
    // 128 stays 128, 129 gives -126, and both 0 and 255 give 0.
    return b <= 128 ? int(b) : int(b) - 255;
}

QString GasFaultTable::runTime(quint32 seconds)
{
    // No zero padding: 3725 reads "1:2:5".
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600)
        .arg(seconds % 3600 / 60)
        .arg(seconds % 60);
}

bool GasFaultTable::frameInArray(int k, int width, int arraySize)
{
    // Widened before the addition, so a huge k cannot overflow. With width 2 and 40 bytes, k = 19
    // just fits.
    return k >= 0 && width > 0 && (qint64(k) + 1) * width <= arraySize;
}

bool GasFaultTable::showsStoredFaults(int hardwareVer, int softwareVer)
{
    switch (hardwareVer / 100) {
    case 1:
    case 2:
    case 4:
        return true;
    case 6:
        return softwareVer > 386;
    case 3:
        return softwareVer >= 350;
    default:
        return false;
    }
}
