#pragma once

#include <QString>
#include <QVector>

// Which parameter rows and choice entries a connected ECU offers, decided
// from its hardware text (the "0.6.27" of the version line) and its hardware
// and firmware numbers. Pure decisions, no widgets: the main window applies
// them to its pages.
//
// The hardware text is tested by substrings, first match wins: "8." or "9.",
// then "5." or "3.", "2." or "4.", "6.", "1."; no match ("-.-.-" included)
// gives the plain pages. Within the first group a text with "9." takes the
// rows of the 9 series, any other those of the 8 series.
class PageVariant
{
public:
    // The column of rows a hardware text selects.
    enum Column { Nine, Eight, FiveThree, TwoFour, Six, One, Plain };

    // The choice lists whose entries depend on the hardware.
    enum List {
        TemperatureSensor, // coolant and gas temperature sensors
        PressureSensor,
        MapSensorRange,
        GasLevelSensor,
        AdvanceDevice,
        GasInjectionMode,
        EngineType,
        Cylinders,
        SensorEmulation,
        GasInjector,
        RpmSource,
    };

    // One entry of a choice list: the text to translate (context MainGUI),
    // a suffix appended after translation, and the value it stands for.
    struct Entry
    {
        const char *text;
        const char *suffix;
        int data;
        bool operator==(const Entry &o) const;
    };

    static PageVariant forHardwareText(const QString &hardwareText);

    Column column() const { return m_column; }
    // The petrol injection pattern row: shown unless the column hides it,
    // and in the 8/9 group exactly when the text holds "8.".
    bool petrolPatternShown() const { return m_petrolPattern; }

    // The entries of a list for this variant, in order. hardwareVer is
    // HardwareVer, hardwareVerC HardwareVer_C and softwareVer SoftwareVer.
    QVector<Entry> entries(List list, int hardwareVer, int hardwareVerC, int softwareVer) const;

    // The newer installation parameters, by hardware family
    // (hardwareVer / 100) and firmware release.
    static bool extendedParam(int hardwareVer, int softwareVer);
    // The newer OBD settings (the extra clear codes), likewise.
    static bool extendedObd(int hardwareVer, int softwareVer);

    static int family(int hardwareVer) { return hardwareVer / 100; }
    // The families 6 and 9, whose hardware has the injector current width
    // and the injection-mode map, and no residual petrol row.
    static bool isSixOrNine(int hardwareVer)
    {
        return family(hardwareVer) == 6 || family(hardwareVer) == 9;
    }

private:
    Column m_column = Plain;
    bool m_petrolPattern = true;
};
