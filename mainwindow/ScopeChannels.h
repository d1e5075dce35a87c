#pragma once

#include <QRgb>

class QCustomPlot;
namespace Ui {
class MainGUI;
}

// The oscilloscope's 33 channels and its five plots, shared by sampling and
// by the recordings. A channel's index is its graph's index on every plot.
// Channels are chosen into five lists, one per plot:
// 0 `scope` (engine speed), 1 `scope_2` (injection times), 2 `scope_4`
// (temperatures), 3 `scope_3` (pressures, O2 voltages), 4 `scope_5` (the
// rest).
namespace ScopeChannels {

constexpr int Count = 33;
constexpr int ListCount = 5;
constexpr int NoList = -1;
enum List { SpeedList = 0, TimeList = 1, TemperatureList = 2, PressureList = 3, RestList = 4 };

// Petrol and gas injection times of cylinders 1 to 8 (list TimeList).
constexpr int FirstPetrolTime = 9;
constexpr int FirstGasTime = 17;

// The order of the lists when sampling and in a recording file: the plots
// scope, scope_3, scope_4, scope_2, scope_5.
constexpr int ListOrder[ListCount] = {SpeedList, PressureList, TemperatureList, TimeList, RestList};

struct Channel
{
    const char *name; // the ECU variable
    int list; // NoList: no button chooses it, no plot draws it
    QRgb colour;
};

// Channel 0 to Count - 1.
const Channel &channel(int index);
// The list whose plot draws a channel; NoList for Gas_Pressure and for an
// index that is no channel.
int listOf(int index);
// The plot of list 0 to 4 in the window's form.
QCustomPlot *plotOf(const Ui::MainGUI *ui, int list);

} // namespace ScopeChannels
