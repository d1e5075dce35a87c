#pragma once

#include <QString>

#include <array>

// The rules of the gas-fault table, without a window or a link: which
// faults it lists, how many rows it holds, and how the raw bytes of a
// fault's freeze frame read in its columns.
//
// The ECU keeps two lists of 45 one-byte slots, the current faults
// (Gas_Fault_Code_All) and the stored ones (Gas_Fault_Code_All_Old). For
// each listed fault Gas_Fault_List (_Old) holds, at the fault's slot, the
// index k of its freeze frame; the frame's values stand at element k of the
// ten freeze-frame arrays.
class GasFaultTable
{
public:
    static constexpr int Slots = 45;
    static constexpr int MaxRows = 20;
    static constexpr int ColumnCount = 12;
    // Columns 0 and 1 hold the code and its description; the freeze frame
    // fills the columns from here to the last.
    static constexpr int FirstFrameColumn = 2;

    enum class Format {
        Tenths, // one decimal of raw / 10
        Hundredths, // two decimals of raw / 100
        Integer,
        Temperature, // the ECU's temperature byte, in degrees
        RunTime, // seconds as hours:minutes:seconds
    };

    // One freeze-frame column: the array of the current faults (the stored
    // faults' array has "_Old" appended), its bytes per frame, the format
    // and the unit text that follows the number.
    struct FrameColumn
    {
        const char *array;
        int width;
        Format format;
        const char *unit;
    };
    using FrameColumns = std::array<FrameColumn, ColumnCount - FirstFrameColumn>;

    // Columns 2 to 11 in order.
    static const FrameColumns &frameColumns();

    // The cell text of one freeze-frame value.
    static QString cellText(const FrameColumn &column, quint32 raw);
    // The ECU's temperature byte: b up to 128, b - 255 above.
    static int temperature(quint8 b);
    // "H:M:S", each part a plain number.
    static QString runTime(quint32 seconds);

    // Whether frame k lies inside an array of arraySize bytes with width
    // bytes per frame; a frame index past the end names no stored frame.
    static bool frameInArray(int k, int width, int arraySize);

    // Whether an ECU of this hardware and firmware keeps its stored faults
    // where the table reads them: hardware family (hardwareVer / 100) 1, 2
    // or 4; 6 with firmware above 386; 3 with firmware 350 or above.
    static bool showsStoredFaults(int hardwareVer, int softwareVer);
};
