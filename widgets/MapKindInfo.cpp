/*
 * Holds what differs between the map kinds: a table of variables and element sizes, and the rules
 * that convert and limit their numbers. A kind is an index into that table, and forKind copies the
 * row out. Axis numbers go through the AxisFormat functions, while cell values go through
 * shownFromRaw and rawFromShown, which work by variable name instead of kind. amountFactor and
 * clampRaw serve changes to cells, by kind.
 */
#include "MapKindInfo.h"

namespace {

const char *const CrankAdvance = "Crank_Angle_Adv_Map";

struct Row
{
    const char *mapVar;
    int size;
    int decimals;
    const char *xVar;
    const char *yVar;
    const char *liveX;
    const char *liveY;
};

// The position of a row is its kind. The switches below and in the dialogs use the same numbers,
// so a row inserted in the middle would shift the meaning of all later kinds.
const Row kRows[MapKindInfo::KindCount] = {
    {"Inj_Gas_Plus_Gain_Map", 1, 0, "Inj_Rmp_Values", "Inj_Oil_Plus_Wide_Values",
     "Eng_EngCircleAver_Speed", "Inj_Oil_Time_New"},
    {"Ratio_Revi_Map", 1, 0, "Inj_Rmp_Values", "Inj_Oil_Plus_Wide_Values_Cor",
     "Eng_EngCircleAver_Speed", "Inj_Oil_Time_Main"},
    {"Inj_Rail_Press_Gain_Map", 1, 0, "Inj_Rmp_Values", "Inj_Oil_Press_AD_Values",
     "Eng_EngCircleAver_Speed", ""},
    {CrankAdvance, 1, 1, "Inj_Rmp_Values", "Inj_Oil_Plus_Wide_Values", "Eng_EngCircleAver_Speed",
     "Inj_Oil_Time_New"},
    {"Inj_Oil_Res_Time_Map", 2, 3, "Inj_Rmp_Values", "Inj_Oil_Plus_Wide_Values",
     "Eng_EngCircleAver_Speed", "Inj_Oil_Time_New"},
    {"Inj_Rail_Pressuer_Siu_Map", 1, 0, "Inj_Rmp_Values", "Inj_Rail_Pressuer_Siu_MAP_Values",
     "Eng_EngCircleAver_Speed", "Map_Pressure"},
    {"Inj_Oil_Res_Time_Cor_Map", 1, 2, "Inj_Rail_Pressuer_Siu_MAP_Values",
     "Inj_Oil_Press_AD_Values", "Map_Pressure", ""},
    {"Inj_Oil_Res_Time_Cor_Map_1", 1, 2, "Inj_Rmp_Values", "Inj_Oil_Press_AD_Values",
     "Eng_EngCircleAver_Speed", ""},
    {"Inj_Speed_MAP_GainB1_Map", 1, 0, "Inj_Rmp_Values", "Inj_Rail_Pressuer_Siu_MAP_Values",
     "Eng_EngCircleAver_Speed", "Map_Pressure"},
    {"Inj_Speed_MAP_GainB2_Map", 1, 0, "Inj_Rmp_Values", "Inj_Rail_Pressuer_Siu_MAP_Values",
     "Eng_EngCircleAver_Speed", "Map_Pressure"},
    {"Inj_Fuel_Time_OnFuel_Map", 2, 2, "Inj_Rmp_Values", "Inj_Rail_Pressuer_Siu_MAP_Values",
     "Eng_EngCircleAver_Speed", "Map_Pressure"},
    {"Inj_Fuel_Time_OnGas_Map", 2, 2, "Inj_Rmp_Values", "Inj_Rail_Pressuer_Siu_MAP_Values",
     "Eng_EngCircleAver_Speed", "Map_Pressure"},
    {"Inj_Fuel_Gas_Gain_Learn_Map", 1, 0, "Inj_Rmp_Values", "Inj_Rail_Pressuer_Siu_MAP_Values",
     "Eng_EngCircleAver_Speed", "Map_Pressure"},
};

// Shown value = element read / this divisor.
int cellDivisor(const QString &mapVar)
{
    if (mapVar == QLatin1String(CrankAdvance))
        return 10;
    if (mapVar == QLatin1String("Inj_Oil_Res_Time_Cor_Map")
        || mapVar == QLatin1String("Inj_Oil_Res_Time_Cor_Map_1"))
        return 100;
    if (mapVar == QLatin1String("Inj_Oil_Res_Time_Map")
        || mapVar == QLatin1String("Inj_Fuel_Time_OnFuel_Map")
        || mapVar == QLatin1String("Inj_Fuel_Time_OnGas_Map"))
        return 1000;
    return 1;
}

// raw within [low, high]; what is no number stays as it is.
double bounded(double raw, double low, double high)
{
    // Both comparisons are false for NaN, which is why it passes through unchanged.
    if (raw <= low)
        return low;
    if (raw >= high)
        return high;
    return raw;
}

// raw under 1 is 0, the rest at most high.
double zeroBelowOne(double raw, double high)
{
    // With high 255, 0.4 becomes 0, 1.5 stays 1.5 and 300 becomes 255. Nothing is rounded here.
    if (raw < 1)
        return 0;
    return bounded(raw, 1, high);
}

} // namespace

