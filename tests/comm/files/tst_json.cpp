#include "JsonReader.h"
#include "JsonWriter.h"

#include <QDate>
#include <QStringList>
#include <QVariantHash>
#include <QVariantList>
#include <QVariantMap>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {

// A variant tree as text that shows every value's kind, so a comparison
// catches an integer read as a double, a null read as an empty string, ...
QString describe(const QVariant &v)
{
    switch (v.userType()) {
    case QMetaType::UnknownType:
        return QStringLiteral("null");
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::LongLong:
        return QStringLiteral("i%1").arg(v.toLongLong());
    case QMetaType::Double:
        return QStringLiteral("d%1").arg(v.toDouble(), 0, 'g', 17);
    case QMetaType::QString: {
        QString out = QStringLiteral("s'");
        for (const QChar c : v.toString()) {
            if (c.unicode() < 0x20 || c.unicode() >= 0x7f)
                out += QStringLiteral("<%1>").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
        return out + QLatin1Char('\'');
    }
    case QMetaType::QVariantList: {
        QStringList parts;
        for (const QVariant &e : v.toList())
            parts << describe(e);
        return QLatin1Char('[') + parts.join(QLatin1Char(',')) + QLatin1Char(']');
    }
    case QMetaType::QVariantMap: {
        QStringList parts;
        const QVariantMap map = v.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            parts << it.key() + QLatin1Char('=') + describe(it.value());
        return QLatin1Char('{') + parts.join(QLatin1Char(',')) + QLatin1Char('}');
    }
    default:
        return QStringLiteral("?%1").arg(QString::fromLatin1(v.typeName()));
    }
}

QVariant i64(qint64 v)
{
    return QVariant(qlonglong(v));
}

// depth lists, or maps with the one key "k", around leaf.
QVariant nestedLists(int depth, const QVariant &leaf)
{
    QVariant v = leaf;
    for (int i = 0; i < depth; ++i)
        v = QVariantList {v};
    return v;
}

QVariant nestedMaps(int depth, const QVariant &leaf)
{
    QVariant v = leaf;
    for (int i = 0; i < depth; ++i)
        v = QVariantMap {{QStringLiteral("k"), v}};
    return v;
}

QString repeated(const char *text, int times)
{
    return QString::fromLatin1(text).repeated(times);
}

} // namespace

class TestJson : public QObject
{
    Q_OBJECT
private slots:
    void parses_data();
    void parses();
    void rejects_data();
    void rejects();
    void parserStartsAfreshOnEveryCall();
    void deepNestingNeedsNoRecursion();

    void writes_data();
    void writes();
    void unsupportedTypeIsReportedAndWrittenAsNull();
    void tooDeepIsWrittenAsNull_data();
    void tooDeepIsWrittenAsNull();
    void roundTrips_data();
    void roundTrips();
};

