// The correction curves against the simulated ECU: the refill shows what
// the ECU holds and writes nothing; a typed value, a dragged point and the
// user's work point end up in the ECU's memory, read back over the cable.

#include "CCPAgreement.h"
#include "ChartView.h"
#include "EcuReadBack.h"
#include "MainGUI.h"
#include "MainGUITestAccess.h"
#include "MainWindowFixture.h"
#include "QTblWidget.h"
#include "WindowTests.h"
#include "ui_MainGUI.h"

#include <QDoubleSpinBox>
#include <QtTest>

#include <memory>

using A = MainGUITestAccess;

class TestCurvesE2e : public WindowTestCase
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(startJoined()); }
    void cleanupTestCase() { stop(); }

    // The refill shows the ECU's curves as read and writes nothing.
    void refillShowsTheEcu()
    {
        const int before = ecu().commandsSent();
        A::updateCrecTables(*w());
        QVERIFY(ecu().drained());
        // The live panel's pollers go on reading meanwhile; nothing is
        // written.
        QCOMPARE(ecu().writesSentSince(before), QList<MemoryWrite>());
        for (int i = 0; i < 12; ++i) {
            const qint32 x = ccp()->getVarValue(QStringLiteral("Press_Gain_x"), i, 1);
            const qint32 y = ccp()->getVarValue(QStringLiteral("Press_Gain_Values"), i, 1);
            QCOMPARE(ui()->m_Pressure_Tab->item(0, i)->text(), QString::number(x / 100.0, 'f', 1));
            QCOMPARE(ui()->m_Pressure_Tab->item(1, i)->text(), QString::number(y - 100));
            const qint32 ratio
                = ccp()->getVarValue(QStringLiteral("Inj_Time_RatioGain_Values"), i, 1);
            QCOMPARE(ui()->m_SpeedCrec_Tab->item(1, i)->text(), QString::number(ratio + 178));
        }
        // The set point the ECU holds is the work point shown.
        QCOMPARE(ui()->m_PressureWork_Spin->value(),
                 ccp()->getVarValue(QStringLiteral("Gas_Press_Set_C")) / 100.0);
    }

    // A typed ratio reaches the ECU as the signed byte 178 below it.
    void typedValueReachesTheEcu()
    {
        A::updateCrecTables(*w());
        const int before = ecu().commandsSent();
        ui()->m_SpeedCrec_Tab->item(1, 6)->setText(QStringLiteral("130.5"));
        QCOMPARE(ui()->m_SpeedCrec_Tab->item(1, 6)->text(), QStringLiteral("131"));
        const MemoryWrite expected = varWrite(*ccp(), "Inj_Time_RatioGain_Values", 131 - 178, 6, 1);
        QVERIFY(ecu().holds(expected));
        QCOMPARE(ecu().writesSentSince(before), QList<MemoryWrite> {expected});
    }

    // A dragged pulse point: y in tenths, then its breakpoint in
    // microseconds, both in the ECU.
    void draggedPointReachesTheEcu()
    {
        A::updateCrecTables(*w());
        const int before = ecu().commandsSent();
        emit A::chart(*w(), 2)->apply_1(3, QPointF(2.2, -1.3));
        const MemoryWrite y = varWrite(*ccp(), "Inj_Time_Gain_Values", -13, 3, 1);
        const MemoryWrite x = varWrite(*ccp(), "Inj_Time_Gain_x", 2200, 6, 2);
        QVERIFY(ecu().holds(y));
        QVERIFY(ecu().holds(x));
        QCOMPARE(ecu().writesSentSince(before), (QList<MemoryWrite> {y, x}));
    }

    // The user's work point: twelve breakpoints and the set point.
    void workPointReachesTheEcu()
    {
        A::updateCrecTables(*w());
        const double bar = ui()->m_PressureWork_Spin->value() == 1.4 ? 1.6 : 1.4;
        const int setPoint = qRound(bar * 100);
        const int before = ecu().commandsSent();
        ui()->m_PressureWork_Spin->setValue(bar);
        QList<MemoryWrite> expected;
        for (int i = 0; i < 12; ++i)
            expected << varWrite(*ccp(), "Press_Gain_x", setPoint - 70 + 10 * i, i, 1);
        expected << varWrite(*ccp(), "Gas_Press_Set_C", setPoint);
        for (const MemoryWrite &write : expected)
            QVERIFY(ecu().holds(write));
        QCOMPARE(ecu().writesSentSince(before), expected);
        // A refill now finds the same work point and writes nothing.
        const int settled = ecu().commandsSent();
        A::updateCrecTables(*w());
        QVERIFY(ecu().drained());
        QCOMPARE(ecu().writesSentSince(settled), QList<MemoryWrite>());
        QCOMPARE(ui()->m_Pressure_Tab->item(0, 7)->text(), QString::number(bar, 'f', 1));
    }

    // The live cursor follows the value the panel gives the table.
    void liveCursor()
    {
        A::updateCrecTables(*w());
        const QString x4 = ui()->m_Pressure_Tab->item(0, 4)->text();
        emit w()->itemPressureChange(x4);
        QCOMPARE(ui()->m_Pressure_Tab->currentColumnHighlight(), 4);
    }
};

QTEST_MAIN(TestCurvesE2e)
#include "tst_curves_e2e.moc"
