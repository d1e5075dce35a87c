// Sensors, sliders and dependent rows against a mirror the test fills: the
// rail-type re-read, the gas-level points, the leak sensor, the pressure
// difference mode, the extra injection and pulse filter steps, the rpm
// source and crank signal, residual petrol, injector simulation, petrol
// addition and the vehicle-speed rows. Every write is read from the link
// object's queue, which stands still.

#include "CCPAgreement.h"
#include "CcpTestAccess.h"
#include "EventLoopWait.h"
#include "MainGUI.h"
#include "MainGUITestAccess.h"
#include "MainWindowFixture.h"
#include "TabBarForm.h"
#include "WindowTests.h"
#include "mQToolButton.h"
#include "ui_MainGUI.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QSlider>
#include <QtTest>

#include <memory>

using A = MainGUITestAccess;
using Ints = QVector<int>;
using Doubles = QVector<double>;

// Drives the main window's sensor and injection controls as a user would and compares the link
// object's queue with the writes and reads each action should leave there. The tests share one
// window, so they first bring the controls and, through setVar, the mirror into a known state,
// often the opposite of the expected one, so that a row left untouched can't pass as updated. Then
// they pick an entry or click, and check the queue and which rows are shown. clearQueue marks the
// point from which queued writes and reads count.
class TestSensors : public WindowTestCase
{
    Q_OBJECT

    bool shown(QWidget *widget) const { return !widget->isHidden(); }
    // Ordered by box, not by calibration point. With sensor type 2 box i stands for point i + 1,
    // with type 3 for point 4 - i, so the first box then holds GasPresMeterLev4_C.
    std::array<QDoubleSpinBox *, 4> levelBoxes() const
    {
        return {{ui()->m_ParagasPresMeterLev1C, ui()->m_ParagasPresMeterLev2C,
                 ui()->m_ParagasPresMeterLev3C, ui()->m_ParagasPresMeterLev4C}};
    }
    // Calls the timer's slot by name and directly, so the tick is done when this returns. A test
    // can thus step through 100 ticks without waiting 2.5 s, and the real timer adds none as long
    // as the event loop doesn't run in between.
    void railTick() { QVERIFY(QMetaObject::invokeMethod(w(), "RailTypeActionTimerTo")); }
    // Counts the queued reads that start at the variable's address since the last clearQueue.
    // Equal reads merge while they wait, so a second re-read shows up only if the queue was
    // emptied after the first.
    int readsOf(const char *var) const
    {
        return queuedReads(*ccp()).count(varAddress(*ccp(), QString::fromLatin1(var)));
    }
    // The live row for residual petrol. Both residualPetrol and petrolAddition switch it, so each
    // of them sets it to a known state before acting.
    QList<QWidget *> residualRow() const
    {
        return {ui()->r_Inj_Oil_Res_Time_New, ui()->r_Inj_Oil_Res_Time_New_txt, ui()->label_111};
    }

private slots:
    // If the start fails here, Qt Test skips the test functions, so none of them runs without a
    // window.
    void initTestCase() { QVERIFY(startHeld()); }
    void cleanupTestCase() { stop(); }
    // Runs before every test function and every data row. The real timer is stopped first, so that
    // only the loop below advances the rail type count, and the count is brought to 0 because a
    // choice made during a running sequence joins it instead of starting at tick 1.
    void init()
    {
        CcpTestAccess::clearQueue(*ccp());
        A::timer(*w(), "RailTypeActionTimer")->stop();
        // A sequence runs 100 ticks; one that never ends fails here.
        for (int ticks = 0; A::railTypeCnt(*w()) != 0; ++ticks) {
            QVERIFY2(
                ticks < 1000,
                qPrintable(
                    QStringLiteral("the rail type count stands at %1").arg(A::railTypeCnt(*w()))));
            railTick();
        }
        // Emptied again because the ticks above may have passed the 40th or the 100th and queued
        // re-reads, which would count in the next test.
        CcpTestAccess::clearQueue(*ccp());
    }

