// Service counters and the ECU's identity.

#include "MainGUI.h"

void MainGUI::m_GasFuelTimeTimerTo()
{
    // Reads the run-time and service counters.
}
