// The simulated ECU against the CCP message layouts: command messages built
// here byte by byte, answers checked byte by byte.

#include "SimEcu.h"

#include <QCommandLineParser>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

namespace {

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

QString testTable()
{
    return QStringLiteral(GASECU_TEST_DATA_DIR "/ccp_vartable.ini");
}

} // namespace

class TestSimEcu : public QObject
{
    Q_OBJECT

    // Sends one command and returns the answers it brought (none, one).
    static QList<QByteArray> exchange(SimEcu &ecu, const QByteArray &cro)
    {
        QSignalSpy spy(&ecu, &EcuPeer::answer);
        ecu.receiveCro(cro);
        QList<QByteArray> answers;
        for (const QList<QVariant> &args : spy)
            answers << args.at(0).toByteArray();
        return answers;
    }

    static QByteArray answerTo(SimEcu &ecu, const QByteArray &cro)
    {
        const QList<QByteArray> answers = exchange(ecu, cro);
        return answers.size() == 1 ? answers.first() : QByteArray("no single answer");
    }

    static void connectEcu(SimEcu &ecu)
    {
        QCOMPARE(answerTo(ecu, hex("01F0010055555555")).left(3), hex("FF00F0"));
        QVERIFY(ecu.isConnected());
    }

private slots:
    void connectAnswerNamesTheLayout_data()
    {
        QTest::addColumn<int>("table");
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("var") << int(SimEcu::Var) << hex("FF00070000000000");
        QTest::newRow("var_new") << int(SimEcu::VarNew) << hex("FF000700AA000000");
    }

    void connectAnswerNamesTheLayout()
    {
        QFETCH(int, table);
        QFETCH(QByteArray, answer);
        SimEcu ecu {SimEcu::Table(table)};
        QVERIFY(!ecu.isConnected());
        QCOMPARE(answerTo(ecu, hex("0107010055555555")).toHex(' '), answer.toHex(' '));
        QVERIFY(ecu.isConnected());
    }

    void onlyStationOneAndOnlyConnectWithoutSession()
    {
        SimEcu ecu;
        QVERIFY(exchange(ecu, hex("0F01010040000000")).isEmpty());
        QVERIFY(exchange(ecu, hex("0202000040000000")).isEmpty());
        QVERIFY(exchange(ecu, hex("0103020055555555")).isEmpty());
        QVERIFY(exchange(ecu, hex("0104000155555555")).isEmpty());
        QVERIFY(!ecu.isConnected());
        QCOMPARE(answerTo(ecu, hex("0105010055555555")).left(3), hex("FF0005"));
    }

    void disconnectEndsTheSession()
    {
        SimEcu ecu;
        connectEcu(ecu);
        // Another station's DISCONNECT is not for this ECU.
        QVERIFY(exchange(ecu, hex("0710015502005555")).isEmpty());
        QVERIFY(ecu.isConnected());
        QCOMPARE(answerTo(ecu, hex("0711015501005555")).toHex(' '),
                 hex("FF00110000000000").toHex(' '));
        QVERIFY(!ecu.isConnected());
        QVERIFY(exchange(ecu, hex("0F12010040000000")).isEmpty());
    }

    // SET_MTA then DNLOAD 03 CTR 02 03 1F 55 55 55 writes 799 big-endian;
    // the transfer address moves on with every download.
    void downloadsAtTheTransferAddress()
    {
        SimEcu ecu;
        ecu.loadTable(testTable());
        connectEcu(ecu);
        QCOMPARE(answerTo(ecu, hex("0220000040009350")).toHex(' '),
                 hex("FF00200000000000").toHex(' '));
        QCOMPARE(ecu.mta(), 0x40009350u);
        QCOMPARE(answerTo(ecu, hex("032102031F555555")).toHex(' '),
                 hex("FF00210040009352").toHex(' '));
        QCOMPARE(ecu.memory(0x40009350, 2), hex("031F"));
        QCOMPARE(ecu.variableValue("Eng_Speed_Min_C"), 799u);

        QCOMPARE(answerTo(ecu, hex("0322030A0B0C5555")).toHex(' '),
                 hex("FF00220040009355").toHex(' '));
        QCOMPARE(answerTo(ecu, hex("2323A1A2A3A4A5A6")).toHex(' '),
                 hex("FF0023004000935B").toHex(' '));
        QCOMPARE(ecu.memory(0x40009350, 11), hex("031F0A0B0CA1A2A3A4A5A6"));
        QCOMPARE(ecu.mta(), 0x4000935Bu);
    }

