// The simulated ECU against the CCP message layouts: command messages built
// here byte by byte, answers checked byte by byte.

#include "SimCalibration.h"
#include "SimEcu.h"
#include "SimFaultMemory.h"

#include <QCommandLineParser>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// fromHex skips characters that are not hex digits, so a mistyped digit gives a shorter message
// and no error. Sixteen digits make one 8-byte CCP message.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// The data directory is a macro joined to the file name at compile time, so it must expand to a
// plain string literal.
QString testTable()
{
    return QStringLiteral(GASECU_TEST_DATA_DIR "/ccp_vartable.ini");
}

// A parameter-set file as the format has it, written here: the text with a
// filler byte after each of its bytes, in Base64.
bool writeSetFile(const QString &path, const QByteArray &text)
{
    QByteArray interleaved;
    // The loop goes by the array's length and not by a terminator, so a zero byte inside the text
    // is written too; one row of parameterSetFile needs that.
    for (const char c : text) {
        interleaved.append(c);
        // The filler follows its byte, so "E" becomes 45 A7 and n bytes of text become 2n before
        // the Base64 step.
        interleaved.append(char(0xA7));
    }
    QFile file(path);
    // Empty text gives false, since zero bytes written is not more than 0; callers pass text with
    // content. The file closes when the function returns, so the set is complete on disk before
    // anything loads it.
    return file.open(QIODevice::WriteOnly) && file.write(interleaved.toBase64()) > 0;
}

} // namespace

// Drives SimEcu directly, with no port or cable: a command goes in through receiveCro and the
// answers are caught from the answer signal. Each test builds its own SimEcu, so neither session
// nor memory carries over from one to the next. Most tests open a session with connectEcu, send
// commands through answerTo or exchange, and then look at the answer bytes and at the memory. The
// other tests load tables and parameter sets or build the ECU from command-line options, and read
// the result back through its accessors.
class TestSimEcu : public QObject
{
    Q_OBJECT

    // Sends one command and returns the answers it brought (none, one).
    static QList<QByteArray> exchange(SimEcu &ecu, const QByteArray &cro)
    {
        // The spy must exist before the command goes in, because without a delay the answer is
        // emitted while receiveCro still runs. No event loop turns here, so a delayed answer would
        // count as none; delayedAnswers therefore keeps a spy of its own.
        QSignalSpy spy(&ecu, &EcuPeer::answer);
        ecu.receiveCro(cro);
        QList<QByteArray> answers;
        for (const QList<QVariant> &args : spy)
            answers << args.at(0).toByteArray();
        return answers;
    }

    // Insists on exactly one answer. With none or several it returns a text of 16 characters,
    // which fails a comparison with an 8-byte answer and is still long enough for callers that
    // index the first bytes.
    static QByteArray answerTo(SimEcu &ecu, const QByteArray &cro)
    {
        const QList<QByteArray> answers = exchange(ecu, cro);
        return answers.size() == 1 ? answers.first() : QByteArray("no single answer");
    }

