// The automatic calibration: the ECU runs it, the page starts and stops it,
// follows its progress, warns on a fault, and at the end reloads the map and
// sets the gas-pressure work point to the pressure the engine now runs at.

#include "MainGUI.h"

#include "CCPAgreement.h"
#include "Notifier.h"
#include "TabBarForm.h"
#include "mapWidget.h"
#include "ui_MainGUI.h"

#include <QScopedValueRollback>
#include <QTimer>

namespace {

const QString StartVar = QStringLiteral("Auto_Cal_Start_C");
const QString ProgressVar = QStringLiteral("Auto_Cal_Progress");
const QString FaultVar = QStringLiteral("Auto_Cal_Fault");
const QString SpeedTypeVar = QStringLiteral("Auto_Cal_Speed_Type_C");
const QString ChangeTypeVar = QStringLiteral("Auto_Cal_Change_Type_C");

// Auto_Cal_Progress at completion, and from where the gain shows.
constexpr int ProgressDone = 200;
constexpr int GainShownFrom = 191;
// The slider's range; it shows 200 - gain.
constexpr int GainMin = 50;
constexpr int GainMax = 150;
// The map kinds of the driving calibration, shown while it is enabled.
constexpr int DrivingMapTabs[] = {10, 11, 12};

} // namespace

bool MainGUI::autoCalRunning() const
{
    return ui->m_autoStartStop->text() != tr("开始");
}

void MainGUI::on_m_autoStartStop_clicked()
{
    if (autoCalRunning())
        endAutoCal(false);
    else
        startAutoCal();
}

void MainGUI::startAutoCal()
{
    // The run happens in the ECU: without one ready, nothing would start
    // while the page showed a run.
    if (!ecuReadyOrTell())
        return;
    const QString text = m_ccp->getVarValue(SpeedTypeVar) != 0
        ? tr("请确定发动机转速稳定在2500~3000RPM，水温达到60度，并关闭空调、雨刮、大灯！")
        : tr("请确定发动机工作于怠速状态，水温达到60度，并关闭空调、雨刮、大灯！");
    Notifier::Button answer = Notifier::NoButton;
    {
        QScopedValueRollback<bool> open(m_autoCalMessageOpen, true);
        answer = Notifier::information(this, tr("提示"), text,
                                       Notifier::Buttons(Notifier::Ok) | Notifier::Cancel);
    }
    if (answer != Notifier::Ok || !ecuReadyOrTell())
        return;

    ui->m_autoStartStop->setText(tr("停止"));
    // What the last run left must not count for this one: progress and
    // fault start from 0, in the ECU before the start flag reaches it, and
    // count only from this run's own reads on.
    m_ccp->writeVarValue(ProgressVar, 0);
    m_ccp->writeVarValue(FaultVar, 0);
    m_autoCalProgressPolled = false;
    m_autoCalFaultPolled = false;
    ui->m_autoProgress->setValue(0);
    m_ccp->writeVarValue(StartVar, 1);
    m_autoupdateProgressTimer->start();
    m_autoupdateProcTimer->start();
    m_autoupdateVarTimer->start();
}

void MainGUI::endAutoCal(bool keepSettingsPoll)
{
    ui->m_autoStartStop->setText(tr("开始"));
    m_ccp->writeVarValue(StartVar, 0);
    m_ccp->writeVarValue(ProgressVar, 0);
    m_autoupdateProgressTimer->stop();
    m_autoupdateProcTimer->stop();
    if (!keepSettingsPoll)
        m_autoupdateVarTimer->stop();
    ui->m_autoProgress->setValue(0);
}

void MainGUI::reloadCalibratedMap()
{
    if (m_mapWidget)
        m_mapWidget->updateMapValue(2);
}

void MainGUI::m_autoupdateProgressTimerTo()
{
    const bool fresh = m_autoCalProgressPolled;
    m_ccp->addPollingOneVar(ProgressVar);
    m_autoCalProgressPolled = true;
    const qint32 progress = m_ccp->getVarValue(ProgressVar);
    ui->m_autoProgress->setValue(qBound(0, int(progress), ProgressDone));
    if (!fresh || progress < ProgressDone || m_autoCalMessageOpen)
        return;
    finishAutoCal();
}

void MainGUI::finishAutoCal()
{
    m_autoupdateProgressTimer->stop();
    reloadCalibratedMap();
    Notifier::Button answer = Notifier::NoButton;
    {
        QScopedValueRollback<bool> open(m_autoCalMessageOpen, true);
        answer = Notifier::information(
            this, tr("提示"),
            tr("怠速自动标定完成，请根据发动机运行工况进行下一步的曲线标定和MAP标定！"),
            Notifier::Buttons(Notifier::Ok) | Notifier::Cancel);
    }
    // Cancel leaves the run open until the user stops it.
    if (answer == Notifier::Ok) {
        reloadCalibratedMap();
        endAutoCal(true);
    }
    applyCalibratedWorkPoint();
}

