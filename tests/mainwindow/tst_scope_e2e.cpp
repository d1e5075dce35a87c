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
        // The per-cylinder time is the oscilloscope's own to read.
        QTimer poll;
        poll.setInterval(300);
        connect(&poll, &QTimer::timeout, [&] {
            for (const QString &name : channels) {
                if (!name.startsWith(QLatin1String("Inj_")))
                    ccp->addPollingOneVar(name);
            }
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

        // Every value within what an engine does; the engine ran, so its
        // speed and the petrol time moved.
        const auto distinct = [&](const char *name, double low, double high) {
            QSet<double> values;
            for (double v : A::scopeSamples(w).value(QLatin1String(name))) {
                if (v < low || v > high)
                    return -1;
                values.insert(v);
            }
            return values.size();
        };
        const struct
        {
            const char *name;
            double low, high;
            int atLeast;
        } ranges[] = {{"Eng_EngCircleAver_Speed", 0, 8000, 4},
                      {"Inj_Oil_Time_New1", 0, 30, 4},
                      {"Coolant_Temp", -40, 130, 1},
                      {"ADInput_VBat_u16", 9, 16, 1}};
        for (const auto &r : ranges) {
            const int n = distinct(r.name, r.low, r.high);
            QVERIFY2(
                n >= r.atLeast,
                qPrintable(QStringLiteral("%1: %2 distinct values in range").arg(r.name).arg(n)));
        }
    }
};

QTEST_MAIN(TestScopeE2e)
#include "tst_scope_e2e.moc"
