// The simulated ECU's fault memory: gas-system faults with their freeze
// frames, OBD codes, the option texts, and the clears the tool's flags
// make (written as the tool writes them).

#include "SimEcu.h"
#include "SimEcuTalk.h"
#include "SimEngine.h"
#include "SimFaultMemory.h"

#include <QCommandLineParser>
#include <QtTest>

namespace {

QString frameName(const char *name, bool stored)
{
    return QLatin1String(name) + (stored ? QStringLiteral("_Old") : QString());
}

// The freeze-frame arrays, their element sizes and what a warm idle on gas
// at 1.20 bar stores in them (the run time aside).
struct Frame
{
    const char *name;
    int width;
    quint32 warmIdle;
};
const Frame frames[] = {
    {"Gas_Fault_FuelTime", 1, 26}, // 2.6 ms
    {"Gas_Fault_GasTime", 1, 34}, // 3.4 ms
    {"Gas_Fault_Speed", 2, 820}, // rpm
    {"Gas_Fault_BordTemp", 1, 41}, // degrees C
    {"Gas_Fault_WaterTemp", 1, 82}, // degrees C
    {"Gas_Fault_GasTemp", 1, 47}, // degrees C
    {"Gas_Fault_MapPress", 1, 34}, // 0.34 bar
    {"Gas_Fault_GasPress", 1, 120}, // 1.20 bar
    {"Gas_Fault_VBat", 1, 141}, // 14.1 V
};

} // namespace

class TestSimFaultMemory : public QObject
{
    Q_OBJECT

private slots:
    // Faults take the first free slots in order; each gets the next freeze
    // frame, named in Gas_Fault_List (_Old) at its slot.
    void gasFaultsWithTheirFreezeFrames_data()
    {
        QTest::addColumn<int>("table");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<int>("frames");
        QTest::newRow("current, var") << int(SimEcu::Var) << false << 10;
        QTest::newRow("stored, var") << int(SimEcu::Var) << true << 10;
        QTest::newRow("current, var_new") << int(SimEcu::VarNew) << false << 10;
        QTest::newRow("stored, var_new") << int(SimEcu::VarNew) << true << 5;
    }
    void gasFaultsWithTheirFreezeFrames()
    {
        QFETCH(int, table);
        QFETCH(bool, stored);
        QFETCH(int, frames);
        SimEcu ecu {SimEcu::Table(table)};
        QVERIFY(ecu.loadParamSet(QStringLiteral(":/default_LPG_2.set")));
        SimEcuTalk tool(ecu);
        QVERIFY(tool.write("Gas_Run_Time", 3600));
        QVERIFY(tool.write("Fuel_Run_Time", 125));
        SimFaultMemory &memory = ecu.faultMemory();
        const QString codes = frameName("Gas_Fault_Code_All", stored);
        const QString list = frameName("Gas_Fault_List", stored);
        QCOMPARE(ecu.variable(frameName("Gas_Fault_FuelTime", stored))->size, frames);

        const QList<int> numbers {0x1D, 0x07, 0x2A, 0x1D};
        for (const int number : numbers)
            QVERIFY(memory.addGasFault(number, stored));
        QCOMPARE(memory.gasFaults(stored), (QList<int> {0x1D, 0x07, 0x2A}));
        QCOMPARE(memory.gasFaults(!stored), QList<int>());
        QCOMPARE(ecu.readElement(codes, 3, 1), 0u);
        for (int slot = 0; slot < 3; ++slot) {
            const int k = int(ecu.readElement(list, slot, 1));
            QCOMPARE(k, slot);
            for (const Frame &f : ::frames)
                QCOMPARE(ecu.readElement(frameName(f.name, stored), k * f.width, f.width),
                         f.warmIdle);
            QCOMPARE(ecu.readElement(frameName("Gas_Fault_RunTime", stored), 4 * k, 4), 3725u);
        }
    }

    // With the engine running, the frame is what it is doing then.
    void freezeFrameOfTheRunningEngine()
    {
        SimEcu ecu;
        QVERIFY(ecu.loadParamSet(QStringLiteral(":/default_LPG_2.set")));
        ecu.setRealTimeClock(false);
        ecu.setEngineRunning(true);
        for (int i = 0; i < 2000 && ecu.engine().phase() != SimEngine::Drive; ++i)
            ecu.advance(50);
        ecu.advance(10000);
        const SimEngine::State s = ecu.engine().state();
        QVERIFY(s.rpm > 1500);
        QVERIFY(ecu.faultMemory().addGasFault(0x1E, false));
        const quint32 rpm = ecu.readElement("Gas_Fault_Speed", 0, 2);
        QCOMPARE(qint64(rpm), ecu.readVariable("Eng_EngCircleAver_Speed"));
        QCOMPARE(ecu.readElement("Gas_Fault_WaterTemp", 0, 1),
                 quint32(ecu.readVariable("Coolant_Temp")));
        QCOMPARE(ecu.readElement("Gas_Fault_MapPress", 0, 1),
                 quint32(ecu.readVariable("Map_Pressure")));
        QCOMPARE(ecu.readElement("Gas_Fault_GasTime", 0, 1), quint32(std::lround(s.gasMs * 10)));
        QVERIFY(ecu.readElement("Gas_Fault_GasTime", 0, 1)
                > ecu.readElement("Gas_Fault_FuelTime", 0, 1));
    }

