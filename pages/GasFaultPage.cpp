// The gas-system fault page (stored and current faults with their freeze
// frames, the clear, the two check boxes) and the status pollers of the
// vehicle and sensor pages.

#include "MainGUI.h"

#include "CCPAgreement.h"
#include "ClearProcesss.h"
#include "GasDiaDlg.h"
#include "GasFaultTable.h"
#include "StatusTexts.h"
#include "Trace.h"
#include "ui_MainGUI.h"

#include <QApplication>
#include <QDebug>
#include <QTimer>
#include <QVariantMap>

namespace {

// The clear: en_ClearGasFault_C is held at 1 for this many ticks of
// clearActionTimer (25 ms), 0.5 s in all.
constexpr int ClearTicks = 20;
// After the clear the fault lists are read again; the table shows them
// once those reads have had time to come back.
constexpr int ClearReadBackMs = 500;

const char StoredSuffix[] = "_Old";

QString arrayName(const char *name, bool stored)
{
    QString n = QString::fromLatin1(name);
    if (stored)
        n += QLatin1String(StoredSuffix);
    return n;
}

// The unsigned value of `bytes` bytes at `offset` into the variable, from
// the mirror.
quint32 element(const CCPAgreement &ccp, const QString &name, int offset, int bytes)
{
    const quint32 v = quint32(ccp.getVarValue(name, offset, quint8(bytes)));
    return bytes >= 4 ? v : v & ((1u << (8 * bytes)) - 1u);
}

} // namespace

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

// ---- The fault table -------------------------------------------------------

void MainGUI::updateMainTabIndex5TimerTo()
{
    updateGasDiagnosis();
}

void MainGUI::updateGasDiagnosis()
{
    // One row per fault: the table grows and shrinks with the lists.
    ui->m_GasDiagnosis_Tab->setRowCount(0);
    showFreezeFrameColumns();

    int row = 0;
    m_ccp->addPollingOneVar(QStringLiteral("Gas_Fault_Code_All_Old"));
    // Other ECUs keep something else where the stored faults would be.
    if (GasFaultTable::showsStoredFaults(m_hardwareVer, m_softwareVer))
        row = fillGasFaultRows(true, row);
    if (row < GasFaultTable::MaxRows) {
        m_ccp->addPollingOneVar(QStringLiteral("Gas_Fault_Code_All"));
        fillGasFaultRows(false, row);
    }
}

int MainGUI::fillGasFaultRows(bool stored, int row)
{
    QTableWidget *table = ui->m_GasDiagnosis_Tab;
    const int type = stored ? 0 : 2;
    for (int slot = 0; slot < GasFaultTable::Slots && row < GasFaultTable::MaxRows; ++slot) {
        m_jsonReader.parse(m_ccp->getDiagnosisCode(type, slot));
        const QVariantMap reply = m_jsonReader.result().toMap();
        if (!reply.value(QStringLiteral("ok")).toBool())
            continue;
        const QString code = reply.value(QStringLiteral("errorCode")).toString();
        if (code.isEmpty())
            continue;
        QString text = reply.value(QStringLiteral("errorString")).toString();
        if (stored)
            text += tr("（历史故障）");

        table->setRowCount(row + 1);
        setGasFaultCell(row, 0, code);
        setGasFaultCell(row, 1, text);
        table->setColumnWidth(1, 350);
        if (ui->m_gasDiaDisC_Cek->isChecked())
            fillFreezeFrame(row, stored, slot);
        ++row;
    }
    return row;
}

void MainGUI::fillFreezeFrame(int row, bool stored, int slot)
{
    const QString list = arrayName("Gas_Fault_List", stored);
    m_ccp->addPollingOneVar(list);
    const int k = int(element(*m_ccp, list, slot, 1));

    int column = GasFaultTable::FirstFrameColumn;
    for (const GasFaultTable::FrameColumn &c : GasFaultTable::frameColumns()) {
        const QString name = arrayName(c.array, stored);
        m_ccp->addPollingOneVar(name);
        // A frame index past the array's end names no frame: the bytes
        // there belong to other variables.
        const QString text = GasFaultTable::frameInArray(k, c.width, m_ccp->getVarSize(name))
            ? GasFaultTable::cellText(c, element(*m_ccp, name, k * c.width, c.width))
            : QStringLiteral("--");
        setGasFaultCell(row, column++, text);
    }
}