    // A rail type is written; the minimum gas pulse is shown again at the
    // 40th and the 100th tick of 25 ms, without writing it back and
    // without touching the OBD clear's counter.
    void railTypeReread()
    {
        setVar(QStringLiteral("Inj_Gas_Time_Min_C"), 1234);
        // Any value other than 0 would do: it shows a reset as well as a step of the counter. It
        // is put back to 0 at the end because the window lives on for the later tests.
        A::setObdClearCnt(*w(), 7);
        {
            // ProgramSet marks changes made within its scope as the program's own, so the 3.0
            // isn't queued as a user's write. The braces end the scope before the rail type is
            // chosen, which must count as the user's.
            MainGUI::ProgramSet before(w());
            ui()->m_ParaInj_Gas_Time_Min_C->setValue(3.0);
        }
        QVERIFY(chooseEntry(ui()->m_PararailTpyeC, 3));
        COMPARE_WRITES(queuedWrites(*ccp()), {write("Rail_Tpye_C", 3)});
        QTimer *timer = A::timer(*w(), "RailTypeActionTimer");
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 25);
        CcpTestAccess::clearQueue(*ccp());

        // Ticks 1 to 39 must neither ask for the value nor touch the box, which keeps 3.0 although
        // the mirror already holds 1234.
        for (int t = 1; t < 40; ++t)
            railTick();
        QCOMPARE(readsOf("Inj_Gas_Time_Min_C"), 0);
        QCOMPARE(ui()->m_ParaInj_Gas_Time_Min_C->value(), 3.0);
        // Tick 40, 40 x 25 ms = 1 s after the change, queues the read and at once shows what the
        // mirror holds: 1234 / 1000 = 1.234, in the box 1.2. The read can't have been answered
        // yet, so the box shows the value from before it.
        railTick();
        QCOMPARE(readsOf("Inj_Gas_Time_Min_C"), 1);
        QCOMPARE(ui()->m_ParaInj_Gas_Time_Min_C->value(), 1.2);

