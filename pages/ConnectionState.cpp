// The window's reaction to the link's connection state, and the one fixed
// sequence that refills every page from the ECU memory mirror.

#include "MainGUI.h"

void MainGUI::updateECUstate()
{
    // The connection indicator, the data-loading window in state 4, the
    // page refill in state 5 (and once in state 6).
}

void MainGUI::ConnectInfoTimerTo()
{
    // One blink step of the connection indicator.
}

void MainGUI::refreshAllPages()
{
    // Version line, parameter pages, correction curves, the shown map and
    // the OBD settings, from the mirror.
}

void MainGUI::updateEcuInfo()
{
    // The version line of the title bar and the rows that depend on it.
}
