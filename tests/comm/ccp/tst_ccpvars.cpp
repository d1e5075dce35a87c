// The variable table, the memory mirror and every read and write by name,
// by element, by address and as map runs, against a small table with the
// odd rows the real ones carry.

#include "CCPAgreement.h"
#include "CcpTestAccess.h"
#include "DataProcess.h"
#include "TestSupport.h"

#include <QtTest>

#include <limits>

namespace {

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

QString testTable()
{
    return QStringLiteral(GASECU_TEST_DATA_DIR "/ccp_vartable.ini");
}

// A queued command as (code, address, size) for reads and SET_MTA, or
// (code, 0, data) for writes.
QString describe(const QByteArray &cro)
{
    const quint8 code = quint8(cro.at(0));
    if (code == 0x0F || code == 0x02) {
        const quint32 addr = (quint32(quint8(cro.at(4))) << 24) | (quint32(quint8(cro.at(5))) << 16)
            | (quint32(quint8(cro.at(6))) << 8) | quint32(quint8(cro.at(7)));
        if (code == 0x02)
            return QStringLiteral("SET_MTA %1").arg(addr, 8, 16, QLatin1Char('0'));
        return QStringLiteral("SHORT_UP %1 %2")
            .arg(addr, 8, 16, QLatin1Char('0'))
            .arg(int(cro.at(2)));
    }
    if (code == 0x03)
        return QStringLiteral("DNLOAD ")
            + QString::fromLatin1(cro.mid(3, quint8(cro.at(2))).toHex());
    if (code == 0x23)
        return QStringLiteral("DNLOAD_6 ") + QString::fromLatin1(cro.mid(2).toHex());
    return QString::fromLatin1(cro.toHex());
}

QStringList describeAll(const QList<QByteArray> &cros)
{
    QStringList out;
    for (const QByteArray &cro : cros)
        out << describe(cro);
    return out;
}

// The reads of everything in the test table, as the full read queues them.
QStringList fullReadOfTestTable()
{
    QStringList expected;
    // In the table's (ordinal) order, one run per name.
    expected << "SHORT_UP 400000c9 1"; // Auto_Cal_Fault; Bad_Address is at 0
    expected << "SHORT_UP 400000c1 1" // Bank1_LongTrim
             << "SHORT_UP 400000c0 2" // Bank1_ShortLongTrim
             << "SHORT_UP 400000c0 1" // Bank1_ShortTrim
             << "SHORT_UP 40009310 2" // Battery_Input
             << "SHORT_UP 400007d0 5"
             << "SHORT_UP 400007d5 5" // CALIDcode
             << "SHORT_UP 4000930c 4" // CVN_Code_u32
             << "SHORT_UP 400092e8 5"
             << "SHORT_UP 400092ed 5"
             << "SHORT_UP 400092f2 2" // CoolantTemp_Gain_x
             << "SHORT_UP 40009302 2"; // Coolant_Temp_Group
    for (int k = 0; k < 140; k += 5)
        expected << QStringLiteral("SHORT_UP %1 5").arg(0x400091b0 + k, 8, 16);
    expected << "SHORT_UP 4000923c 4" // Crank_Angle_Adv_Map
             << "SHORT_UP 40009350 2" // Eng_Speed_Min_C
             << "SHORT_UP 40009398 1" // Gas_Press_Diff_Flag_C
             << "SHORT_UP 40009300 1" // Gas_Temp
             << "SHORT_UP 40009320 2" // Inj_Gas_Time_Min1_C
             << "SHORT_UP 40009308 4" // Milage_total
             << "SHORT_UP 40009304 3" // Odd_Three_Bytes
             << "SHORT_UP 400000ca 1" // Padded_Name
             << "SHORT_UP 400167ff 1" // Ram_Last_Byte; Ram_Past_End, RunAutoCali_EN refused
             << "SHORT_UP 40009313 1" // Signed_Empty
             << "SHORT_UP 40009312 1" // Signed_Upper_False
             << "SHORT_UP 40000a00 5"
             << "SHORT_UP 40000a05 5"
             << "SHORT_UP 40000a0a 5"
             << "SHORT_UP 40000a0f 5"; // Vehicle_maker
    return expected;
}

} // namespace

class TestCcpVars : public QObject
{
    Q_OBJECT

    TempAppDir *m_dir = nullptr;
    CCPAgreement *m_ccp = nullptr;

    quint32 addrOf(const QString &name) const { return quint32(m_ccp->getVarAdr(name)); }

    // Connects (the CONNECT answer loads a built-in table), then puts the
    // test table in force.
    void connectEcu()
    {
        m_ccp->sendConnectCmd();
        QByteArray answer(8, '\0');
        answer[0] = char(0xFF);
        answer[2] = char(CcpTestAccess::queue(*m_ccp).first().ctr);
        m_ccp->readCanData(answer);
        m_ccp->sendCmdListData();
        QVERIFY(m_ccp->m_connected);
        QVERIFY(CcpTestAccess::loadTable(*m_ccp, testTable()));
    }

private slots:
    void initTestCase() { DataProcess::setSystemPortsListed(false); }

