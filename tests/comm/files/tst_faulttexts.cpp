/*
 * Checks how a fault number in ECU memory becomes a JSON reply with a code and a text, and whether
 * the text tables behind it are well formed. A fake memory hands out an element reader;
 * FaultTexts::diagnosisReply() reads one slot through it, looks the number up in the table for the
 * kind and language, and builds the reply in the caller's JsonWriter. The tests then look at the
 * reply, at the logged reads or at both the lookup and the table files directly. Kinds are 0 for
 * stored gas faults, 1 for OBD codes and 2 for current gas faults.
 */
#include "FaultTexts.h"
#include "JsonReader.h"
#include "JsonWriter.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QTranslator>
#include <QtTest>

namespace {

const QString storedGas = QStringLiteral("Gas_Fault_Code_All_Old");
const QString currentGas = QStringLiteral("Gas_Fault_Code_All");
const QString obdCodes = QStringLiteral("obdDiagnosis");

// The ECU memory mirror as the link object keeps it: bytes per variable,
// elements read big-endian, signed variables sign-extended, bytes beyond
// what is held read as 0.
class FakeMirror
{
public:
    // The arguments of one read, logged so that a test can check which element was asked for and
    // how often.
    struct Read
    {
        QString var;
        qint32 offset;
        quint8 bytes;
    };

    // A variable that is not in here reads as 0 throughout, which the reply treats as an empty
    // slot.
    QHash<QString, QByteArray> memory;
    QSet<QString> signedVars;
    QList<Read> reads;

    // Builds the value from its bytes, most significant first: 0x04 and 0x20 give 0x0420. The call
    // is logged even if the variable is unknown. bytes must be 1 to 4.
    qint32 read(const QString &var, qint32 offset, quint8 bytes)
    {
        reads.append({var, offset, bytes});
        const QByteArray mem = memory.value(var);
        quint32 v = 0;
        for (int i = 0; i < bytes; ++i) {
            // Added in 64 bits so that a large offset cannot overflow before the range check.
            const qint64 at = qint64(offset) + i;
            // Without the cast to quint8 a byte from 0x80 up could be sign-extended and overwrite
            // the higher bytes.
            const quint8 b = at >= 0 && at < mem.size() ? quint8(mem.at(int(at))) : 0;
            v = v << 8 | b;
        }
        // If the top bit of the element is set, 2 to the power of its width is subtracted: one
        // byte 0xFF gives 255 - 256 = -1, two bytes 0xAAB1 give 43697 - 65536 = -21839. Four bytes
        // need no such step, as the plain cast does the same.
        if (signedVars.contains(var) && bytes < 4 && (v & (1u << (8 * bytes - 1))))
            return qint32(qint64(v) - (qint64(1) << (8 * bytes)));
        return qint32(v);
    }

    FaultTexts::ElementReader reader()
    {
        // The function holds a pointer to this mirror, so the mirror must outlive it.
        return [this](const QString &var, qint32 offset, quint8 bytes) {
            return read(var, offset, bytes);
        };
    }
};

// An array of 45 one-byte gas slots, all empty but slot id, which must be 0 to 44.
QByteArray gasSlots(int id, quint8 value)
{
    QByteArray mem(45, '\0');
    mem[id] = char(value);
    return mem;
}

// An array of 12 two-byte OBD slots, all empty but slot id. Slot 11 takes bytes 22 and 23.
QByteArray obdSlots(int id, quint16 value)
{
    QByteArray mem(24, '\0');
    // High byte first, the order in which FakeMirror::read() puts elements together.
    mem[2 * id] = char(value >> 8);
    mem[2 * id + 1] = char(value & 0xff);
    return mem;
}

// Gives the array a kind reads from. An empty name marks a kind without one, and reply() then
// leaves the memory as it is.
QString variableOf(int type)
{
    switch (type) {
    case 0:
        return storedGas;
    case 1:
        return obdCodes;
    case 2:
        return currentGas;
    default:
        return QString();
    }
}

class FakeTranslator : public QTranslator
{
public:
    // Answers for this one text in this one context. A null string for anything else makes Qt fall
    // back to the source text.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "FaultTexts") == 0
            && QString::fromUtf8(sourceText) == QStringLiteral("未知故障"))
            return QStringLiteral("Unknown fault");
        return QString();
    }
    // A QTranslator with no file loaded counts as empty, and installTranslator() returns false for
    // an empty one.
    bool isEmpty() const override { return false; }
};

