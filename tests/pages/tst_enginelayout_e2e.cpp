// The engine layout against the simulated ECU: what the engine type, the
// gas presets and the petrol-mode sequence leave in the ECU's memory, read
// back over the cable, and when.

#include "CCPAgreement.h"
#include "EcuReadBack.h"
#include "EventLoopWait.h"
#include "MainGUI.h"
#include "MainGUITestAccess.h"
#include "MainWindowFixture.h"
#include "WindowTests.h"
#include "fuelprocess.h"
#include "ui_MainGUI.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QtTest>

#include <memory>

using A = MainGUITestAccess;

class TestEngineLayoutE2e : public WindowTestCase
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(startJoined());
        ui()->m_ParaengineTypeC->clear();
        for (const char *name :
             {"标准", "增压", "标准直喷", "增压直喷", "Mixed jet", "Mixed jet Turbo"})
            ui()->m_ParaengineTypeC->addItem(QString::fromUtf8(name));
        // The injection modes of an ECU that offers the dynamic ones.
        ui()->m_ParafuelInjectType->clear();
        for (const char *name : {"顺序喷射", "提前1缸", "提前2缸", "DYNAMIC1", "DYNAMIC2"})
            ui()->m_ParafuelInjectType->addItem(QString::fromUtf8(name));
    }
    void cleanupTestCase() { stop(); }

    // Engine type 5: the type, four cylinders and the boosted rail table.
    void engineType5()
    {
        const int before = ecu().commandsSent();
        QVERIFY(chooseEntry(ui()->m_ParaengineTypeC, 5));
        QList<MemoryWrite> expected = {write("Engine_Type_C", 5), write("Cylinder_Type_C", 4)};
        const int boosted[12] = {30, 40, 50, 60, 70, 80, 100, 120, 150, 180, 210, 240};
        for (int k = 0; k < 12; ++k)
            expected << write("Inj_Rail_Pressuer_Siu_MAP_Values", boosted[k], 2 * k, 2);
        QVERIFY(ecu().holdsAll(expected));
        QCOMPARE(ecu().writesSentSince(before), expected);
        QCOMPARE(ui()->m_ParacylinderTypeC->currentIndex(), 3);
    }

    // The LPG preset from CNG values: each value once, and the breakpoints
    // around the new work point.
    void lpgPreset()
    {
        {
            MainGUI::ProgramSet shown(w());
            ui()->m_PressureWork_Spin->setValue(1.8);
            ui()->m_ParagasPressureMinC->setValue(0.8);
        }
        const int before = ecu().commandsSent();
        QVERIFY(chooseEntry(ui()->m_ParafuleTypeC, 1));
        QList<MemoryWrite> expected
            = {write("Gas_Press_Set_C", 120), write("Gas_Pressure_Min_C", 60)};
        for (int i = 0; i < 12; ++i)
            expected << write("Press_Gain_x", 50 + 10 * i, i, 1);
        expected << write("Eng_Fuel_Type_C", 1);
        QVERIFY(ecu().holdsAll(expected));
        QCOMPARE(ecu().writesSentSince(before), expected);
    }

    // On forced gas, a new injection mode confirmed: petrol at once, the
    // mode and gas about five seconds later; declined: nothing is sent.
    void injectionModeOnForcedGas_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("declined") << false;
        QTest::newRow("confirmed") << true;
    }
    void injectionModeOnForcedGas()
    {
        QFETCH(bool, yes);
        // Forced gas, as the gas/petrol switch leaves it.
        ccp()->writeVarValue(QStringLiteral("Fuel_State"), 3);
        ccp()->writeVarValue(QStringLiteral("Fuel_Inject_Type"), 0);
        QVERIFY(ecu().holds(write("Fuel_State", 3)));
        fixture().notifier().queueAnswer(yes ? Notifier::Yes : Notifier::No);
        const int before = ecu().commandsSent();
        QElapsedTimer clock;
        clock.start();

        QVERIFY(chooseEntry(ui()->m_ParafuelInjectType, 3));

        if (!yes) {
            QVERIFY(ecu().drained());
            QCOMPARE(ecu().writesSentSince(before), QList<MemoryWrite>());
            QCOMPARE(ui()->m_ParafuelInjectType->currentIndex(), 0);
            return;
        }
        QVERIFY(ecu().holds(write("Fuel_State", 0)));
        QVERIFY(clock.elapsed() < 4000);
        // Six ticks of 1 s; the toolkit's coarse timers may fire up to 5 %
        // early, a loaded machine makes them late.
        QVERIFY(waitUntil([&] { return !A::fuelProcess(*w())->isVisible(); }, 9000));
        const qint64 closed = clock.elapsed();
        QVERIFY2(closed >= 5650 && closed < 8000, qPrintable(QString::number(closed)));
        QVERIFY(ecu().holds(write("Fuel_Inject_Type", 5)));
        QVERIFY(ecu().holds(write("Fuel_State", 1)));
        QCOMPARE(ecu().writesSentSince(before),
                 (QList<MemoryWrite> {write("Fuel_State", 0), write("Fuel_Inject_Type", 5),
                                      write("Fuel_State", 1)}));
    }
};

QTEST_MAIN(TestEngineLayoutE2e)
#include "tst_enginelayout_e2e.moc"
