// The OBD settings and the OBD fault page.

#include "MainGUI.h"

#include "CCPAgreement.h"
#include "ClearProcesss.h"
#include "DtcCode.h"
#include "Notifier.h"
#include "PageVariant.h"
#include "ui_MainGUI.h"

#include <QApplication>
#include <QSlider>
#include <QTimer>

namespace {

// A fault clear writes its flag back to 0 after this many ticks of its
// 25 ms timer: 1.5 s, time enough for the ECU to see it.
constexpr int ObdClearTicks = 60;
// The OBD codes the ECU collects, two bytes each.
constexpr int ObdSlots = 12;

} // namespace

bool MainGUI::extendedObdEcu()
{
    m_ccp->addPollingOneVar(QStringLiteral("HardwareVer"));
    m_ccp->addPollingOneVar(QStringLiteral("SoftwareVer"));
    return PageVariant::extendedObd(m_ccp->getVarValue(QStringLiteral("HardwareVer")),
                                    m_ccp->getVarValue(QStringLiteral("SoftwareVer")));
}

void MainGUI::setObdAdaptiveRowsVisible(bool visible)
{
    setRowsVisible({ui->r_OBDAdaptive, ui->r_OBDAdaptive_txt, ui->label_51,
                    ui->m_ParaOBD_Adaptive_Min_C, ui->m_ParaOBD_Adaptive_Max_C, ui->label_79,
                    ui->label_81, ui->label_121, ui->label_123, ui->m_ParaOBD_Adaptive_Speed_C,
                    ui->m_ParaOBD_Adaptive_MaxMin_C, ui->label_125, ui->m_ParaOBD_Adaptive_Ct_C},
                   visible);
}

void MainGUI::applyAutoClearRows(int v)
{
    const QList<QWidget *> codes = {ui->DTC_AutoCleared_Code_1, ui->label_63, ui->DCTBtn_1,
                                    ui->DTC_AutoCleared_Code_2, ui->label_72, ui->DCTBtn_2};
    const QList<QWidget *> speed
        = {ui->m_OBD_Clear_Speed, ui->m_OBD_Clear_Speed_A, ui->m_OBD_Clear_Speed_I};
    if (v == 1) {
        // Two extra codes to clear, on the ECUs that know them.
        if (extendedObdEcu()) {
            setRowsVisible({ui->m_OthSetGroupBox_4}, true);
            ui->label_70->setText(tr("额外清除故障码设定"));
            setRowsVisible(codes, true);
        } else {
            setRowsVisible({ui->m_OthSetGroupBox_4}, false);
        }
        setRowsVisible(speed, false);
    } else if (v == 3) {
        setRowsVisible({ui->m_OthSetGroupBox_4}, true);
        ui->label_70->setText(tr("清除速度"));
        setRowsVisible(codes, false);
        setRowsVisible(speed, true);
    } else {
        setRowsVisible({ui->m_OthSetGroupBox_4}, false);
        setRowsVisible(codes, false);
    }
}

void MainGUI::loadObdSetting()
{
    ProgramSet refill(this);
    ui->m_gasDiaENC_Cek->setChecked(m_ccp->getVarValue(QStringLiteral("Gas_Dia_EN_C")) != 0);
    refillFromTable("en_ReqEOBD_C");
    refillFromTable("OBD_O2_En");
    refillFromTable("en_ReqPetrolDTC");
    // The rows follow the stored setting, also one the list does not have.
    applyAutoClearRows(m_ccp->getVarValue(QStringLiteral("OBD_Fault_Auto_Clear_En")));
    refillFromTable("OBD_Fault_Auto_Clear_En");
    m_ccp->addPollingOneVar(QStringLiteral("HardwareVer"));
    m_hardwareVer = m_ccp->getVarValue(QStringLiteral("HardwareVer"));
}

void MainGUI::on_m_OBDAutoClearEn_Box_currentIndexChanged(int index)
{
    if (paramChanged("m_OBDAutoClearEn_Box", index))
        applyAutoClearRows(index);
}

void MainGUI::on_m_OBDFaultGetEN_Com_currentIndexChanged(int index)
{
    if (paramChanged("m_OBDFaultGetEN_Com", index))
        ui->groupBox_4->setVisible(index != 0);
}

void MainGUI::on_m_OBDAutoAdaptiveEn_Box_activated(int index)
{
    if (paramChanged("m_OBDAutoAdaptiveEn_Box", index))
        setObdAdaptiveRowsVisible(index > 0);
}

