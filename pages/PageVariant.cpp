/*
 * Turns an ECU's hardware text into a column of rows, and that column together with the version
 * numbers into the entries of each choice list. forHardwareText() fixes the column and the petrol
 * pattern flag once, and entries() then joins the constant tables below, base entries first and
 * series-specific ones after them. extendedParam() and extendedObd() work without a column: they
 * go by the hardware number divided by 100 and the firmware number. Table order matters as much as
 * the data values, because loadParaPage() selects several of these entries by index.
 */
#include "PageVariant.h"

#include <QtGlobal>

#include <cstring>

namespace {

using Entry = PageVariant::Entry;

// Texts to translate carry QT_TRANSLATE_NOOP itself: lupdate finds the
// macro by its name and expands no shorter alias of it.
const QVector<Entry> kTemperatureSensor = {{"2K", "", 0},
                                           {"4.7K", "", 1},
                                           {"10K", "", 2},
                                           {QT_TRANSLATE_NOOP("MainGUI", "仿真信号"), "", 3}};

const QVector<Entry> kPressureSensor = {{"4 bar", "", 0},
                                        {"4.5 bar", "", 1},
                                        {"6  bar", "", 2},
                                        {QT_TRANSLATE_NOOP("MainGUI", "不使用"), "", 3}};

// No range has the value 4.
const QVector<Entry> kMapSensorRange
    = {{"1 bar", "", 0},   {"1.5 bar", "", 1}, {"2 bar", "", 2},
       {"2.5 bar", "", 3}, {"4 bar", "", 5},   {QT_TRANSLATE_NOOP("MainGUI", "仿真信号"), "", 6}};

// Index and data agree here, and loadParaPage() uses the ECU value as the index. Its values 2 and
// 3, the last two entries, are the ones that bring up the calibration points.
const QVector<Entry> kGasLevelSensor = {{"CB08", "", 0},
                                        {"0-90ohm", "", 1},
                                        {QT_TRANSLATE_NOOP("MainGUI", "非标准"), "", 2},
                                        {QT_TRANSLATE_NOOP("MainGUI", "非标准反向"), "", 3}};

// The data jump from 1 to 5, so the third entry has index 2 but stands for 5.
const QVector<Entry> kAdvanceDevice = {{"T511-13", "", 0}, {"T511-17", "", 1}, {"T518", "", 5}};

const QVector<Entry> kGasInjectionMode = {{QT_TRANSLATE_NOOP("MainGUI", "顺序喷射"), "", 0},
                                          {QT_TRANSLATE_NOOP("MainGUI", "提前1缸"), "", 1},
                                          {QT_TRANSLATE_NOOP("MainGUI", "提前2缸"), "", 2}};
// Joined after the three base modes, these land at indexes 3 and 4. injectModeEntry() counts on
// that: Fuel_Inject_Type 5 gives index 3, DYNAMIC1.
const QVector<Entry> kGasInjectionModeDynamic = {{"DYNAMIC1", "", 3}, {"DYNAMIC2", "", 4}};

// The three engine tables are joined in this order so that index equals data, 0 to 5.
// loadParaPage() passes Engine_Type_C straight to setCurrentIndex(), so an entry inserted in the
// middle would make later types show the wrong text.
const QVector<Entry> kEngineType = {{QT_TRANSLATE_NOOP("MainGUI", "标准"), "", 0},
                                    {QT_TRANSLATE_NOOP("MainGUI", "增压"), "", 1}};
const QVector<Entry> kEngineTypeDirect = {{QT_TRANSLATE_NOOP("MainGUI", "标准直喷"), "", 2},
                                          {QT_TRANSLATE_NOOP("MainGUI", "增压直喷"), "", 3}};
const QVector<Entry> kEngineTypeMixed = {{"Mixed jet", "", 4}, {"Mixed jet Turbo", "", 5}};

// The data are positions, not cylinder counts. With no entry for seven cylinders, the
// eight-cylinder entry in the table below has 6.
const QVector<Entry> kCylinders = {{QT_TRANSLATE_NOOP("MainGUI", "1缸"), "", 0},
                                   {QT_TRANSLATE_NOOP("MainGUI", "2缸"), "", 1},
                                   {QT_TRANSLATE_NOOP("MainGUI", "3缸"), "", 2},
                                   {QT_TRANSLATE_NOOP("MainGUI", "4缸"), "", 3}};
const QVector<Entry> kCylindersMore = {{QT_TRANSLATE_NOOP("MainGUI", "5缸"), "", 4},
                                       {QT_TRANSLATE_NOOP("MainGUI", "6缸"), "", 5},
                                       {QT_TRANSLATE_NOOP("MainGUI", "8缸"), "", 6}};

const QVector<Entry> kSensorEmulation = {{QT_TRANSLATE_NOOP("MainGUI", "不连接"), "", 0},
                                         {QT_TRANSLATE_NOOP("MainGUI", "0-1V氧传感器"), "", 1},
                                         {QT_TRANSLATE_NOOP("MainGUI", "0-5V氧传感器"), "", 2},
                                         {QT_TRANSLATE_NOOP("MainGUI", "5-0V氧传感器"), "", 3}};

// The catalogue continues these at 3, which keeps index and data equal; loadParaPage() selects by
// index with Rail_Tpye_C.
const QVector<Entry> kGasInjector = {{"3 Ohm", "", 0}, {"2 Ohm", "", 1}, {"1 Ohm", "", 2}};
// The injector catalogue, data 3 to 25.
const QVector<Entry> kInjectorCatalogue = {
    {"I-PLUS", "", 3},          {"Matrix", "", 4},        {"Matrix HD", "", 5},
    {"Matrix XS15", "", 6},     {"Matrix XS20", "", 7},   {"Matrix HD 544 2ohm", "", 8},
    {"Matrix HS", "", 9},       {"Valtek", "", 10},       {"Valtek 30 3ohm", "", 11},
    {"Valtek 30 2ohm", "", 12}, {"Valtek 34", "", 13},    {"IG1 3ohm", "", 14},
    {"IG1 2ohm", "", 15},       {"IG3 2ohm", "", 16},     {"IG3 2.8ohm", "", 17},
    {"IG5 3ohm", "", 18},       {"IG5 2ohm", "", 19},     {"Keihin", "", 20},
    {"HANA 1.9ohmm", "", 21},   {"HANA 1.3ohmm", "", 22}, {"OMVL Fast", "", 23},
    {"Dymco 1.7", "", 24},      {"4ohmm", "", 25},
};

// The last two entries share one translated text and differ by the suffix "2". Data are not
// positions here: 7 is at index 4 and 10 at index 5, which is why loadAdvancedPara() searches with
// findData().
const QVector<Entry> kRpmSource = {{QT_TRANSLATE_NOOP("MainGUI", "单点火线圈"), "", 0},
                                   {QT_TRANSLATE_NOOP("MainGUI", "双点火线圈"), "", 1},
                                   {QT_TRANSLATE_NOOP("MainGUI", "转速传感器3"), "", 2},
                                   {QT_TRANSLATE_NOOP("MainGUI", "转速传感器4"), "", 3},
                                   {QT_TRANSLATE_NOOP("MainGUI", "喷油信号"), "", 7},
                                   {QT_TRANSLATE_NOOP("MainGUI", "喷油信号"), "2", 10}};
const QVector<Entry> kRpmSourceEightNine = {{QT_TRANSLATE_NOOP("MainGUI", "单点火线圈"), "", 0},
                                            {QT_TRANSLATE_NOOP("MainGUI", "双点火线圈"), "", 1},
                                            {QT_TRANSLATE_NOOP("MainGUI", "转速传感器3"), "", 2},
                                            {QT_TRANSLATE_NOOP("MainGUI", "转速传感器4"), "", 3},
                                            {QT_TRANSLATE_NOOP("MainGUI", "转速传感器5"), "", 4},
                                            {QT_TRANSLATE_NOOP("MainGUI", "转速传感器6"), "", 5},
                                            {QT_TRANSLATE_NOOP("MainGUI", "转速传感器8"), "", 6},
                                            {QT_TRANSLATE_NOOP("MainGUI", "喷油信号"), "", 7}};
// Replaces the common rpm list instead of extending it; data 0 means OBD here, where the other
// lists have the single ignition coil.
const QVector<Entry> kRpmSourceOne = {{"OBD", "", 0},
                                      {QT_TRANSLATE_NOOP("MainGUI", "喷油信号"), "", 7},
                                      {QT_TRANSLATE_NOOP("MainGUI", "喷油信号"), "2", 10}};

// Follows the four base entries, so OBD is at index 6 while its data is 8.
const QVector<Entry> kSensorEmulationNine
    = {{QT_TRANSLATE_NOOP("MainGUI", "轨压传感器"), "", 4},
       {QT_TRANSLATE_NOOP("MainGUI", "轨压传感器+仿真"), "", 5},
       {"OBD", "", 8}};
// The last two entries have the same text, and their untranslated suffixes tell them apart.
const QVector<Entry> kSensorEmulationSix
    = {{QT_TRANSLATE_NOOP("MainGUI", "轨压传感器"), "", 4},
       {QT_TRANSLATE_NOOP("MainGUI", "轨压传感器+仿真"), "_Curve", 5},
       {QT_TRANSLATE_NOOP("MainGUI", "轨压传感器+仿真"), "_MAP", 6}};
// Only from hardware 630 on.
const Entry kSensorEmulationTwoWay = {QT_TRANSLATE_NOOP("MainGUI", "双路仿真"), "", 7};
// Kept apart from the table above so that entries() can put the optional two-way entry before it.
const Entry kSensorEmulationObd = {"OBD", "", 8};

// Appended after the common list, so 8 and 9 come after 10 in the box; the order is not numeric.
const QVector<Entry> kRpmSourceFiveThree = {{QT_TRANSLATE_NOOP("MainGUI", "曲轴正向"), "", 8},
                                            {QT_TRANSLATE_NOOP("MainGUI", "曲轴反向"), "", 9}};
const QVector<Entry> kRpmSourceSix = {{QT_TRANSLATE_NOOP("MainGUI", "曲轴"), "", 9}};

bool has(const QString &text, const char *piece)
{
    return text.contains(QLatin1String(piece));
}

} // namespace