    // Opens a session with station 1, sent low byte first as 01 00. Only the first three answer
    // bytes are compared (FF, return code 00, echoed counter F0), because the later ones depend on
    // the table. The CONNECT counts as one command and one answer, which the fault tests below
    // must include in their sums. A failed check here returns only from this helper; the calling
    // test runs on.
    static void connectEcu(SimEcu &ecu)
    {
        QCOMPARE(answerTo(ecu, hex("01F0010055555555")).left(3), hex("FF00F0"));
        QVERIFY(ecu.isConnected());
    }

private slots:
    // The two layouts differ in the fifth answer byte, 00 or AA. The table travels as an int,
    // since that is the type of the column, and is cast back in the test.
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
        // Comparing the spaced hex text rather than the raw bytes makes a failure readable. The
        // third byte, 07, is the counter of the command coming back.
        QCOMPARE(answerTo(ecu, hex("0107010055555555")).toHex(' '), answer.toHex(' '));
        QVERIFY(ecu.isConnected());
    }

    // Without a session an ECU must stay silent rather than answer with an error, since other
    // stations may share the bus.
    void onlyStationOneAndOnlyConnectWithoutSession()
    {
        SimEcu ecu;
        QVERIFY(exchange(ecu, hex("0F01010040000000")).isEmpty());
        QVERIFY(exchange(ecu, hex("0202000040000000")).isEmpty());
        // A CONNECT for station 2.
        QVERIFY(exchange(ecu, hex("0103020055555555")).isEmpty());
        // Station bytes 00 01 mean 256 when read low byte first. An ECU that read them high byte
        // first would take this for station 1 and answer.
        QVERIFY(exchange(ecu, hex("0104000155555555")).isEmpty());
        QVERIFY(!ecu.isConnected());
        // The ignored messages must leave no trace: a proper CONNECT still works after them.
        QCOMPARE(answerTo(ecu, hex("0105010055555555")).left(3), hex("FF0005"));
    }

    // DISCONNECT carries 01 in its third byte for ending the session, and the station in bytes
    // five and six, low byte first, so 02 00 is station 2 and 01 00 is this ECU.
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
        // Once the session is closed, a read that would have been answered a moment before gets
        // silence again.
        QVERIFY(exchange(ecu, hex("0F12010040000000")).isEmpty());
    }

    // SET_MTA then DNLOAD 03 CTR 02 03 1F 55 55 55 writes 799 big-endian;
    // the transfer address moves on with every download.
    void downloadsAtTheTransferAddress()
    {
        SimEcu ecu;
        // The test table puts Eng_Speed_Min_C at 0x40009350, which the check by name below relies
        // on.
        ecu.loadTable(testTable());
        connectEcu(ecu);
        // After command and counter come the MTA number 0, the address extension 0 and the
        // address, high byte first.
        QCOMPARE(answerTo(ecu, hex("0220000040009350")).toHex(' '),
                 hex("FF00200000000000").toHex(' '));
        QCOMPARE(ecu.mta(), 0x40009350u);
        // The answer carries the address after the write, not the one written to: 0x9350 + 2 bytes
        // = 0x9352 in the low half.
        QCOMPARE(answerTo(ecu, hex("032102031F555555")).toHex(' '),
                 hex("FF00210040009352").toHex(' '));
        QCOMPARE(ecu.memory(0x40009350, 2), hex("031F"));
        QCOMPARE(ecu.variableValue("Eng_Speed_Min_C"), 799u);

        // No new SET_MTA: three bytes go to 0x9352 and move the address to 0x9355. The 55 bytes
        // behind the data are padding and must not be stored.
        QCOMPARE(answerTo(ecu, hex("0322030A0B0C5555")).toHex(' '),
                 hex("FF00220040009355").toHex(' '));
        // Command 23 has no size byte and takes six data bytes: 0x9355 + 6 = 0x935B.
        QCOMPARE(answerTo(ecu, hex("2323A1A2A3A4A5A6")).toHex(' '),
                 hex("FF0023004000935B").toHex(' '));
        // The three downloads lie end to end, 2 + 3 + 6 = 11 bytes, without gap or overlap.
        QCOMPARE(ecu.memory(0x40009350, 11), hex("031F0A0B0CA1A2A3A4A5A6"));
        QCOMPARE(ecu.mta(), 0x4000935Bu);
    }

    // SHORT_UP holds size, address extension and address. The readable window ends at 0x400167FF,
    // so the rows sit on both sides of that edge as well as just below the start. A refusal has
    // return code 32 and zeros for data.
    void shortUpload_data()
    {
        QTest::addColumn<QByteArray>("cro");
        QTest::addColumn<QByteArray>("answer");

        QTest::newRow("one byte at the end of the window")
            << hex("0F310100400167FF") << hex("FF00317700000000");
        QTest::newRow("five bytes") << hex("0F32050040009350") << hex("FF00320102030405");
        QTest::newRow("two bytes") << hex("0F33020040009351") << hex("FF00330203000000");
        // Reading nothing is not an error: return code 00 and no data.
        QTest::newRow("size 0") << hex("0F34000040009350") << hex("FF00340000000000");
        QTest::newRow("past the window") << hex("0F35010040016800") << hex("FF32350000000000");
        // The first byte is still inside, but 0x400167FF + 2 bytes reaches 0x40016800. The whole
        // read is refused, not cut short.
        QTest::newRow("running past the window")
            << hex("0F360200400167FF") << hex("FF32360000000000");
        QTest::newRow("below the window") << hex("0F3701003FFFFFFF") << hex("FF32370000000000");
        // Three of the eight answer bytes are header, so five bytes of data are the most that fit.
        QTest::newRow("six bytes") << hex("0F38060040009350") << hex("FF32380000000000");
        QTest::newRow("address extension") << hex("0F39010140009350") << hex("FF32390000000000");
    }

    void shortUpload()
    {
        QFETCH(QByteArray, cro);
        QFETCH(QByteArray, answer);
        SimEcu ecu;
        connectEcu(ecu);
        // Every row runs against the same two patches of memory. The row with two bytes starts one
        // byte into the second patch and so reads 02 03, followed by zeros rather than the 04 that
        // comes next.
        ecu.setMemory(0x400167FF, hex("77"));
        ecu.setMemory(0x40009350, hex("0102030405"));
        QCOMPARE(answerTo(ecu, cro).toHex(' '), answer.toHex(' '));
    }

    // An empty download marks a row where SET_MTA itself must be refused. In the others SET_MTA
    // succeeds and the download fails, with 31 for a bad size and 32 for a bad address range.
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
        // 0x400167FE has room for two bytes, and three are sent. Even the two that would fit must
        // not be written.
        QTest::newRow("DNLOAD running past the window")
            << hex("02420000400167FE") << hex("0343030102035555") << quint8(0x32);
        // Four bytes fit from 0x400167FC and this command brings six, so the range check must hold
        // for both download commands.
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
        // A copy of the whole window, so that a stray or partial write at any address shows up at
        // the end.
        const QByteArray before = ecu.memory(SimEcu::RamStart, int(SimEcu::RamSize));
        QByteArray answer = answerTo(ecu, setMta);
        if (!download.isEmpty()) {
            // Without this check a refused SET_MTA could go unnoticed, and the download would then
            // be tested at the wrong address.
            QCOMPARE(quint8(answer.at(1)), quint8(0));
            answer = answerTo(ecu, download);
        }
        QCOMPARE(quint8(answer.at(0)), quint8(0xFF));
        QCOMPARE(quint8(answer.at(1)), returnCode);
        // The counter is the second byte of a command and the third byte of an answer. It must be
        // that of the last command sent, in refusals as well.
        QCOMPARE(answer.at(2), (download.isEmpty() ? setMta : download).at(1));
        QVERIFY(ecu.memory(SimEcu::RamStart, int(SimEcu::RamSize)) == before);
    }

    void unknownCommand()
    {
        SimEcu ecu;
        connectEcu(ecu);
        // 12 is not a command this ECU knows: return code 30, with the counter still echoed.
        QCOMPARE(answerTo(ecu, hex("1250000000000000")).toHex(' '),
                 hex("FF30500000000000").toHex(' '));
        // Not an 8-byte message: nothing.
        QVERIFY(exchange(ecu, hex("0F5101004000000000")).isEmpty());
        // One byte, after the nine bytes of the line before: both too short and too long are
        // dropped without an answer, even with a session open.
        QVERIFY(exchange(ecu, hex("0F")).isEmpty());
    }

    // Runs through all 256 counter values. Both sides are cast to quint8 because char may be
    // signed, and values from 0x80 up would otherwise compare as negative numbers.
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
        // 70 stands for 60 + 10 degrees in the first cell.
        QCOMPARE(quint8(map.at(0)), quint8(70));
        // The map has rows of 12 cells. A cell is compared with its left neighbour, or with the
        // cell above if it starts a row: 13 with 12, but 12 with 0. Equal neighbours pass.
        for (int i = 1; i < 144; ++i)
            QVERIFY(quint8(map.at(i)) >= quint8(map.at(i % 12 ? i - 1 : i - 12)));
        // Nothing but the table's variables is set.
        QCOMPARE(ecu.memory(0x40010000, 16), QByteArray(16, '\0'));

        // A failed load does not keep the old table's contents: Eng_Speed_Min_C, 800 a moment ago,
        // reads as zero bytes afterwards.
        QVERIFY(!ecu.loadTable(QStringLiteral(GASECU_TEST_DATA_DIR "/no_such_table.ini")));
        QCOMPARE(ecu.memory(0x40009350, 2), hex("0000"));
    }

    // HardwareVer_C lies at a different address in each layout, so a mix-up of the two tables
    // shows in the address as well as in the name looked up.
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
        // The constructor takes its table from the program's resources. This check tells a build
        // without them apart from a fault in the table code.
        QVERIFY(QFile::exists(":/var.ini"));
        SimEcu ecu {SimEcu::Table(table)};
        QVERIFY(ecu.variables().contains(onlyHere));
        QCOMPARE(ecu.variables().value("HardwareVer_C").addr, hardwareAddr);
        // 0x00C8 is 200, read from memory by address rather than by name, which ties the table's
        // address to the bytes stored there.
        QCOMPARE(ecu.memory(hardwareAddr, 2), hex("00C8"));
        QCOMPARE(ecu.variableValue("Eng_Fuel_Type_C"), 1u);
        // No faults stored.
        const SimEcu::Variable faults = ecu.variables().value("Gas_Fault_Code_All");
        QCOMPARE(faults.size, 45);
        QCOMPARE(ecu.memory(faults.addr, faults.size), QByteArray(45, '\0'));
    }

    // Each line's value lands at its variable's address with the table's
    // size, big-endian; arrays in pieces of four bytes.
    void parameterSetFile_data()
    {
        QTest::addColumn<int>("table");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("expected"); // the variable's bytes; "." keeps a byte

        // Shadows nothing and keeps the rows short; only the last row uses the other layout.
        const int var = int(SimEcu::Var);
        QTest::newRow("two bytes")
            << var << QByteArray("Eng_Speed_Min_C:799\n") << "Eng_Speed_Min_C" << hex("031F");
        // 250000 is 0x0003D090, so the leading zero byte must be written too.
        QTest::newRow("four bytes") << var << QByteArray("Fuel_Change_Delay:250000\n")
                                    << "Fuel_Change_Delay" << hex("0003D090");
        // -10 in one byte is 256 - 10 = 246, F6.
        QTest::newRow("signed byte") << var << QByteArray("Fuel_Change_Coolant_Temp_C:-10\n")
                                     << "Fuel_Change_Coolant_Temp_C" << hex("F6");
        // 300 is 0x012C and the variable has one byte, so 2C stays. The value is neither limited
        // to 255 nor refused.
        QTest::newRow("the low-order bytes")
            << var << QByteArray("Coolant_Temp_Min_C:300\n") << "Coolant_Temp_Min_C" << hex("2C");
        QTest::newRow("not a number is 0")
            << var << QByteArray("Eng_Speed_Min_C:fast\n") << "Eng_Speed_Min_C" << hex("0000");
        // 16909060 is 0x01020304, the first four bytes of the array; the next two numbers continue
        // with 05 to 08 and 09 to 0C.
        QTest::newRow("array in pieces")
            << var << QByteArray("Press_Gain_x:16909060:84281096:151653132\n") << "Press_Gain_x"
            << hex("0102030405060708090A0B0C");
        // Ten bytes split into 4 + 4 + 2, and the last number fills only what is left: 2314 is
        // 0x090A.
        QTest::newRow("a shorter last piece")
            << var << QByteArray("Gas_Fault_VBat:16909060:84281096:2314\n") << "Gas_Fault_VBat"
            << hex("0102030405060708090A");
        QTest::newRow("negative piece") << var << QByteArray("Press_Gain_x:-1:0:1\n")
                                        << "Press_Gain_x" << hex("FFFFFFFF0000000000000001");
        // Only the first four bytes have a value in the text. The other eight must keep what the
        // table put there, not become zero.
        QTest::newRow("fewer values than pieces")
            << var << QByteArray("Press_Gain_x:16909060\n") << "Press_Gain_x"
            << QByteArray("\x01\x02\x03\x04........", 12);
        // The 60 is added to each four-byte number and not to each cell: 10 + 60 = 70 gives 00 00
        // 00 46, and -60 + 60 gives four zeros. The remaining 144 - 8 = 136 bytes stay.
        QTest::newRow("crank-advance map kept 60 lower")
            << var << QByteArray("Crank_Angle_Adv_Map:10:-60\n") << "Crank_Angle_Adv_Map"
            << hex("0000004600000000") + QByteArray(136, '.');
        QTest::newRow("CR LF") << var << QByteArray("Eng_Speed_Min_C:700\r\n") << "Eng_Speed_Min_C"
                               << hex("02BC");
        QTest::newRow("no line feed at the end")
            << var << QByteArray("Eng_Speed_Min_C:701") << "Eng_Speed_Min_C" << hex("02BD");
        QTest::newRow("unknown names skipped")
            << var << QByteArray("No_Such_Variable:5\nEng_Speed_Min_C:650\n") << "Eng_Speed_Min_C"
            << hex("028A");
        // The length 41 is given because the constructor would otherwise stop at the zero byte: 20
        // characters, the zero, 20 more. The 703 behind it must not be read, and 702 is 0x02BE.
        QTest::newRow("the text ends at a zero byte")
            << var << QByteArray("Eng_Speed_Min_C:702\n\0Eng_Speed_Min_C:703\n", 41)
            << "Eng_Speed_Min_C" << hex("02BE");
        QTest::newRow("the later line wins")
            << var << QByteArray("Eng_Speed_Min_C:704\nEng_Speed_Min_C:705\n") << "Eng_Speed_Min_C"
            << hex("02C1");
        // CVN_Code_u32 is looked up in the newer table here. 305419896 is 0x12345678.
        QTest::newRow("newer layout only")
            << int(SimEcu::VarNew) << QByteArray("CVN_Code_u32:305419896\n") << "CVN_Code_u32"
            << hex("12345678");
    }
    void parameterSetFile()
    {
        QFETCH(int, table);
        QFETCH(QByteArray, text);
        QFETCH(QString, name);
        QFETCH(QByteArray, expected);
        QTemporaryDir dir;
        const QString path = dir.filePath("test.set");
        QVERIFY(writeSetFile(path, text));
        SimEcu ecu {SimEcu::Table(table)};
        const SimEcu::Variable *var = ecu.variable(name);
        QVERIFY(var);
        // The row must describe the variable in full. The loop below indexes memory by the length
        // of the expected bytes, so the sizes have to agree first.
        QCOMPARE(var->size, expected.size());
        const QByteArray before = ecu.memory(SimEcu::RamStart, int(SimEcu::RamSize));
        QString error;
        QVERIFY2(ecu.loadParamSet(path, &error), qPrintable(error));
        const QByteArray bytes = ecu.memory(var->addr, var->size);
        // Each dot is replaced by the byte the memory held before loading. A dot is 0x2E, so a row
        // whose real value contains that byte would have it taken for a kept one.
        for (int i = 0; i < expected.size(); ++i) {
            if (expected.at(i) == '.')
                expected[i] = before.at(int(var->addr - SimEcu::RamStart) + i);
        }
        QCOMPARE(bytes.toHex(' '), expected.toHex(' '));
        // Nothing else changed.
        QByteArray after = ecu.memory(SimEcu::RamStart, int(SimEcu::RamSize));
        // Puts the old bytes back over the variable in the copy. What then still differs from the
        // earlier snapshot was changed outside the variable.
        after.replace(int(var->addr - SimEcu::RamStart), var->size,
                      before.mid(int(var->addr - SimEcu::RamStart), var->size));
        QVERIFY(after == before);
    }

    void parameterSetErrors_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("encode");
        // A null array means that no file is written, while the empty string in the next row is
        // not null and gives a file of 0 bytes. The test tells them apart with isNull; isEmpty
        // would be true for both.
        QTest::newRow("no file") << QByteArray() << false;
        QTest::newRow("empty") << QByteArray("") << false;
        QTest::newRow("not Base64") << QByteArray("!!!! ????") << false;
        // This text decodes properly, but no line has both a name and a colon: "hello" lacks the
        // colon and ":5" the name. Such a set counts as an error, not as an empty success.
        QTest::newRow("no parameter lines") << QByteArray("hello\n\n:5\n") << true;
    }
    void parameterSetErrors()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, encode);
        QTemporaryDir dir;
        const QString path = dir.filePath("bad.set");
        if (content.isNull()) {
            // nothing written
        } else if (encode) {
            QVERIFY(writeSetFile(path, content));
        } else {
            // The file object lives only in this block, so it is closed, and its content on disk,
            // before loadParamSet opens the path.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        SimEcu ecu;
        const QByteArray before = ecu.memory(SimEcu::RamStart, int(SimEcu::RamSize));
        QString error;
        QVERIFY(!ecu.loadParamSet(path, &error));
        QVERIFY(error.contains(path));
        // A set that cannot be used must leave the memory as it was, and the message must name the
        // path.
        QVERIFY(ecu.memory(SimEcu::RamStart, int(SimEcu::RamSize)) == before);
    }

    // The built-in factory sets in both layouts: a few values an installer
    // would recognise.
    void builtInFactorySets_data()
    {
        QTest::addColumn<int>("table");
        QTest::addColumn<QString>("set");
        QTest::addColumn<int>("fuelType");
        QTest::addColumn<int>("workPressure");
        QTest::addColumn<int>("changeoverTemperature");
        QTest::newRow("LPG 2, var") << int(SimEcu::Var) << ":/default_LPG_2.set" << 1 << 120 << 35;
        QTest::newRow("LPG 2, var_new")
            << int(SimEcu::VarNew) << ":/default_LPG_2.set" << 1 << 120 << 35;
        QTest::newRow("CNG 6, var") << int(SimEcu::Var) << ":/default_CNG_6.set" << 0 << 180 << 30;
    }
    void builtInFactorySets()
    {
        QFETCH(int, table);
        QFETCH(QString, set);
        QFETCH(int, fuelType);
        QFETCH(int, workPressure);
        QFETCH(int, changeoverTemperature);
        SimEcu ecu {SimEcu::Table(table)};
        QVERIFY(ecu.loadParamSet(set));
        QCOMPARE(ecu.readVariable("Eng_Fuel_Type_C"), qint64(fuelType));
        QCOMPARE(ecu.readVariable("Gas_Press_Set_C"), qint64(workPressure));
        QCOMPARE(ecu.readVariable("Coolant_Temp_Min_C"), qint64(changeoverTemperature));
        // The table alone gives 800 here, as the test of the table shows, so 600 proves that the
        // set was applied over it.
        QCOMPARE(ecu.readVariable("Eng_Speed_Min_C"), qint64(600));
        QCOMPARE(ecu.readVariable("Fuel_Change_Delay"), qint64(5000));
        QCOMPARE(ecu.readVariable("Fuel_Change_Coolant_Temp_C"), qint64(10));
        QCOMPARE(ecu.readVariable("Cylinder_Type_C"), qint64(4));
        // Rising breakpoints from 800 rpm and 1.5 ms.
        QCOMPARE(ecu.readElement("Inj_Rmp_Values", 0, 2), 800u);
        QCOMPARE(ecu.readElement("Inj_Oil_Plus_Wide_Values", 0, 2), 1500u);
        // Strictly rising over all 12 breakpoints: i = 1 compares bytes 2 and 3 with bytes 0 and
        // 1, and i = 11 ends at offset 22. Two equal neighbours would fail.
        for (int i = 1; i < 12; ++i) {
            QVERIFY(ecu.readElement("Inj_Rmp_Values", 2 * i, 2)
                    > ecu.readElement("Inj_Rmp_Values", 2 * i - 2, 2));
            QVERIFY(ecu.readElement("Inj_Oil_Plus_Wide_Values", 2 * i, 2)
                    > ecu.readElement("Inj_Oil_Plus_Wide_Values", 2 * i - 2, 2));
        }
    }

    // The options for the installation: parameter set, identity, fault
    // memory, calibration fault and the engine.
    void installationFromTheCommandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("hardware");
        QTest::addColumn<int>("hardwareC");
        QTest::addColumn<int>("software");
        QTest::addColumn<int>("engSpeedMin");
        QTest::addColumn<bool>("engineOn");
        QTest::addColumn<int>("calFault");
        QTest::addColumn<int>("calPercent");
        QTest::addColumn<QList<int>>("gasFaults");
        QTest::addColumn<QList<int>>("storedFaults");
        QTest::addColumn<QList<int>>("obdCodes");

        const QList<int> none;
        // With no options the default set gives 600 for Eng_Speed_Min_C, the engine runs, and the
        // fault percentage stands at 50 although no fault code is set.
        QTest::newRow("defaults") << QStringList() << 200 << 200 << 312 << 600 << true << 0 << 50
                                  << none << none << none;
        // Without a set the value of the table remains, 800 instead of 600.
        QTest::newRow("no set") << QStringList {"--set", "none"} << 200 << 200 << 312 << 800 << true
                                << 0 << 50 << none << none << none;
        // The path is not known while the rows are built, so {own} holds its place until the test
        // has made its temporary directory.
        QTest::newRow("own set") << QStringList {"--set", "{own}"} << 200 << 200 << 312 << 777
                                 << true << 0 << 50 << none << none << none;
        QTest::newRow("engine off") << QStringList {"--engine", "off"} << 200 << 200 << 312 << 600
                                    << false << 0 << 50 << none << none << none;
        // One hardware option sets both hardware numbers, so 627 is expected twice; the next row
        // gives the second its own value.
        QTest::newRow("versions") << QStringList {"--hardware", "627", "--software", "410"} << 627
                                  << 627 << 410 << 600 << true << 0 << 50 << none << none << none;
        QTest::newRow("hardware numbers apart")
            << QStringList {"--hardware", "612", "--hardware-c", "100"} << 612 << 100 << 312 << 600
            << true << 0 << 50 << none << none << none;
        QTest::newRow("calibration fault at 40 %")
            << QStringList {"--calfault", "3@40"} << 200 << 200 << 312 << 600 << true << 3 << 40
            << none << none << none;
        // Without a percentage after the code the fault comes at 50.
        QTest::newRow("calibration fault, halfway")
            << QStringList {"--calfault", "5"} << 200 << 200 << 312 << 600 << true << 5 << 50
            << none << none << none;
        // Numbers may be decimal or hex with 0x, and the options may be repeated, with the order
        // kept. P0420 and 0x0101 are two spellings of the same kind of code, stored as 0x0420 and
        // 0x0101.
        QTest::newRow("fault memory")
            << QStringList {"--gas-fault", "0x1D",  "--gas-fault", "3",     "--gas-fault-old", "42",
                            "--obd-code",  "P0420", "--obd-code",  "0x0101"}
            << 200 << 200 << 312 << 600 << true << 0 << 50 << QList<int> {0x1D, 3}
            << QList<int> {42} << QList<int> {0x0420, 0x0101};
    }
    void installationFromTheCommandLine()
    {
        QFETCH(QStringList, arguments);
        QTemporaryDir dir;
        const QString own = dir.filePath("own.set");
        // Written for every row, though only one uses it; 777 matches neither the table's 800 nor
        // the default set's 600.
        QVERIFY(writeSetFile(own, "Eng_Speed_Min_C:777\n"));
        arguments.replaceInStrings("{own}", own);
        QCommandLineParser parser;
        SimEcu::addOptions(parser);
        // The parser takes the first entry for the program's name and skips it, so one has to be
        // put in front.
        QVERIFY(parser.parse(QStringList {"ecusim"} + arguments));
        QString error;
        // The ECU becomes a child of this object and is deleted with it at the end of the test, so
        // nothing here deletes it.
        QObject owner;
        SimEcu *ecu = SimEcu::fromOptions(parser, &owner, &error);
        QVERIFY2(ecu, qPrintable(error));
        // QTEST compares with the column of that name in the current row, so the strings must
        // match the column names above.
        QTEST(int(ecu->readVariable("HardwareVer")), "hardware");
        QTEST(int(ecu->readVariable("HardwareVer_C")), "hardwareC");
        QTEST(int(ecu->readVariable("SoftwareVer")), "software");
        QTEST(int(ecu->readVariable("Eng_Speed_Min_C")), "engSpeedMin");
        QTEST(ecu->engineRunning(), "engineOn");
        QTEST(ecu->calibration().faultCode(), "calFault");
        QTEST(ecu->calibration().faultPercent(), "calPercent");
        // The argument selects the list: false for the faults given with --gas-fault, true for
        // those given with --gas-fault-old.
        QTEST(ecu->faultMemory().gasFaults(false), "gasFaults");
        QTEST(ecu->faultMemory().gasFaults(true), "storedFaults");
        QTEST(ecu->faultMemory().obdCodes(), "obdCodes");
    }

    // Many rows lie just outside a limit: codes 0 and 6 around the accepted 1 to 5, 100 % where 99
    // is the last allowed, 256 for a fault number of one byte, and 70000, which is more than two
    // bytes hold.
    void badInstallationOptions_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("engine neither on nor off") << QStringList {"--engine", "maybe"};
        QTest::newRow("no such set") << QStringList {"--set", "/no/such/file.set"};
        QTest::newRow("hardware too large") << QStringList {"--hardware", "70000"};
        QTest::newRow("negative hardware") << QStringList {"--hardware", "-1"};
        QTest::newRow("software not a number") << QStringList {"--software", "x"};
        QTest::newRow("calibration fault 0") << QStringList {"--calfault", "0"};
        QTest::newRow("calibration fault 6") << QStringList {"--calfault", "6"};
        QTest::newRow("at 100 %") << QStringList {"--calfault", "3@100"};
        QTest::newRow("at -1 %") << QStringList {"--calfault", "3@-1"};
        QTest::newRow("two percentages") << QStringList {"--calfault", "3@40@2"};
        QTest::newRow("gas fault 0") << QStringList {"--gas-fault", "0"};
        QTest::newRow("gas fault 256") << QStringList {"--gas-fault-old", "256"};
        QTest::newRow("gas fault not a number") << QStringList {"--gas-fault", "x"};
        QTest::newRow("no such OBD code") << QStringList {"--obd-code", "P9999"};
    }
    void badInstallationOptions()
    {
        QFETCH(QStringList, arguments);
        QCommandLineParser parser;
        SimEcu::addOptions(parser);
        // The parser only splits the arguments and knows nothing of their values, so it must
        // accept them here; the refusal has to come from fromOptions.
        QVERIFY(parser.parse(QStringList {"ecusim"} + arguments));
        QString error;
        QObject owner;
        QVERIFY(!SimEcu::fromOptions(parser, &owner, &error));
        QVERIFY(!error.isEmpty());
        // On failure no half-built ECU may stay behind as a child of the owner.
        QVERIFY(owner.children().isEmpty());
    }

    void silentAfter()
    {
        SimEcu ecu;
        SimEcu::Faults faults;
        // Three commands are answered: the CONNECT in connectEcu and two reads. The fourth and
        // fifth bring nothing, not even a CONNECT.
        faults.silentAfter = 3;
        ecu.setFaults(faults);
        connectEcu(ecu);
        QCOMPARE(exchange(ecu, hex("0F02010040000000")).size(), 1);
        QCOMPARE(exchange(ecu, hex("0F03010040000000")).size(), 1);
        QVERIFY(exchange(ecu, hex("0F04010040000000")).isEmpty());
        QVERIFY(exchange(ecu, hex("0105010055555555")).isEmpty());
        // Commands left unanswered are counted too: 3 + 2 = 5.
        QCOMPARE(ecu.commandsReceived(), 5);

        // 0 means silent from the first command on, so it cannot serve as the value for no fault;
        // the default is -1.
        faults.silentAfter = 0;
        SimEcu mute;
        mute.setFaults(faults);
        QVERIFY(exchange(mute, hex("0101010055555555")).isEmpty());

        // A silence that ends: commands 3 and 4 go unanswered, 5 is answered.
        SimEcu pause;
        // Two commands are answered, the next two are swallowed, and then the ECU speaks again
        // with its session still open.
        faults.silentAfter = 2;
        faults.silentFor = 2;
        pause.setFaults(faults);
        connectEcu(pause);
        QCOMPARE(exchange(pause, hex("0F02010040000000")).size(), 1);
        QVERIFY(exchange(pause, hex("0F03010040000000")).isEmpty());
        QVERIFY(exchange(pause, hex("0F04010040000000")).isEmpty());
        QCOMPARE(exchange(pause, hex("0F05010040000000")).size(), 1);
    }

    void negativeAnswers()
    {
        SimEcu ecu;
        SimEcu::Faults faults;
        // The code names the command to refuse, here DNLOAD, and not the return code, which is 33.
        // Other commands pass, as the SET_MTA below shows.
        faults.negativeCode = 0x03;
        faults.negativeCount = 2;
        ecu.setFaults(faults);
        ecu.loadTable(testTable());
        connectEcu(ecu);
        QCOMPARE(quint8(answerTo(ecu, hex("0201000040000000")).at(1)), quint8(0x00));
        const QByteArray refused = answerTo(ecu, hex("0302015555555555"));
        QCOMPARE(refused.toHex(' '), hex("FF33020000000000").toHex(' '));
        // A refused download must not write, and must not move the transfer address either: the
        // third one, which is carried out, lands on this same byte.
        QCOMPARE(ecu.memory(0x40000000, 1), hex("00"));
        QCOMPARE(quint8(answerTo(ecu, hex("0303015555555555")).at(1)), quint8(0x33));
        // The third one is carried out.
        QCOMPARE(quint8(answerTo(ecu, hex("0304015555555555")).at(1)), quint8(0x00));
        QCOMPARE(ecu.memory(0x40000000, 1), hex("55"));

        // New faults count their refusals afresh.
        ecu.setFaults(faults);
        // Two refusals were used up before, so 33 here shows that setFaults starts the count
        // again.
        QCOMPARE(quint8(answerTo(ecu, hex("0305015555555555")).at(1)), quint8(0x33));

        // A count of 0 means without limit, so all five reads below are refused.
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
        // Every second answer carries its counter plus one. The CONNECT is answer 1 and therefore
        // right.
        faults.wrongCounterEvery = 2;
        ecu.setFaults(faults);
        connectEcu(ecu); // answer 1
        QCOMPARE(answerTo(ecu, hex("0F40010040000000")).at(2), char(0x41)); // answer 2
        // Answer 3 is right again: 41 was sent and 41 comes back.
        QCOMPARE(answerTo(ecu, hex("0F41010040000000")).at(2), char(0x41));
        // Answer 4 is wrong again, and FF + 1 wraps to 00 in one byte.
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
        // Nothing may be emitted inside receiveCro once a delay is set; the answers need the event
        // loop, which the next line runs.
        QCOMPARE(spy.count(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 2, 5000);
        // Ten milliseconds less than the delay, because a coarse Qt timer may fire up to 5 %
        // early.
        QVERIFY(clock.elapsed() >= 190);
        // Both answers wait at the same time, and they must still come out in the order of their
        // commands.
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

        // -1 stands for off in silentAfter and negativeCode, where 0 could be a real setting; the
        // other three are off at 0.
        QTest::newRow("defaults") << QStringList() << true << int(SimEcu::Var) << -1 << -1 << 0 << 0
                                  << 0;
        QTest::newRow("everything") << QStringList {"--table",
                                                    "var_new",
                                                    "--silent-after",
                                                    "12",
                                                    "--silent-for",
                                                    "4",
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
        // The zeros in this row and the invalid ones after it are only there to fill the columns.
        // The test returns before it reads them.
        QTest::newRow("unknown table")
            << QStringList {"--table", "old"} << false << 0 << 0 << 0 << 0 << 0 << 0;
        QTest::newRow("not a number")
            << QStringList {"--silent-after", "many"} << false << 0 << 0 << 0 << 0 << 0 << 0;
        QTest::newRow("code too large")
            << QStringList {"--negative", "0x100"} << false << 0 << 0 << 0 << 0 << 0 << 0;
        QTest::newRow("silent for 0")
            << QStringList {"--silent-for", "0"} << false << 0 << 0 << 0 << 0 << 0 << 0;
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
        // A null result and an error text must go together: an ECU with an empty error, or no ECU
        // and a reason.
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

// The tests need no window, but the delayed answers need an event loop, so a core application is
// enough.
QTEST_GUILESS_MAIN(TestSimEcu)
#include "tst_simecu.moc"