struct TableLine
{
    quint32 number;
    QString code;
    QString description;
};

} // namespace

// QtTest runs reply, readsTheSlotOfItsKind and tableFormat once for each row of the _data slot
// before them. Mirrors and writers are local to the tests, so nothing carries over between rows.
class TestFaultTexts : public QObject
{
    Q_OBJECT
private slots:
    void reply_data();
    void reply();
    void readsTheSlotOfItsKind_data();
    void readsTheSlotOfItsKind();
    void replyTextIsCompactInKeyOrder();
    void unknownObdTextIsTranslated();
    void lookupToleratesOddLines();
    void missingTableIsNotOpened();
    void tableFormat_data();
    void tableFormat();
    void tablesOfOneFamilyCarryTheSameFaults();
};

void TestFaultTexts::reply_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QByteArray>("memory");
    QTest::addColumn<bool>("signedVar");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("text");

    // A row that puts value into slot id of the array for type. ok is true even where code and
    // text are empty: an empty slot or an unlisted number is still a successful reply.
    const auto gas = [](const char *name, int type, int id, const char *lang, quint8 value,
                        const QString &code, const QString &text, bool signedVar = false) {
        QTest::newRow(name) << type << id << QString::fromLatin1(lang) << gasSlots(id, value)
                            << signedVar << true << code << text;
    };
    gas("gas, English, fault 7 has a code of its own", 2, 3, "LG_EN", 0x07, "G0007",
        "Cylinder 7 fuel injector no signal");
    gas("gas, English, fault 5", 2, 4, "LG_EN", 0x05, "G0005",
        "Cylinder 5 fuel injector no signal");
    // Number 0x1E has the code G00ME, not G001E, so English gas codes must come from the table and
    // cannot be computed.
    gas("gas stored, English, Gas spelled right", 0, 0, "LG_EN", 0x1E, "G00ME",
        "Gas pressure sensor signal range");
    gas("gas, English, last slot, mnemonic code", 2, 44, "LG_EN", 0x24, "G00O2",
        "O2 sensor signal fault");
    // 0x2A is 42, the last number of a gas table. It sits in slot 10, as slot position and fault
    // number are unrelated.
    gas("gas, English, highest number", 0, 10, "LG_EN", 0x2A, "G002A",
        "Reducer temperature is too low");
    gas("gas, no language: Chinese", 2, 1, "", 0x01, "R0001",
        QStringLiteral("1缸喷油器无信号故障"));
    gas("gas, Chinese, fault 7 has a code of its own", 0, 2, "LG_ZH", 0x07, "R0007",
        QStringLiteral("7缸喷油器无信号故障"));
    gas("gas, Chinese, 0x24", 2, 6, "LG_ZH", 0x24, "R0024",
        QStringLiteral("曲轴位置传感器未识别故障"));
    gas("gas, Russian", 2, 7, "LG_RU", 0x2A, "R002A",
        QStringLiteral("Слишком низкая температура редуктора"));
    gas("gas, Spanish", 0, 8, "LG_SP", 0x1A, "R001A",
        QStringLiteral("Circuito abierto de la electroválvula de alta presión"));
    gas("gas, French", 2, 9, "LG_FR", 0x21, "R0021",
        QStringLiteral("Le détecteur de fuite de gaz n° 1 détecte une fuite"));
    gas("gas, Italian", 0, 12, "LG_IT", 0x29, "R0029",
        QStringLiteral("Tensione della batteria fuori campo"));
    gas("gas, Turkish", 2, 13, "LG_TU", 0x11, "R0011",
        QStringLiteral("1. silindir gaz enjektörü kısa devre"));
    // Gas texts fall back to Chinese, while OBD texts for the same language fall back to English,
    // as a row below shows.
    gas("gas, Arabic has no table of its own: Chinese", 2, 14, "LG_RA", 0x05, "R0005",
        QStringLiteral("5缸喷油器无信号故障"));
    gas("gas, unknown language code: Chinese", 0, 15, "LG_XX", 0x19, "R0019",
        QStringLiteral("MAP传感器丢失地"));
    gas("gas, slot 0", 2, 5, "LG_EN", 0x00, "", "");
    // 0x2B is one past the last number in the table.
    gas("gas, number the table lacks", 2, 5, "LG_EN", 0x2B, "", "");
    gas("gas, number the table lacks, Chinese", 0, 5, "LG_ZH", 0x80, "", "");
    // The mirror returns -1 here. That must end as an unlisted number, not as a failed reply.
    gas("gas, 0xFF from a signed variable", 2, 5, "LG_EN", 0xFF, "", "", true);

    // The same for OBD slots. id counts slots, not bytes, and the four hex digits of value are the
    // digits of the code: 0x0420 is P0420.
    const auto obd = [](const char *name, int id, const char *lang, quint16 value,
                        const QString &code, const QString &text, bool signedVar = false) {
        QTest::newRow(name) << 1 << id << QString::fromLatin1(lang) << obdSlots(id, value)
                            << signedVar << true << code << text;
    };
    // The blank belongs to the code in the English table and reaches the reply untrimmed.
    obd("OBD, English code keeps its blank", 0, "LG_EN", 0x0420, "P0420 ",
        "Catalyst System Efficiency Below Threshold (Bank 1)");
    obd("OBD, Chinese", 11, "LG_ZH", 0x0420, "P0420",
        QStringLiteral("催化转化器系统效率低于阈值（第1排）"));
    obd("OBD, no language: Chinese", 5, "", 0x0301, "P0301", QStringLiteral("检测到第1缸失火"));
    obd("OBD, Arabic: English", 6, "LG_RA", 0x0171, "P0171 ", "System too Lean (Bank 1)");
    obd("OBD, Russian: English", 7, "LG_RU", 0x2A00, "P2A00 ",
        "O2 Sensor Circuit Range/Performance (Bank 1 Sensor 1)");
    // The quotation marks also test that the text is escaped in the JSON and comes back whole.
    obd("OBD, code with a letter", 8, "LG_TU", 0x000A, "P000A ",
        "\"A\" Camshaft Position Slow Response (Bank 1)");
    obd("OBD, slot 0", 2, "LG_EN", 0x0000, "", "");
    // Unlike gas faults, an unlisted OBD number still gets a code, built from the number itself
    // and therefore without the blank of the English table.
    obd("OBD, unknown code", 3, "LG_EN", 0x0AB1, "P0AB1", QStringLiteral("未知故障"));
    obd("OBD, unknown code, Chinese", 4, "LG_ZH", 0x3497, "P3497", QStringLiteral("未知故障"));
    // The number has to be padded to four digits; unpadded it would read PF1.
    obd("OBD, unknown code with leading zeros", 9, "LG_FR", 0x00F1, "P00F1",
        QStringLiteral("未知故障"));
    // The mirror returns -21839. Unless that is cut back to 16 bits, its hex form would be
    // FFFFAAB1 instead of AAB1.
    obd("OBD, unknown code from a signed variable", 10, "LG_EN", 0xAAB1, "PAAB1",
        QStringLiteral("未知故障"), true);

    QTest::newRow("kind without a table")
        << 3 << 0 << "LG_EN" << QByteArray() << false << false << ""
        << "";
    QTest::newRow("negative kind") << -1 << 0 << "" << QByteArray() << false << false << ""
                                   << "";
}

