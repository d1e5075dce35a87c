// Refilling the parameter pages from the ECU memory mirror.

#include "MainGUI.h"

void MainGUI::loadParaPage()
{
    // Fills the main parameter pages, then the advanced ones.
}

void MainGUI::loadAdvancedPara()
{
    // Fills the advanced parameters.
}
