// The six correction curves: each shown as a two-row table and as a chart
// whose points the user drags.

#include "MainGUI.h"

#include "CCPAgreement.h"
#include "ChartView.h"
#include "CorrectionCurve.h"
#include "QTblWidget.h"
#include "ui_MainGUI.h"

#include <QHeaderView>
#include <QRadioButton>
#include <QTimer>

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

namespace {

// The text the program last put into a cell, which is what the ECU was
// given: a refused edit puts it back.
constexpr int ShownRole = Qt::UserRole;
constexpr int BreakpointRow = 0;
constexpr int ValueRow = 1;
constexpr int LastColumn = CorrectionCurve::PointCount - 1;

struct CurveWidgets
{
    QTblWidget *table;
    QRadioButton *off;
    QRadioButton *on;
};

CurveWidgets curveWidgets(Ui::MainGUI *ui, int n)
{
    switch (n) {
    case 1:
        return {ui->m_SpeedCrec_Tab, ui->m_SpeedCrecClose_Btn, ui->m_SpeedCrecManul_Btn};
    case 2:
        return {ui->m_PulseCrec_Tab, ui->m_PulseCrecClose_Btn, ui->m_PulseCrecManul_Btn};
    case 3:
        return {ui->m_Pressure_Tab, ui->m_PressureCrecClose_Btn, ui->m_PressureCrecManul_Btn};
    case 4:
        return {ui->m_TempCrec_Tab, ui->m_TempCrecClose_Btn, ui->m_TempCrecManul_Btn};
    case 5:
        return {ui->m_TempCrec_Tab_2, ui->m_Coolant_TempCrecClose_Btn,
                ui->m_Coolant_TempCrecManul_Btn};
    case 6:
        return {ui->railPressTbl, ui->railPressCloseBtn, ui->railPressManulBtn};
    default:
        return {nullptr, nullptr, nullptr};
    }
}

QTableWidgetItem *cellOf(QTableWidget *table, int row, int column)
{
    QTableWidgetItem *cell = table->item(row, column);
    if (!cell) {
        cell = new QTableWidgetItem;
        cell->setTextAlignment(Qt::AlignCenter);
        table->setItem(row, column, cell);
    }
    return cell;
}

QString shownText(const QTableWidgetItem *cell)
{
    return cell->data(ShownRole).toString();
}

// The number a cell shows (what was last written); 0 for no number.
double shownNumber(QTableWidget *table, int row, int column)
{
    const QTableWidgetItem *cell = table->item(row, column);
    if (!cell)
        return 0;
    return CorrectionCurve::parseNumber(shownText(cell)).value_or(0);
}

// The work point as the ECU holds it, in bar.
double workPointOf(const CCPAgreement *ccp)
{
    return double(float(ccp->getVarValue(QStringLiteral("Gas_Press_Set_C"))) / 100.0f);
}

} // namespace

void MainGUI::setupCorrectionTables()
{
    for (int n = 1; n <= CorrectionCurve::CurveCount; ++n) {
        QTblWidget *table = curveWidgets(ui, n).table;
        table->setVerticalHeaderLabels(
            {m_chartText.value(3 * (n - 1)), m_chartText.value(3 * (n - 1) + 1)});
        table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        table->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        for (int row = BreakpointRow; row <= ValueRow; ++row) {
            for (int column = 0; column <= LastColumn; ++column) {
                QTableWidgetItem *cell = cellOf(table, row, column);
                cell->setTextAlignment(Qt::AlignCenter);
                cell->setData(ShownRole, cell->text());
            }
        }
        // An edit committed by leaving the cell is applied as well: a cell
        // never shows a value the ECU was not given.
        connect(table, &QTableWidget::itemChanged, this, [this, n](QTableWidgetItem *cell) {
            curveCellCommitted(n, cell->row(), cell->column());
        });
    }
}

ChartView *MainGUI::curveChart(int n) const
{
    switch (n) {
    case 1:
        return m_SpeedCrecChart;
    case 2:
        return m_PulseCrecChart;
    case 3:
        return m_PressureChart;
    case 4:
        return m_TempCrecChart;
    case 5:
        return m_TempCrecChart_2;
    case 6:
        return m_railPressChart;
    default:
        return nullptr;
    }
}

namespace {

// Puts text into a cell as the program: as shown and as last written.
void setCurveCell(MainGUI *window, QTableWidget *table, int row, int column, const QString &text)
{
    MainGUI::ProgramSet guard(window);
    QTableWidgetItem *cell = cellOf(table, row, column);
    cell->setData(ShownRole, text);
    cell->setText(text);
}

} // namespace

