// Sensors, sliders and the rows that depend on them.

#include "MainGUI.h"

void MainGUI::RailTypeActionTimerTo()
{
    // One step of a rail-type change.
}