void MainGUI::applyCalibratedWorkPoint()
{
    const float pressure = float(m_ccp->getVarValue(QStringLiteral("Gas_Pressure_Diff"))) / 100.0f;
    {
        // The box takes the value within its own range and decimals; the
        // axis it shows follows, nothing is written yet.
        ProgramSet showing(this);
        ui->m_PressureWork_Spin->setValue(double(pressure));
    }
    // The axis around that work point and the work point itself are what
    // the run found: written into the ECU once.
    on_m_PressureWork_Spin_valueChanged(ui->m_PressureWork_Spin->value());
}

void MainGUI::m_autoupdateProcTimerTo()
{
    // A box of the run is open: this one waits rather than stack on it.
    if (m_autoCalMessageOpen)
        return;
    const bool fresh = m_autoCalFaultPolled;
    m_ccp->addPollingOneVar(FaultVar);
    m_autoCalFaultPolled = true;
    const qint32 code = m_ccp->getVarValue(FaultVar);
    if (!fresh)
        return;
    QString text;
    switch (code) {
    case 1:
        text = m_ccp->getVarValue(SpeedTypeVar) != 0
            ? tr("请确定发动机转速是否在2500~3000RPM范围内！")
            : tr("请确定发动机转速是否在处于怠速！");
        break;
    case 2:
        text = tr("请确定发动机负荷（歧管压力）是否合理！");
        break;
    case 3:
        text = tr("燃气压力低于最小压力！");
        break;
    case 4:
        text = tr("燃气系统故障！");
        break;
    case 5:
        text = tr("水温低于60度!");
        break;
    default:
        return;
    }
    // The run ends first, so no poll raises the warning again while it is
    // shown.
    endAutoCal(false);
    QScopedValueRollback<bool> open(m_autoCalMessageOpen, true);
    Notifier::warning(this, tr("警告"), text, Notifier::Ok);
}

void MainGUI::m_autoupdateVarTimerTo()
{
    // The check boxes show what the ECU holds; setting them is no click.
    ProgramSet showing(this);
    ui->m_autoCalChangeTypeC->setChecked(m_ccp->getVarValue(ChangeTypeVar) != 0);
    const bool atSpeed = m_ccp->getVarValue(SpeedTypeVar) != 0;
    ui->m_autoCalSpeedTypeC->setChecked(atSpeed);
    if (atSpeed)
        ui->m_autoCalChangeTypeC->setChecked(true);
    ui->m_autoCalChangeTypeC->setEnabled(!atSpeed);

    const QString gainVar = QStringLiteral("Auto_Cal_Gain");
    m_ccp->addPollingOneVar(gainVar);
    const qint32 gain = m_ccp->getVarValue(gainVar);
    if (m_ccp->getVarValue(ProgressVar) >= GainShownFrom) {
        // The slider runs from 150 for the lowest gain to 50 for the highest.
        ui->m_autoDialvalue->setValue(200 - qBound(GainMin, int(gain), GainMax));
        reloadCalibratedMap();
    }
}

// ---- Settings of the run -------------------------------------------------------

void MainGUI::on_m_autoCalChangeTypeC_clicked()
{
    if (!userEditTakes(ui->m_autoCalChangeTypeC))
        return;
    m_ccp->writeVarValue(ChangeTypeVar, ui->m_autoCalChangeTypeC->isChecked() ? 1 : 0);
}

void MainGUI::on_m_autoCalSpeedTypeC_clicked()
{
    if (!userEditTakes(ui->m_autoCalSpeedTypeC))
        return;
    // At speed all injectors work together.
    const bool atSpeed = ui->m_autoCalSpeedTypeC->isChecked();
    m_ccp->writeVarValue(SpeedTypeVar, atSpeed ? 1 : 0);
    m_ccp->writeVarValue(ChangeTypeVar, atSpeed ? 1 : 0);
    ui->m_autoCalChangeTypeC->setChecked(atSpeed);
    ui->m_autoCalChangeTypeC->setEnabled(!atSpeed);
}

void MainGUI::on_m_Runautocali_C_clicked()
{
    if (!userEditTakes(ui->m_Runautocali_C))
        return;
    const bool on = ui->m_Runautocali_C->isChecked();
    m_ccp->writeVarValue(QStringLiteral("RunAutoCali_EN"), on ? 1 : 0);
    for (int tab : DrivingMapTabs)
        ui->tabBar_3->setTabVisible(tab, on);
}

void MainGUI::on_m_AutoCalistyleTypeC_activated(int index)
{
    if (!userEditTakes(ui->m_AutoCalistyleTypeC))
        return;
    m_ccp->writeVarValue(QStringLiteral("RunAutoCali_Style_C"), index);
}

void MainGUI::on_m_AutoCaliStrongTypeC_activated(int index)
{
    if (!userEditTakes(ui->m_AutoCaliStrongTypeC))
        return;
    m_ccp->writeVarValue(QStringLiteral("RunAutoCali_Strong_C"), index);
}