    void shortUpload_data()
    {
        QTest::addColumn<QByteArray>("cro");
        QTest::addColumn<QByteArray>("answer");

        QTest::newRow("one byte at the end of the window")
            << hex("0F310100400167FF") << hex("FF00317700000000");
        QTest::newRow("five bytes") << hex("0F32050040009350") << hex("FF00320102030405");
        QTest::newRow("two bytes") << hex("0F33020040009351") << hex("FF00330203000000");
        QTest::newRow("size 0") << hex("0F34000040009350") << hex("FF00340000000000");
        QTest::newRow("past the window") << hex("0F35010040016800") << hex("FF32350000000000");
        QTest::newRow("running past the window")
            << hex("0F360200400167FF") << hex("FF32360000000000");
        QTest::newRow("below the window") << hex("0F3701003FFFFFFF") << hex("FF32370000000000");
        QTest::newRow("six bytes") << hex("0F38060040009350") << hex("FF32380000000000");
        QTest::newRow("address extension") << hex("0F39010140009350") << hex("FF32390000000000");
    }

    void shortUpload()
    {
        QFETCH(QByteArray, cro);
        QFETCH(QByteArray, answer);
        SimEcu ecu;
        connectEcu(ecu);
        ecu.setMemory(0x400167FF, hex("77"));
        ecu.setMemory(0x40009350, hex("0102030405"));
        QCOMPARE(answerTo(ecu, cro).toHex(' '), answer.toHex(' '));
    }

    void refusedWrites_data()
    {
        QTest::addColumn<QByteArray>("setMta");
        QTest::addColumn<QByteArray>("download");
        QTest::addColumn<quint8>("returnCode");

        QTest::newRow("SET_MTA outside the window")
            << hex("0240000040016800") << QByteArray() << quint8(0x32);
        QTest::newRow("MTA number 2") << hex("0241020040000000") << QByteArray() << quint8(0x32);
        QTest::newRow("DNLOAD of 0 bytes")
            << hex("0242000040000000") << hex("0343005555555555") << quint8(0x31);
        QTest::newRow("DNLOAD of 6 bytes")
            << hex("0242000040000000") << hex("0343060102030405") << quint8(0x31);
        QTest::newRow("DNLOAD running past the window")
            << hex("02420000400167FE") << hex("0343030102035555") << quint8(0x32);
        QTest::newRow("DNLOAD_6 running past the window")
            << hex("02420000400167FC") << hex("2343010203040506") << quint8(0x32);
    }

    void refusedWrites()
    {
        QFETCH(QByteArray, setMta);
        QFETCH(QByteArray, download);
        QFETCH(quint8, returnCode);

        SimEcu ecu;
        ecu.loadTable(testTable());
        connectEcu(ecu);
        const QByteArray before = ecu.memory(SimEcu::RamStart, int(SimEcu::RamSize));
        QByteArray answer = answerTo(ecu, setMta);
        if (!download.isEmpty()) {
            QCOMPARE(quint8(answer.at(1)), quint8(0));
            answer = answerTo(ecu, download);
        }
        QCOMPARE(quint8(answer.at(0)), quint8(0xFF));
        QCOMPARE(quint8(answer.at(1)), returnCode);
        QCOMPARE(answer.at(2), (download.isEmpty() ? setMta : download).at(1));
        QVERIFY(ecu.memory(SimEcu::RamStart, int(SimEcu::RamSize)) == before);
    }

    void unknownCommand()
    {
        SimEcu ecu;
        connectEcu(ecu);
        QCOMPARE(answerTo(ecu, hex("1250000000000000")).toHex(' '),
                 hex("FF30500000000000").toHex(' '));
        // Not an 8-byte message: nothing.
        QVERIFY(exchange(ecu, hex("0F5101004000000000")).isEmpty());
        QVERIFY(exchange(ecu, hex("0F")).isEmpty());
    }

    void counterEcho()
    {
        SimEcu ecu;
        connectEcu(ecu);
        for (int ctr = 0; ctr < 256; ++ctr) {
            QByteArray cro = hex("0F00010040000000");
            cro[1] = char(ctr);
            QCOMPARE(quint8(answerTo(ecu, cro).at(2)), quint8(ctr));
        }
    }