    // A list takes 45 faults, the OBD list twelve codes; the freeze frames
    // start over when their arrays are full.
    void fullLists()
    {
        SimEcu ecu {SimEcu::VarNew};
        SimFaultMemory &memory = ecu.faultMemory();
        for (int n = 1; n <= 45; ++n)
            QVERIFY(memory.addGasFault(n, true));
        QVERIFY(!memory.addGasFault(46, true));
        QVERIFY(memory.addGasFault(45, true)); // listed already
        QCOMPARE(memory.gasFaults(true).size(), 45);
        // Five frames in the newer layout's history: the sixth fault takes
        // frame 0 again.
        QCOMPARE(ecu.readElement("Gas_Fault_List_Old", 4, 1), 4u);
        QCOMPARE(ecu.readElement("Gas_Fault_List_Old", 5, 1), 0u);
        QCOMPARE(ecu.readElement("Gas_Fault_List_Old", 44, 1), 4u);

        for (int n = 1; n <= 12; ++n)
            QVERIFY(memory.addObdCode(0x0100 + n));
        QVERIFY(!memory.addObdCode(0x0420));
        QCOMPARE(memory.obdCodes().size(), 12);
        QCOMPARE(ecu.readElement("obdDiagnosis", 22, 2), 0x010Cu);

        QVERIFY(!memory.addGasFault(0, false));
        QVERIFY(!memory.addGasFault(256, false));
        QVERIFY(!memory.addObdCode(0));
        QVERIFY(!memory.addObdCode(0x10000));
    }

    void obdCodeTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("code");
        QTest::newRow("P0420") << "P0420" << 0x0420;
        QTest::newRow("small letter") << "p0171" << 0x0171;
        QTest::newRow("chassis") << "C0035" << 0x4035;
        QTest::newRow("body") << "B1234" << 0x9234;
        QTest::newRow("network") << "U0100" << 0xC100;
        QTest::newRow("hexadecimal") << "0420" << 0x0420;
        QTest::newRow("with 0x") << "0x0AB1" << 0x0AB1;
        QTest::newRow("blanks") << " P0300 " << 0x0300;
        QTest::newRow("no such system") << "X0420" << -1;
        QTest::newRow("first digit above 3") << "P4420" << -1;
        QTest::newRow("too short") << "P042" << -1;
        QTest::newRow("too long") << "12345" << -1;
        QTest::newRow("zero") << "0" << -1;
        QTest::newRow("empty") << "" << -1;
    }
    void obdCodeTexts()
    {
        QFETCH(QString, text);
        QFETCH(int, code);
        QCOMPARE(SimFaultMemory::parseObdCode(text), code);
    }

    // The tool's clear sequences: the flag written 1 (then 0 later). A
    // non-zero flag clears its list, with the frames; 0 clears nothing.
    void clearFlags_data()
    {
        QTest::addColumn<QString>("flag");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("gasCleared");
        QTest::addColumn<bool>("obdCleared");
        QTest::newRow("OBD clear") << "en_ClearEOBD_C" << 1 << false << true;
        QTest::newRow("OBD flag 0") << "en_ClearEOBD_C" << 0 << false << false;
        QTest::newRow("gas clear") << "en_ClearGasFault_C" << 1 << true << false;
        QTest::newRow("gas flag 0") << "en_ClearGasFault_C" << 0 << false << false;
    }
    void clearFlags()
    {
        QFETCH(QString, flag);
        QFETCH(int, value);
        QFETCH(bool, gasCleared);
        QFETCH(bool, obdCleared);
        SimEcu ecu;
        SimFaultMemory &memory = ecu.faultMemory();
        QVERIFY(memory.addGasFault(0x11, false));
        QVERIFY(memory.addGasFault(0x12, true));
        QVERIFY(memory.addGasFault(0x13, true));
        QVERIFY(memory.addObdCode(0x0420));
        QStringList gasArrays;
        for (const char *name : {"Gas_Fault_Code_All", "Gas_Fault_List", "Gas_Fault_RunTime"})
            gasArrays << name << frameName(name, true);
        for (const Frame &f : frames)
            gasArrays << f.name << frameName(f.name, true);
        auto contents = [&] {
            QByteArray bytes;
            for (const QString &name : gasArrays) {
                const SimEcu::Variable *var = ecu.variable(name);
                bytes += ecu.memory(var->addr, var->size);
            }
            return bytes;
        };
        const QByteArray before = contents();

        SimEcuTalk tool(ecu);
        QVERIFY(tool.write(flag, value));
        QCOMPARE(memory.gasFaults(false).isEmpty(), gasCleared);
        QCOMPARE(memory.gasFaults(true).isEmpty(), gasCleared);
        QCOMPARE(memory.obdCodes().isEmpty(), obdCleared);
        QVERIFY(contents() == (gasCleared ? QByteArray(before.size(), '\0') : before));
        // The end of the sequence keeps it so; new faults come in again.
        QVERIFY(tool.write(flag, 0));
        QCOMPARE(memory.obdCodes().isEmpty(), obdCleared);
        QVERIFY(memory.addGasFault(0x14, false));
        QCOMPARE(memory.gasFaults(false).last(), 0x14);
    }

    // A DNLOAD_6 that covers the flag among its neighbours clears as well.
    void clearInsideALongerWrite()
    {
        SimEcu ecu;
        QVERIFY(ecu.faultMemory().addObdCode(0x0133));
        const SimEcu::Variable *flag = ecu.variable("en_ClearEOBD_C");
        QVERIFY(flag);
        SimEcuTalk tool(ecu);
        QVERIFY(tool.connect());
        QByteArray mta = QByteArray::fromHex("0000") + SimEcuTalk::bigEndian(flag->addr - 2, 4);
        QCOMPARE(tool.send(0x02, mta), 0);
        QByteArray six = ecu.memory(flag->addr - 2, 6);
        six[2] = 1;
        QCOMPARE(tool.send(0x23, six), 0);
        QVERIFY(ecu.faultMemory().obdCodes().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSimFaultMemory)
#include "tst_simfaultmemory.moc"
