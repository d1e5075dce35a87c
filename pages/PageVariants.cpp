// The pages' items and ranges that depend on the ECU's hardware and
// software version.

#include "MainGUI.h"

void MainGUI::updateParaPageByVersion(QString)
{
    // Chooses the page variant for the hardware text.
}