void MainGUI::fillCurve(int n, bool withRanges)
{
    const CorrectionCurve &curve = *CorrectionCurve::curve(n);
    QTblWidget *table = curveWidgets(ui, n).table;
    QList<QPointF> points;
    for (int i = 0; i < CorrectionCurve::PointCount; ++i) {
        const qint32 rawX
            = m_ccp->getVarValue(curve.x.var, curve.x.offsetOf(i), quint8(curve.x.elementBytes));
        const qint32 rawY
            = m_ccp->getVarValue(curve.y.var, curve.y.offsetOf(i), quint8(curve.y.elementBytes));
        setCurveCell(this, table, BreakpointRow, i, curve.x.text(rawX));
        setCurveCell(this, table, ValueRow, i, curve.y.text(rawY));
        points.append(
            QPointF(shownNumber(table, BreakpointRow, i), shownNumber(table, ValueRow, i)));
    }
    if (withRanges)
        table->updateColumnRange();
    if (ChartView *chart = curveChart(n))
        chart->setSeriesData(points);
}

void MainGUI::showCurveSwitch(int n, bool on)
{
    const CurveWidgets w = curveWidgets(ui, n);
    // The pair excludes itself: checking one unchecks the other.
    (on ? w.on : w.off)->setChecked(true);
    (on ? w.off : w.on)->setChecked(false);
}

void MainGUI::updateCrecTables()
{
    // A refill shows what the mirror holds and writes nothing, also not
    // through the handlers of the controls it sets.
    ProgramSet refill(this);
    fillCurve(6, true);
    showCurveSwitch(6, true);
    fillCurve(1, true);
    fillCurve(2, true);
    showCurveSwitch(1, m_ccp->getVarValue(QStringLiteral("Inj_Time_RatioCorrect_EN_C")) != 0);
    showCurveSwitch(2, m_ccp->getVarValue(QStringLiteral("Inj_Time_Correct_EN_C")) != 0);
    // The work point goes first, so the gas-pressure breakpoints shown
    // afterwards are the ECU's own even where they do not lie around it:
    // a refill that wrote nothing must not show an axis the ECU lacks.
    showWorkPoint(workPointOf(m_ccp));
    fillCurve(3, true);
    fillCurve(4, true);
    fillCurve(5, true);
    for (int n = 3; n <= 5; ++n)
        showCurveSwitch(n, m_ccp->getVarValue(CorrectionCurve::curve(n)->enableVar) != 0);
}

// ---- Dragging a point --------------------------------------------------------

void MainGUI::dragCurvePoint(int n, int idx, QPointF point)
{
    if (idx < 0 || idx > LastColumn)
        return;
    const CorrectionCurve &curve = *CorrectionCurve::curve(n);
    QTblWidget *table = curveWidgets(ui, n).table;
    if (!userEditTakes()) {
        // The chart has moved the point already; the cells still show where
        // it was.
        if (ChartView *chart = curveChart(n))
            chart->replacePoint(
                idx,
                QPointF(shownNumber(table, BreakpointRow, idx), shownNumber(table, ValueRow, idx)));
        return;
    }
    const qint32 rawY = curve.y.dragRaw(point.y());
    const qint32 rawX = curve.x.dragRaw(point.x());
    // The cells show what is written, which is the dragged point taken and
    // kept in the curve's range.
    setCurveCell(this, table, ValueRow, idx, curve.y.text(rawY));
    setCurveCell(this, table, BreakpointRow, idx, curve.x.text(rawX));
    m_ccp->writeVarValue(curve.y.var, curve.y.offsetOf(idx), quint8(curve.y.elementBytes), rawY);
    m_ccp->writeVarValue(curve.x.var, curve.x.offsetOf(idx), quint8(curve.x.elementBytes), rawX);
}

void MainGUI::setTblData_1(int idx, QPointF pint)
{
    dragCurvePoint(1, idx, pint);
}

void MainGUI::setTblData_2(int idx, QPointF pint)
{
    dragCurvePoint(2, idx, pint);
}

void MainGUI::setTblData_3(int idx, QPointF pint)
{
    dragCurvePoint(3, idx, pint);
}

void MainGUI::setTblData_4(int idx, QPointF pint)
{
    dragCurvePoint(4, idx, pint);
}

void MainGUI::setTblData_5(int idx, QPointF pint)
{
    dragCurvePoint(5, idx, pint);
}

void MainGUI::setTblData_6(int idx, QPointF pint)
{
    dragCurvePoint(6, idx, pint);
}

// ---- Typing into a cell ------------------------------------------------------

