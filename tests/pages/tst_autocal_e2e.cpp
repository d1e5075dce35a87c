// The automatic calibration against the simulated ECU, which runs it: the
// progress rises to completion and the map comes back scaled, or a fault
// partway ends the run with one warning; a run after a failed one is not
// ended by what the failed one left behind.

#include "CCPAgreement.h"
#include "EventLoopWait.h"
#include "MainGUI.h"
#include "MainGUITestAccess.h"
#include "SimCalibration.h"
#include "SimWindowFixture.h"

#include <QtTest>

#include <memory>

class TestAutoCalE2e : public QObject
{
    Q_OBJECT

    std::unique_ptr<SimWindowFixture> m_f;
    QTimer m_clock;
    QList<int> m_progressSeen;

    MainGUI *w() const { return m_f->window(); }
    CCPAgreement *ccp() const { return w()->ccp(); }
    Ui::MainGUI *ui() const { return MainGUITestAccess::ui(*w()); }
    RecordingEcu *ecu() const { return m_f->ecu(); }
    RecordingNotifier &notifier() { return m_f->notifier(); }

    QStringList texts() const
    {
        QStringList t;
        for (const Notifier::Message &m : m_f->notifier().messages())
            t << m.text;
        return t;
    }
    QByteArray ecuMap() const
    {
        const SimEcu::Variable *map = ecu()->variable("Inj_Gas_Plus_Gain_Map");
        return ecu()->memory(map->addr, map->size);
    }
    QByteArray mirroredMap() const
    {
        QByteArray bytes;
        const int size = ccp()->getVarSize("Inj_Gas_Plus_Gain_Map");
        for (int i = 0; i < size; ++i)
            bytes.append(char(quint8(ccp()->getVarValue("Inj_Gas_Plus_Gain_Map", i, 1))));
        return bytes;
    }
    bool startRun()
    {
        notifier().queueAnswer(Notifier::Ok);
        ui()->m_autoStartStop->click();
        return MainGUITestAccess::autoCalRunning(*w())
            && waitUntil([this] { return ecu()->calibration().running(); }, 3000);
    }

private slots:
    void initTestCase()
    {
        // The simulated ECU's run takes 12 s of its own time: here 2.5 times
        // as fast.
        m_clock.setInterval(20);
        connect(&m_clock, &QTimer::timeout, this, [this] {
            ecu()->advance(50);
            const int shown = ui()->m_autoProgress->value();
            if (m_progressSeen.isEmpty() || m_progressSeen.last() != shown)
                m_progressSeen << shown;
        });
    }
    void init()
    {
        m_f = std::make_unique<SimWindowFixture>();
        QVERIFY2(m_f->start(), qPrintable(m_f->errorString()));
        QVERIFY2(m_f->waitForReady(), qPrintable(m_f->errorString()));
        // The calibration page: its settings poll runs.
        ui()->tabBar_0->setCurrentIndex(1);
        QVERIFY(MainGUITestAccess::timer(*w(), "m_autoupdateVarTimer")->isActive());
        m_progressSeen.clear();
        m_clock.start();
    }
    void cleanup()
    {
        m_clock.stop();
        m_f.reset();
    }