void MainGUI::on_m_OBD_Clear_Speed_valueChanged(int value)
{
    // A drag writes once, where the handle is let go; keys, the wheel and
    // page steps write each change.
    if (!ui->m_OBD_Clear_Speed->isSliderDown())
        paramChanged("m_OBD_Clear_Speed", value);
}

void MainGUI::on_m_OBD_Clear_Speed_sliderPressed()
{
    m_obdClearSpeedPressed = ui->m_OBD_Clear_Speed->value();
}

void MainGUI::on_m_OBD_Clear_Speed_sliderReleased()
{
    // Without tracking the slider takes the new value only after this
    // signal, and its valueChanged writes it. A handle let go where it was
    // taken is no change.
    const QSlider *slider = ui->m_OBD_Clear_Speed;
    if (slider->hasTracking() && slider->value() != m_obdClearSpeedPressed)
        paramChanged("m_OBD_Clear_Speed", slider->value());
}

void MainGUI::stepObdClearSpeed(int step)
{
    if (!userEditTakes())
        return;
    {
        ProgramSet moving(this);
        ui->m_OBD_Clear_Speed->setValue(ui->m_OBD_Clear_Speed->value() + step);
    }
    // The step's write, also at either end, where the slider stays.
    paramChanged("m_OBD_Clear_Speed", ui->m_OBD_Clear_Speed->value());
}

void MainGUI::on_m_OBD_Clear_Speed_A_clicked()
{
    stepObdClearSpeed(1);
}

void MainGUI::on_m_OBD_Clear_Speed_I_clicked()
{
    stepObdClearSpeed(-1);
}

void MainGUI::writeAutoClearCode(int which)
{
    const QLineEdit *edit = which == 1 ? ui->DTC_AutoCleared_Code_1 : ui->DTC_AutoCleared_Code_2;
    if (!userEditTakes())
        return;
    const std::optional<quint16> code = DtcCode::parse(edit->text());
    if (!code) {
        Notifier::warning(this, tr("提示"),
                          tr("故障码应为 P 加四位十六进制数字（如 P0420），"
                             "或一至四位十六进制数字（如 0420）。"));
        return;
    }
    m_ccp->writeVarValue(which == 1 ? QStringLiteral("DTC_Autocleared_Code0")
                                    : QStringLiteral("DTC_Autocleared_Code1"),
                         *code);
}

void MainGUI::on_DCTBtn_1_clicked()
{
    writeAutoClearCode(1);
}

void MainGUI::on_DCTBtn_2_clicked()
{
    writeAutoClearCode(2);
}

void MainGUI::m_OBDUpdateTimerTo()
{
    // The codes the previous tick's read brought into the mirror, from the
    // top without gaps.
    m_ccp->addPollingOneVar(QStringLiteral("obdDiagnosis"));
    QTableWidget *table = ui->m_OilDiagnosis_Tab;
    table->clearContents();
    table->setColumnWidth(0, 120);
    int row = 0;
    for (int id = 0; id < ObdSlots && row < table->rowCount(); ++id) {
        m_jsonReader.parse(m_ccp->getDiagnosisCode(1, id));
        const QVariantMap reply = m_jsonReader.result().toMap();
        if (!reply.value(QStringLiteral("ok")).toBool())
            continue;
        // The English table keeps a blank after each code.
        const QString code = reply.value(QStringLiteral("errorCode")).toString().trimmed();
        if (code.isEmpty())
            continue;
        auto *codeItem = new QTableWidgetItem(code);
        codeItem->setTextAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        codeItem->setFont(QApplication::font());
        table->setItem(row, 0, codeItem);
        auto *textItem
            = new QTableWidgetItem(reply.value(QStringLiteral("errorString")).toString());
        textItem->setFont(QApplication::font());
        table->setItem(row, 1, textItem);
        ++row;
    }
}

void MainGUI::on_m_OilDiaClear_Btn_clicked()
{
    // The clear is written once and its flag taken back later: neither
    // would reach the ECU without a connection.
    if (!userEditTakes())
        return;
    m_ccp->writeVarValue(QStringLiteral("en_ClearEOBD_C"), 1);
    obdclearActionTimer->start();
    m_clearProcess = new ClearProcesss;
    m_clearProcess->setWindowTitle(tr("处理进度"));
    m_clearProcess->show();
}

void MainGUI::obdclearActionTimerTo()
{
    if (++m_obdClearCnt < ObdClearTicks)
        return;
    m_ccp->writeVarValue(QStringLiteral("en_ClearEOBD_C"), 0);
    obdclearActionTimer->stop();
    m_obdClearCnt = 0;
}