void TestFaultTexts::reply()
{
    QFETCH(int, type);
    QFETCH(int, id);
    QFETCH(QString, language);
    QFETCH(QByteArray, memory);
    QFETCH(bool, signedVar);
    QFETCH(bool, ok);
    QFETCH(QString, code);
    QFETCH(QString, text);

    FakeMirror mirror;
    // Every other fault array holds fault 1 / code 0x0101 in each slot, so a
    // read of the wrong array shows.
    mirror.memory.insert(storedGas, QByteArray(45, '\x01'));
    mirror.memory.insert(currentGas, QByteArray(45, '\x01'));
    mirror.memory.insert(obdCodes, QByteArray(24, '\x01'));
    // The row's memory replaces the filler in the one array its kind should read.
    if (!variableOf(type).isEmpty()) {
        mirror.memory.insert(variableOf(type), memory);
        if (signedVar)
            mirror.signedVars.insert(variableOf(type));
    }

    JsonWriter writer;
    const QString replyText
        = FaultTexts::diagnosisReply(type, id, language, mirror.reader(), writer);
    // The reply is the text the caller's writer holds, not a separate result.
    QCOMPARE(writer.result(), replyText);

    // The reply is parsed again so that texts are compared after unescaping.
    JsonReader reader;
    QVERIFY2(reader.parse(replyText), qPrintable(reader.errorString()));
    const QVariantMap map = reader.result().toMap();
    if (!ok) {
        // A failed reply carries ok and nothing else. QVariantMap sorts its keys, so these checks
        // say nothing about the order in the text; replyTextIsCompactInKeyOrder() covers that.
        QCOMPARE(map.keys(), QStringList {"ok"});
        QCOMPARE(map.value("ok"), QVariant(false));
        return;
    }
    QCOMPARE(map.keys(), (QStringList {"errorCode", "errorString", "ok"}));
    QCOMPARE(map.value("ok"), QVariant(true));
    QCOMPARE(map.value("errorCode").toString(), code);
    QCOMPARE(map.value("errorString").toString(), text);
}