void TestJson::parses_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tree");

    QTest::newRow("object with a list, blanks and line feeds")
        << " \n {\n \"a\" : [1, 2.5, -3, true, null]\n } \n"
        << "{a=[i1,d2.5,i-3,true,null]}";
    QTest::newRow("empty object") << "{}"
                                  << "{}";
    QTest::newRow("empty list") << "[]"
                                << "[]";
    QTest::newRow("leading comma in a list") << "[,1]"
                                             << "[i1]";
    QTest::newRow("leading comma in an object") << "{,\"a\":1}"
                                                << "{a=i1}";
    QTest::newRow("nested") << "[[[]],{\"k\":{\"x\":[{}]}},\"s\"]"
                            << "[[[]],{k={x=[{}]}},s's']";
    QTest::newRow("repeated key keeps the last") << "{\"a\":1,\"b\":2,\"a\":3}"
                                                 << "{a=i3,b=i2}";
    QTest::newRow("top-level string") << "\"abc\""
                                      << "s'abc'";
    QTest::newRow("top-level null") << "null"
                                    << "null";
    QTest::newRow("false") << "false"
                           << "false";
    QTest::newRow("keyword by length and first letters: tree") << "tree"
                                                               << "true";
    QTest::newRow("keyword by length and first letters: trie") << "trie"
                                                               << "true";
    QTest::newRow("keyword by length and first letters: nulx") << "nulx"
                                                               << "null";
    QTest::newRow("keyword by length and first letters: falsy") << "falsy"
                                                                << "false";
    QTest::newRow("blanks, tabs and CR are skipped") << "\t[\r1 ,\t2\r]\r"
                                                     << "[i1,i2]";

    // Numbers run over digits, '.', 'e', 'E' and signs.
    QTest::newRow("integer") << "42"
                             << "i42";
    QTest::newRow("negative integer") << "-17"
                                      << "i-17";
    QTest::newRow("plus sign") << "+5"
                               << "i5";
    QTest::newRow("signs inside an integer are skipped") << "1-2+3"
                                                         << "i123";
    QTest::newRow("lone minus") << "[-]"
                                << "[i0]";
    QTest::newRow("lone plus") << "+"
                               << "i0";
    QTest::newRow("exponent") << "1e3"
                              << "d1000";
    QTest::newRow("negative fraction with exponent") << "-1.5E-1"
                                                     << "d-0.14999999999999999";
    QTest::newRow("fraction that does not convert") << "1.2.3"
                                                    << "d0";
    QTest::newRow("exponent beyond a double") << "1e999"
                                              << "d0";
    QTest::newRow("largest 64-bit integer") << "9223372036854775807"
                                            << "i9223372036854775807";
    QTest::newRow("smallest 64-bit integer") << "-9223372036854775808"
                                             << "i-9223372036854775808";
    QTest::newRow("just over 64 bits reads as a double") << "9223372036854775808"
                                                         << "d9.2233720368547758e+18";
    QTest::newRow("just under 64 bits reads as a double") << "-9223372036854775809"
                                                          << "d-9.2233720368547758e+18";
    QTest::newRow("far over 64 bits reads as a double") << "[123456789012345678901234567890]"
                                                        << "[d1.2345678901234568e+29]";
    QTest::newRow("over 64 bits with inner signs") << "99999999999999999999-9"
                                                   << "d1e+21";

    // Strings.
    QTest::newRow("short escapes") << "\"a\\nb\\tc\\\"d\\\\e\\/f\\bg\\fh\\ri\""
                                   << "s'a<000a>b<0009>c\"d\\e/f<0008>g<000c>h<000d>i'";
    QTest::newRow("other escaped characters stand for themselves") << "\"\\q\\'\""
                                                                   << "s'q''";
    QTest::newRow("unicode escape") << "\"\\u0041\""
                                    << "s'A'";
    QTest::newRow("unicode escape, lower-case hex") << "\"\\u00e9\\u672a\""
                                                    << "s'<00e9><672a>'";
    QTest::newRow("unicode escape, a pair that is not hex counts as 0") << "\"\\uzz41x\""
                                                                        << "s'Ax'";
    QTest::newRow("unicode escape needs a character after its digits") << "\"\\u004\""
                                                                       << "s'u004'";
    QTest::newRow("line feed inside a string") << "\"x\ny\""
                                               << "s'x<000a>y'";
    QTest::newRow("escaped string as a key") << "{\"k\\\"\":1}"
                                             << "{k\"=i1}";

    // As deep as the reader goes; depth counts what is open, not what was.
    const int max = JsonReader::MaxDepth;
    QTest::newRow("lists at the nesting limit") << repeated("[", max) + "7" + repeated("]", max)
                                                << repeated("[", max) + "i7" + repeated("]", max);
    QTest::newRow("objects at the nesting limit") << repeated("{\"k\":", max) + "1"
            + repeated("}", max) << repeated("{k=", max) + "i1" + repeated("}", max);
    const QString nest = repeated("[", max - 1) + repeated("]", max - 1);
    QTest::newRow("two nestings at the limit side by side") << "[" + nest + "," + nest + "]"
                                                            << "[" + nest + "," + nest + "]";
    QTest::newRow("many closed lists in one") << "[" + repeated("[],", 2 * max) + "[]]"
                                              << "[" + repeated("[],", 2 * max) + "[]]";
}

