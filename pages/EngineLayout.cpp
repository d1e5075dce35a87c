// Engine, cylinder and injector layout of the pages.

#include "MainGUI.h"

void MainGUI::applyCylinderLayout()
{
    // Shows the rows of the active cylinders and strikes out the others.
}

void MainGUI::m_fuelActionTimerTo()
{
    // One step of the injection-mode sequence.
}