    void memoryFromTheTable()
    {
        SimEcu ecu;
        QVERIFY(ecu.loadTable(testTable()));
        // Names trimmed, merged groups, the later address.
        QVERIFY(ecu.variables().contains("Auto_Cal_Fault"));
        QCOMPARE(ecu.variables().value("Gas_Press_Diff_Flag_C").addr, 0x40009398u);
        QCOMPARE(ecu.variables().value("CALIDcode").addr, 0x400007d0u);
        QVERIFY(ecu.variables().value("CoolantTemp_Gain_x").isSigned);

        // An installed system at idle.
        QCOMPARE(ecu.variableValue("Eng_Speed_Min_C"), 800u);
        QCOMPARE(ecu.variableValue("Bank1_ShortTrim"), 128u);
        QCOMPARE(ecu.variableValue("Milage_total"), 86000u);
        QCOMPARE(ecu.memory(0x400000c0, 2), hex("8083"));
        // The maker text, one hex digit per byte: "Demo".
        QCOMPARE(ecu.memory(0x40000a00, 10), hex("04040605060D060F0000"));
        // The crank-advance map holds 60 + degrees, rising with both axes.
        const QByteArray map = ecu.memory(0x400091b0, 144);
        QCOMPARE(quint8(map.at(0)), quint8(70));
        for (int i = 1; i < 144; ++i)
            QVERIFY(quint8(map.at(i)) >= quint8(map.at(i % 12 ? i - 1 : i - 12)));
        // Nothing but the table's variables is set.
        QCOMPARE(ecu.memory(0x40010000, 16), QByteArray(16, '\0'));

        QVERIFY(!ecu.loadTable(QStringLiteral(GASECU_TEST_DATA_DIR "/no_such_table.ini")));
        QCOMPARE(ecu.memory(0x40009350, 2), hex("0000"));
    }

    void memoryFromTheBuiltInTables_data()
    {
        QTest::addColumn<int>("table");
        QTest::addColumn<QString>("onlyHere");
        QTest::addColumn<quint32>("hardwareAddr");
        QTest::newRow("var") << int(SimEcu::Var) << "MAP_X_Y" << 0x40009364u;
        QTest::newRow("var_new") << int(SimEcu::VarNew) << "CALIDcode" << 0x40000364u;
    }

    void memoryFromTheBuiltInTables()
    {
        QFETCH(int, table);
        QFETCH(QString, onlyHere);
        QFETCH(quint32, hardwareAddr);
        QVERIFY(QFile::exists(":/var.ini"));
        SimEcu ecu {SimEcu::Table(table)};
        QVERIFY(ecu.variables().contains(onlyHere));
        QCOMPARE(ecu.variables().value("HardwareVer_C").addr, hardwareAddr);
        QCOMPARE(ecu.memory(hardwareAddr, 2), hex("00C8"));
        QCOMPARE(ecu.variableValue("Eng_Fuel_Type_C"), 1u);
        // No faults stored.
        const SimEcu::Variable faults = ecu.variables().value("Gas_Fault_Code_All");
        QCOMPARE(faults.size, 45);
        QCOMPARE(ecu.memory(faults.addr, faults.size), QByteArray(45, '\0'));
    }

    void silentAfter()
    {
        SimEcu ecu;
        SimEcu::Faults faults;
        faults.silentAfter = 3;
        ecu.setFaults(faults);
        connectEcu(ecu);
        QCOMPARE(exchange(ecu, hex("0F02010040000000")).size(), 1);
        QCOMPARE(exchange(ecu, hex("0F03010040000000")).size(), 1);
        QVERIFY(exchange(ecu, hex("0F04010040000000")).isEmpty());
        QVERIFY(exchange(ecu, hex("0105010055555555")).isEmpty());
        QCOMPARE(ecu.commandsReceived(), 5);

        faults.silentAfter = 0;
        SimEcu mute;
        mute.setFaults(faults);
        QVERIFY(exchange(mute, hex("0101010055555555")).isEmpty());
    }

    void negativeAnswers()
    {
        SimEcu ecu;
        SimEcu::Faults faults;
        faults.negativeCode = 0x03;
        faults.negativeCount = 2;
        ecu.setFaults(faults);
        ecu.loadTable(testTable());
        connectEcu(ecu);
        QCOMPARE(quint8(answerTo(ecu, hex("0201000040000000")).at(1)), quint8(0x00));
        const QByteArray refused = answerTo(ecu, hex("0302015555555555"));
        QCOMPARE(refused.toHex(' '), hex("FF33020000000000").toHex(' '));
        QCOMPARE(ecu.memory(0x40000000, 1), hex("00"));
        QCOMPARE(quint8(answerTo(ecu, hex("0303015555555555")).at(1)), quint8(0x33));
        // The third one is carried out.
        QCOMPARE(quint8(answerTo(ecu, hex("0304015555555555")).at(1)), quint8(0x00));
        QCOMPARE(ecu.memory(0x40000000, 1), hex("55"));

        faults.negativeCount = 0;
        faults.negativeCode = 0x0F;
        ecu.setFaults(faults);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(quint8(answerTo(ecu, hex("0F05010040000000")).at(1)), quint8(0x33));
    }