void TestJson::parses()
{
    QFETCH(QString, text);
    QFETCH(QString, tree);
    JsonReader reader;
    QVERIFY2(reader.parse(text), qPrintable(reader.errorString()));
    QCOMPARE(reader.errorString(), QString());
    QCOMPARE(describe(reader.result()), tree);
}

void TestJson::rejects_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error");

    const int max = JsonReader::MaxDepth;
    // One row for every parser state that can detect an error, and the
    // lexer's error cases. The state names refer to the item sets in
    // JsonReader.cpp.
    QTest::newRow("s0: empty text") << ""
                                    << " at line 1 pos 0";
    QTest::newRow("s0: closing brace") << "}"
                                       << " at line 1 pos 1";
    QTest::newRow("s0: unknown keyword") << "nil"
                                         << " at line 1 pos 3";
    QTest::newRow("s0: upper-case letter") << "True"
                                           << " at line 1 pos 1";
    QTest::newRow("s0: stray character") << "@"
                                         << " at line 1 pos 1";
    QTest::newRow("s0: string without its closing quote") << "\"abc"
                                                          << " at line 1 pos 4";
    QTest::newRow("s0: integer beyond a double")
        << QStringLiteral("1") + QString(400, QLatin1Char('0')) << " at line 1 pos 401";
    QTest::newRow("s8: two values") << "1 2"
                                    << "Expected 'end of file' at line 1 pos 3";
    QTest::newRow("s8: extra bracket") << "[1]]"
                                       << "Expected 'end of file' at line 1 pos 4";
    QTest::newRow("s8: keyword then number") << "true1"
                                             << "Expected 'end of file' at line 1 pos 5";
    QTest::newRow("s12: number instead of colon") << "{\"a\" 1}"
                                                  << "Expected ':' at line 1 pos 6";
    QTest::newRow("s13: no value after colon") << "{\"a\":}"
                                               << " at line 1 pos 6";
    QTest::newRow("s15: missing comma") << "{\"a\":1 \"b\"}"
                                        << "Expected '}', ',' at line 1 pos 10";
    QTest::newRow("s15 after the empty members: number") << "{1}"
                                                         << "Expected '}', ',' at line 1 pos 2";
    QTest::newRow("s15 after the empty members: end") << "{"
                                                      << "Expected '}', ',' at line 1 pos 1";
    QTest::newRow("s17: trailing comma in an object") << "{\"a\":1,}"
                                                      << "Expected 'string' at line 1 pos 8";
    QTest::newRow("s17: comma alone") << "{,}"
                                      << "Expected 'string' at line 1 pos 3";
    QTest::newRow("s17: two leading commas") << "{,,\"a\":1}"
                                             << "Expected 'string' at line 1 pos 3";
    QTest::newRow("s18: second key without colon") << "{\"a\":1,\"b\"}"
                                                   << "Expected ':' at line 1 pos 11";
    QTest::newRow("s19: no value after second colon") << "{\"a\":1,\"b\":]"
                                                      << " at line 1 pos 12";
    QTest::newRow("s21: missing comma") << "[1 2]"
                                        << "Expected ']', ',' at line 1 pos 4";
    QTest::newRow("s21: open bracket alone") << "["
                                             << "Expected ']', ',' at line 1 pos 1";
    QTest::newRow("s21: closing brace") << "[1}"
                                        << "Expected ']', ',' at line 1 pos 3";
    QTest::newRow("s21: lines counted by line feeds only") << "[\r\n1\n2]"
                                                           << "Expected ']', ',' at line 3 pos 6";
    QTest::newRow("s21: unicode escape swallows the closing quote")
        << "[\"\\u004\"]"
        << "Expected ']', ',' at line 1 pos 9";
    QTest::newRow("s23: trailing comma in a list") << "[1,]"
                                                   << " at line 1 pos 4";
    QTest::newRow("s23: two leading commas") << "[,,1]"
                                             << " at line 1 pos 3";
    QTest::newRow("s23: comma alone") << "[,]"
                                      << " at line 1 pos 3";

    // One level more than the reader takes fails at the brace or bracket
    // that opens it.
    QTest::newRow("lists one level too deep")
        << repeated("[", max + 1) + repeated("]", max + 1)
        << QStringLiteral("Nesting deeper than 512 levels at line 1 pos 513");
    QTest::newRow("objects one level too deep")
        << repeated("{\"k\":", max + 1) + "1" + repeated("}", max + 1)
        << QStringLiteral("Nesting deeper than 512 levels at line 1 pos 2561");
    QTest::newRow("list inside objects one level too deep")
        << "\n" + repeated("{\"k\":", max) + "[]" + repeated("}", max)
        << QStringLiteral("Nesting deeper than 512 levels at line 2 pos 2562");
    QTest::newRow("far too deep, never closed")
        << repeated("[", 200000)
        << QStringLiteral("Nesting deeper than 512 levels at line 1 pos 513");
}

