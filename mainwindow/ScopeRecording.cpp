// Oscilloscope recordings: the .sco files.

#include "MainGUI.h"

void MainGUI::m_scopeSaveSelected()
{
    // A recording file was chosen in the open dialog.
}