// offset is in bytes: equal to id for gas slots, twice id for OBD codes, so slot 11 is read at 22.
void TestFaultTexts::readsTheSlotOfItsKind_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("var");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("bytes");

    QTest::newRow("stored gas faults, first slot") << 0 << 0 << storedGas << 0 << 1;
    QTest::newRow("stored gas faults, last slot") << 0 << 44 << storedGas << 44 << 1;
    QTest::newRow("current gas faults") << 2 << 17 << currentGas << 17 << 1;
    QTest::newRow("OBD codes, first slot") << 1 << 0 << obdCodes << 0 << 2;
    QTest::newRow("OBD codes, last slot") << 1 << 11 << obdCodes << 22 << 2;
}

void TestFaultTexts::readsTheSlotOfItsKind()
{
    QFETCH(int, type);
    QFETCH(int, id);
    QFETCH(QString, var);
    QFETCH(int, offset);
    QFETCH(int, bytes);

    // The memory may stay empty, since just the logged reads matter here and they are recorded
    // before any value is looked up.
    FakeMirror mirror;
    JsonWriter writer;
    FaultTexts::diagnosisReply(type, id, QStringLiteral("LG_EN"), mirror.reader(), writer);
    // This must come before at(0): a failed QCOMPARE leaves the test, so an empty list is not
    // indexed.
    QCOMPARE(mirror.reads.size(), 1);
    QCOMPARE(mirror.reads.at(0).var, var);
    QCOMPARE(mirror.reads.at(0).offset, offset);
    // QCOMPARE needs both sides to be of one type, hence the cast from quint8.
    QCOMPARE(int(mirror.reads.at(0).bytes), bytes);

    // A kind without a table reads nothing.
    mirror.reads.clear();
    FaultTexts::diagnosisReply(3, id, QStringLiteral("LG_EN"), mirror.reader(), writer);
    QVERIFY(mirror.reads.isEmpty());
}

