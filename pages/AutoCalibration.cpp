// The automatic calibration.

#include "MainGUI.h"

void MainGUI::m_autoupdateProgressTimerTo()
{
    // The calibration's progress.
}

void MainGUI::m_autoupdateProcTimerTo()
{
    // Watches a running calibration for faults.
}

void MainGUI::m_autoupdateVarTimerTo()
{
    // Reads the calibration's settings and gain.
}
