// The gas-system fault page and the status pollers of the vehicle and sensor
// pages.

#include "MainGUI.h"

#include "ui_MainGUI.h"

void MainGUI::setupDiagnosisTables()
{
    const QStringList captions = {
        tr("故障码"), tr("描述"), tr("喷油脉宽"), tr("喷气脉宽"), tr("转速"), tr("板温"),
        tr("水温"),   tr("气温"), tr("真空"),     tr("压力"),     tr("电压"), tr("运行时间"),
    };
    ui->m_GasDiagnosis_Tab->setHorizontalHeaderLabels(captions);
    // The OBD table holds a code and its description only: the captions of
    // columns it does not have would add them.
    ui->m_OilDiagnosis_Tab->setHorizontalHeaderLabels(
        captions.mid(0, ui->m_OilDiagnosis_Tab->columnCount()));
    QFont font = ui->m_GasDiagnosis_Tab->horizontalHeader()->font();
    font.setPointSize(10);
    ui->m_GasDiagnosis_Tab->horizontalHeader()->setFont(font);
    ui->m_OilDiagnosis_Tab->horizontalHeader()->setFont(font);
}

void MainGUI::clearActionTimerTo()
{
    // One step of a gas-fault clear.
}

void MainGUI::updateMainTabIndex5TimerTo()
{
    // Refreshes the gas-fault table.
}

void MainGUI::m_EngPyhToothNumTimerTo()
{
    // Injector supply voltage, cylinder sequence and crank tooth type.
}

void MainGUI::m_gaspollTimerTo()
{
    // The gas level input.
}
