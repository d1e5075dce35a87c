// The OBD settings and the OBD fault page.

#include "MainGUI.h"

void MainGUI::loadObdSetting()
{
    // Fills the OBD settings from the mirror.
}

void MainGUI::obdclearActionTimerTo()
{
    // One step of an OBD fault clear.
}

void MainGUI::m_OBDUpdateTimerTo()
{
    // Refreshes the OBD fault table.
}