void MainGUI::setGasFaultCell(int row, int column, const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setFont(QApplication::font());
    item->setTextAlignment(Qt::AlignCenter);
    ui->m_GasDiagnosis_Tab->setItem(row, column, item);
}

void MainGUI::showFreezeFrameColumns()
{
    const bool shown = ui->m_gasDiaDisC_Cek->isChecked();
    QTableWidget *table = ui->m_GasDiagnosis_Tab;
    for (int column = GasFaultTable::FirstFrameColumn; column < table->columnCount(); ++column)
        table->setColumnHidden(column, !shown);
}

// ---- The page's controls -----------------------------------------------------

void MainGUI::on_m_gasDiaENC_Cek_clicked()
{
    if (!userEditTakes(ui->m_gasDiaENC_Cek))
        return;
    m_ccp->writeVarValue(QStringLiteral("Gas_Dia_EN_C"), ui->m_gasDiaENC_Cek->isChecked() ? 1 : 0);
}

void MainGUI::on_m_gasDiaENC_Cek_clicked(bool checked)
{
    // Switched on, the user chooses which faults change over to petrol;
    // refused without an ECU, as the switch itself is.
    if (!checked || !userEditTakes(ui->m_gasDiaENC_Cek))
        return;
    GasDiaDlg dialog(this, m_ccp);
    dialog.exec();
}

void MainGUI::on_m_gasDiaDisC_Cek_clicked(bool checked)
{
    if (!userEditTakes(ui->m_gasDiaDisC_Cek))
        return;
    m_ccp->writeVarValue(QStringLiteral("Freeze_frame_C"), checked ? 1 : 0);
    showFreezeFrameColumns();
}

void MainGUI::on_m_gasDiaClear_Btn_clicked()
{
    // Without an ECU the flag would never reach it, and the progress
    // window would pretend to clear.
    if (!ecuReadyOrTell())
        return;
    const QString flag = QStringLiteral("en_ClearGasFault_C");
    m_ccp->writeVarValue(flag, 1);
    clearActionTimer->start();
    // The window deletes itself when it closes; nothing keeps it after.
    m_clearProcess = new ClearProcesss(nullptr);
    m_clearProcess->setWindowTitle(tr("处理进度"));
    m_clearProcess->show();
    m_ccp->writeVarValue(flag, 1);
}

void MainGUI::clearActionTimerTo()
{
    if (++cleartimercnt < ClearTicks)
        return;
    m_ccp->writeVarValue(QStringLiteral("en_ClearGasFault_C"), 0);
    clearActionTimer->stop();
    qCDebug(lcTrace) << "cleartimercnt" << cleartimercnt;
    cleartimercnt = 0;
    // The lists as the ECU holds them now, shown when the reads are back.
    m_ccp->addPollingOneVar(QStringLiteral("Gas_Fault_Code_All_Old"));
    m_ccp->addPollingOneVar(QStringLiteral("Gas_Fault_Code_All"));
    QTimer::singleShot(ClearReadBackMs, this, [this] { updateGasDiagnosis(); });
}

// ---- Status pollers ------------------------------------------------------------

void MainGUI::m_EngPyhToothNumTimerTo()
{
    // Status values only: nothing set here is a user's change.
    ProgramSet showing(this);
    const QString injVot = QStringLiteral("ADInput_InjVot_u16");
    m_ccp->addPollingOneVar(injVot);
    ui->m_Inj_Vot->setText(StatusTexts::injectorVoltage(m_ccp->getVarValue(injVot)));

    const QString sequence = QStringLiteral("Cyl_Sequence");
    m_ccp->addPollingOneVar(sequence);
    ui->m_Cyl_Sequence->setText(StatusTexts::cylinderSequence(m_ccp->getVarValue(sequence)));

    const QString teeth = QStringLiteral("Eng_Pyh_Tooth_Num");
    m_ccp->addPollingOneVar(teeth);
    QString nominal, physical;
    if (StatusTexts::crankTeeth(m_ccp->getVarValue(teeth), &nominal, &physical)) {
        ui->m_ParaquzhouTypeCnt->setText(nominal);
        ui->m_ParaquzhouTypePhyCnt->setText(physical);
    }
}

void MainGUI::m_gaspollTimerTo()
{
    const QString level = QStringLiteral("ADInput_PresMeter_u16");
    m_ccp->addPollingOneVar(level);
    ui->m_ParaaDInputPresMeteru16->setText(StatusTexts::gasLevelVoltage(m_ccp->getVarValue(level)));
}
