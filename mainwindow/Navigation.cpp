// Page navigation: the tab bars turn the stacked pages, and each page switch
// starts the polling timers of the page now shown and stops the others.

#include "MainGUI.h"

#include "ui_MainGUI.h"

#include <QTimer>

void MainGUI::idxChangedFun(int idx)
{
    // The timers follow from the stack's own currentChanged, which comes only
    // when the page really changes.
    ui->MainTab->setCurrentIndex(idx);
}

void MainGUI::idxChangedFun_1(int idx)
{
    ui->tabWidget->setCurrentIndex(idx);
}

void MainGUI::idxChangedFun_2(int idx)
{
    ui->tabWidget_2->setCurrentIndex(idx);
}

void MainGUI::on_MainTab_currentChanged(int index)
{
    m_curMainTab = index;
    // The timers of the pages not shown, stopped in this order; the one
    // started, if any, in its place.
    struct Step
    {
        QTimer *MainGUI::*timer;
        bool start;
    };
    static const Step awayFromPages[] = {
        {&MainGUI::m_EngPyhToothNumTimer, false}, {&MainGUI::m_gaspollTimer, false},
        {&MainGUI::m_GasFuelTimeTimer, false},    {&MainGUI::m_autoupdateVarTimer, false},
        {&MainGUI::m_OBDUpdateTimer, false},      {&MainGUI::updateMainTabIndex5Timer, false},
    };
    static const Step calibration[] = {
        {&MainGUI::m_EngPyhToothNumTimer, false}, {&MainGUI::m_gaspollTimer, false},
        {&MainGUI::m_GasFuelTimeTimer, false},    {&MainGUI::m_autoupdateVarTimer, true},
        {&MainGUI::m_OBDUpdateTimer, false},      {&MainGUI::updateMainTabIndex5Timer, false},
    };
    static const Step diagnosis[] = {
        {&MainGUI::m_EngPyhToothNumTimer, false}, {&MainGUI::m_gaspollTimer, false},
        {&MainGUI::m_GasFuelTimeTimer, false},    {&MainGUI::m_autoupdateVarTimer, false},
        {&MainGUI::m_OBDUpdateTimer, false},      {&MainGUI::updateMainTabIndex5Timer, true},
    };
    static const Step parameters[] = {
        {&MainGUI::updateMainTabIndex5Timer, false},
        {&MainGUI::m_autoupdateVarTimer, false},
    };

    const auto run = [this](const auto &steps) {
        for (const Step &step : steps) {
            QTimer *timer = this->*step.timer;
            if (step.start)
                timer->start();
            else
                timer->stop();
        }
    };
    switch (index) {
    case 0:
        // The sub-page last shown gets its timer back.
        on_tabWidget_currentChanged(m_curParaTab);
        run(parameters);
        break;
    case 1:
        run(calibration);
        break;
    case 4:
        run(diagnosis);
        break;
    default:
        run(awayFromPages);
        break;
    }
}

void MainGUI::on_tabWidget_currentChanged(int index)
{
    m_curParaTab = index;
    // The sub-pages' timers, in the order they are started or stopped. The
    // automatic calibration's fault watch is not among them: it runs for as
    // long as a calibration runs, whatever page is shown.
    QTimer *MainGUI::*const subPageTimers[] = {
        &MainGUI::m_EngPyhToothNumTimer, &MainGUI::m_gaspollTimer,   &MainGUI::m_GasFuelTimeTimer,
        &MainGUI::m_autoupdateVarTimer,  &MainGUI::m_OBDUpdateTimer,
    };
    QTimer *started = nullptr;
    switch (index) {
    case 0: // vehicle parameters
    case 5: // vehicle information
        started = m_EngPyhToothNumTimer;
        break;
    case 2: // sensors and actuators
        started = m_gaspollTimer;
        break;
    case 3: // advanced settings
        started = m_GasFuelTimeTimer;
        break;
    case 4: // OBD settings
        started = m_OBDUpdateTimer;
        break;
    default: // change-over settings: none
        break;
    }
    for (QTimer *MainGUI::*member : subPageTimers) {
        QTimer *timer = this->*member;
        if (timer == started)
            timer->start();
        else
            timer->stop();
    }
}