void TestFaultTexts::replyTextIsCompactInKeyOrder()
{
    FakeMirror mirror;
    mirror.memory.insert(currentGas, gasSlots(0, 0x07));
    JsonWriter writer;
    // One writer serves all four calls, so a reply must not contain anything left from the one
    // before it.
    QCOMPARE(FaultTexts::diagnosisReply(2, 0, "LG_EN", mirror.reader(), writer),
             QStringLiteral("{\"errorCode\":\"G0007\",\"errorString\":\"Cylinder 7 fuel injector "
                            "no signal\",\"ok\":true}"));
    QCOMPARE(FaultTexts::diagnosisReply(2, 0, "", mirror.reader(), writer),
             QStringLiteral("{\"errorCode\":\"R0007\",\"errorString\":\"7\\u7f38\\u55b7\\u6cb9"
                            "\\u5668\\u65e0\\u4fe1\\u53f7\\u6545\\u969c\",\"ok\":true}"));
    // Slot 1 is empty, since gasSlots() filled slot 0.
    QCOMPARE(FaultTexts::diagnosisReply(2, 1, "LG_EN", mirror.reader(), writer),
             QStringLiteral("{\"errorCode\":\"\",\"errorString\":\"\",\"ok\":true}"));
    QCOMPARE(FaultTexts::diagnosisReply(3, 0, "LG_EN", mirror.reader(), writer),
             QStringLiteral("{\"ok\":false}"));
    QCOMPARE(writer.errorString(), QString());
}

void TestFaultTexts::unknownObdTextIsTranslated()
{
    FakeTranslator translator;
    // The translator has to be in place before the reply is built, because the text is translated
    // at that moment. The language argument has no part in it: reply() also passes LG_EN for an
    // unknown code but installs no translator, and gets the Chinese source text.
    QVERIFY(QCoreApplication::installTranslator(&translator));
    FakeMirror mirror;
    mirror.memory.insert(obdCodes, obdSlots(0, 0x0AB1));
    JsonWriter writer;
    const QString replyText = FaultTexts::diagnosisReply(1, 0, "LG_EN", mirror.reader(), writer);
    // Removed before the comparison, which would leave the test early on a mismatch and skip this
    // step.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(
        replyText,
        QStringLiteral("{\"errorCode\":\"P0AB1\",\"errorString\":\"Unknown fault\",\"ok\":true}"));
}

void TestFaultTexts::lookupToleratesOddLines()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("table.txt");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The byte-order mark is a literal of its own because a hex escape takes in all hex digits
    // that follow: joined to the next line, \xBF would swallow the 0 of 0x0001.
    file.write("\xEF\xBB\xBF"
               "0x0001:A1\r\n"
               "garbage line\r\n"
               "0x0002:B2:two:more\r\n"
               "0x0003:C3:three\n"
               "0X0004:D4:four\r\n"
               "0x0005:E5:five");
    // Closing writes out the buffered data, so lookup() finds the whole file.
    file.close();

    struct Case
    {
        quint32 number;
        bool found;
        const char *code;
        const char *description;
    };
    const Case cases[] = {
        {1, true, "A1", ""}, // first line, after the byte-order mark
        {2, true, "B2", "two"}, // the description ends at the next colon
        {3, true, "C3", "three"}, // line feed alone
        {4, true, "D4", "four"}, // upper-case prefix
        {5, true, "E5", "five"}, // last line without a line end
        {6, false, "", ""}, // not in the table
        {0, false, "", ""}, // slot 0 is never looked up
    };
    for (const Case &c : cases) {
        const FaultTexts::Lookup found = FaultTexts::lookup(path, c.number);
        // opened stays true for numbers the table lacks, which tells "no such line" from "no such
        // file". code and description are then empty.
        QVERIFY(found.opened);
        QCOMPARE(found.found, c.found);
        QCOMPARE(found.code, QString::fromLatin1(c.code));
        QCOMPARE(found.description, QString::fromLatin1(c.description));
    }
}

