// Service counters and the ECU's identity.

#include "MainGUI.h"

#include "CCPAgreement.h"
#include "ChoiceCodes.h"
#include "Notifier.h"
#include "ui_MainGUI.h"

namespace {

// The ECU keeps its serial number as an unsigned 32-bit integer.
constexpr quint64 MaxSerialNumber = 0xFFFFFFFFu;

// h:mm:ss, each part at least two digits, the hours as many as they need.
QString runTimeText(quint32 seconds)
{
    const auto twoDigits = [](quint32 n) { return QStringLiteral("%1").arg(n, 2, 10, QChar('0')); };
    return twoDigits(seconds / 3600) + QLatin1Char(':') + twoDigits(seconds / 60 % 60)
        + QLatin1Char(':') + twoDigits(seconds % 60);
}

} // namespace

void MainGUI::m_GasFuelTimeTimerTo()
{
    const bool ready = m_ccp->getSoftRunState() == 5;
    const auto runTime = [&](const char *var) {
        return ready ? quint32(m_ccp->getVarValue(QString::fromLatin1(var))) : 0u;
    };
    ui->m_GasRunTime_Txt->setText(runTimeText(runTime("Gas_Run_Time")));
    ui->m_OilRunTime_Txt->setText(runTimeText(runTime("Fuel_Run_Time")));

    // Both counters are unsigned; the difference is taken wide enough for
    // any pair of them.
    const qint64 limit = m_ccp->getVarValue(QStringLiteral("Service_time_limit"));
    const qint64 sinceService
        = quint32(m_ccp->getVarValue(QStringLiteral("Gas_Run_Time_Service_Dy")));
    const qint64 left = qMax<qint64>(limit * 3600 - sinceService, 0);
    ui->m_ServiceTime_Remaining->setText(QString::number(left / 3600));

    // Each tick shows the answers to the reads of the one before.
    m_ccp->addPollingOneVar(QStringLiteral("Gas_Run_Time"));
    m_ccp->addPollingOneVar(QStringLiteral("Fuel_Run_Time"));
    m_ccp->addPollingOneVar(QStringLiteral("Gas_Run_Time_Service_Dy"));
}

void MainGUI::on_ClearRuntime_Button_clicked()
{
    if (!userEditTakes())
        return;
    for (const char *var : {"Gas_Run_Time", "Fuel_Run_Time", "Gas_Run_Time_Dy", "Fuel_Run_Time_Dy"})
        m_ccp->writeVarValue(QString::fromLatin1(var), 0);
}

void MainGUI::on_ClearServicetimeBtn_clicked()
{
    if (!userEditTakes())
        return;
    m_ccp->writeVarValue(QStringLiteral("Gas_Run_Time_Service_Dy"), 0);
}

void MainGUI::on_serverSet_activated(int index)
{
    const int hours = ChoiceCodes::valueOf(ChoiceCodes::ServiceHours, index);
    if (hours < 0)
        return;
    if (!userEditTakes(ui->serverSet))
        return;
    setServiceRowsVisible(index != 0);
    m_ccp->writeVarValue(QStringLiteral("Service_time_limit"), hours);
}

void MainGUI::setServiceRowsVisible(bool visible)
{
    for (QWidget *w : {static_cast<QWidget *>(ui->Service_time_current),
                       static_cast<QWidget *>(ui->m_ServiceTime_Remaining),
                       static_cast<QWidget *>(ui->ClearServicetimeBtn)})
        w->setVisible(visible);
}

void MainGUI::on_serialNumBtn_clicked()
{
    if (!userEditTakes())
        return;
    // Only a whole number the ECU's variable can hold is written, and only
    // once the user has confirmed it: a serial number is not to be set by a
    // slip of the keyboard.
    const QString text = ui->serialNumEdit->text().trimmed();
    bool digitsOnly = !text.isEmpty();
    for (QChar c : text)
        digitsOnly = digitsOnly && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    bool ok = false;
    const quint64 number = digitsOnly ? text.toULongLong(&ok, 10) : 0;
    const QString title = tr("序列号");
    if (!ok || number > MaxSerialNumber) {
        Notifier::warning(this, title,
                          tr("序列号必须是 0 到 %1 之间的整数。").arg(MaxSerialNumber));
        return;
    }
    // The link may have gone while the question was open.
    if (Notifier::question(this, title, tr("将序列号 %1 写入ECU？").arg(number)) != Notifier::Yes
        || !userEditTakes())
        return;
    m_ccp->writeVarValue(QStringLiteral("ECU_serial_number"), double(number));
    // Ready for the next ECU.
    ui->serialNumEdit->setText(QString::number(number + 1));
}