void TestJson::rejects()
{
    QFETCH(QString, text);
    QFETCH(QString, error);
    JsonReader reader;
    QVERIFY(!reader.parse(text));
    QCOMPARE(reader.errorString(), error);
    QVERIFY(!reader.result().isValid());
}

void TestJson::parserStartsAfreshOnEveryCall()
{
    JsonReader reader;
    QVERIFY(reader.parse("[1]"));
    QCOMPARE(describe(reader.result()), QStringLiteral("[i1]"));

    QVERIFY(!reader.parse("[1"));
    QVERIFY(!reader.result().isValid());
    QCOMPARE(reader.errorString(), QStringLiteral("Expected ']', ',' at line 1 pos 2"));

    QVERIFY(reader.parse("{\"b\":false}"));
    QCOMPARE(reader.errorString(), QString());
    QCOMPARE(describe(reader.result()), QStringLiteral("{b=false}"));
}

void TestJson::deepNestingNeedsNoRecursion()
{
    // Far beyond the parser's initial stack room of 128 entries.
    const int depth = JsonReader::MaxDepth;
    const QString text
        = QString(depth, QLatin1Char('[')) + QLatin1Char('7') + QString(depth, QLatin1Char(']'));
    JsonReader reader;
    QVERIFY2(reader.parse(text), qPrintable(reader.errorString()));
    QVariant v = reader.result();
    for (int i = 0; i < depth; ++i) {
        QCOMPARE(v.userType(), int(QMetaType::QVariantList));
        QCOMPARE(v.toList().size(), 1);
        v = v.toList().at(0);
    }
    QCOMPARE(describe(v), QStringLiteral("i7"));

    QVERIFY(!reader.parse(QString(depth, QLatin1Char('['))));
    QCOMPARE(reader.errorString(), QStringLiteral("Expected ']', ',' at line 1 pos 512"));
}

