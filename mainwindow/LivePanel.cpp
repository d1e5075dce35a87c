// The live-data panel on the right of the window.

#include "MainGUI.h"

void MainGUI::rightGUIUpdataTimer1To()
{
    // The fast tick: engine speed, manifold pressure, O2 and rail inputs,
    // OBD state and fuel trims.
}

void MainGUI::rightGUIUpdataTimerTo()
{
    // The slow tick: whether the panel runs, the per-cylinder and slowly
    // changing values, the correction tables' live values.
}