// Compares the characters, not the pointers, since equal literals may have different addresses.
// Both strings must be non-null, so an entry without a suffix has "" instead of a null pointer.
bool PageVariant::Entry::operator==(const Entry &o) const
{
    return data == o.data && std::strcmp(text, o.text) == 0 && std::strcmp(suffix, o.suffix) == 0;
}

// Starts from Plain with the petrol pattern shown, and a branch changes the flag only where it
// must. "0.6.27" falls through to the "6." test: its 27 has no dot after it and so does not match
// "2.". The result is Six with the pattern hidden. A text with both "9." and "8." gives Nine with
// the pattern shown.
PageVariant PageVariant::forHardwareText(const QString &text)
{
    PageVariant v;
    if (has(text, "8.") || has(text, "9.")) {
        v.m_column = has(text, "9.") ? Nine : Eight;
        v.m_petrolPattern = has(text, "8.");
    } else if (has(text, "5.") || has(text, "3.")) {
        v.m_column = FiveThree;
        v.m_petrolPattern = false;
    } else if (has(text, "2.") || has(text, "4.")) {
        v.m_column = TwoFour;
    } else if (has(text, "6.")) {
        v.m_column = Six;
        v.m_petrolPattern = false;
    } else if (has(text, "1.")) {
        v.m_column = One;
    }
    return v;
}