    void wrongCounter()
    {
        SimEcu ecu;
        SimEcu::Faults faults;
        faults.wrongCounterEvery = 2;
        ecu.setFaults(faults);
        connectEcu(ecu); // answer 1
        QCOMPARE(answerTo(ecu, hex("0F40010040000000")).at(2), char(0x41)); // answer 2
        QCOMPARE(answerTo(ecu, hex("0F41010040000000")).at(2), char(0x41));
        QCOMPARE(answerTo(ecu, hex("0FFF010040000000")).at(2), char(0x00));
    }

    void delayedAnswers()
    {
        SimEcu ecu;
        SimEcu::Faults faults;
        faults.delayMs = 200;
        ecu.setFaults(faults);
        QSignalSpy spy(&ecu, &EcuPeer::answer);
        QElapsedTimer clock;
        clock.start();
        ecu.receiveCro(hex("0101010055555555"));
        ecu.receiveCro(hex("0F02010040000000"));
        QCOMPARE(spy.count(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 2, 5000);
        QVERIFY(clock.elapsed() >= 190);
        QCOMPARE(spy.at(0).at(0).toByteArray().at(2), char(0x01));
        QCOMPARE(spy.at(1).at(0).toByteArray().at(2), char(0x02));
    }

    void commandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("table");
        QTest::addColumn<int>("silentAfter");
        QTest::addColumn<int>("negativeCode");
        QTest::addColumn<int>("negativeCount");
        QTest::addColumn<int>("wrongCounterEvery");
        QTest::addColumn<int>("delayMs");

        QTest::newRow("defaults") << QStringList() << true << int(SimEcu::Var) << -1 << -1 << 0 << 0
                                  << 0;
        QTest::newRow("everything") << QStringList {"--table",
                                                    "var_new",
                                                    "--silent-after",
                                                    "12",
                                                    "--negative",
                                                    "0x0F",
                                                    "--negative-count",
                                                    "3",
                                                    "--wrong-counter-every",
                                                    "5",
                                                    "--delay",
                                                    "40"}
                                    << true << int(SimEcu::VarNew) << 12 << 0x0F << 3 << 5 << 40;
        QTest::newRow("silent from the start") << QStringList {"--silent-after", "0"} << true
                                               << int(SimEcu::Var) << 0 << -1 << 0 << 0 << 0;
        QTest::newRow("unknown table")
            << QStringList {"--table", "old"} << false << 0 << 0 << 0 << 0 << 0 << 0;
        QTest::newRow("not a number")
            << QStringList {"--silent-after", "many"} << false << 0 << 0 << 0 << 0 << 0 << 0;
        QTest::newRow("code too large")
            << QStringList {"--negative", "0x100"} << false << 0 << 0 << 0 << 0 << 0 << 0;
        QTest::newRow("every 0th")
            << QStringList {"--wrong-counter-every", "0"} << false << 0 << 0 << 0 << 0 << 0 << 0;
        QTest::newRow("negative delay")
            << QStringList {"--delay", "-5"} << false << 0 << 0 << 0 << 0 << 0 << 0;
    }

    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, valid);
        QCommandLineParser parser;
        SimEcu::addOptions(parser);
        QVERIFY(parser.parse(QStringList {"ecusim"} + arguments));
        QString error;
        QObject owner;
        SimEcu *ecu = SimEcu::fromOptions(parser, &owner, &error);
        QCOMPARE(ecu != nullptr, valid);
        QCOMPARE(error.isEmpty(), valid);
        if (!ecu)
            return;
        QTEST(int(ecu->table()), "table");
        QTEST(ecu->faults().silentAfter, "silentAfter");
        QTEST(ecu->faults().negativeCode, "negativeCode");
        QTEST(ecu->faults().negativeCount, "negativeCount");
        QTEST(ecu->faults().wrongCounterEvery, "wrongCounterEvery");
        QTEST(ecu->faults().delayMs, "delayMs");
        QCOMPARE(ecu->parent(), &owner);
    }
};

QTEST_GUILESS_MAIN(TestSimEcu)
#include "tst_simecu.moc"