MapKindInfo MapKindInfo::forKind(int kind)
{
    MapKindInfo info;
    // The check guards the table index; an invalid kind gets a default-constructed MapKindInfo.
    if (!isValidKind(kind))
        return info;
    const Row &row = kRows[kind];
    info.mapVar = QLatin1String(row.mapVar);
    info.size = row.size;
    info.decimals = row.decimals;
    info.xVar = QLatin1String(row.xVar);
    info.yVar = QLatin1String(row.yVar);
    info.liveX = QLatin1String(row.liveX);
    info.liveY = QLatin1String(row.liveY);
    return info;
}

MapKindInfo::AxisFormat MapKindInfo::xAxisFormat(int kind)
{
    // Kind 6 has the MAP values as its X axis, scaled by 100 as they are on the Y axis of kinds 5
    // and 8 to 12. The other X axes are shown as whole raw numbers.
    if (kind == 6)
        return {100, 2};
    return {1, 0};
}

MapKindInfo::AxisFormat MapKindInfo::yAxisFormat(int kind)
{
    if (kind == 5 || (kind >= 8 && kind <= 12))
        return {100, 2};
    // Two decimals show less than the divisor resolves: raw 2344 appears as 2.34, so the text
    // alone cannot restore the raw value.
    return {1000, 2};
}

QString MapKindInfo::axisText(qint32 raw, AxisFormat format)
{
    if (format.divisor == 1)
        return QString::number(raw);
    return QString::number(double(raw) / format.divisor, 'f', format.decimals);
}

bool MapKindInfo::axisIsSigned(const QString &var)
{
    // Decided by variable because the same one is the X axis of kind 6 and the Y axis of kinds 5
    // and 8 to 12.
    return var == QLatin1String("Inj_Rail_Pressuer_Siu_MAP_Values");
}

double MapKindInfo::amountFactor(int kind)
{
    // This is separate from cellDivisor and need not match it: kind 3 shows its cells divided by
    // 10 but has factor 1 here, and kind 5 has divisor 1 but factor 100.
    switch (kind) {
    case 1:
        return 10;
    case 2:
        return 1000;
    case 5:
    case 6:
    case 7:
        return 100;
    default:
        return 1;
    }
}

double MapKindInfo::shownFromRaw(const QString &mapVar, double raw)
{
    // The element read of the crank-advance map already comes 60 lower than
    // stored, so only the scale is applied here.
    return raw / cellDivisor(mapVar);
}

double MapKindInfo::rawFromShown(const QString &mapVar, double shown)
{
    const double raw = shown * cellDivisor(mapVar);
    // The offset is added after scaling, in raw units. A shown 5.5 gives 55 + 60 = 115 to store;
    // reading it back yields 55, which is shown as 5.5 again.
    if (mapVar == QLatin1String(CrankAdvance))
        return raw + 60;
    return raw;
}

double MapKindInfo::clampRaw(int kind, double raw)
{
    // The upper limits fit the element sizes in the table: at most 255 for one-byte kinds, and
    // 20000 or 50000 for the two-byte kinds 4, 10 and 11. Kind 4 also has a floor, so 10 becomes
    // 50. An unknown kind passes its value through unlimited.
    switch (kind) {
    case 0:
    case 8:
    case 9:
    case 12:
        return bounded(raw, 0, 255);
    case 1:
        return bounded(raw, 0, 240);
    case 2:
    case 3:
    case 6:
    case 7:
        return zeroBelowOne(raw, 255);
    case 4:
        return bounded(raw, 50, 20000);
    case 5:
        return zeroBelowOne(raw, 250);
    case 10:
    case 11:
        return bounded(raw, 0, 50000);
    default:
        return raw;
    }
}
