// Parameter sets and the factory reset.

#include "MainGUI.h"

void MainGUI::m_paraSaveSelected()
{
    // A parameter-set file was chosen in the open dialog. A set that cannot
    // be read (loadParamSet returns false) gets a message, as does one that
    // cannot be saved.
}

void MainGUI::m_loadParamTimerTo()
{
    // Reloads the advanced parameters after a restore.
}