void TestFaultTexts::missingTableIsNotOpened()
{
    const FaultTexts::Lookup found = FaultTexts::lookup(":/no/such/table", 1);
    QVERIFY(!found.opened);
    QVERIFY(!found.found);
}

void TestFaultTexts::tableFormat_data()
{
    // codeStyle says how a code follows from its number: "R" and "P" mean that letter and four hex
    // digits, "P " the same with a blank at the end, and "G" a five-character code that begins
    // with G but is otherwise free.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("codeStyle");

    QTest::newRow("gas, Chinese") << FaultTexts::gasTablePath("LG_ZH") << "R";
    QTest::newRow("gas, English") << FaultTexts::gasTablePath("LG_EN") << "G";
    QTest::newRow("gas, Russian") << FaultTexts::gasTablePath("LG_RU") << "R";
    QTest::newRow("gas, Spanish") << FaultTexts::gasTablePath("LG_SP") << "R";
    QTest::newRow("gas, French") << FaultTexts::gasTablePath("LG_FR") << "R";
    QTest::newRow("gas, Italian") << FaultTexts::gasTablePath("LG_IT") << "R";
    QTest::newRow("gas, Turkish") << FaultTexts::gasTablePath("LG_TU") << "R";
    QTest::newRow("OBD, Chinese") << FaultTexts::obdTablePath("LG_ZH") << "P";
    QTest::newRow("OBD, English") << FaultTexts::obdTablePath("LG_EN") << "P ";
}

void TestFaultTexts::tableFormat()
{
    QFETCH(QString, path);
    QFETCH(QString, codeStyle);

    QFile file(path);
    // Opened without the Text flag, so that carriage returns stay visible to the checks below.
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    QByteArray raw = file.readAll();
    QVERIFY2(raw.startsWith("\xEF\xBB\xBF"), "no byte-order mark");
    // Left in place, the mark would become part of the first line and break its match.
    raw.remove(0, 3);

    // The state counts bytes that are not valid UTF-8; without it they would silently turn into
    // replacement characters.
    QTextCodec::ConverterState state;
    const QString text
        = QTextCodec::codecForName("UTF-8")->toUnicode(raw.constData(), raw.size(), &state);
    QCOMPARE(state.invalidChars, 0);
    QVERIFY2(text.endsWith(QLatin1String("\r\n")), "last line without CR LF");
    QStringList lines = text.split(QLatin1String("\r\n"));
    // Splitting text that ends in CR LF leaves one empty piece at the end: "a", "b" and "" for two
    // lines.
    lines.removeLast();

    const bool gasTable = codeStyle != QLatin1String("P") && codeStyle != QLatin1String("P ");
    if (gasTable) {
        // Gas tables close with this line. It does not fit the line format, so it is taken off
        // before the 42 faults are counted.
        QCOMPARE(lines.last(), QStringLiteral("000000"));
        lines.removeLast();
        QCOMPARE(lines.size(), 42);
    }

    // Neither code nor description may contain a colon, because lookup() ends a description at the
    // next one.
    static const QRegularExpression format(QStringLiteral("^0x([0-9A-F]{4}):([^:]+):([^:]+)$"));
    QSet<quint32> numbers;
    QSet<QString> codes;
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        // The split removed whole CR LF pairs; a lone CR or LF remains in its line, and the [^:]
        // parts of the format would accept it.
        QVERIFY2(!line.contains(QLatin1Char('\r')) && !line.contains(QLatin1Char('\n')),
                 qPrintable(QStringLiteral("line %1: stray line end").arg(i + 1)));
        const QRegularExpressionMatch m = format.match(line);
        QVERIFY2(m.hasMatch(), qPrintable(QStringLiteral("line %1: %2").arg(i + 1).arg(line)));
        const quint32 number = m.captured(1).toUInt(nullptr, 16);
        const QString code = m.captured(2);
        const QString description = m.captured(3);

        QVERIFY2(!numbers.contains(number), qPrintable("duplicate number in " + line));
        numbers.insert(number);
        // Trimmed, so that "P0420" and "P0420 " count as the same code.
        QVERIFY2(!codes.contains(code.trimmed()), qPrintable("duplicate code in " + line));
        codes.insert(code.trimmed());
        QVERIFY2(!description.trimmed().isEmpty(), qPrintable("empty description in " + line));
        // Blanks at the edges are refused in descriptions but allowed in codes, where the English
        // OBD table has one.
        QCOMPARE(description, description.trimmed());

        // Four digits with leading zeros, as in the file: 42 becomes "002a" and then "002A".
        const QString hex = QStringLiteral("%1").arg(number, 4, 16, QLatin1Char('0')).toUpper();
        if (codeStyle == QLatin1String("R")) {
            // Gas tables run from 1 without gaps, so the line at index 41 must hold 0x002A.
            QCOMPARE(number, quint32(i + 1));
            QCOMPARE(code, QLatin1Char('R') + hex);
        } else if (codeStyle == QLatin1String("G")) {
            QCOMPARE(number, quint32(i + 1));
            QCOMPARE(code.size(), 5);
            QVERIFY2(code.startsWith(QLatin1Char('G')), qPrintable(line));
        } else {
            // mid(1) is what follows the P in the style, either nothing or the blank: 0x0171 in
            // English must be "P0171 ".
            QCOMPARE(code, QLatin1Char('P') + hex + codeStyle.mid(1));
            // 0 marks an empty slot and is not looked up, so it must not stand for a fault.
            QVERIFY2(number > 0, qPrintable(line));
        }
    }
    // Without lines the loop checks nothing and would pass. Gas tables are already covered by
    // their count.
    QVERIFY(!numbers.isEmpty());
}