        // The ECU's answer came in the meantime.
        ccp()->writeVarValue(QStringLiteral("Inj_Gas_Time_Min_C"), 2000);
        // Drops what writeVarValue queued, which would otherwise fail the check for no writes
        // below, and the read of tick 40, so that the next count of 1 can only come from tick 100.
        CcpTestAccess::clearQueue(*ccp());
        for (int t = 41; t < 100; ++t)
            railTick();
        QCOMPARE(readsOf("Inj_Gas_Time_Min_C"), 0);
        QVERIFY(timer->isActive());
        // Tick 100 reads once more and shows the mirror again, now 2000 / 1000 = 2.0. It also ends
        // the sequence: the timer stops and the count returns to 0, ready for the next change.
        railTick();
        QCOMPARE(readsOf("Inj_Gas_Time_Min_C"), 1);
        QCOMPARE(ui()->m_ParaInj_Gas_Time_Min_C->value(), 2.0);
        QVERIFY(!timer->isActive());
        QCOMPARE(A::railTypeCnt(*w()), 0);
        // The box changed to 2.0 under the program's hand, and that must not be sent. An echo
        // would also lose digits: 1234 shown as 1.2 would go back as 1200.
        COMPARE_WRITES(queuedWrites(*ccp()), {});
        QCOMPARE(A::obdClearCnt(*w()), 7);
        A::setObdClearCnt(*w(), 0);
        // The user's own change of the box is written as before.
        ui()->m_ParaInj_Gas_Time_Min_C->setValue(2.5);
        COMPARE_WRITES(queuedWrites(*ccp()), {write("Inj_Gas_Time_Min_C", 2500)});
    }

    // Two changes 0.5 s apart make one run: the re-reads come 1 s and 2.5 s
    // after the first.
    void railTypeTwiceInRealTime()
    {
        // Started before the first choice, so both measured times include the 0.5 s between the
        // two changes. Here the real timer ticks while waitUntil waits; railTick isn't used.
        QElapsedTimer clock;
        clock.start();
        QVERIFY(chooseEntry(ui()->m_PararailTpyeC, 1));
        QVERIFY(waitUntil([&] { return clock.elapsed() >= 500; }, 2000));
        // The first sequence must still be running when the second choice comes, or the test would
        // only see two separate runs.
        QCOMPARE(A::railTypeCnt(*w()) > 0, true);
        QVERIFY(chooseEntry(ui()->m_PararailTpyeC, 2));
        QVERIFY(waitUntil([&] { return readsOf("Inj_Gas_Time_Min_C") >= 1; }, 5000));
        const qint64 first = clock.elapsed();
        // Nothing is sent here, and a read already waiting in the queue takes
        // in a second one of the same bytes; empty it to see the second.
        CcpTestAccess::clearQueue(*ccp());
        QVERIFY(waitUntil([&] { return readsOf("Inj_Gas_Time_Min_C") >= 1; }, 5000));
        const qint64 second = clock.elapsed();
        // The second re-read belongs to the last tick, so the timer has to be stopped by then; the
        // 500 ms are only slack for a slow machine.
        QVERIFY(waitUntil([&] { return !A::timer(*w(), "RailTypeActionTimer")->isActive(); }, 500));
        QCOMPARE(A::railTypeCnt(*w()), 0);
        // Coarse timers may fire a little early; a loaded machine makes them late.
        QVERIFY2(first >= 900 && first < 1800, qPrintable(QString::number(first)));
        QVERIFY2(second >= 2300 && second < 3800, qPrintable(QString::number(second)));
    }

    // The level sensor types with calibration points fill the four boxes
    // in volts, type 3 the other way round; every type shows the input.
    void gasLevelType_data()
    {
        // 4095 counts are 5 V and the boxes show one decimal: 2000 x 5 / 4095 = 2.44 gives 2.4,
        // and 400 gives 0.49, shown as 0.5. The small, rising counts of the third row make a wrong
        // order visible, as no two boxes agree. Types 0 and 1 have no points, so their boxes must
        // keep the preset 3.3.
        QTest::addColumn<int>("type");
        QTest::addColumn<Ints>("levels"); // GasPresMeterLev1_C .. 4_C
        QTest::addColumn<Doubles>("boxes");
        QTest::addColumn<bool>("group");
        QTest::newRow("standard") << 2 << Ints {4095, 2000, 1000, 0} << Doubles {5.0, 2.4, 1.2, 0.0}
                                  << true;
        QTest::newRow("reversed") << 3 << Ints {4095, 2000, 1000, 0} << Doubles {0.0, 1.2, 2.4, 5.0}
                                  << true;
        QTest::newRow("reversed, small counts")
            << 3 << Ints {100, 200, 300, 400} << Doubles {0.5, 0.4, 0.2, 0.1} << true;
        QTest::newRow("sensor without points")
            << 0 << Ints {100, 200, 300, 400} << Doubles {3.3, 3.3, 3.3, 3.3} << false;
        QTest::newRow("ohm sensor")
            << 1 << Ints {100, 200, 300, 400} << Doubles {3.3, 3.3, 3.3, 3.3} << false;
    }
    void gasLevelType()
    {
        QFETCH(int, type);
        QFETCH(Ints, levels);
        QFETCH(Doubles, boxes);
        QFETCH(bool, group);
        for (int i = 0; i < 4; ++i)
            setVar(QStringLiteral("GasPresMeterLev%1_C").arg(i + 1), levels.at(i));
        // Half of the range: 2048 x 5 / 4095 = 2.5006, shown as 2.5 for all types, with or without
        // points.
        setVar(QStringLiteral("ADInput_PresMeter_u16"), 2048);
        {
            // Gives the boxes a value that none of the expected points has, without marking them
            // as edited by the user. A type that wrongly fills them, or wrongly leaves them, is
            // then seen.
            MainGUI::ProgramSet before(w());
            for (QDoubleSpinBox *box : levelBoxes())
                box->setValue(3.3);
        }
        // Set to the opposite of what is expected, so the choice itself has to switch the group.
        ui()->m_GasInfo_W->setVisible(!group);

        QVERIFY(chooseEntry(ui()->m_ParagasPresMeterTpyeC, type));

        COMPARE_WRITES(queuedWrites(*ccp()), {write("GasPresMeterTpye_C", type)});
        for (int i = 0; i < 4; ++i)
            QCOMPARE(levelBoxes()[size_t(i)]->value(), boxes.at(i));
        // shown looks at the widget's own hidden flag, not at isVisible, which would also be false
        // when a parent page isn't on screen.
        QCOMPARE(shown(ui()->m_GasInfo_W), group);
        QCOMPARE(ui()->m_ParaaDInputPresMeteru16->text(), QStringLiteral("2.5"));
        // Nothing edited, nothing written back.
        CcpTestAccess::clearQueue(*ccp());
        // The boxes hold rounded volts, so accepting must not send them back unedited: 2000 counts
        // shown as 2.4 V would return as 2.4 x 4095 / 5 = 1965.
        ui()->m_gasbtnAccept->click();
        COMPARE_WRITES(queuedWrites(*ccp()), {});
    }

    // Accepting writes the points the user changed, as counts truncated,
    // into the point each box stands for.
    void gasLevelAccept_data()
    {
        // The expected counts are volts x 4095 / 5 with the fraction cut off: 2.5 V is 2047.5 and
        // gives 2047, 1.1 V is 900.9 and gives 900, 0.1 V is 81.9 and gives 81. The reversed rows
        // name the mirrored point, such as the fourth box writing GasPresMeterLev1_C.
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("box"); // 0 to 3
        QTest::addColumn<double>("volts");
        QTest::addColumn<QString>("var");
        QTest::addColumn<int>("counts");
        QTest::newRow("standard, first box") << 2 << 0 << 2.5 << "GasPresMeterLev1_C" << 2047;
        QTest::newRow("standard, third box") << 2 << 2 << 1.0 << "GasPresMeterLev3_C" << 819;
        QTest::newRow("reversed, first box") << 3 << 0 << 2.5 << "GasPresMeterLev4_C" << 2047;
        QTest::newRow("standard, truncated") << 2 << 1 << 1.1 << "GasPresMeterLev2_C" << 900;
        QTest::newRow("reversed, fourth box") << 3 << 3 << 5.0 << "GasPresMeterLev1_C" << 4095;
        QTest::newRow("reversed, second box") << 3 << 1 << 0.1 << "GasPresMeterLev3_C" << 81;
    }
    void gasLevelAccept()
    {
        QFETCH(int, type);
        QFETCH(int, box);
        QFETCH(double, volts);
        QFETCH(QString, var);
        QFETCH(int, counts);
        // The points become 100, 1100, 2100 and 3100, shown as 0.1, 1.3, 2.6 and 3.8 V. In every
        // row the edited volts differ from what the box shows at first, so the edit is a real
        // change.
        for (int i = 0; i < 4; ++i)
            setVar(QStringLiteral("GasPresMeterLev%1_C").arg(i + 1), 1000 * i + 100);
        QVERIFY(chooseEntry(ui()->m_ParagasPresMeterTpyeC, type));
        CcpTestAccess::clearQueue(*ccp());

        levelBoxes()[size_t(box)]->setValue(volts);
        ui()->m_gasbtnAccept->click();

        // Only the edited point may be written; the other three boxes keep their counts in the
        // ECU. Writing them too would replace exact counts by rounded ones.
        COMPARE_WRITES(queuedWrites(*ccp()), {varWrite(*ccp(), var, counts)});
        // Written once: a second accept has nothing new.
        CcpTestAccess::clearQueue(*ccp());
        ui()->m_gasbtnAccept->click();
        COMPARE_WRITES(queuedWrites(*ccp()), {});
        // A user's edit, then the points shown again by the program: the
        // box shows the ECU and is not written.
        levelBoxes()[size_t(box)]->setValue(volts == 1.0 ? 2.0 : 1.0);
        // Choosing the same type again refills the boxes from the mirror, which must also drop the
        // pending edit. Otherwise accepting would write a value the user no longer sees.
        QVERIFY(chooseEntry(ui()->m_ParagasPresMeterTpyeC, type));
        CcpTestAccess::clearQueue(*ccp());
        ui()->m_gasbtnAccept->click();
        COMPARE_WRITES(queuedWrites(*ccp()), {});
    }

    // Accepting with a type without points writes nothing.
    void gasLevelAcceptWithoutPoints()
    {
        // Type 2 has points, so the edit of the first box is pending when the type changes
        // underneath it.
        QVERIFY(chooseEntry(ui()->m_ParagasPresMeterTpyeC, 2));
        levelBoxes()[0]->setValue(4.0);
        {
            // Changes only the shown choice, as the program does, so the boxes aren't refilled and
            // the edit stays pending. Accepting then has to look at the type itself to know there
            // is nothing to write.
            MainGUI::ProgramSet choiceShown(w());
            ui()->m_ParagasPresMeterTpyeC->setCurrentIndex(1);
        }
        CcpTestAccess::clearQueue(*ccp());
        ui()->m_gasbtnAccept->click();
        COMPARE_WRITES(queuedWrites(*ccp()), {});
    }

    // The index is written as it is, and anything above 0 shows the delay row. Rows run in the
    // order given: the row for 0 hides the delay before the row for 1 has to bring it back.
    void leakSensor_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("none") << 0;
        QTest::newRow("front probe") << 1;
        QTest::newRow("both probes") << 3;
    }
    void leakSensor()
    {
        QFETCH(int, index);
        QVERIFY(chooseEntry(ui()->m_ParagasLeakSensorConnetedC, index));
        COMPARE_WRITES(queuedWrites(*ccp()), {write("Gas_Leak_Sensor_Conneted_C", index)});
        QCOMPARE(shown(ui()->m_ParagasLeakSensorConnetedDalayC), index > 0);
        QCOMPARE(shown(ui()->label_112), index > 0);
    }

    // The entry's item data is written; the simulated signal shows its
    // pulse limits, the coefficients stay hidden.
    void pressureDifference_data()
    {
        // The position and the written value part ways after the fourth entry: index 4 carries
        // data 5 and index 5 carries 6. An entry without data gives an empty QVariant, which reads
        // as 0.
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("written");
        QTest::addColumn<bool>("pulseLimits");
        QTest::newRow("1 bar") << 0 << 0 << false;
        QTest::newRow("4 bar has data 5") << 4 << 5 << false;
        QTest::newRow("simulated signal") << 5 << 6 << true;
        QTest::newRow("entry without data") << 6 << 0 << false;
    }
    void pressureDifference()
    {
        QFETCH(int, index);
        QFETCH(int, written);
        QFETCH(bool, pulseLimits);
        QComboBox *combo = ui()->m_ParagasPressDiffMod;
        // The list is filled here so that the test knows the data of each entry. The queue isn't
        // emptied afterwards, so the single expected write also shows that filling the list sends
        // nothing.
        combo->clear();
        const QList<QPair<QString, int>> entries
            = {{"1 bar", 0},   {"1.5 bar", 1}, {"2 bar", 2},
               {"2.5 bar", 3}, {"4 bar", 5},   {"仿真信号", 6}};
        for (const auto &e : entries)
            combo->addItem(e.first, e.second);
        combo->addItem(QStringLiteral("?"));
        ui()->m_GasInfo_W_2->setVisible(!pulseLimits);
        // Shown beforehand because it must be hidden for every entry, the simulated signal
        // included.
        ui()->m_GasInfo_W_4->show();
        QVERIFY(chooseEntry(combo, index));
        COMPARE_WRITES(queuedWrites(*ccp()), {write("Map_Correction_Ritio_C", written)});
        QCOMPARE(shown(ui()->m_GasInfo_W_2), pulseLimits);
        QVERIFY(!shown(ui()->m_GasInfo_W_4));
    }

    // Checked, the extra injection's settings go; unchecked they return.
    void extraInjection()
    {
        const QList<QWidget *> rows = {ui()->m_ParainjFuelMuliModfyEnC, ui()->label_19,
                                       ui()->m_ParainjMuliRitioCMa,     ui()->m_ParainjMuliRitioC,
                                       ui()->m_ParainjMuliRitioCMi,     ui()->m_txt_0};
        // A click toggles, so a known start makes the two clicks write 1 and then 0. Whatever this
        // line might queue is dropped at the top of the loop.
        ui()->m_ParainjFuelMuliEnC->setChecked(false);
        for (int value : {1, 0}) {
            CcpTestAccess::clearQueue(*ccp());
            ui()->m_ParainjFuelMuliEnC->click();
            COMPARE_WRITES(queuedWrites(*ccp()), {write("Fuel_Muli_Plus_Con_Flag_C", value)});
            for (QWidget *x : rows)
                QCOMPARE(shown(x), value == 0);
        }
    }

    // The ratio steps by 10 within 0 to 180, shown as 0.02 ms each.
    void extraInjectionRatio_data()
    {
        // A step that would leave the range ends at its limit: 5 - 10 gives 0 and 175 + 10 gives
        // 180. The label is the value x 0.02, so 180 reads 3.6 ms and 60 reads 1.2 ms.
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("label");
        QTest::newRow("top stays") << 180 << true << 180 << "3.6 ms";
        QTest::newRow("5 down to 0") << 5 << false << 0 << "0 ms";
        QTest::newRow("10 down to 0") << 10 << false << 0 << "0 ms";
        QTest::newRow("60 up") << 50 << true << 60 << "1.2 ms";
        QTest::newRow("20 down") << 20 << false << 10 << "0.2 ms";
        QTest::newRow("0 down stays") << 0 << false << 0 << "0 ms";
        QTest::newRow("175 up is kept") << 175 << true << 180 << "3.6 ms";
    }
    void extraInjectionRatio()
    {
        QFETCH(int, start);
        QFETCH(bool, up);
        QFETCH(int, value);
        QFETCH(QString, label);
        ui()->m_ParainjMuliRitioC->setValue(start);
        CcpTestAccess::clearQueue(*ccp());
        (up ? ui()->m_ParainjMuliRitioCMa : ui()->m_ParainjMuliRitioCMi)->click();
        QCOMPARE(ui()->m_ParainjMuliRitioC->value(), value);
        QCOMPARE(ui()->m_txt_0->text(), label);
        // The value is written even when it didn't move, as at 180 going up or at 0 going down.
        COMPARE_WRITES(queuedWrites(*ccp()), {write("Inj_Muli_Ritio_C", value)});
    }

    // Steps of 1 within 50 to 200. A click at a limit leaves the value where it is.
    void pulseFilter_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("value");
        QTest::newRow("bottom stays") << 50 << false << 50;
        QTest::newRow("top stays") << 200 << true << 200;
        QTest::newRow("up by one") << 100 << true << 101;
        QTest::newRow("down by one") << 100 << false << 99;
    }
    void pulseFilter()
    {
        QFETCH(int, start);
        QFETCH(bool, up);
        QFETCH(int, value);
        ui()->m_Inj_Plus_Filter_C->setValue(start);
        CcpTestAccess::clearQueue(*ccp());
        (up ? ui()->m_Inj_Plus_Filter_A : ui()->m_Inj_Plus_Filter_I)->click();
        QCOMPARE(ui()->m_Inj_Plus_Filter_C->value(), value);
        // As with the ratio, a click at the limit still writes the unchanged value.
        COMPARE_WRITES(queuedWrites(*ccp()), {write("Inj_Plus_Filter_C", value)});
    }

    // The rpm source by item data; the crankshaft sources bring the crank
    // signal settings and, on some ECUs, the ignition advance row.
    void rpmSource_data()
    {
        // The crankshaft sources, data 8 and 9, keep a signal type from 2 up, as the 3 and the 5
        // here, and replace 0 or 1 by 2. The other sources keep 0 or 1 and replace the rest by 0.
        // The hundreds of the hardware number give the family, and family 3 gets the ignition
        // advance from software 350 on, hence the pair 350 and 349.
        QTest::addColumn<int>("data");
        QTest::addColumn<int>("signalType"); // Speed_Signal_Type_C before
        QTest::addColumn<int>("hardware");
        QTest::addColumn<int>("software");
        QTest::addColumn<int>("speedNum"); // written; -1 nothing
        QTest::addColumn<int>("newSignalType"); // written; -1 nothing
        QTest::addColumn<bool>("timing");
        // clang-format off
        QTest::newRow("crank reverse, family 5") << 9 << 0 << 520 << 300 << 11 << 2 << true;
        QTest::newRow("crank forward, family 3, new") << 8 << 3 << 330 << 350 << 10 << -1 << true;
        QTest::newRow("crank forward, family 3, old") << 8 << 1 << 330 << 349 << 10 << 2 << false;
        QTest::newRow("crank, family 6") << 9 << 5 << 630 << 400 << 11 << -1 << false;
        QTest::newRow("injection signal") << 7 << 3 << 520 << 300 << 9 << 0 << false;
        QTest::newRow("single coil") << 0 << 1 << 520 << 300 << 1 << -1 << false;
        QTest::newRow("sensor 8") << 6 << 2 << 900 << 300 << 8 << 0 << false;
        QTest::newRow("injection signal 2") << 10 << 0 << 200 << 300 << 12 << -1 << false;
        QTest::newRow("no data") << -1 << 0 << 200 << 300 << -1 << -1 << false;
        // clang-format on
    }
    void rpmSource()
    {
        QFETCH(int, data);
        QFETCH(int, signalType);
        QFETCH(int, hardware);
        QFETCH(int, software);
        QFETCH(int, speedNum);
        QFETCH(int, newSignalType);
        QFETCH(bool, timing);
        QComboBox *combo = ui()->m_ParainjSpeedNumC;
        combo->clear();
        combo->addItem(QStringLiteral("entry"));
        // For -1 the entry stays without item data, and choosing it must write nothing.
        if (data >= 0)
            combo->setItemData(0, data);
        setVar(QStringLiteral("Speed_Signal_Type_C"), signalType);
        setVar(QStringLiteral("HardwareVer"), hardware);
        setVar(QStringLiteral("SoftwareVer"), software);
        // Hidden first, so the rows that expect the ignition advance must show it, and the others
        // must leave it hidden.
        ui()->r_TimingAdvancer->setButtonVisible(false);
        ui()->r_TimingAdvancer_txt->hide();
        ui()->label_50->hide();
        // Both boxes start away from their first entry, so an index of 0 at the end proves that
        // they were set. No clearQueue follows: these changes by the program must not reach the
        // queue either.
        ui()->m_ParaspeedSignalTypeC->setCurrentIndex(2);
        ui()->m_ParaspeedSignalTypeC1->setCurrentIndex(1);

        QVERIFY(chooseEntry(combo, 0));

        QList<MemoryWrite> expected;
        if (speedNum >= 0)
            expected << write("Inj_Speed_Num_C", speedNum);
        if (newSignalType >= 0)
            expected << write("Speed_Signal_Type_C", newSignalType);
        COMPARE_WRITES(queuedWrites(*ccp()), expected);
        // Only the crankshaft sources open the crank settings and lock the other signal type box.
        // That box is also hidden for data 7 and 10, so being enabled and being shown are checked
        // apart.
        const bool crank = data == 8 || data == 9;
        QCOMPARE(ui()->tabBar_3->isTabVisible(3), crank);
        QCOMPARE(shown(ui()->label_54), crank);
        QCOMPARE(shown(ui()->groupBox_2), crank);
        QCOMPARE(ui()->m_ParaspeedSignalTypeC1->isEnabled(), !crank);
        QCOMPARE(shown(ui()->m_ParaspeedSignalTypeC1), data < 7);
        QCOMPARE(shown(ui()->label_10), data < 7);
        // The casts are needed because a braced list in a range-for takes one element type, and
        // these widgets are of different classes.
        for (QWidget *x : {static_cast<QWidget *>(ui()->r_TimingAdvancer),
                           static_cast<QWidget *>(ui()->r_TimingAdvancer_txt),
                           static_cast<QWidget *>(ui()->label_50)})
            QCOMPARE(shown(x), timing);
        // Whether the ignition advance applies depends on both versions, so choosing a crankshaft
        // source also asks the ECU for them again.
        if (crank) {
            QVERIFY(queuedReads(*ccp()).contains(varAddress(*ccp(), "HardwareVer")));
            QVERIFY(queuedReads(*ccp()).contains(varAddress(*ccp(), "SoftwareVer")));
        }
        // A signal type that had to change shows its first entry.
        if (newSignalType == 2)
            QCOMPARE(ui()->m_ParaspeedSignalTypeC->currentIndex(), 0);
        // Each signal type box starts its own range: value 2 is the first entry of the crank box,
        // value 0 the first of the other one.
        if (newSignalType == 0)
            QCOMPARE(ui()->m_ParaspeedSignalTypeC1->currentIndex(), 0);
    }

    // The crank signal type applies only with a crankshaft rpm source.
    void crankSignal_data()
    {
        // With source 10 or 11 the written type is the index + 2, so Hall 1 at index 1 writes 3.
        // Only the two Hall types show the crank output row. With 9 or 12 nothing is written and
        // the row stays as it was.
        QTest::addColumn<int>("speedNum");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("written"); // -1 nothing
        QTest::addColumn<int>("output"); // -1 unchanged, else shown
        QTest::newRow("two-wire") << 10 << 0 << 2 << 0;
        QTest::newRow("Hall 1") << 10 << 1 << 3 << 1;
        QTest::newRow("Hall 2") << 11 << 2 << 4 << 1;
        QTest::newRow("one-wire") << 11 << 3 << 5 << 0;
        QTest::newRow("injection signal 2 source") << 12 << 1 << -1 << -1;
        QTest::newRow("injection signal source") << 9 << 1 << -1 << -1;
    }
    void crankSignal()
    {
        QFETCH(int, speedNum);
        QFETCH(int, index);
        QFETCH(int, written);
        QFETCH(int, output);
        // Run from both states of the output row. With one alone, a row left unchanged couldn't be
        // told from one that was shown or hidden.
        for (bool preset : {true, false}) {
            setVar(QStringLiteral("Inj_Speed_Num_C"), speedNum);
            ui()->m_ParacrankshaftOutputSig->setVisible(preset);
            ui()->label_44->setVisible(preset);
            QVERIFY(chooseEntry(ui()->m_ParaspeedSignalTypeC, index));
            COMPARE_WRITES(queuedWrites(*ccp()),
                           written < 0
                               ? QList<MemoryWrite>()
                               : QList<MemoryWrite> {write("Speed_Signal_Type_C", written)});
            const bool expected = output < 0 ? preset : output == 1;
            QCOMPARE(shown(ui()->m_ParacrankshaftOutputSig), expected);
            QCOMPARE(shown(ui()->label_44), expected);
            // Each round expects its own single write, so the first one must be gone before the
            // second choice.
            CcpTestAccess::clearQueue(*ccp());
        }
    }

    // Residual petrol: written; except on families 6 and 9 the map tab and
    // the live row follow the box.
    void residualPetrol_data()
    {
        QTest::addColumn<int>("hardware");
        QTest::addColumn<bool>("follows");
        QTest::newRow("family 2") << 200 << true;
        QTest::newRow("family 5") << 520 << true;
        QTest::newRow("family 6") << 630 << false;
        QTest::newRow("family 9") << 900 << false;
    }
    void residualPetrol()
    {
        QFETCH(int, hardware);
        QFETCH(bool, follows);
        // Sets the window's own copy of the version, unlike rpmSource, which puts it into the
        // mirror.
        A::setHardwareVer(*w(), hardware);
        ui()->m_Petrol_Gas_Fix_En_Box->setChecked(false);
        for (bool checked : {true, false}) {
            // The tab and the row start opposite to the new state of the box. Where they follow,
            // they flip to checked; on families 6 and 9 they must stay at !checked, which is what
            // expected works out.
            ui()->tabBar_3->setTabVisible(4, !checked);
            for (QWidget *x : residualRow())
                x->setVisible(!checked);
            CcpTestAccess::clearQueue(*ccp());
            ui()->m_Petrol_Gas_Fix_En_Box->click();
            COMPARE_WRITES(queuedWrites(*ccp()), {write("Petrol_Gas_Fix_En_New", checked ? 1 : 0)});
            const bool expected = follows ? checked : !checked;
            QCOMPARE(ui()->tabBar_3->isTabVisible(4), expected);
            for (QWidget *x : residualRow())
                QCOMPARE(shown(x), expected);
        }
    }

    // The index is written as it is. Of the types tried, 0 and 2 show the current width, 5 and 8
    // the cut time, and 3 and 4 neither, so the two pairs of widgets are never shown together.
    void injectorSimulation_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("currentWidth");
        QTest::addColumn<bool>("cutTime");
        QTest::newRow("standard") << 0 << true << false;
        QTest::newRow("type 2") << 2 << true << false;
        QTest::newRow("type 3") << 3 << false << false;
        QTest::newRow("type 4") << 4 << false << false;
        QTest::newRow("type 5") << 5 << false << true;
        QTest::newRow("type 8") << 8 << false << true;
    }
    void injectorSimulation()
    {
        QFETCH(int, index);
        QFETCH(bool, currentWidth);
        QFETCH(bool, cutTime);
        QVERIFY(chooseEntry(ui()->m_InjSimType, index));
        COMPARE_WRITES(queuedWrites(*ccp()), {write("Inj_Con_Type_C", index)});
        QCOMPARE(shown(ui()->InjSiuCurrWide), currentWidth);
        QCOMPARE(shown(ui()->InjCurrSiuTimeLab), currentWidth);
        QCOMPARE(shown(ui()->jetcutTime), cutTime);
        QCOMPARE(shown(ui()->jetcutTimeLab), cutTime);
    }

    // Only index 1 shows the residual petrol row; 0 and 2 both hide it, so the row doesn't simply
    // follow a value above 0.
    void petrolAddition_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("gas") << 0;
        QTest::newRow("petrol added") << 1;
        QTest::newRow("petrol") << 2;
    }
    void petrolAddition()
    {
        QFETCH(int, index);
        for (QWidget *x : residualRow())
            x->setVisible(index != 1);
        QVERIFY(chooseEntry(ui()->m_Inj_Add_En, index));
        COMPARE_WRITES(queuedWrites(*ccp()), {write("Inj_Add_En", index)});
        for (QWidget *x : residualRow())
            QCOMPARE(shown(x), index == 1);
    }

    // The limits and the live speed are shown while the box is checked, the reverse of
    // extraInjection, where checking hides the rows.
    void vehicleSpeed()
    {
        const QList<QWidget *> rows
            = {ui()->label_117,           ui()->label_118,         ui()->label_119,
               ui()->label_165,           ui()->m_OBD_VehicleSp_S, ui()->m_Inj_Add_VSpeed_Min,
               ui()->m_Inj_Add_VSpeed_Max};
        ui()->m_Inj_Add_VSpeed_En->setChecked(false);
        for (int value : {1, 0}) {
            CcpTestAccess::clearQueue(*ccp());
            ui()->m_Inj_Add_VSpeed_En->click();
            COMPARE_WRITES(queuedWrites(*ccp()), {write("Inj_Add_VSpeed_En", value)});
            for (QWidget *x : rows)
                QCOMPARE(shown(x), value == 1);
        }
    }
};

// Supplies main with the application object that widgets need, and runs the private slots in the
// order declared. The moc file is included because the Q_OBJECT class is declared in this source
// file and not in a header.
QTEST_MAIN(TestSensors)
#include "tst_sensors.moc"
