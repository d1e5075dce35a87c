// The oscilloscope sampling the simulated ECU with its engine running: ten
// samples a second for every chosen channel, each one a value the ECU sent.

#include "CCPAgreement.h"
#include "EventLoopWait.h"
#include "MainGUI.h"
#include "MainGUITestAccess.h"
#include "MainWindowFixture.h"
#include "mQToolButton.h"

#include <QElapsedTimer>
#include <QSet>
#include <QtTest>

#include <qcustomplot.h>

using A = MainGUITestAccess;

class TestScopeE2e : public QObject
{
    Q_OBJECT

private slots:
    void tenSecondsOfSampling()
    {
        MainWindowFixture f(MainWindowFixture::Ecusim);
        QVERIFY2(f.start(), qPrintable(f.errorString()));
        QVERIFY2(f.waitForReady(), qPrintable(f.errorString()));
        MainGUI &w = *f.window();
        CCPAgreement *ccp = w.ccp();

        const QStringList buttons = {"r_Speed_Btn", "r_CoolTmp_Btn", "r_BatteryVol_Btn",
                                     "scop_Inj_Oil_Time_New_ENBtn", "r_ShortTrim_Btn"};
        const QStringList channels
            = {"Eng_EngCircleAver_Speed", "Coolant_Temp",    "ADInput_VBat_u16",
               "Inj_Oil_Time_New1",       "Bank1_ShortTrim", "Bank2_ShortTrim"};
        for (const QString &name : buttons)
            w.findChild<mQToolButton *>(name)->click();

        // In the program the live panel keeps these values fresh; the test
        // reads them itself, so that only the oscilloscope is under test.
        QTimer poll;
        poll.setInterval(300);
        connect(&poll, &QTimer::timeout, [&] {
            for (const QString &name : channels)
                ccp->addPollingOneVar(name);
        });
        poll.start();

        QElapsedTimer clock;
        A::ui(w)->m_scopStartorStop->click();
        clock.start();
        // Ten seconds of a real event loop (the condition never holds).
        waitUntil([] { return false; }, 10000);
        A::ui(w)->m_scopStartorStop->click();
        const qint64 elapsed = clock.elapsed();
        poll.stop();

        // About one sample per 100 ms, the same number for every channel,
        // each of them drawn.
        const int expected = int(elapsed / 100);
        const int count = A::scopeSamples(w).value(channels.first()).size();
        QVERIFY2(count >= expected * 85 / 100 && count <= expected + 1,
                 qPrintable(QStringLiteral("%1 samples in %2 ms").arg(count).arg(elapsed)));
        for (const QString &name : channels) {
            QCOMPARE(A::scopeSamples(w).value(name).size(), count);
            const int list = name.startsWith("Eng_") ? 0
                : name.startsWith("Inj_")            ? 1
                : name == "Coolant_Temp"             ? 2
                                                     : 4;
            const char *plots[] = {"scope", "scope_2", "scope_4", "scope_3", "scope_5"};
            QCustomPlot *plot = w.findChild<QCustomPlot *>(plots[list]);
            QCOMPARE(plot->graph(A::scopeAllVars(w).indexOf(name))->dataCount(), count);
        }

        // The engine ran: its speed moved, within what an engine does.
        const QVector<double> speed = A::scopeSamples(w).value("Eng_EngCircleAver_Speed");
        QSet<double> distinct;
        for (double rpm : speed) {
            QVERIFY2(rpm >= 0 && rpm <= 8000, qPrintable(QString::number(rpm)));
            distinct.insert(rpm);
        }
        QVERIFY2(distinct.size() > 3,
                 qPrintable(QStringLiteral("%1 distinct speeds").arg(distinct.size())));
        for (double celsius : A::scopeSamples(w).value("Coolant_Temp"))
            QVERIFY2(celsius >= -40 && celsius <= 130, qPrintable(QString::number(celsius)));
        for (double volts : A::scopeSamples(w).value("ADInput_VBat_u16"))
            QVERIFY2(volts >= 9 && volts <= 16, qPrintable(QString::number(volts)));
    }
};

QTEST_MAIN(TestScopeE2e)
#include "tst_scope_e2e.moc"
