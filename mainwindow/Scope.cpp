// The oscilloscope: channels chosen on the live panel, five plots, sampling.

#include "MainGUI.h"

void MainGUI::initScopeChannels()
{
    // The 33 channels in graph order, and their trace colours.
}

void MainGUI::initScopeScales()
{
    // The display factor of every channel.
}

void MainGUI::initScopePlots()
{
    // Axes, ranges, colours and the 33 graphs of each of the five plots.
}

void MainGUI::m_ScopeTimerTo()
{
    // One sample of every chosen channel.
}
