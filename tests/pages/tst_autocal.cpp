// The automatic-calibration page against a mirror the test fills, with the
// link counting as ready and its queue standing still: the start question,
// the writes of start and stop, the three polls, completion, the fault
// warnings and the settings of the run.

#include "CCPAgreement.h"
#include "CcpTestAccess.h"
#include "MainGUI.h"
#include "MainGUITestAccess.h"
#include "MainWindowFixture.h"
#include "MemoryWrite.h"
#include "Notifier.h"
#include "TabBarForm.h"
#include "WindowTests.h"

#include <QtTest>

#include <functional>
#include <memory>

namespace {

const char *const TimerNames[]
    = {"m_autoupdateProgressTimer", "m_autoupdateProcTimer", "m_autoupdateVarTimer"};

// One message box as shown, with what the page looked like at that moment.
struct Shown
{
    Notifier::Message message;
    QString caption;
    QStringList runningTimers;
    qint32 startFlag;
};

} // namespace

class TestAutoCal : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindowFixture> m_f;
    QList<Shown> m_shown;
    QList<Notifier::Button> m_answers;
    // Runs inside the next message box, as a timer would.
    std::function<void()> m_whileShown;

    MainGUI *w() const { return m_f->window(); }
    CCPAgreement *ccp() const { return w()->ccp(); }
    Ui::MainGUI *ui() const { return MainGUITestAccess::ui(*w()); }

    QStringList runningTimers() const
    {
        QStringList names;
        for (const char *name : TimerNames) {
            if (MainGUITestAccess::timer(*w(), name)->isActive())
                names << name;
        }
        return names;
    }
    void setMirror(const QString &name, quint32 value) { setMirrorVar(*ccp(), name, value); }
    void tick(const char *slot) { QVERIFY(QMetaObject::invokeMethod(w(), slot)); }
    void progressTick() { tick("m_autoupdateProgressTimerTo"); }
    void faultTick() { tick("m_autoupdateProcTimerTo"); }
    void settingsTick() { tick("m_autoupdateVarTimerTo"); }

    // The memory writes queued since the queue was last emptied.
    QList<MemoryWrite> queuedWrites() const { return writesIn(CcpTestAccess::queuedCros(*ccp())); }
    // The values queued for a one-byte variable, in order.
    QList<int> writesTo(const QString &name) const
    {
        const quint32 addr = quint32(ccp()->getVarAdr(name));
        QList<int> values;
        for (const MemoryWrite &write : queuedWrites()) {
            if (write.addr == addr)
                values << quint8(write.bytes.at(0));
        }
        return values;
    }

    // The reads of the calibrated map queued.
    int mapReads() const
    {
        const quint32 map = quint32(ccp()->getVarAdr("Inj_Gas_Plus_Gain_Map"));
        int reads = 0;
        for (const QByteArray &cro : CcpTestAccess::queuedCros(*ccp())) {
            if (quint8(cro.at(0)) == CCPAgreement::CcpShortUp && croAddress(cro) == map)
                ++reads;
        }
        return reads;
    }

    // Starts a run, answering the question with OK, and empties the queue.
    void startRun()
    {
        m_answers << Notifier::Ok;
        ui()->m_autoStartStop->click();
        QVERIFY(MainGUITestAccess::autoCalRunning(*w()));
        CcpTestAccess::clearQueue(*ccp());
        m_shown.clear();
    }