void TestJson::writes_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("text");

    QVariantMap reply;
    reply.insert("ok", true);
    reply.insert("errorString", "Cylinder 7 fuel injector no signal");
    reply.insert("errorCode", "G0007");
    QTest::newRow("map members in key order")
        << QVariant(reply)
        << "{\"errorCode\":\"G0007\",\"errorString\":\"Cylinder 7 fuel injector no signal\","
           "\"ok\":true}";
    QTest::newRow("empty map") << QVariant(QVariantMap()) << "{}";
    QTest::newRow("empty list") << QVariant(QVariantList()) << "[]";
    QTest::newRow("nested lists and maps")
        << QVariant(QVariantList {QVariantList {1, "a"}, QVariantMap {{"k", QVariantList()}}})
        << "[[1,\"a\"],{\"k\":[]}]";
    QTest::newRow("string list") << QVariant(QStringList {"a", "b/c"}) << "[\"a\",\"b\\/c\"]";
    QTest::newRow("escaped key") << QVariant(QVariantMap {{"a\"b", 1}}) << "{\"a\\\"b\":1}";

    QTest::newRow("quote and slash") << QVariant("a\"b/c") << "\"a\\\"b\\/c\"";
    QTest::newRow("backslash") << QVariant("a\\b") << "\"a\\\\b\"";
    QTest::newRow("short escapes") << QVariant("\b\f\n\r\t") << "\"\\b\\f\\n\\r\\t\"";
    QTest::newRow("other control characters")
        << QVariant(QString::fromLatin1("\x01\x1f", 2)) << "\"\\u0001\\u001f\"";
    QTest::newRow("NUL") << QVariant(QString(QChar(0))) << "\"\\u0000\"";
    QTest::newRow("DEL stays") << QVariant(QString(QChar(0x7f)))
                               << QString("\"") + QChar(0x7f) + "\"";
    QTest::newRow("e acute") << QVariant(QString(QChar(0xe9))) << "\"\\u00e9\"";
    QTest::newRow("Chinese") << QVariant(QStringLiteral("未知故障"))
                             << "\"\\u672a\\u77e5\\u6545\\u969c\"";
    QTest::newRow("byte array as UTF-8")
        << QVariant(QByteArray("\xc3\xa9\"x")) << "\"\\u00e9\\\"x\"";
    QTest::newRow("empty string") << QVariant(QString()) << "\"\"";

    QTest::newRow("double 0.1") << QVariant(0.1) << "0.1";
    QTest::newRow("double 2.5") << QVariant(2.5) << "2.5";
    QTest::newRow("double with 15 digits") << QVariant(1.0 / 3.0) << "0.333333333333333";
    QTest::newRow("large double") << QVariant(1e20) << "1e+20";
    QTest::newRow("integral double") << QVariant(3.0) << "3";
    QTest::newRow("float") << QVariant(0.5f) << "0.5";
    QTest::newRow("infinity") << QVariant(std::numeric_limits<double>::infinity()) << "null";
    QTest::newRow("minus infinity") << QVariant(-std::numeric_limits<double>::infinity()) << "null";
    QTest::newRow("not a number") << QVariant(std::nan("")) << "null";

    QTest::newRow("true") << QVariant(true) << "true";
    QTest::newRow("false") << QVariant(false) << "false";
    QTest::newRow("int") << QVariant(-5) << "-5";
    QTest::newRow("unsigned int") << QVariant(4000000000u) << "4000000000";
    QTest::newRow("smallest 64-bit")
        << i64(std::numeric_limits<qint64>::min()) << "-9223372036854775808";
    QTest::newRow("largest unsigned 64-bit")
        << QVariant(qulonglong(std::numeric_limits<quint64>::max())) << "18446744073709551615";
    QTest::newRow("short converts to an integer") << QVariant::fromValue<short>(-7) << "-7";
    QTest::newRow("date converts to a string") << QVariant(QDate(2021, 3, 4)) << "\"2021-03-04\"";

    QTest::newRow("character") << QVariant(QChar('a')) << "\"a\"";
    QTest::newRow("character slash") << QVariant(QChar('/')) << "\"/\"";
    QTest::newRow("character quote") << QVariant(QChar('"')) << "\"\\\"\"";
    QTest::newRow("character backslash") << QVariant(QChar('\\')) << "\"\\\\\"";
    QTest::newRow("character line feed") << QVariant(QChar('\n')) << "\"\\n\"";
    QTest::newRow("character control") << QVariant(QChar(0x02)) << "\"\\u0002\"";
    QTest::newRow("character e acute") << QVariant(QChar(0xe9)) << "\"\\u00e9\"";
    QTest::newRow("character above 0xfff") << QVariant(QChar(0x672a)) << "\"\\u672a\"";

    QTest::newRow("invalid") << QVariant() << "null";
}

void TestJson::writes()
{
    QFETCH(QVariant, value);
    QFETCH(QString, text);
    JsonWriter writer;
    QVERIFY(writer.write(value));
    QCOMPARE(writer.result(), text);
    QCOMPARE(writer.errorString(), QString());
}

