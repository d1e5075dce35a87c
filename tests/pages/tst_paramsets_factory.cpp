// The factory reset from the window, against the simulated ECU: for each
// fuel type and hardware family the ECU ends up holding the factory set
// chosen for it; answered No, nothing is written.

#include "processDisplay.h"
#include "tst_paramsets_common.h"

#include <QFileDialog>
#include <QTemporaryDir>
#include <QtTest>

class TestParamSetsFactory : public QObject
{
    Q_OBJECT

    SetWindow m_s;

    MainGUI *w() const { return m_s.window(); }
    CCPAgreement *ccp() const { return m_s.ccp(); }
    RecordingEcu *ecu() const { return m_s.ecu(); }
    RecordingNotifier &notifier() { return m_s.notifier(); }

private slots:
    void initTestCase() { QVERIFY2(m_s.start(), qPrintable(m_s.errorString())); }
    void cleanupTestCase() { m_s.stop(); }
    void init()
    {
        QVERIFY(m_s.settle());
        notifier().clear();
    }

    // The set is the one for the window's fuel type and the hardware family
    // of HardwareVer_C as the mirror holds it: the ECU ends up with the
    // values that set gives the simulated ECU when loaded into it directly.
    void factoryReset_data()
    {
        QTest::addColumn<int>("fuelType");
        QTest::addColumn<int>("hardwareC");
        const int hardware[] = {0, 150, 250, 399, 400, 550, 600, 720, 801, 999};
        for (int fuel : {0, 1}) {
            for (int hwc : hardware) {
                QTest::addRow("%s, HardwareVer_C %d", fuel == 0 ? "CNG" : "LPG", hwc)
                    << fuel << hwc;
            }
        }
    }
    void factoryReset()
    {
        QFETCH(int, fuelType);
        QFETCH(int, hardwareC);
        ecu()->setVersions(-1, hardwareC, -1);
        ccp()->addPollingOneVar("HardwareVer_C");
        QVERIFY(waitUntil([&] { return ccp()->getVarValue("HardwareVer_C") == hardwareC; }, 5000));
        MainGUITestAccess::setFuelType(*w(), fuelType);
        // Something the factory set puts right.
        ccp()->writeVarValue("Eng_Speed_Min_C", 1111);
        ccp()->writeVarValue("Press_Gain_Values", 0, 1, 3);
        QVERIFY(m_s.settle());

        SimEcu expected(SimEcu::Var);
        expected.setMemory(SimEcu::RamStart, ecu()->memory(SimEcu::RamStart, SimEcu::RamSize));
        QString error;
        QVERIFY2(
            expected.loadParamSet(CCPAgreement::factorySetPath(fuelType, hardwareC / 100), &error),
            qPrintable(error));
        QVERIFY(!SetWindow::differing(m_s.setMemory(expected), m_s.setMemory(*ecu())).isEmpty());
        // Another work point on show than the factory set's.
        const int factoryPoint = int(expected.readVariable("Gas_Press_Set_C"));
        MainGUITestAccess::showWorkPoint(*w(), factoryPoint == 150 ? 1.6 : 1.5);

        notifier().queueAnswer(Notifier::Yes);
        m_s.ui()->l_FactoryParameter_btn->click();
        const QList<Notifier::Message> &messages = notifier().messages();
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.first().kind, Notifier::Warning);
        QCOMPARE(messages.first().title, QString("提示"));
        QCOMPARE(messages.first().text, QString("确定恢复出厂设定吗？"));
        QCOMPARE(messages.first().buttons, Notifier::Buttons(Notifier::Yes) | Notifier::No);
        QPointer<processDisplay> progress = MainGUITestAccess::procDisplay(*w());
        QVERIFY(progress);
        QVERIFY(progress->isVisible());
        QCOMPARE(progress->windowTitle(), QString("载入出厂设定中"));
        // The pages show the set at once, before the ECU has it.
        QCOMPARE(m_s.ui()->m_PressureWork_Spin->value(), factoryPoint / 100.0);
        QVERIFY(m_s.settle());
        QCOMPARE(SetWindow::differing(m_s.setMemory(expected), m_s.setMemory(*ecu())),
                 QStringList());
    }

    // A set loaded from a file brings its fuel type along: the next factory
    // reset writes the factory set of that fuel.
    void loadedFuelChoosesTheFactorySet_data()
    {
        QTest::addColumn<int>("fuelType");
        QTest::newRow("CNG") << 0;
        QTest::newRow("LPG") << 1;
    }
    void loadedFuelChoosesTheFactorySet()
    {
        QFETCH(int, fuelType);
        QTemporaryDir files;
        QVERIFY(files.isValid());
        const QString path = files.filePath(QStringLiteral("fuel.set"));
        ccp()->writeVarValue("Eng_Fuel_Type_C", fuelType);
        QVERIFY(m_s.settle());
        QVERIFY(ccp()->saveParamSet(path));
        // The window and the ECU on the other fuel until the set is loaded.
        ccp()->writeVarValue("Eng_Fuel_Type_C", 1 - fuelType);
        MainGUITestAccess::setFuelType(*w(), 1 - fuelType);
        QVERIFY(m_s.settle());

        m_s.ui()->l_LoadParameter_btn->click();
        QFileDialog *dialog = MainGUITestAccess::setFileDialog(*w());
        QVERIFY(dialog->isVisible());
        dialog->selectFile(path);
        static_cast<QDialog *>(dialog)->accept();
        QVERIFY(m_s.settle());
        QCOMPARE(ecu()->variableValue("Eng_Fuel_Type_C"), quint32(fuelType));

        SimEcu expected(SimEcu::Var);
        expected.setMemory(SimEcu::RamStart, ecu()->memory(SimEcu::RamStart, SimEcu::RamSize));
        const int family = ccp()->getVarValue("HardwareVer_C") / 100;
        QString error;
        QVERIFY2(expected.loadParamSet(CCPAgreement::factorySetPath(fuelType, family), &error),
                 qPrintable(error));
        notifier().queueAnswer(Notifier::Yes);
        m_s.ui()->l_FactoryParameter_btn->click();
        QVERIFY(m_s.settle());
        QCOMPARE(SetWindow::differing(m_s.setMemory(expected), m_s.setMemory(*ecu())),
                 QStringList());
    }

    void factoryResetAnsweredNo()
    {
        ccp()->writeVarValue("Eng_Speed_Min_C", 1111);
        QVERIFY(m_s.settle());
        const int from = ecu()->cros.size();
        const QMap<QString, QByteArray> before = m_s.setMemory(*ecu());
        notifier().queueAnswer(Notifier::No);
        m_s.ui()->l_FactoryParameter_btn->click();
        QCOMPARE(notifier().messages().size(), 1);
        QVERIFY(MainGUITestAccess::procDisplay(*w()).isNull());
        QVERIFY(m_s.settle());
        QCOMPARE(describeWrites(m_s.writesSince(from)), QByteArray());
        QCOMPARE(SetWindow::differing(before, m_s.setMemory(*ecu())), QStringList());
    }
};

QTEST_MAIN(TestParamSetsFactory)
#include "tst_paramsets_factory.moc"