private slots:
    void initTestCase()
    {
        m_f = std::make_unique<MainWindowFixture>();
        QVERIFY2(m_f->start(), qPrintable(m_f->errorString()));
        // The link counts as connected and ready; its timers stand still, so
        // commands stay in the queue.
        CcpTestAccess::stopTimers(*ccp());
        ccp()->m_connected = true;
        CcpTestAccess::setState(*ccp(), 5);
        Notifier::setHandler([this](QWidget *, const Notifier::Message &message) {
            m_shown.append({message, ui()->m_autoStartStop->text(), runningTimers(),
                            ccp()->getVarValue("Auto_Cal_Start_C")});
            if (m_whileShown) {
                const std::function<void()> inside = m_whileShown;
                m_whileShown = nullptr;
                inside();
            }
            return m_answers.isEmpty() ? Notifier::Ok : m_answers.takeFirst();
        });
    }
    void cleanupTestCase() { m_f.reset(); }
    void init()
    {
        // No run, every poll stopped, nothing queued.
        if (MainGUITestAccess::autoCalRunning(*w()))
            ui()->m_autoStartStop->click();
        for (const char *name : TimerNames)
            MainGUITestAccess::timer(*w(), name)->stop();
        for (const char *name : {"Auto_Cal_Progress", "Auto_Cal_Fault", "Auto_Cal_Gain",
                                 "Auto_Cal_Speed_Type_C", "Auto_Cal_Change_Type_C"})
            setMirror(name, 0);
        CcpTestAccess::clearQueue(*ccp());
        m_shown.clear();
        m_answers.clear();
        m_whileShown = nullptr;
    }

    void startQuestion_data()
    {
        QTest::addColumn<int>("speedType");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("text");
        const QString idle = "请确定发动机工作于怠速状态，水温达到60度，并关闭空调、雨刮、大灯！";
        const QString atSpeed
            = "请确定发动机转速稳定在2500~3000RPM，水温达到60度，并关闭空调、雨刮、大灯！";
        QTest::newRow("idle, OK") << 0 << int(Notifier::Ok) << idle;
        QTest::newRow("idle, cancel") << 0 << int(Notifier::Cancel) << idle;
        QTest::newRow("at speed, OK") << 1 << int(Notifier::Ok) << atSpeed;
        QTest::newRow("at speed, closed") << 7 << int(Notifier::NoButton) << atSpeed;
    }
    void startQuestion()
    {
        QFETCH(int, speedType);
        QFETCH(int, answer);
        QFETCH(QString, text);
        setMirror("Auto_Cal_Speed_Type_C", quint32(speedType));
        // What the last run left in the mirror.
        setMirror("Auto_Cal_Progress", 200);
        setMirror("Auto_Cal_Fault", 3);
        m_answers << Notifier::Button(answer);
        ui()->m_autoStartStop->click();

        QCOMPARE(m_shown.size(), 1);
        const Notifier::Message &m = m_shown.first().message;
        QCOMPARE(m.kind, Notifier::Information);
        QCOMPARE(m.title, QString("提示"));
        QCOMPARE(m.text, text);
        QCOMPARE(m.buttons, Notifier::Buttons(Notifier::Ok) | Notifier::Cancel);

        const bool started = answer == Notifier::Ok;
        QCOMPARE(ui()->m_autoStartStop->text(), QString(started ? "停止" : "开始"));
        if (!started) {
            QCOMPARE(describeWrites(queuedWrites()), QByteArray());
            QCOMPARE(runningTimers(), QStringList());
            return;
        }
        // Progress and fault cleared before the start flag goes out.
        const quint32 progress = quint32(ccp()->getVarAdr("Auto_Cal_Progress"));
        const quint32 fault = quint32(ccp()->getVarAdr("Auto_Cal_Fault"));
        const quint32 start = quint32(ccp()->getVarAdr("Auto_Cal_Start_C"));
        const QList<MemoryWrite> expected
            = {{progress, QByteArray(1, '\0')}, {fault, QByteArray(1, '\0')}, {start, "\x01"}};
        QCOMPARE(describeWrites(queuedWrites()), describeWrites(expected));
        QCOMPARE(runningTimers(), QStringList({TimerNames[0], TimerNames[1], TimerNames[2]}));
        QCOMPARE(ui()->m_autoProgress->value(), 0);
    }

    void stop()
    {
        startRun();
        setMirror("Auto_Cal_Progress", 120);
        progressTick();
        QCOMPARE(ui()->m_autoProgress->value(), 120);
        ui()->m_autoStartStop->click();
        QVERIFY(m_shown.isEmpty());
        QCOMPARE(ui()->m_autoStartStop->text(), QString("开始"));
        QCOMPARE(writesTo("Auto_Cal_Start_C"), QList<int> {0});
        QCOMPARE(writesTo("Auto_Cal_Progress"), QList<int> {0});
        QCOMPARE(runningTimers(), QStringList());
        QCOMPARE(ui()->m_autoProgress->value(), 0);
    }

    // A value that was in the mirror before this run's first read came
    // back does not count.
    void firstTicksDoNotCount()
    {
        startRun();
        setMirror("Auto_Cal_Progress", 200);
        setMirror("Auto_Cal_Fault", 4);
        progressTick();
        faultTick();
        QVERIFY(m_shown.isEmpty());
        QVERIFY(MainGUITestAccess::autoCalRunning(*w()));
        // From the second tick on the mirror holds this run's answers.
        faultTick();
        QCOMPARE(m_shown.size(), 1);
        QCOMPARE(m_shown.first().message.text, QString("燃气系统故障！"));
    }

    void completion_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("OK") << int(Notifier::Ok);
        QTest::newRow("cancel") << int(Notifier::Cancel);
    }
    void completion()
    {
        QFETCH(int, answer);
        startRun();
        progressTick();
        setMirror("Auto_Cal_Progress", 199);
        progressTick();
        QVERIFY(m_shown.isEmpty());
        QCOMPARE(ui()->m_autoProgress->value(), 199);

        setMirror("Auto_Cal_Progress", 200);
        setMirror("Gas_Pressure_Diff", 120);
        CcpTestAccess::clearQueue(*ccp());
        // A read of the same bytes still waiting takes in a second one, so
        // the queue is emptied while the box shows to see the read after OK.
        int readsBeforeTheBox = -1;
        m_whileShown = [&] {
            readsBeforeTheBox = mapReads();
            CcpTestAccess::clearQueue(*ccp());
        };
        m_answers << Notifier::Button(answer);
        progressTick();
        QCOMPARE(m_shown.size(), 1);
        const Shown &box = m_shown.first();
        QCOMPARE(box.message.kind, Notifier::Information);
        QCOMPARE(box.message.title, QString("提示"));
        QCOMPARE(box.message.text,
                 QString("怠速自动标定完成，请根据发动机运行工况进行下一步的曲线标定和MAP标定！"));
        QCOMPARE(box.message.buttons, Notifier::Buttons(Notifier::Ok) | Notifier::Cancel);
        // The progress poll stopped before the box; the map is read again.
        QVERIFY(!box.runningTimers.contains(TimerNames[0]));
        QCOMPARE(readsBeforeTheBox, 1);
        QCOMPARE(mapReads(), answer == Notifier::Ok ? 1 : 0);
        QCOMPARE(ui()->m_PressureWork_Spin->value(), 1.20);

        if (answer == Notifier::Ok) {
            QCOMPARE(ui()->m_autoStartStop->text(), QString("开始"));
            QCOMPARE(writesTo("Auto_Cal_Start_C"), QList<int> {0});
            QCOMPARE(writesTo("Auto_Cal_Progress"), QList<int> {0});
            QCOMPARE(runningTimers(), QStringList {TimerNames[2]});
            QCOMPARE(ui()->m_autoProgress->value(), 0);
        } else {
            // The run stays open until the user stops it.
            QCOMPARE(ui()->m_autoStartStop->text(), QString("停止"));
            QCOMPARE(writesTo("Auto_Cal_Start_C"), QList<int>());
            QCOMPARE(runningTimers(), QStringList({TimerNames[1], TimerNames[2]}));
            QCOMPARE(ui()->m_autoProgress->value(), 200);
        }
    }

    // The work point within the box's own range and decimals, and written
    // into the ECU once: the breakpoints around it (hundredths of a bar, a
    // tenth apart, the work point the eighth), then the set point.
    void workPoint_data()
    {
        QTest::addColumn<int>("pressureDiff");
        QTest::addColumn<double>("shown");
        QTest::addColumn<int>("firstBreakpoint");
        QTest::newRow("120") << 120 << 1.20 << 50;
        // 1.37 - 0.7 is shown to one decimal: 0.7.
        QTest::newRow("137") << 137 << 1.37 << 70;
        QTest::newRow("300: the box's maximum") << 300 << 2.10 << 140;
        QTest::newRow("50: the box's minimum") << 50 << 0.80 << 10;
    }
    void workPoint()
    {
        QFETCH(int, pressureDiff);
        QFETCH(double, shown);
        QFETCH(int, firstBreakpoint);
        startRun();
        progressTick();
        setMirror("Auto_Cal_Progress", 250);
        setMirror("Gas_Pressure_Diff", quint32(pressureDiff));
        // Another work point on show first, so the run's own must be written.
        MainGUITestAccess::showWorkPoint(*w(), 1.5);
        CcpTestAccess::clearQueue(*ccp());
        progressTick();
        QCOMPARE(m_shown.size(), 1);
        QCOMPARE(ui()->m_PressureWork_Spin->value(), shown);

        QList<MemoryWrite> expected;
        for (int i = 0; i < 12; ++i)
            expected << varWrite(*ccp(), "Press_Gain_x", firstBreakpoint + 10 * i, i, 1);
        expected << varWrite(*ccp(), "Gas_Press_Set_C", qRound(shown * 100));
        const QList<MemoryWrite> writes = queuedWrites();
        // Before them, the end of the run (start flag and progress to 0).
        QVERIFY2(writes.size() >= expected.size(), describeWrites(writes).constData());
        COMPARE_WRITES_OF("the work point", writes.mid(writes.size() - expected.size()), expected);
        QCOMPARE(writes.count(expected.last()), 1);
    }

    void fault_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("speedType");
        QTest::addColumn<QString>("text");
        QTest::newRow("1 at speed") << 1 << 1 << "请确定发动机转速是否在2500~3000RPM范围内！";
        QTest::newRow("1 at idle") << 1 << 0 << "请确定发动机转速是否在处于怠速！";
        QTest::newRow("2") << 2 << 0 << "请确定发动机负荷（歧管压力）是否合理！";
        QTest::newRow("3") << 3 << 1 << "燃气压力低于最小压力！";
        QTest::newRow("4") << 4 << 0 << "燃气系统故障！";
        QTest::newRow("5") << 5 << 0 << "水温低于60度!";
        QTest::newRow("6: none") << 6 << 0 << QString();
        QTest::newRow("255: none") << 255 << 0 << QString();
    }
    void fault()
    {
        QFETCH(int, code);
        QFETCH(int, speedType);
        QFETCH(QString, text);
        setMirror("Auto_Cal_Speed_Type_C", quint32(speedType));
        startRun();
        faultTick();
        setMirror("Auto_Cal_Fault", quint32(code));
        // The fault stays set in the ECU until the stop reaches it: every
        // tick while the box is open sees it.
        m_whileShown = [this] {
            faultTick();
            faultTick();
        };
        faultTick();
        if (text.isEmpty()) {
            QVERIFY(m_shown.isEmpty());
            QVERIFY(MainGUITestAccess::autoCalRunning(*w()));
            QCOMPARE(describeWrites(queuedWrites()), QByteArray());
            return;
        }
        QCOMPARE(m_shown.size(), 1);
        const Shown &box = m_shown.first();
        QCOMPARE(box.message.kind, Notifier::Warning);
        QCOMPARE(box.message.title, QString("警告"));
        QCOMPARE(box.message.text, text);
        QCOMPARE(box.message.buttons, Notifier::Buttons(Notifier::Ok));
        // The run ended before the box showed.
        QCOMPARE(box.caption, QString("开始"));
        QCOMPARE(box.runningTimers, QStringList());
        QCOMPARE(box.startFlag, 0);
        QCOMPARE(writesTo("Auto_Cal_Start_C"), QList<int> {0});
        QCOMPARE(writesTo("Auto_Cal_Progress"), QList<int> {0});
        QCOMPARE(ui()->m_autoProgress->value(), 0);
    }

    // While the completion box is open the fault poll keeps running but
    // shows nothing; after a cancel it warns again.
    void noBoxOnAnother()
    {
        startRun();
        progressTick();
        faultTick();
        setMirror("Auto_Cal_Progress", 200);
        m_answers << Notifier::Cancel;
        m_whileShown = [this] {
            setMirror("Auto_Cal_Fault", 2);
            faultTick();
        };
        progressTick();
        QCOMPARE(m_shown.size(), 1);
        QVERIFY(MainGUITestAccess::autoCalRunning(*w()));
        faultTick();
        QCOMPARE(m_shown.size(), 2);
        QCOMPARE(m_shown.at(1).message.text, QString("请确定发动机负荷（歧管压力）是否合理！"));
        QVERIFY(!MainGUITestAccess::autoCalRunning(*w()));
    }

    // The settings poll: the check boxes as the ECU holds them, and the gain
    // once the run is far enough; it writes nothing.
    void settingsPoll_data()
    {
        QTest::addColumn<int>("speedType");
        QTest::addColumn<int>("changeType");
        QTest::addColumn<int>("progress");
        QTest::addColumn<int>("gain");
        QTest::addColumn<int>("slider");
        QTest::newRow("gain 30 at 195") << 0 << 0 << 195 << 30 << 150;
        QTest::newRow("gain 170 at 195") << 0 << 1 << 195 << 170 << 50;
        QTest::newRow("gain 120 at 191") << 1 << 0 << 191 << 120 << 80;
        QTest::newRow("gain 100 at 200") << 1 << 1 << 200 << 100 << 100;
        QTest::newRow("at 190 the slider stays") << 0 << 0 << 190 << 120 << 117;
    }
    void settingsPoll()
    {
        QFETCH(int, speedType);
        QFETCH(int, changeType);
        QFETCH(int, progress);
        QFETCH(int, gain);
        QFETCH(int, slider);
        {
            MainGUI::ProgramSet refill(w());
            ui()->m_autoDialvalue->setValue(117);
            ui()->m_autoCalChangeTypeC->setChecked(!changeType);
            ui()->m_autoCalSpeedTypeC->setChecked(!speedType);
        }
        setMirror("Auto_Cal_Speed_Type_C", quint32(speedType));
        setMirror("Auto_Cal_Change_Type_C", quint32(changeType));
        setMirror("Auto_Cal_Progress", quint32(progress));
        setMirror("Auto_Cal_Gain", quint32(gain));
        settingsTick();
        QCOMPARE(ui()->m_autoDialvalue->value(), slider);
        QCOMPARE(ui()->m_autoCalSpeedTypeC->isChecked(), speedType != 0);
        QCOMPARE(ui()->m_autoCalChangeTypeC->isChecked(), speedType != 0 || changeType != 0);
        QCOMPARE(ui()->m_autoCalChangeTypeC->isEnabled(), speedType == 0);
        QCOMPARE(describeWrites(queuedWrites()), QByteArray());
        // From 191 on, the map the run changes is read again each tick.
        QCOMPARE(mapReads(), progress >= 191 ? 1 : 0);
        // The gain is read every tick.
        const quint32 gainAddr = quint32(ccp()->getVarAdr("Auto_Cal_Gain"));
        bool gainRead = false;
        for (const QByteArray &cro : CcpTestAccess::queuedCros(*ccp()))
            gainRead = gainRead || croAddress(cro) == gainAddr;
        QVERIFY(gainRead);
    }

    void speedTypeBox()
    {
        ui()->m_autoCalSpeedTypeC->setChecked(false);
        ui()->m_autoCalSpeedTypeC->click();
        QCOMPARE(writesTo("Auto_Cal_Speed_Type_C"), QList<int> {1});
        QCOMPARE(writesTo("Auto_Cal_Change_Type_C"), QList<int> {1});
        QVERIFY(ui()->m_autoCalChangeTypeC->isChecked());
        QVERIFY(!ui()->m_autoCalChangeTypeC->isEnabled());
        CcpTestAccess::clearQueue(*ccp());
        ui()->m_autoCalSpeedTypeC->click();
        QCOMPARE(writesTo("Auto_Cal_Speed_Type_C"), QList<int> {0});
        QCOMPARE(writesTo("Auto_Cal_Change_Type_C"), QList<int> {0});
        QVERIFY(!ui()->m_autoCalChangeTypeC->isChecked());
        QVERIFY(ui()->m_autoCalChangeTypeC->isEnabled());
    }

    void changeTypeBox()
    {
        ui()->m_autoCalChangeTypeC->setEnabled(true);
        ui()->m_autoCalChangeTypeC->setChecked(false);
        ui()->m_autoCalChangeTypeC->click();
        ui()->m_autoCalChangeTypeC->click();
        QCOMPARE(writesTo("Auto_Cal_Change_Type_C"), (QList<int> {1, 0}));
    }

    // Driving calibration: its flag and the map tabs 10 to 12 at once.
    void drivingCalibration()
    {
        TabBarForm *maps = ui()->tabBar_3;
        // Only some ECUs offer it; the page variant enables the box.
        ui()->m_Runautocali_C->setEnabled(true);
        ui()->m_Runautocali_C->setChecked(true);
        ui()->m_Runautocali_C->click();
        QCOMPARE(writesTo("RunAutoCali_EN"), QList<int> {0});
        for (int tab : {10, 11, 12})
            QVERIFY(!maps->isTabVisible(tab));
        QVERIFY(maps->isTabVisible(9));
        ui()->m_Runautocali_C->click();
        QCOMPARE(writesTo("RunAutoCali_EN"), (QList<int> {0, 1}));
        for (int tab : {10, 11, 12})
            QVERIFY(maps->isTabVisible(tab));
    }

    void drivingCalibrationChoices()
    {
        emit ui()->m_AutoCalistyleTypeC->activated(2);
        emit ui()->m_AutoCaliStrongTypeC->activated(5);
        QCOMPARE(writesTo("RunAutoCali_Style_C"), QList<int> {2});
        QCOMPARE(writesTo("RunAutoCali_Strong_C"), QList<int> {5});
        // Set by the program, they write nothing.
        CcpTestAccess::clearQueue(*ccp());
        ui()->m_AutoCalistyleTypeC->setCurrentIndex(1);
        ui()->m_AutoCaliStrongTypeC->setCurrentIndex(3);
        QCOMPARE(describeWrites(queuedWrites()), QByteArray());
    }
};

QTEST_MAIN(TestAutoCal)
#include "tst_autocal.moc"
