/*
 * Holds the fixed table that ties each oscilloscope channel to its ECU variable, list and colour,
 * and maps lists to the form's plots. A caller usually goes from a channel index through listOf()
 * to a list, and from there through plotOf() to the plot that draws it. Nothing here changes at
 * run time.
 */
#include "ScopeChannels.h"

#include "ui_MainGUI.h"

#include <QColor>

namespace ScopeChannels {

namespace {

// The position of a row is its channel index, and the button table, FirstPetrolTime and
// FirstGasTime all count on it, so rows must not be reordered. The petrol times have to stay at 9
// to 16 and the gas times at 17 to 24.
const Channel Channels[Count] = {
    {"Eng_EngCircleAver_Speed", SpeedList, qRgb(255, 0, 0)},
    {"Map_Pressure", PressureList, qRgb(0xdf, 0x80, 0x00)},
    {"Gas_Pressure_Diff", PressureList, qRgb(0, 0, 255)},
    {"Gas_Pressure", NoList, qRgb(0, 0, 255)},
    {"Gas_Temp", TemperatureList, qRgb(0x00, 0xd9, 0x9f)},
    {"Coolant_Temp", TemperatureList, qRgb(0x9c, 0x00, 0xea)},
    {"ADInput_VBat_u16", RestList, qRgb(0xA5, 0x2A, 0x2A)},
    {"Bank1_ShortTrim", RestList, qRgb(0x55, 0x00, 0x00)},
    {"Bank1_LongTrim", RestList, qRgb(0x00, 0x8B, 0x8B)},
    {"Inj_Oil_Time_New1", TimeList, qRgb(0, 0, 240)},
    {"Inj_Oil_Time_New2", TimeList, qRgb(0, 0, 220)},
    {"Inj_Oil_Time_New3", TimeList, qRgb(0, 0, 200)},
    {"Inj_Oil_Time_New4", TimeList, qRgb(0, 0, 180)},
    {"Inj_Oil_Time_New5", TimeList, qRgb(0, 0, 160)},
    {"Inj_Oil_Time_New6", TimeList, qRgb(0, 0, 140)},
    {"Inj_Oil_Time_New7", TimeList, qRgb(0, 0, 120)},
    {"Inj_Oil_Time_New8", TimeList, qRgb(0, 0, 100)},
    {"Inj_Gas_Time_New1", TimeList, qRgb(240, 0, 0)},
    {"Inj_Gas_Time_New2", TimeList, qRgb(220, 0, 0)},
    {"Inj_Gas_Time_New3", TimeList, qRgb(200, 0, 0)},
    {"Inj_Gas_Time_New4", TimeList, qRgb(180, 0, 0)},
    {"Inj_Gas_Time_New5", TimeList, qRgb(160, 0, 0)},
    {"Inj_Gas_Time_New6", TimeList, qRgb(140, 0, 0)},
    {"Inj_Gas_Time_New7", TimeList, qRgb(120, 0, 0)},
    {"Inj_Gas_Time_New8", TimeList, qRgb(100, 0, 0)},
    {"ADInput_O2In_u16", PressureList, qRgb(0x22, 0x8B, 0x22)},
    {"ADInput_O2Out_u16", PressureList, qRgb(0xDC, 0x14, 0x3C)},
    {"Board_Temp", TemperatureList, qRgb(0x8B, 0x45, 0x13)},
    {"Bank2_LongTrim", RestList, qRgb(0xad, 0x00, 0x00)},
    {"Bank2_ShortTrim", RestList, qRgb(0x55, 0x00, 0xff)},
    {"Crank_Angle_Adv_Used", RestList, qRgb(0xff, 0x00, 0xff)},
    {"Inj_Oil_Res_Time_New", RestList, qRgb(0xff, 0x55, 0x7f)},
    {"OBD_Adaptive_Value", RestList, qRgb(0xaa, 0xff, 0x7f)},
};

} // namespace

const Channel &channel(int index)
{
    // The index is not checked; callers must keep it within 0 to 32.
    return Channels[index];
}

int listOf(int index)
{
    // Accepts any index, so the -1 that indexOf() returns for an unknown name in a recording
    // becomes NoList.
    return index >= 0 && index < Count ? Channels[index].list : NoList;
}

QCustomPlot *plotOf(const Ui::MainGUI *ui, int list)
{
    // The numbering differs from the widgets' names: list 2 is drawn on scope_4 and list 3 on
    // scope_3.
    switch (list) {
    case SpeedList:
        return ui->scope;
    case TimeList:
        return ui->scope_2;
    case TemperatureList:
        return ui->scope_4;
    case PressureList:
        return ui->scope_3;
    case RestList:
        return ui->scope_5;
    default:
        // NoList ends here, so test the list before using the plot.
        return nullptr;
    }
}

} // namespace ScopeChannels