void TestJson::unsupportedTypeIsReportedAndWrittenAsNull()
{
    JsonWriter writer;
    const QString message = QStringLiteral("Unsupported type QVariantHash (id: %1)")
                                .arg(int(QMetaType::QVariantHash));
    const QByteArray warning = "JsonWriter::stringify - " + message.toUtf8();

    QTest::ignoreMessage(QtWarningMsg, warning.constData());
    QTest::ignoreMessage(QtWarningMsg, warning.constData());
    const QVariant hash = QVariantHash {{"a", 1}};
    QVERIFY(!writer.write(QVariantList {hash, 1, hash}));
    QCOMPARE(writer.result(), QStringLiteral("[null,1,null]"));
    QCOMPARE(writer.errorString(), message + QLatin1Char('\n') + message);

    // The text is still valid JSON.
    JsonReader reader;
    QVERIFY(reader.parse(writer.result()));
    QCOMPARE(describe(reader.result()), QStringLiteral("[null,i1,null]"));

    // The next write starts from a clean error.
    QVERIFY(writer.write(QVariant(2)));
    QCOMPARE(writer.result(), QStringLiteral("2"));
    QCOMPARE(writer.errorString(), QString());
}

void TestJson::tooDeepIsWrittenAsNull_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("text");
    const int max = JsonReader::MaxDepth;
    QTest::newRow("lists one level too deep")
        << nestedLists(max + 1, 7) << repeated("[", max) + "null" + repeated("]", max);
    QTest::newRow("maps one level too deep")
        << nestedMaps(max + 1, 7) << repeated("{\"k\":", max) + "null" + repeated("}", max);
    QTest::newRow("far too deep, one error") << nestedMaps(3, nestedLists(2000, QVariant()))
                                             << repeated("{\"k\":", 3) + repeated("[", max - 3)
            + "null" + repeated("]", max - 3) + repeated("}", 3);
}

void TestJson::tooDeepIsWrittenAsNull()
{
    QFETCH(QVariant, value);
    QFETCH(QString, text);
    const QString message = QStringLiteral("Nesting deeper than 512 levels");
    QTest::ignoreMessage(QtWarningMsg, qPrintable("JsonWriter::stringify - " + message));
    JsonWriter writer;
    QVERIFY(!writer.write(value));
    QCOMPARE(writer.result(), text);
    QCOMPARE(writer.errorString(), message);
    // Still JSON that the reader takes.
    JsonReader reader;
    QVERIFY2(reader.parse(writer.result()), qPrintable(reader.errorString()));
}

void TestJson::roundTrips_data()
{
    QTest::addColumn<QVariant>("value");

    QVariantMap inner;
    inner.insert("text", QStringLiteral("tab\tquote\" slash/ back\\ nl\n 未知 é"));
    inner.insert("neg", i64(-123456789012LL));
    inner.insert("half", 0.5);
    inner.insert("list", QVariantList {i64(1), 2.25, QVariant(), false, QStringLiteral("")});
    QVariantMap outer;
    outer.insert("inner", inner);
    outer.insert("empty", QVariantMap());
    outer.insert("k:with,punct{}[]", QVariantList {QVariantList {QVariantList {}}});
    outer.insert("ok", true);
    QTest::newRow("nested map") << QVariant(outer);
    QTest::newRow("list of maps") << QVariant(
        QVariantList {QVariantMap {{"a", i64(0)}}, QVariantMap {{"b", QVariantMap()}}});
    QTest::newRow("control characters") << QVariant(QString::fromLatin1("\x01\x02\x1b\x1f", 4));
    QTest::newRow("extreme integers") << QVariant(QVariantList {
        i64(std::numeric_limits<qint64>::min()), i64(std::numeric_limits<qint64>::max())});
    QTest::newRow("doubles") << QVariant(QVariantList {-2.5e-7, 6.02214076e23, 0.1});
    // Whatever the reader returns, the writer writes back.
    QTest::newRow("lists at the nesting limit") << nestedLists(JsonReader::MaxDepth, i64(1));
    QTest::newRow("maps and lists at the nesting limit")
        << nestedMaps(JsonReader::MaxDepth / 2, nestedLists(JsonReader::MaxDepth / 2, QString()));
}

void TestJson::roundTrips()
{
    QFETCH(QVariant, value);
    JsonWriter writer;
    QVERIFY(writer.write(value));
    JsonReader reader;
    QVERIFY2(reader.parse(writer.result()), qPrintable(reader.errorString()));
    QCOMPARE(describe(reader.result()), describe(value));
}

QTEST_GUILESS_MAIN(TestJson)
#include "tst_json.moc"