void TestFaultTexts::tablesOfOneFamilyCarryTheSameFaults()
{
    // Collects the numbers in file order. A file that does not open gives an empty list.
    const auto numbersOf = [](const QString &path) {
        QFile file(path);
        QList<quint32> numbers;
        if (!file.open(QIODevice::ReadOnly))
            return numbers;
        while (!file.atEnd()) {
            const QByteArray line = file.readLine();
            const int at = line.indexOf("0x");
            // The first line has its 0x at 3, behind the byte-order mark, the others at 0. The
            // closing "000000" of the gas tables has none and is skipped.
            if (at >= 0 && at <= 3)
                numbers << line.mid(at + 2, 4).toUInt(nullptr, 16);
        }
        return numbers;
    };

    const QList<quint32> gas = numbersOf(FaultTexts::gasTablePath("LG_ZH"));
    // The size is checked first, as otherwise two tables that failed to open would compare as
    // equal. The same holds for the OBD list below.
    QCOMPARE(gas.size(), 42);
    // Lists are equal only with the same numbers in the same order, so a line missing or moved in
    // one translation shows.
    for (const char *lang : {"LG_EN", "LG_RU", "LG_SP", "LG_FR", "LG_IT", "LG_TU"})
        QCOMPARE(numbersOf(FaultTexts::gasTablePath(lang)), gas);

    const QList<quint32> obd = numbersOf(FaultTexts::obdTablePath("LG_ZH"));
    QVERIFY(obd.size() > 1000);
    QCOMPARE(numbersOf(FaultTexts::obdTablePath("LG_EN")), obd);
}

// The QCoreApplication this creates is also what unknownObdTextIsTranslated() installs its
// translator on.
QTEST_GUILESS_MAIN(TestFaultTexts)
#include "tst_faulttexts.moc"