// The column picks the tables and the numbers refine them in three places, all for the 6 series:
// softwareVer for the dynamic injection modes, hardwareVer for the two-way emulation, hardwareVerC
// for the injector catalogue.
QVector<PageVariant::Entry> PageVariant::entries(List list, int hardwareVer, int hardwareVerC,
                                                 int softwareVer) const
{
    const bool eightNine = m_column == Nine || m_column == Eight;
    switch (list) {
    case TemperatureSensor:
        return kTemperatureSensor;
    case PressureSensor:
        return kPressureSensor;
    case MapSensorRange:
        return kMapSensorRange;
    case GasLevelSensor:
        return kGasLevelSensor;
    case AdvanceDevice:
        return kAdvanceDevice;
    case GasInjectionMode:
        // The two dynamic modes belong to the 6 series' later firmware.
        if (m_column == Six && softwareVer > 422)
            return kGasInjectionMode + kGasInjectionModeDynamic;
        return kGasInjectionMode;
    case EngineType:
        if (m_column == Nine)
            return kEngineType + kEngineTypeDirect + kEngineTypeMixed;
        if (m_column == Six)
            return kEngineType + kEngineTypeDirect;
        return kEngineType;
    case Cylinders:
        return eightNine ? kCylinders + kCylindersMore : kCylinders;
    case SensorEmulation:
        if (m_column == Nine)
            return kSensorEmulation + kSensorEmulationNine;
        if (m_column == Six) {
            // From hardware 630 on this gives nine entries with data 0 to 8, index equal to data.
            // Below 630 the two-way entry is left out and OBD moves to index 7 while its data
            // stays 8.
            QVector<Entry> list = kSensorEmulation + kSensorEmulationSix;
            if (hardwareVer >= 630)
                list.append(kSensorEmulationTwoWay);
            list.append(kSensorEmulationObd);
            return list;
        }
        return kSensorEmulation;
    case GasInjector:
        // For the 6 series, hardwareVerC 626 gives the three plain resistances and 627 gives 26
        // entries.
        if (m_column == FiveThree || (m_column == Six && hardwareVerC < 627))
            return kGasInjector;
        return kGasInjector + kInjectorCatalogue;
    case RpmSource:
        if (eightNine)
            return kRpmSourceEightNine;
        if (m_column == FiveThree)
            return kRpmSource + kRpmSourceFiveThree;
        if (m_column == Six)
            return kRpmSource + kRpmSourceSix;
        if (m_column == One)
            return kRpmSourceOne;
        return kRpmSource;
    }
    // Reached only with a value that is no List enumerator. The switch has no default, so a
    // compiler can warn when a new list is not handled.
    return {};
}

// Whatever extendedObd() accepts is accepted here too; families 8 and 9 are added with limits of
// their own. Mind the operators: family 8 starts at 372 itself, family 9 at 351.
bool PageVariant::extendedParam(int hardwareVer, int softwareVer)
{
    // The series that have the newer OBD settings, and two more.
    switch (family(hardwareVer)) {
    case 8:
        return softwareVer >= 372;
    case 9:
        return softwareVer > 350;
    default:
        return extendedObd(hardwareVer, softwareVer);
    }
}

// Families 1, 2 and 4 qualify with any firmware, family 3 from 350 and family 6 from 387. Other
// families, including 0 from a hardware number below 100, do not.
bool PageVariant::extendedObd(int hardwareVer, int softwareVer)
{
    switch (family(hardwareVer)) {
    case 1:
    case 2:
    case 4:
        return true;
    case 3:
        return softwareVer >= 350;
    case 6:
        return softwareVer > 386;
    default:
        return false;
    }
}
