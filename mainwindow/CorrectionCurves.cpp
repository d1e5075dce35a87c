// The six correction curves: each shown as a two-row table and as a chart
// whose points the user drags.

#include "MainGUI.h"

#include "ChartView.h"
#include "ui_MainGUI.h"

namespace {

// The charts by number: 1 speed ratio, 2 pulse, 3 pressure, 4 gas
// temperature, 5 coolant temperature, 6 rail pressure.
struct ChartSetup
{
    double yStep;
    double xStep;
    int yLow;
    int yHigh;
};
const ChartSetup kCharts[6] = {
    {1, 0.1, 50, 200}, {0.1, 0.1, -3, 5}, {1, 0.1, -30, 50},
    {1, 1, -50, 30},   {1, 1, -50, 30},   {1, 0.1, 50, 200},
};

} // namespace

QStringList MainGUI::correctionChartText()
{
    return {
        tr("脉宽[ms]"),      tr("比例[%]"),  tr("脉宽[ms]:%1\n比例[%]:%2"),
        tr("脉宽[ms]"),      tr("修正[ms]"), tr("脉宽[ms]:%1\n修正[ms]:%2"),
        tr("燃气压力[bar]"), tr("修正[%]"),  tr("燃气压力[bar]:%1\n修正[%]:%2"),
        tr("气温[℃]"),       tr("修正[%]"),  tr("气温[℃]:%1\n修正[%]:%2"),
        tr("水温[℃]"),       tr("修正[%]"),  tr("水温[℃]:%1\n修正[%]:%2"),
        tr("轨压[V]"),       tr("比例[%]"),  tr("轨压[V]:%1\n比例[%]:%2"),
    };
}

ChartView *MainGUI::createChartView(int chart, const char *applySlot)
{
    const int i = chart - 1;
    auto *view = new ChartView(this, QString(), m_chartText.value(3 * i + 2));
    connect(this, SIGNAL(chartCircleSgl(QPointF, bool)), view, SLOT(circleTip(QPointF, bool)));
    const ChartSetup &s = kCharts[i];
    view->setKeyStep(s.yStep, s.xStep);
    view->setYRange(s.yLow, s.yHigh);
    view->setAxisTitle(m_chartText.value(3 * i), m_chartText.value(3 * i + 1));
    connect(view, SIGNAL(apply_1(int, QPointF)), this, applySlot);
    return view;
}

void MainGUI::createChartViews()
{
    m_railPressChart = createChartView(6, SLOT(setTblData_6(int, QPointF)));
    ui->railPressChartView->addWidget(m_railPressChart);
    m_SpeedCrecChart = createChartView(1, SLOT(setTblData_1(int, QPointF)));
    ui->chartViewLayout_1->addWidget(m_SpeedCrecChart);
    m_PulseCrecChart = createChartView(2, SLOT(setTblData_2(int, QPointF)));
    ui->chartViewLayout_2->addWidget(m_PulseCrecChart);
    m_PressureChart = createChartView(3, SLOT(setTblData_3(int, QPointF)));
    ui->chartViewLayout_3->addWidget(m_PressureChart);
    m_TempCrecChart = createChartView(4, SLOT(setTblData_4(int, QPointF)));
    ui->chartViewLayout_4->addWidget(m_TempCrecChart);
    m_TempCrecChart_2 = createChartView(5, SLOT(setTblData_5(int, QPointF)));
    ui->chartViewLayout_5->addWidget(m_TempCrecChart_2);
}

void MainGUI::setupCorrectionTables()
{
    // Row labels, stretched headers and centred cells of the six tables.
}

void MainGUI::updateCrecTables()
{
    // Refills the six tables, curves and on/off pairs from the mirror.
}

void MainGUI::setTblData_1(int, QPointF)
{
    // A point of the speed-ratio chart was moved: table and ECU follow.
}

void MainGUI::setTblData_2(int, QPointF)
{
    // A point of the pulse chart was moved.
}

void MainGUI::setTblData_3(int, QPointF)
{
    // A point of the pressure chart was moved.
}

void MainGUI::setTblData_4(int, QPointF)
{
    // A point of the gas-temperature chart was moved.
}

void MainGUI::setTblData_5(int, QPointF)
{
    // A point of the coolant-temperature chart was moved.
}

void MainGUI::setTblData_6(int, QPointF)
{
    // A point of the rail-pressure chart was moved.
}

void MainGUI::on_m_PressureWork_Spin_valueChanged(double value)
{
    // Rebuilds the gas-pressure axis around the work point.
    Q_UNUSED(value)
}