    // Completion answered OK ends the run; answered Cancel it stays open,
    // the gain showing on the slider, until the user stops it.
    void runToCompletion_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("OK") << int(Notifier::Ok);
        QTest::newRow("cancel, then stop") << int(Notifier::Cancel);
    }
    void runToCompletion()
    {
        QFETCH(int, answer);
        const QByteArray mapBefore = ecuMap();
        QVERIFY(startRun());
        notifier().clear();
        notifier().queueAnswer(Notifier::Button(answer));
        QVERIFY(waitUntil([this] { return notifier().messages().size() == 1; }, 15000));
        QCOMPARE(
            texts(),
            QStringList {"怠速自动标定完成，请根据发动机运行工况进行下一步的曲线标定和MAP标定！"});
        QCOMPARE(ecu()->calibration().state(), SimCalibration::Complete);

        // The progress rose step by step to the end.
        const auto top = std::max_element(m_progressSeen.cbegin(), m_progressSeen.cend());
        const QList<int> rising = m_progressSeen.mid(0, int(top - m_progressSeen.cbegin()) + 1);
        QVERIFY2(rising.size() > 10, qPrintable(QString::number(rising.size())));
        QVERIFY(std::is_sorted(rising.cbegin(), rising.cend()));
        QVERIFY(rising.last() >= 190);

        // The map as the run left it comes back into the window.
        QVERIFY(ecuMap() != mapBefore);
        QVERIFY(waitUntil([this] { return mirroredMap() == ecuMap(); }, 5000));
        // The work point: the pressure the engine runs at, within the box.
        const double pressure = ecu()->variableValue("Gas_Pressure_Diff") / 100.0;
        QCOMPARE(ui()->m_PressureWork_Spin->value(),
                 qBound(0.8, std::round(pressure * 100) / 100, 2.1));

        const int gain = int(ecu()->variableValue("Auto_Cal_Gain"));
        if (answer == Notifier::Cancel) {
            QVERIFY(MainGUITestAccess::autoCalRunning(*w()));
            QCOMPARE(ecu()->variableValue("Auto_Cal_Start_C"), 1u);
            QVERIFY(waitUntil(
                [&] { return ui()->m_autoDialvalue->value() == 200 - qBound(50, gain, 150); },
                3000));
            ui()->m_autoStartStop->click();
        }
        QVERIFY(waitUntil([this] { return ecu()->variableValue("Auto_Cal_Start_C") == 0; }, 3000));
        QVERIFY(waitUntil([this] { return ecu()->variableValue("Auto_Cal_Progress") == 0; }, 3000));
        QCOMPARE(ecu()->calibration().state(), SimCalibration::Idle);
        QCOMPARE(ui()->m_autoStartStop->text(), QString("开始"));
        QCOMPARE(ui()->m_autoProgress->value(), 0);
        QVERIFY(!MainGUITestAccess::timer(*w(), "m_autoupdateProgressTimer")->isActive());
        QVERIFY(!MainGUITestAccess::timer(*w(), "m_autoupdateProcTimer")->isActive());
        QCOMPARE(notifier().messages().size(), 1);
    }

    // A fault partway: the run ends (the ECU told at once) and one warning
    // shows. The next run, without the fault, is not ended by the code the
    // failed one left in the mirror and runs to completion.
    void faultPartway()
    {
        ecu()->calibration().setFault(3, 40);
        QVERIFY(startRun());
        notifier().clear();
        QVERIFY(waitUntil([this] { return !notifier().messages().isEmpty(); }, 15000));
        // The window ends the run before it warns, so the ECU may already be
        // back to idle by now.
        QVERIFY(ecu()->calibration().state() == SimCalibration::Failed
                || ecu()->calibration().state() == SimCalibration::Idle);
        QCOMPARE(texts(), QStringList {"燃气压力低于最小压力！"});
        QCOMPARE(notifier().messages().first().kind, Notifier::Warning);
        QCOMPARE(ui()->m_autoStartStop->text(), QString("开始"));
        QVERIFY(waitUntil([this] { return ecu()->calibration().state() == SimCalibration::Idle; },
                          3000));
        QCOMPARE(ecu()->variableValue("Auto_Cal_Fault"), 0u);
        QCOMPARE(ccp()->getVarValue("Auto_Cal_Fault"), 3);
        QVERIFY(m_progressSeen.contains(0));
        QVERIFY(std::any_of(m_progressSeen.cbegin(), m_progressSeen.cend(),
                            [](int p) { return p > 40 && p <= 80; }));
        QVERIFY(std::none_of(m_progressSeen.cbegin(), m_progressSeen.cend(),
                             [](int p) { return p > 80; }));
        // The warning is shown once; nothing follows it.
        waitUntil([] { return false; }, 1500);
        QCOMPARE(notifier().messages().size(), 1);

        ecu()->calibration().setFault(0, 0);
        QVERIFY(startRun());
        notifier().clear();
        QVERIFY(waitUntil([this] { return !notifier().messages().isEmpty(); }, 15000));
        QCOMPARE(
            texts(),
            QStringList {"怠速自动标定完成，请根据发动机运行工况进行下一步的曲线标定和MAP标定！"});
        QVERIFY(waitUntil([this] { return ecu()->variableValue("Auto_Cal_Start_C") == 0; }, 3000));
    }
};

QTEST_MAIN(TestAutoCalE2e)
#include "tst_autocal_e2e.moc"
