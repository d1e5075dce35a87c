// Service counters against the simulated ECU with its engine running: the
// run times it counts, their clearing, the service interval and the serial
// number as they reach it.

#include "CCPAgreement.h"
#include "CcpTestAccess.h"
#include "EventLoopWait.h"
#include "FrameLog.h"
#include "MainGUI.h"
#include "MainGUITestAccess.h"
#include "MainWindowFixture.h"
#include "MemoryWrite.h"
#include "TabBarForm.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QToolButton>
#include <QtTest>

using A = MainGUITestAccess;

namespace {

// Seconds of an "h:mm:ss" text; -1 for anything else.
qint64 seconds(const QString &text)
{
    const QRegularExpressionMatch m
        = QRegularExpression(QStringLiteral("^(\\d{2,}):(\\d{2}):(\\d{2})$")).match(text);
    if (!m.hasMatch())
        return -1;
    return m.captured(1).toLongLong() * 3600 + m.captured(2).toLongLong() * 60
        + m.captured(3).toLongLong();
}

} // namespace

class TestServiceCountersE2e : public QObject
{
    Q_OBJECT

private slots:
    void againstTheEcu()
    {
        MainWindowFixture f(MainWindowFixture::Ecusim);
        QVERIFY2(f.start(), qPrintable(f.errorString()));
        QVERIFY2(f.waitForReady(), qPrintable(f.errorString()));
        MainGUI &w = *f.window();
        Ui::MainGUI *ui = A::ui(w);
        CCPAgreement *ccp = w.ccp();
        const auto addr = [&](const char *var) {
            return CcpTestAccess::table(*ccp).value(QLatin1String(var)).addr;
        };
        const auto reachedEcu = [&](const MemoryWrite &write) {
            return waitUntil(
                [&] {
                    return writesIn(FrameLog::parse(f.sim().logLines()).commands).contains(write);
                },
                10000);
        };

        // The advanced settings page runs the counters' tick.
        ui->tabBar_0->setCurrentIndex(0);
        ui->tabBar_1->setCurrentIndex(3);
        QVERIFY(A::timer(w, QStringLiteral("m_GasFuelTimeTimer"))->isActive());

        // A counter that another tool left high shows as such, then the
        // clear brings both counters back to what the engine ran since.
        ccp->writeVarValue(QStringLiteral("Fuel_Run_Time"), 360000);
        QVERIFY2(waitUntil([&] { return seconds(ui->m_OilRunTime_Txt->text()) >= 360000; }, 10000),
                 qPrintable(ui->m_OilRunTime_Txt->text()));
        ui->ClearRuntime_Button->click();
        for (const char *var :
             {"Gas_Run_Time", "Fuel_Run_Time", "Gas_Run_Time_Dy", "Fuel_Run_Time_Dy"})
            QVERIFY2(reachedEcu({addr(var), QByteArray(4, '\0')}), var);
        QVERIFY2(waitUntil(
                     [&] {
                         const qint64 fuel = seconds(ui->m_OilRunTime_Txt->text());
                         const qint64 gas = seconds(ui->m_GasRunTime_Txt->text());
                         return fuel >= 0 && fuel < 60 && gas >= 0 && gas < 60;
                     },
                     10000),
                 qPrintable(ui->m_OilRunTime_Txt->text() + " " + ui->m_GasRunTime_Txt->text()));

        // The service interval: 500 h, less what ran on gas since.
        ui->serverSet->setCurrentIndex(2);
        QVERIFY(QMetaObject::invokeMethod(ui->serverSet, "activated", Q_ARG(int, 2)));
        QVERIFY(reachedEcu({addr("Service_time_limit"), QByteArray::fromHex("01F4")}));
        ui->ClearServicetimeBtn->click();
        QVERIFY(reachedEcu({addr("Gas_Run_Time_Service_Dy"), QByteArray(4, '\0')}));
        QVERIFY2(waitUntil(
                     [&] {
                         return ui->m_ServiceTime_Remaining->text() == "499"
                             || ui->m_ServiceTime_Remaining->text() == "500";
                     },
                     5000),
                 qPrintable(ui->m_ServiceTime_Remaining->text()));
        QVERIFY(!ui->ClearServicetimeBtn->isHidden());

        // The serial number, confirmed.
        f.notifier().queueAnswer(Notifier::Yes);
        ui->serialNumEdit->setText(QStringLiteral("123456"));
        ui->serialNumBtn->click();
        QVERIFY(reachedEcu({addr("ECU_serial_number"), QByteArray::fromHex("0001E240")}));
        QCOMPARE(ui->serialNumEdit->text(), QStringLiteral("123457"));
    }
};

QTEST_MAIN(TestServiceCountersE2e)
#include "tst_servicecounters_e2e.moc"