void MainGUI::curveCellCommitted(int n, int row, int column)
{
    // The program's own texts and the live cursor's colours change cells
    // as well; only a text the program did not put there is an edit.
    if (!ui || programIsSetting() || row < BreakpointRow || row > ValueRow)
        return;
    const QTableWidgetItem *cell = curveWidgets(ui, n).table->item(row, column);
    if (cell && cell->text() != shownText(cell))
        applyCurveCell(n, row, column);
}

void MainGUI::curveCellActivated(int n, int row, int column)
{
    QTblWidget *table = curveWidgets(ui, n).table;
    // An edit still pending is applied; one applied when its editor closed
    // is not written a second time.
    curveCellCommitted(n, row, column);
    if (column < LastColumn)
        table->setCurrentCell(row, column + 1, QItemSelectionModel::SelectCurrent);
    else
        table->setCurrentCell(row + 1, 0, QItemSelectionModel::SelectCurrent);
}

void MainGUI::applyCurveCell(int n, int row, int column)
{
    if (column < 0 || column > LastColumn)
        return;
    const CorrectionCurve &curve = *CorrectionCurve::curve(n);
    QTblWidget *table = curveWidgets(ui, n).table;
    ChartView *chart = curveChart(n);
    QTableWidgetItem *cell = cellOf(table, row, column);
    const std::optional<double> typed = CorrectionCurve::parseNumber(cell->text());
    if (!typed || !userEditTakes()) {
        // Not a number, or no ECU to take it: nothing is written and the
        // cell shows its value again.
        setCurveCell(this, table, row, column, shownText(cell));
        return;
    }

    if (row == ValueRow) {
        const qint32 raw = curve.y.raw(curve.y.clampTyped(*typed));
        const double y = curve.y.shown(raw);
        setCurveCell(this, table, ValueRow, column, curve.y.text(raw));
        m_ccp->writeVarValue(curve.y.var, curve.y.offsetOf(column), quint8(curve.y.elementBytes),
                             raw);
        const double x = shownNumber(table, BreakpointRow, column);
        if (chart) {
            chart->replacePoint(column, QPointF(x, y));
            chart->ensurePointVisible(x, y);
        }
        return;
    }

    // A breakpoint stays between its neighbours (the range's ends for the
    // outer two); the last one only needs to stay above the one before.
    const qint32 raw = curve.x.raw(curve.x.clampTyped(*typed));
    const double x = curve.x.shown(raw);
    const double prev = column > 0 ? shownNumber(table, BreakpointRow, column - 1) : curve.x.low;
    const double next
        = column < LastColumn ? shownNumber(table, BreakpointRow, column + 1) : curve.x.high;
    if (!(prev <= x && (x <= next || column == LastColumn))) {
        // Refused: nothing is written and the breakpoint shows its value again.
        setCurveCell(this, table, BreakpointRow, column, shownText(cell));
        return;
    }
    m_ccp->writeVarValue(curve.x.var, curve.x.offsetOf(column), quint8(curve.x.elementBytes), raw);
    setCurveCell(this, table, BreakpointRow, column, curve.x.exactText(raw));
    const double y = shownNumber(table, ValueRow, column);
    if (chart) {
        chart->replacePoint(column, QPointF(x, y));
        chart->ensurePointVisible(x, y);
    }
}

void MainGUI::on_m_SpeedCrec_Tab_cellActivated(int row, int column)
{
    curveCellActivated(1, row, column);
}

void MainGUI::on_m_PulseCrec_Tab_cellActivated(int row, int column)
{
    curveCellActivated(2, row, column);
}

void MainGUI::on_m_Pressure_Tab_cellActivated(int row, int column)
{
    curveCellActivated(3, row, column);
}

void MainGUI::on_m_TempCrec_Tab_cellActivated(int row, int column)
{
    curveCellActivated(4, row, column);
}

void MainGUI::on_m_TempCrec_Tab_2_cellActivated(int row, int column)
{
    curveCellActivated(5, row, column);
}

void MainGUI::on_railPressTbl_cellActivated(int row, int column)
{
    curveCellActivated(6, row, column);
}

// ---- Switching a correction off and on ---------------------------------------

void MainGUI::switchCurve(int n, bool on)
{
    const CurveWidgets w = curveWidgets(ui, n);
    if (!userEditTakes({w.on, w.off}))
        return;
    m_ccp->writeVarValue(CorrectionCurve::curve(n)->enableVar, on ? 1 : 0);
}

void MainGUI::on_m_SpeedCrecClose_Btn_clicked()
{
    switchCurve(1, false);
}

void MainGUI::on_m_SpeedCrecManul_Btn_clicked()
{
    switchCurve(1, true);
}

