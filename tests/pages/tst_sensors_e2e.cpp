// The rail-type re-read against the simulated ECU: the minimum gas pulse
// shown 1 s after the change is the one read before, the one shown after
// 2.5 s is the ECU's; neither is written back.

#include "CCPAgreement.h"
#include "CcpTestAccess.h"
#include "EcuReadBack.h"
#include "EventLoopWait.h"
#include "MainGUI.h"
#include "MainGUITestAccess.h"
#include "MainWindowFixture.h"
#include "WindowTests.h"
#include "ui_MainGUI.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QtTest>

#include <memory>

using A = MainGUITestAccess;

class TestSensorsE2e : public WindowTestCase
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(startJoined()); }
    void cleanupTestCase() { stop(); }

    void railTypeReread()
    {
        const MemoryWrite ecuValue = varWrite(*ccp(), "Inj_Gas_Time_Min_C", 1500);
        ccp()->writeVarValue(QStringLiteral("Inj_Gas_Time_Min_C"), 1500);
        QVERIFY(ecu().holds(ecuValue));
        // A value the mirror held before the ECU's answer.
        CcpTestAccess::setMirror(*ccp(), ecuValue.addr, QByteArray("\x02\xBC", 2)); // 700
        const int before = ecu().commandsSent();

        QVERIFY(chooseEntry(ui()->m_PararailTpyeC, 4));

        QVERIFY(waitUntil([&] { return A::railTypeCnt(*w()) >= 40; }, 3000));
        QCOMPARE(ui()->m_ParaInj_Gas_Time_Min_C->value(), 0.7);
        QVERIFY(
            waitUntil([&] { return !A::timer(*w(), "RailTypeActionTimer")->isActive(); }, 4000));
        QCOMPARE(ui()->m_ParaInj_Gas_Time_Min_C->value(), 1.5);
        QVERIFY(ecu().drained());
        QCOMPARE(ecu().writesSentSince(before),
                 QList<MemoryWrite> {varWrite(*ccp(), "Rail_Tpye_C", 4)});
    }
};

QTEST_MAIN(TestSensorsE2e)
#include "tst_sensors_e2e.moc"