    void init()
    {
        qputenv("GASECU_PORTS", QByteArray());
        m_dir = new TempAppDir;
        CcpTestAccess::resetRunCounters();
        m_ccp = new CCPAgreement;
        CcpTestAccess::stopTimers(*m_ccp);
        QVERIFY(CcpTestAccess::loadTable(*m_ccp, testTable()));
    }

    void cleanup()
    {
        delete m_ccp;
        m_ccp = nullptr;
        delete m_dir;
        m_dir = nullptr;
    }

    void tableRows_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<quint32>("addr");
        QTest::addColumn<int>("byte");
        QTest::addColumn<bool>("isSigned");
        QTest::addColumn<float>("multiple");

        QTest::newRow("plain row") << "Eng_Speed_Min_C" << 0x40009350u << 2 << false << 1.0f;
        QTest::newRow("scale factor") << "Bank1_ShortTrim" << 0x400000c0u << 1 << false << 0.78125f;
        QTest::newRow("\"ture\" counts as signed")
            << "CoolantTemp_Gain_x" << 0x400092e8u << 12 << true << 1.0f;
        QTest::newRow("\"True\"") << "Coolant_Temp_Group" << 0x40009302u << 2 << true << 1.0f;
        QTest::newRow("\"1\"") << "CVN_Code_u32" << 0x4000930cu << 4 << true << 1.0f;
        QTest::newRow("\"0\"") << "Battery_Input" << 0x40009310u << 2 << false << 0.00625f;
        QTest::newRow("\"FALSE\"") << "Signed_Upper_False" << 0x40009312u << 1 << false << 1.0f;
        QTest::newRow("empty sign") << "Signed_Empty" << 0x40009313u << 1 << false << 1.0f;
        QTest::newRow("trailing blank trimmed")
            << "Auto_Cal_Fault" << 0x400000c9u << 1 << false << 1.0f;
        QTest::newRow("blanks on both sides trimmed")
            << "Padded_Name" << 0x400000cau << 1 << false << 1.0f;
        QTest::newRow("group given twice: merged, later keys win")
            << "Gas_Press_Diff_Flag_C" << 0x40009398u << 1 << false << 2.0f;
        QTest::newRow("identical groups")
            << "Inj_Gas_Time_Min1_C" << 0x40009320u << 2 << false << 0.001f;
        QTest::newRow("address without prefix, '#' keys beside it")
            << "CALIDcode" << 0x400007d0u << 10 << false << 1.0f;
        QTest::newRow("address 0") << "RunAutoCali_EN" << 0u << 1 << false << 1.0f;
        QTest::newRow("address that does not convert") << "Bad_Address" << 0u << 1 << false << 1.0f;
    }

    void tableRows()
    {
        QFETCH(QString, name);
        QFETCH(quint32, addr);
        QFETCH(int, byte);
        QFETCH(bool, isSigned);
        QFETCH(float, multiple);

        const QMap<QString, VarInfo> &table = CcpTestAccess::table(*m_ccp);
        QVERIFY2(table.contains(name), qPrintable(name));
        const VarInfo info = table.value(name);
        QCOMPARE(info.addr, addr);
        QCOMPARE(info.byte, byte);
        QCOMPARE(info.isSigned, isSigned);
        QCOMPARE(info.multiple, multiple);
        QCOMPARE(m_ccp->getVarAdr(name), int(addr));
        QCOMPARE(m_ccp->getVarSize(name), byte);
    }

    void tableOrderAndNames()
    {
        // Ordinal order: capitals before '_' before small letters.
        const QStringList expected = {
            "Auto_Cal_Fault",
            "Bad_Address",
            "Bank1_LongTrim",
            "Bank1_ShortLongTrim",
            "Bank1_ShortTrim",
            "Battery_Input",
            "CALIDcode",
            "CVN_Code_u32",
            "CoolantTemp_Gain_x",
            "Coolant_Temp_Group",
            "Crank_Angle_Adv_Map",
            "Eng_Speed_Min_C",
            "Gas_Press_Diff_Flag_C",
            "Gas_Temp",
            "Inj_Gas_Time_Min1_C",
            "Milage_total",
            "Odd_Three_Bytes",
            "Padded_Name",
            "Ram_Last_Byte",
            "Ram_Past_End",
            "RunAutoCali_EN",
            "Signed_Empty",
            "Signed_Upper_False",
            "Vehicle_maker",
        };
        QCOMPARE(CcpTestAccess::table(*m_ccp).keys(), expected);
        QCOMPARE(m_ccp->getVarAdr("Auto_Cal_Fault "), 0);
        QCOMPARE(m_ccp->getVarAdr("eng_speed_min_c"), 0);
    }

    void unreadableTableLeavesItEmpty()
    {
        QVERIFY(!CcpTestAccess::loadTable(*m_ccp, m_dir->path() + "/missing.ini"));
        QVERIFY(CcpTestAccess::table(*m_ccp).isEmpty());
        QCOMPARE(m_ccp->getVarValue("Eng_Speed_Min_C"), 0);
    }

    void addressValue_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("byteNum");
        QTest::addColumn<qint32>("expected");

        QTest::newRow("two bytes big-endian") << hex("1234") << 2 << 0x1234;
        QTest::newRow("four bytes, top bit set") << hex("80000001") << 4 << -2147483647;
        QTest::newRow("one byte unsigned") << hex("FF") << 1 << 255;
        QTest::newRow("three bytes") << hex("010203") << 3 << 0x010203;
        QTest::newRow("never read") << QByteArray() << 4 << 0;
        QTest::newRow("size 0") << hex("12") << 0 << 0;
        QTest::newRow("negative size") << hex("12") << -1 << 0;
        // Byte weights repeat every four bytes.
        QTest::newRow("five bytes") << hex("0102030405") << 5 << 0x02030406;
    }

    void addressValue()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, byteNum);
        QFETCH(qint32, expected);

        const quint32 addr = 0x40002000;
        CcpTestAccess::setMirror(*m_ccp, addr, bytes);
        QCOMPARE(m_ccp->getAdrValue(addr, qint8(byteNum)), expected);
    }

    // Whole-variable and element reads of the same bytes, and the converted
    // value.
    void signAndOffsetRules_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint32>("whole");
        QTest::addColumn<int>("elementSize");
        QTest::addColumn<qint32>("element");
        QTest::addColumn<double>("converted");

        QTest::newRow("signed byte") << "Gas_Temp" << hex("FF") << -1 << 1 << -1 << -1.0;
        QTest::newRow("unsigned byte")
            << "Signed_Upper_False" << hex("FF") << 255 << 1 << 255 << 255.0;
        QTest::newRow("signed 16 bits, lowest")
            << "Coolant_Temp_Group" << hex("8000") << -32768 << 2 << -32768 << -32768.0;
        QTest::newRow("signed 16 bits, highest")
            << "Coolant_Temp_Group" << hex("7FFF") << 32767 << 2 << 32767 << 32767.0;
        QTest::newRow("signed element of one byte")
            << "Coolant_Temp_Group" << hex("FE01") << -511 << 1 << -2 << -511.0;
        QTest::newRow("signed 3 bytes read 0")
            << "Odd_Three_Bytes" << hex("010203") << 0 << 3 << 0 << 0.0;
        QTest::newRow("signed 32 bits")
            << "CVN_Code_u32" << hex("FFFFFFFE") << -2 << 4 << -2 << -2.0;
        QTest::newRow("unsigned 32 bits wraps to signed")
            << "Milage_total" << hex("80000000") << std::numeric_limits<qint32>::min() << 4
            << std::numeric_limits<qint32>::min() << -2147483648.0;
        QTest::newRow("trim at its centre")
            << "Bank1_ShortTrim" << hex("80") << 0 << 1 << 128 << 0.0;
        QTest::newRow("trim at 0") << "Bank1_ShortTrim" << hex("00") << -128 << 1 << 0 << -100.0;
        QTest::newRow("long trim") << "Bank1_LongTrim" << hex("90") << 16 << 1 << 144 << 12.5;
        QTest::newRow("combined trims: only the element read is shifted")
            << "Bank1_ShortLongTrim" << hex("8082") << 0x8082 << 2 << 0x8082 - 128
            << double(0x8082) * double(0.78125f);
        QTest::newRow("combined trims, one byte") << "Bank1_ShortLongTrim" << hex("80") << 0x8000
                                                  << 1 << 0 << double(0x8000) * double(0.78125f);
        QTest::newRow("crank-advance map: element read 60 lower, whole read 0")
            << "Crank_Angle_Adv_Map" << hex("46") << 0 << 1 << 10 << 0.0;
        QTest::newRow("scaled 16 bits")
            << "Battery_Input" << hex("08A0") << 2208 << 2 << 2208 << double(2208.0f * 0.00625f);
    }

    void signAndOffsetRules()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(qint32, whole);
        QFETCH(int, elementSize);
        QFETCH(qint32, element);
        QFETCH(double, converted);

        CcpTestAccess::setMirror(*m_ccp, addrOf(name), bytes);
        QCOMPARE(m_ccp->getVarValue(name), whole);
        QCOMPARE(m_ccp->getVarValue(name, 0, quint8(elementSize), 0), element);
        QCOMPARE(m_ccp->getVarValue(name, 0, quint8(elementSize)), element);
        QCOMPARE(m_ccp->getVarConverValue(name), converted);
    }

    void elementReadsAtOffsets()
    {
        const quint32 map = addrOf("Crank_Angle_Adv_Map");
        CcpTestAccess::setMirror(*m_ccp, map + 4, hex("46"));
        CcpTestAccess::setMirror(*m_ccp, map + 143, hex("3B"));
        QCOMPARE(m_ccp->getVarValue("Crank_Angle_Adv_Map", 4, 1), 10);
        QCOMPARE(m_ccp->getVarValue("Crank_Angle_Adv_Map", 143, 1), -1);
        // Never read: 0 - 60.
        QCOMPARE(m_ccp->getVarValue("Crank_Angle_Adv_Map", 5, 1), -60);
        // The offset is not checked against the size.
        CcpTestAccess::setMirror(*m_ccp, map + 200, hex("0102"));
        QCOMPARE(m_ccp->getVarValue("Crank_Angle_Adv_Map", 200, 2), 0x0102 - 60);
        // The signed arrays are sign-extended per element.
        CcpTestAccess::setMirror(*m_ccp, addrOf("CoolantTemp_Gain_x") + 3, hex("F6"));
        QCOMPARE(m_ccp->getVarValue("CoolantTemp_Gain_x", 3, 1), -10);
    }

    void namesTheTableLacks()
    {
        CcpTestAccess::setMirror(*m_ccp, 0, hex("7F7F7F7F"));
        QCOMPARE(m_ccp->getVarValue("No_Such_Name"), 0);
        QCOMPARE(m_ccp->getVarValue("No_Such_Name", 0, 1), 0);
        QCOMPARE(m_ccp->getVarConverValue("No_Such_Name"), 0.0);
        QCOMPARE(m_ccp->getVarAdr("No_Such_Name"), 0);
        QCOMPARE(m_ccp->getVarSize("No_Such_Name"), 0);
        // The single trims keep their offset even then.
        QCOMPARE(m_ccp->getVarValue("Bank2_ShortTrim"), -128);
        QCOMPARE(m_ccp->getVarValue("Bank2_LongTrim"), -128);
        QCOMPARE(m_ccp->getVarConverValue("Bank2_ShortTrim"), 0.0);
        QCOMPARE(m_ccp->getVarValue("Bank2_ShortLongTrim", 0, 2), 0);
    }

    // Which names the table in force knows, for the two built-in tables:
    // the names that only one of them has are known only while it is in
    // force.
    void knownNames_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("known");
        QTest::newRow("both tables, old") << ":/var.ini"
                                          << "Eng_EngCircleAver_Speed" << true;
        QTest::newRow("both tables, new") << ":/var_new.ini"
                                          << "Eng_EngCircleAver_Speed" << true;
        QTest::newRow("old only, old") << ":/var.ini"
                                       << "Crank_Angle_Adv_Used" << true;
        QTest::newRow("old only, new") << ":/var_new.ini"
                                       << "Crank_Angle_Adv_Used" << false;
        QTest::newRow("new only, new") << ":/var_new.ini"
                                       << "CVNcode" << true;
        QTest::newRow("new only, old") << ":/var.ini"
                                       << "CVNcode" << false;
        QTest::newRow("case counts") << ":/var.ini"
                                     << "eng_engcircleaver_speed" << false;
        QTest::newRow("empty name") << ":/var.ini"
                                    << "" << false;
    }

    void knownNames()
    {
        QFETCH(QString, table);
        QFETCH(QString, name);
        QFETCH(bool, known);
        QVERIFY(CcpTestAccess::loadTable(*m_ccp, table));
        QCOMPARE(m_ccp->hasVar(name), known);
    }

    // Writes in any state: the mirror takes the bytes at once; only a
    // connected ECU gets commands.
    void writes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("offset"); // -1: whole-variable write
        QTest::addColumn<int>("size");
        QTest::addColumn<double>("value");
        QTest::addColumn<quint32>("mirrorAddr");
        QTest::addColumn<QByteArray>("mirrorBytes");
        QTest::addColumn<QStringList>("commands");

        QTest::newRow("truncated toward zero")
            << "Eng_Speed_Min_C" << -1 << 0 << 799.9 << 0x40009350u << hex("031F")
            << QStringList {"SET_MTA 40009350", "DNLOAD 031f"};
        QTest::newRow("negative") << "Eng_Speed_Min_C" << -1 << 0 << -1.0 << 0x40009350u
                                  << hex("FFFF") << QStringList {"SET_MTA 40009350", "DNLOAD ffff"};
        QTest::newRow("low-order bytes of a larger value")
            << "Eng_Speed_Min_C" << -1 << 0 << 70000.0 << 0x40009350u << hex("1170")
            << QStringList {"SET_MTA 40009350", "DNLOAD 1170"};
        QTest::newRow("negative fraction truncated toward zero")
            << "Gas_Temp" << -1 << 0 << -5.9 << 0x40009300u << hex("FB")
            << QStringList {"SET_MTA 40009300", "DNLOAD fb"};
        QTest::newRow("four bytes")
            << "Milage_total" << -1 << 0 << 86000.7 << 0x40009308u << hex("00014FF0")
            << QStringList {"SET_MTA 40009308", "DNLOAD 00014ff0"};
        QTest::newRow("largest unsigned 32-bit value")
            << "Milage_total" << -1 << 0 << 4294967295.0 << 0x40009308u << hex("FFFFFFFF")
            << QStringList {"SET_MTA 40009308", "DNLOAD ffffffff"};
        QTest::newRow("smallest signed 32-bit value")
            << "CVN_Code_u32" << -1 << 0 << -2147483648.0 << 0x4000930cu << hex("80000000")
            << QStringList {"SET_MTA 4000930c", "DNLOAD 80000000"};
        QTest::newRow("last RAM byte")
            << "Ram_Last_Byte" << -1 << 0 << 7.0 << 0x400167ffu << hex("07")
            << QStringList {"SET_MTA 400167ff", "DNLOAD 07"};
        QTest::newRow("outside the RAM window: mirror only")
            << "Ram_Past_End" << -1 << 0 << 7.0 << 0x40016800u << hex("07") << QStringList();
        QTest::newRow("address 0: mirror only")
            << "RunAutoCali_EN" << -1 << 0 << 1.0 << 0u << hex("01") << QStringList();
        QTest::newRow("element of the crank-advance map: 60 added")
            << "Crank_Angle_Adv_Map" << 4 << 1 << 10.0 << 0x400091b4u << hex("46")
            << QStringList {"SET_MTA 400091b4", "DNLOAD 46"};
        QTest::newRow("two-byte element")
            << "Inj_Gas_Time_Min1_C" << 0 << 2 << 2500.0 << 0x40009320u << hex("09C4")
            << QStringList {"SET_MTA 40009320", "DNLOAD 09c4"};
        QTest::newRow("element of a name the table lacks: mirror at the offset")
            << "No_Such_Name" << 0x10 << 1 << 5.0 << 0x10u << hex("05") << QStringList();
    }

    void writes()
    {
        QFETCH(QString, name);
        QFETCH(int, offset);
        QFETCH(int, size);
        QFETCH(double, value);
        QFETCH(quint32, mirrorAddr);
        QFETCH(QByteArray, mirrorBytes);
        QFETCH(QStringList, commands);

        for (bool connected : {false, true}) {
            cleanup();
            init();
            if (connected)
                connectEcu();
            const qint32 counter = CcpTestAccess::counter(*m_ccp);
            if (offset < 0)
                m_ccp->writeVarValue(name, value);
            else
                m_ccp->writeVarValue(name, offset, quint8(size), value);
            QCOMPARE(CcpTestAccess::mirror(*m_ccp, mirrorAddr, mirrorBytes.size()).toHex(),
                     mirrorBytes.toHex());
            QCOMPARE(CcpTestAccess::mirrorSize(*m_ccp), mirrorBytes.size());
            QCOMPARE(describeAll(CcpTestAccess::queuedCros(*m_ccp)),
                     connected ? commands : QStringList());
            // Dropped commands still used their counter values.
            QCOMPARE(CcpTestAccess::counter(*m_ccp), counter + commands.size());
        }
    }

    void writtenValueReadsBack()
    {
        m_ccp->writeVarValue("Eng_Speed_Min_C", 799.9);
        QCOMPARE(m_ccp->getVarValue("Eng_Speed_Min_C"), 799);
        m_ccp->writeVarValue("Crank_Angle_Adv_Map", 4, 1, -20);
        QCOMPARE(m_ccp->getVarValue("Crank_Angle_Adv_Map", 4, 1), -20);
        m_ccp->writeVarValue("Gas_Temp", -40);
        QCOMPARE(m_ccp->getVarValue("Gas_Temp"), -40);
        m_ccp->writeVarValue("Bank1_ShortTrim", 128 + 12);
        QCOMPARE(m_ccp->getVarValue("Bank1_ShortTrim"), 12);
    }

    void writeOfANameTheTableLacks()
    {
        connectEcu();
        const qint32 counter = CcpTestAccess::counter(*m_ccp);
        m_ccp->writeVarValue("No_Such_Name", 5);
        QCOMPARE(CcpTestAccess::mirrorSize(*m_ccp), 0);
        QVERIFY(CcpTestAccess::queue(*m_ccp).isEmpty());
        QCOMPARE(CcpTestAccess::counter(*m_ccp), counter);
    }

    // Values that are not numbers or do not fit 32 bits write nothing at all.
    void writeRefusesValuesThatDoNotFit_data()
    {
        QTest::addColumn<double>("value");
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("+inf") << std::numeric_limits<double>::infinity();
        QTest::newRow("-inf") << -std::numeric_limits<double>::infinity();
        QTest::newRow("2^32") << 4294967296.0;
        QTest::newRow("below -2^31") << -2147483649.0;
        QTest::newRow("huge") << 1e300;
    }

    void writeRefusesValuesThatDoNotFit()
    {
        QFETCH(double, value);
        connectEcu();
        const qint32 counter = CcpTestAccess::counter(*m_ccp);
        m_ccp->writeVarValue("Milage_total", value);
        m_ccp->writeVarValue("Milage_total", 0, 4, value);
        QCOMPARE(CcpTestAccess::mirrorSize(*m_ccp), 0);
        QVERIFY(CcpTestAccess::queue(*m_ccp).isEmpty());
        QCOMPARE(CcpTestAccess::counter(*m_ccp), counter);
    }

    void addressWrites()
    {
        connectEcu();
        // More bytes than one DNLOAD carries: the mirror and the ECU get the
        // same run, in pieces behind one SET_MTA.
        m_ccp->writeAdrValue(0x40003000, 0x01020304, 7);
        QCOMPARE(CcpTestAccess::mirror(*m_ccp, 0x40003000, 7).toHex(),
                 QByteArray("02030401020304"));
        QCOMPARE(describeAll(CcpTestAccess::queuedCros(*m_ccp)),
                 (QStringList {"SET_MTA 40003000", "DNLOAD_6 020304010203", "DNLOAD 04"}));
        CcpTestAccess::clearQueue(*m_ccp);

        // Nothing to write: SET_MTA alone, the empty DNLOAD never leaves.
        m_ccp->writeAdrValue(0x40003100, 5, 0);
        QCOMPARE(describeAll(CcpTestAccess::queuedCros(*m_ccp)),
                 (QStringList {"SET_MTA 40003100"}));
    }

    void mapRuns_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QByteArray>("saved");
        QTest::addColumn<int>("dataNum");
        QTest::addColumn<int>("dataDrc");
        QTest::addColumn<quint32>("addr");
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<QStringList>("commands");

        const quint32 map = 0x400091b0;
        QTest::newRow("two bytes reversed")
            << "Crank_Angle_Adv_Map" << 10 << hex("3412") << 2 << 0 << map + 10 << hex("1234")
            << QStringList {"SET_MTA 400091ba", "DNLOAD 1234"};
        QTest::newRow("two bytes in order")
            << "Crank_Angle_Adv_Map" << 10 << hex("3412") << 2 << 1 << map + 10 << hex("3412")
            << QStringList {"SET_MTA 400091ba", "DNLOAD 3412"};
        QTest::newRow("five bytes")
            << "Crank_Angle_Adv_Map" << 0 << hex("0102030405") << 5 << 1 << map << hex("0102030405")
            << QStringList {"SET_MTA 400091b0", "DNLOAD 0102030405"};
        QTest::newRow("six bytes go as DNLOAD_6")
            << "Crank_Angle_Adv_Map" << 138 << hex("010203040506") << 6 << 1 << map + 138
            << hex("010203040506") << QStringList {"SET_MTA 4000923a", "DNLOAD_6 010203040506"};
        QTest::newRow("six bytes reversed")
            << "Crank_Angle_Adv_Map" << 0 << hex("010203040506") << 6 << 0 << map
            << hex("060504030201") << QStringList {"SET_MTA 400091b0", "DNLOAD_6 060504030201"};
        QTest::newRow("name the table lacks: mirror at the offset only")
            << "No_Such_Name" << 0x20 << hex("3412") << 2 << 0 << 0x20u << hex("1234")
            << QStringList();
        QTest::newRow("more saved than announced: the run is the first bytes")
            << "Crank_Angle_Adv_Map" << 0 << hex("AABBCC") << 2 << 1 << map << hex("AABB")
            << QStringList {"SET_MTA 400091b0", "DNLOAD aabb"};
        QTest::newRow("fewer saved than announced: nothing written")
            << "Crank_Angle_Adv_Map" << 0 << hex("AA") << 2 << 1 << map << QByteArray()
            << QStringList();
    }

    void mapRuns()
    {
        QFETCH(QString, name);
        QFETCH(int, offset);
        QFETCH(QByteArray, saved);
        QFETCH(int, dataNum);
        QFETCH(int, dataDrc);
        QFETCH(quint32, addr);
        QFETCH(QByteArray, written);
        QFETCH(QStringList, commands);

        connectEcu();
        for (const char b : saved)
            m_ccp->saveMapValue(quint8(b));
        m_ccp->writeMapValue(name, offset, qint8(dataNum), qint8(dataDrc));
        QCOMPARE(CcpTestAccess::mirror(*m_ccp, addr, written.size()).toHex(), written.toHex());
        QCOMPARE(CcpTestAccess::mirrorSize(*m_ccp), written.size());
        QCOMPARE(describeAll(CcpTestAccess::queuedCros(*m_ccp)), commands);

        // The gathered bytes are gone: the next run starts empty.
        CcpTestAccess::clearQueue(*m_ccp);
        m_ccp->saveMapValue(0x77);
        m_ccp->writeMapValue("Crank_Angle_Adv_Map", 100, 1, 0);
        QCOMPARE(describeAll(CcpTestAccess::queuedCros(*m_ccp)),
                 (QStringList {"SET_MTA 40009214", "DNLOAD 77"}));
    }

    void polling_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("offset"); // -1: the whole variable
        QTest::addColumn<int>("size");
        QTest::addColumn<QStringList>("reads");

        QStringList mapReads;
        for (int k = 0; k < 140; k += 5)
            mapReads << QStringLiteral("SHORT_UP %1 5").arg(0x400091b0 + k, 8, 16);
        mapReads << "SHORT_UP 4000923c 4";
        QTest::newRow("144-byte map: 28 reads of 5 and one of 4")
            << "Crank_Angle_Adv_Map" << -1 << 0 << mapReads;
        QTest::newRow("12-byte array")
            << "CoolantTemp_Gain_x" << -1 << 0
            << QStringList {"SHORT_UP 400092e8 5", "SHORT_UP 400092ed 5", "SHORT_UP 400092f2 2"};
        QTest::newRow("scalar") << "Milage_total" << -1 << 0 << QStringList {"SHORT_UP 40009308 4"};
        QTest::newRow("element") << "Crank_Angle_Adv_Map" << 140 << 4
                                 << QStringList {"SHORT_UP 4000923c 4"};
        QTest::newRow("element of 7 bytes")
            << "Crank_Angle_Adv_Map" << 2 << 7
            << QStringList {"SHORT_UP 400091b2 5", "SHORT_UP 400091b7 2"};
        QTest::newRow("element of 0 bytes")
            << "Crank_Angle_Adv_Map" << 0 << 0 << QStringList {"SHORT_UP 400091b0 0"};
        QTest::newRow("last RAM byte")
            << "Ram_Last_Byte" << -1 << 0 << QStringList {"SHORT_UP 400167ff 1"};
        QTest::newRow("outside the RAM window") << "Ram_Past_End" << -1 << 0 << QStringList();
        QTest::newRow("address 0") << "RunAutoCali_EN" << -1 << 0 << QStringList();
        QTest::newRow("name the table lacks") << "No_Such_Name" << -1 << 0 << QStringList();
        QTest::newRow("element of a name the table lacks")
            << "No_Such_Name" << 0x40000000 << 1 << QStringList();
    }

    void polling()
    {
        QFETCH(QString, name);
        QFETCH(int, offset);
        QFETCH(int, size);
        QFETCH(QStringList, reads);

        connectEcu();
        if (offset < 0)
            m_ccp->addPollingOneVar(name);
        else
            m_ccp->addPollingOneVar(name, offset, quint8(size));
        QCOMPARE(describeAll(CcpTestAccess::queuedCros(*m_ccp)), reads);
    }

    // The pages poll on their own timers; a read already waiting in the
    // queue is not queued again, unless a write to its bytes stands behind
    // it. Steps: "poll NAME", "poll NAME OFFSET SIZE", "write NAME VALUE",
    // "send" (the scheduler sends the head), "dnload" (a DNLOAD at an
    // address the queue does not know), "readall" (the full read, which
    // queues every read it makes).
    void repeatedPolling_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("queued");

        const QString speed = "SHORT_UP 40009350 2";
        QTest::newRow("asked twice: queued once")
            << QStringList {"poll Eng_Speed_Min_C", "poll Eng_Speed_Min_C"} << QStringList {speed};
        QTest::newRow("sent, then asked again: queued again")
            << QStringList {"poll Eng_Speed_Min_C", "send", "poll Eng_Speed_Min_C"}
            << QStringList {speed, speed};
        QTest::newRow("a write to its bytes behind it: queued again")
            << QStringList {"poll Eng_Speed_Min_C", "write Eng_Speed_Min_C 800",
                            "poll Eng_Speed_Min_C"}
            << QStringList {speed, "SET_MTA 40009350", "DNLOAD 0320", speed};
        QTest::newRow("a write elsewhere behind it: queued once")
            << QStringList {"poll Eng_Speed_Min_C", "write Milage_total 5", "poll Eng_Speed_Min_C"}
            << QStringList {speed, "SET_MTA 40009308", "DNLOAD 00000005"};
        QTest::newRow("a write to one of its bytes: queued again")
            << QStringList {"poll Bank1_ShortLongTrim", "write Bank1_LongTrim 1",
                            "poll Bank1_ShortLongTrim"}
            << QStringList {"SHORT_UP 400000c0 2", "SET_MTA 400000c1", "DNLOAD 01",
                            "SHORT_UP 400000c0 2"};
        QTest::newRow("a write next to its bytes: queued once")
            << QStringList {"poll Bank1_ShortTrim", "write Bank1_LongTrim 1",
                            "poll Bank1_ShortTrim"}
            << QStringList {"SHORT_UP 400000c0 1", "SET_MTA 400000c1", "DNLOAD 01"};
        QTest::newRow("a write behind it at an unknown address: queued again")
            << QStringList {"poll Eng_Speed_Min_C", "dnload", "poll Eng_Speed_Min_C"}
            << QStringList {speed, "DNLOAD 07", speed};
        QTest::newRow("the same address, another size: both")
            << QStringList {"poll Bank1_ShortTrim", "poll Bank1_ShortLongTrim"}
            << QStringList {"SHORT_UP 400000c0 1", "SHORT_UP 400000c0 2"};
        QTest::newRow("an element asked twice: queued once")
            << QStringList {"poll Crank_Angle_Adv_Map 140 4", "poll Crank_Angle_Adv_Map 140 4"}
            << QStringList {"SHORT_UP 4000923c 4"};

        QStringList map;
        for (int k = 0; k < 140; k += 5)
            map << QStringLiteral("SHORT_UP %1 5").arg(0x400091b0 + k, 8, 16);
        map << "SHORT_UP 4000923c 4";
        QTest::newRow("a map asked twice: each piece once")
            << QStringList {"poll Crank_Angle_Adv_Map", "poll Crank_Angle_Adv_Map"} << map;
        QStringList pieceFirst = map;
        pieceFirst.move(1, 0);
        QTest::newRow("a map with one of its pieces waiting")
            << QStringList {"poll Crank_Angle_Adv_Map 5 5", "poll Crank_Angle_Adv_Map"}
            << pieceFirst;
        // Only the piece in flight is queued again, behind the others.
        QTest::newRow("the full read behind a waiting poll: every read")
            << QStringList {"poll Gas_Temp", "readall"}
            << QStringList {"SHORT_UP 40009300 1"} + fullReadOfTestTable();
        QStringList afterSending = map;
        afterSending.append(map.first());
        QTest::newRow("a map whose first piece is in flight")
            << QStringList {"poll Crank_Angle_Adv_Map", "send", "poll Crank_Angle_Adv_Map"}
            << afterSending;
    }

    void repeatedPolling()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, queued);

        connectEcu();
        for (const QString &step : steps) {
            const QStringList w = step.split(' ');
            if (w.at(0) == "poll" && w.size() == 2)
                m_ccp->addPollingOneVar(w.at(1));
            else if (w.at(0) == "poll")
                m_ccp->addPollingOneVar(w.at(1), w.at(2).toInt(), quint8(w.at(3).toInt()));
            else if (w.at(0) == "write")
                m_ccp->writeVarValue(w.at(1), w.at(2).toDouble());
            else if (w.at(0) == "send")
                m_ccp->sendCmdListData();
            else if (w.at(0) == "dnload")
                m_ccp->sendDownloadCmd(hex("07"));
            else if (w.at(0) == "readall")
                m_ccp->uploadAllVars();
            else
                QFAIL(qPrintable(step));
        }
        QCOMPARE(describeAll(CcpTestAccess::queuedCros(*m_ccp)), queued);
    }

    void readAllVariables()
    {
        connectEcu();
        const QStringList expected = fullReadOfTestTable();
        const qint32 first = CcpTestAccess::counter(*m_ccp);
        m_ccp->uploadAllVars();
        QCOMPARE(describeAll(CcpTestAccess::queuedCros(*m_ccp)), expected);
        QCOMPARE(CcpTestAccess::progressStart(*m_ccp), quint32(first));
        QCOMPARE(CcpTestAccess::progressEnd(*m_ccp), quint32(first + expected.size() - 1));
        QCOMPARE(CcpTestAccess::queue(*m_ccp).last().ctr, first + expected.size() - 1);
        QCOMPARE(m_ccp->getCmdRunProgress(), 1.0 / expected.size());
    }

    void textField_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");

        QTest::newRow("cut at the first zero")
            << "Vehicle_maker" << QByteArray("Demo\0XY", 7) << "Demo";
        QTest::newRow("UTF-8") << "Vehicle_maker"
                               << QByteArray("Sko\xc4\x8f"
                                             "a")
                               << "Sko\u010Fa";
        QTest::newRow("twenty bytes whatever the size")
            << "CALIDcode" << QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZ") << "ABCDEFGHIJKLMNOPQRST";
        QTest::newRow("never read") << "Vehicle_maker" << QByteArray() << "";
        QTest::newRow("name the table lacks") << "No_Such_Name" << QByteArray("abc") << "";
    }

    void textField()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        CcpTestAccess::setMirror(*m_ccp, addrOf(name), bytes);
        QCOMPARE(m_ccp->getVarString(name), text);
    }

    void hexDigitText_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("count");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("elements");
        QTest::addColumn<QByteArray>("decoded");

        QTest::newRow("digits, a non-digit, padding")
            << "Vehicle_maker" << 4 << QByteArray("1aZ") << hex("010A0000") << hex("1A00");
        QTest::newRow("upper case digits")
            << "Vehicle_maker" << 4 << QByteArray("4F6b") << hex("040F060B") << hex("4F6B");
        QTest::newRow("odd count: the first digit makes a byte alone")
            << "Vehicle_maker" << 3 << QByteArray("1ab") << hex("010A0B") << hex("01AB");
        QTest::newRow("text longer than the count")
            << "Vehicle_maker" << 2 << QByteArray("123456") << hex("0102") << hex("12");
    }

    void hexDigitText()
    {
        QFETCH(QString, name);
        QFETCH(int, count);
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, elements);
        QFETCH(QByteArray, decoded);

        CcpTestAccess::setMirror(*m_ccp, addrOf(name), QByteArray(20, char(0x0E)));
        m_ccp->writeVarHexString(count, text, name);
        QCOMPARE(CcpTestAccess::mirror(*m_ccp, addrOf(name), count).toHex(), elements.toHex());
        QCOMPARE(CcpTestAccess::mirrorByte(*m_ccp, addrOf(name) + quint32(count)), quint8(0x0E));
        QCOMPARE(m_ccp->getVarHexString(count, name).toHex(), decoded.toHex());
    }

    void hexDigitTextOnTheWire()
    {
        connectEcu();
        m_ccp->writeVarHexString(4, "1aZ", "Vehicle_maker");
        // Every element once with 0, the digits a second time.
        QCOMPARE(describeAll(CcpTestAccess::queuedCros(*m_ccp)),
                 (QStringList {"SET_MTA 40000a00", "DNLOAD 00", "SET_MTA 40000a00", "DNLOAD 01",
                               "SET_MTA 40000a01", "DNLOAD 00", "SET_MTA 40000a01", "DNLOAD 0a",
                               "SET_MTA 40000a02", "DNLOAD 00", "SET_MTA 40000a03", "DNLOAD 00"}));
    }

    void hexDigitTextOfSignedElements()
    {
        // A negative element is written as "-" and its magnitude; the "-"
        // is skipped when decoding.
        CcpTestAccess::setMirror(*m_ccp, addrOf("CoolantTemp_Gain_x"), hex("FF02"));
        QCOMPARE(m_ccp->getVarHexString(2, "CoolantTemp_Gain_x").toHex(), QByteArray("12"));
    }
};

QTEST_GUILESS_MAIN(TestCcpVars)
#include "tst_ccpvars.moc"