void MainGUI::on_m_PulseCrecClose_Btn_clicked()
{
    switchCurve(2, false);
}

void MainGUI::on_m_PulseCrecManul_Btn_clicked()
{
    switchCurve(2, true);
}

void MainGUI::on_m_PressureCrecClose_Btn_clicked()
{
    switchCurve(3, false);
}

void MainGUI::on_m_PressureCrecManul_Btn_clicked()
{
    switchCurve(3, true);
}

void MainGUI::on_m_TempCrecClose_Btn_clicked()
{
    switchCurve(4, false);
}

void MainGUI::on_m_TempCrecManul_Btn_clicked()
{
    switchCurve(4, true);
}

void MainGUI::on_m_Coolant_TempCrecClose_Btn_clicked()
{
    switchCurve(5, false);
}

void MainGUI::on_m_Coolant_TempCrecManul_Btn_clicked()
{
    switchCurve(5, true);
}

void MainGUI::on_railPressCloseBtn_clicked(bool) { }

void MainGUI::on_railPressManulBtn_clicked(bool) { }

// ---- Factory curves ----------------------------------------------------------

void MainGUI::restoreFactoryCurve(int n)
{
    // The factory values would reach the mirror and the pages, not the ECU.
    if (!userEditTakes())
        return;
    const CorrectionCurve &curve = *CorrectionCurve::curve(n);
    m_ccp->loadFactoryParamSet(curve.x.var);
    m_ccp->loadFactoryParamSet(curve.y.var);
    // The live cursor keeps the columns of the last refill.
    fillCurve(n, false);
    if (n != 3)
        return;
    m_ccp->loadFactoryParamSet(QStringLiteral("Gas_Press_Set_C"));
    m_loadParamTimer->start();
    // The factory work point is the user's choice here: when the box moves
    // to it, the breakpoints around it and the set point are written.
    if (showWorkPoint(workPointOf(m_ccp)))
        writeWorkPoint(true);
}

void MainGUI::on_m_SpeedCrecRst_Btn_clicked()
{
    restoreFactoryCurve(1);
}

void MainGUI::on_m_PulseCrecRst_Btn_clicked()
{
    restoreFactoryCurve(2);
}

void MainGUI::on_m_PressureRstClose_Btn_clicked()
{
    restoreFactoryCurve(3);
}

void MainGUI::on_m_TempCrecRst_Btn_clicked()
{
    restoreFactoryCurve(4);
}

void MainGUI::on_m_TempCrecRst_Btn_2_clicked()
{
    restoreFactoryCurve(5);
}

void MainGUI::on_railPressBtn_clicked()
{
    restoreFactoryCurve(6);
}

// ---- The gas-pressure work point ---------------------------------------------

void MainGUI::rebuildWorkPointAxis()
{
    const double p = ui->m_PressureWork_Spin->value();
    QTblWidget *table = ui->m_Pressure_Tab;
    QList<QPointF> points;
    for (int i = 0; i < CorrectionCurve::PointCount; ++i) {
        const double x = CorrectionCurve::workPointBreakpoint(p, i);
        setCurveCell(this, table, BreakpointRow, i, QString::number(x, 'f', 1));
        points.append(QPointF(x, shownNumber(table, ValueRow, i)));
    }
    if (m_PressureChart)
        m_PressureChart->setSeriesData(points);
}

void MainGUI::writeWorkPoint(bool setPoint)
{
    const double p = ui->m_PressureWork_Spin->value();
    const CorrectionCurve::Axis &axis = CorrectionCurve::curve(3)->x;
    for (int i = 0; i < CorrectionCurve::PointCount; ++i)
        m_ccp->writeVarValue(axis.var, axis.offsetOf(i), quint8(axis.elementBytes),
                             axis.raw(CorrectionCurve::workPointBreakpoint(p, i)));
    if (setPoint)
        m_ccp->writeVarValue(QStringLiteral("Gas_Press_Set_C"),
                             CorrectionCurve::roundHalfUp(p * 100));
}

bool MainGUI::showWorkPoint(double bar)
{
    ProgramSet guard(this);
    const double before = ui->m_PressureWork_Spin->value();
    ui->m_PressureWork_Spin->setValue(bar);
    return ui->m_PressureWork_Spin->value() != before;
}

void MainGUI::on_m_PressureWork_Spin_valueChanged(double)
{
    if (!userEditTakes(ui->m_PressureWork_Spin))
        return;
    rebuildWorkPointAxis();
    // The user's own change of the work point writes the breakpoints and the
    // set point; a value the program shows writes nothing.
    if (!programIsSetting())
        writeWorkPoint(true);
}
