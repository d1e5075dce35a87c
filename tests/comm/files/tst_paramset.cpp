// Parameter-set files: writing the mirror to a set, loading a set back, the
// file's three layers, array pieces, the crank-advance offset, the
// single-variable filter and what happens to files that are not sets.

#include "CCPAgreement.h"
#include "CcpTestAccess.h"
#include "ParamSetTestSupport.h"
#include "TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>
#include <QtTest>

#include <cstdlib>

using namespace ParamSetTest;

namespace {

// Saves the mirror with saveParamSet, loads it back with loadParamSet, and judges both by what
// they leave behind: the decoded text, the mirror bytes and the queued commands. A file is Base64
// over text in which a filler byte follows every character, so tests compare the inner text rather
// than raw files. Links are built with true where a test looks at queued commands. Tests share no
// state but the temporary folder, which is new for each data row, so they can run in any order.
const QString OldTable = QStringLiteral(":/var.ini");
const QString NewTable = QStringLiteral(":/var_new.ini");

// The names of the lines of an inner text.
QStringList lineNames(const QByteArray &inner)
{
    QStringList names;
    for (const QByteArray &line : lines(inner))
        names << QString::fromLatin1(line.left(line.indexOf(':')));
    return names;
}

// The colon is part of the match, so a name that merely begins another name is not taken for it.
// The first match wins, which matters for a repeated name, and an empty result means no such line.
QByteArray lineOf(const QByteArray &inner, const QByteArray &name)
{
    for (const QByteArray &line : lines(inner)) {
        if (line.startsWith(name + ':'))
            return line;
    }
    return QByteArray();
}

} // namespace

// Qt Test runs the private slots as tests and feeds a slot the rows of its _data partner. The
// helpers above the slots section are not run as tests.
class TestParamSet : public QObject
{
    Q_OBJECT

    TempAppDir *m_dir = nullptr;

    // Needs m_dir, so it can be used only between init and cleanup.
    QString path(const QString &name) const { return m_dir->path() + QLatin1Char('/') + name; }

    // A variable table of its own for a test, written into the temporary
    // folder.
    QString writeTable(const QByteArray &groups)
    {
        // The name is fixed, so a second call in the same test overwrites the first table.
        const QString table = path(QStringLiteral("table.ini"));
        // QVERIFY returns without a value when it fails, which a function returning QString cannot
        // do, hence the lambda. A failure marks the test as failed but leaves only the lambda, so
        // the path is still returned and the test goes on.
        [&] { QVERIFY(writeFile(table, groups)); }();
        return table;
    }

    // Every listed variable the table knows gets random bytes.
    static void fillRandomly(OfflineLink &link, quint32 seed)
    {
        // The generator is seeded, so the same seed and table give the same bytes on every run.
        // Names the table lacks are skipped before a number is drawn, so the bytes differ between
        // tables even with one seed. A name listed three times is filled three times and keeps the
        // last bytes.
        QRandomGenerator random(seed);
        const QStringList names = CCPAgreement::paramSetNames();
        for (const QString &name : names) {
            const VarInfo v = link.info(name);
            if (!CcpTestAccess::table(*link.ccp).contains(name))
                continue;
            QByteArray bytes;
            for (int i = 0; i < v.byte; ++i)
                bytes.append(char(random.bounded(256)));
            CcpTestAccess::setMirror(*link.ccp, v.addr, bytes);
        }
    }

private slots:
    // Runs before each data row, so a.set from one row cannot be mistaken for the output of the
    // next.
    void init() { m_dir = new TempAppDir; }
    void cleanup()
    {
        delete m_dir;
        m_dir = nullptr;
    }

    void savedLines_data()
    {
        QTest::addColumn<QString>("table");
        // Names on the saved list that the row's table does not define; their lines must carry the
        // plain 0.
        QTest::addColumn<QStringList>("absent");
        QTest::newRow("older table") << OldTable << QStringList {"CVNcode", "CALIDcode"};
        QTest::newRow("newer table") << NewTable << QStringList {"Eng_Fuel_wide_Min_C"};
    }

    // One line per listed name, in the list's order, each ended by a line
    // feed; arrays in 4-byte pieces; names the table lacks with the value 0.
    void savedLines()
    {
        QFETCH(QString, table);
        QFETCH(QStringList, absent);
        OfflineLink link;
        QVERIFY(CcpTestAccess::loadTable(*link.ccp, table));
        fillRandomly(link, 7);
        QVERIFY(link.ccp->saveParamSet(path("a.set")));

        const QByteArray file = readFile(path("a.set"));
        // One Base64 text and nothing else; it decodes to twice the inner text.
        QVERIFY(!file.isEmpty());
        // The alphabet has no line breaks or blanks, so this also shows that the text is not
        // wrapped.
        for (const char c : file)
            QVERIFY2(QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=")
                         .contains(c),
                     qPrintable(QString::number(quint8(c))));
        const QByteArray inner = innerText(file);
        QCOMPARE(QByteArray::fromBase64(file).size(), 2 * inner.size());
        QVERIFY(inner.endsWith('\n'));
        QVERIFY(!inner.contains('\r'));

        const QStringList names = lineNames(inner);
        // The 186 lines hold 184 different names. The two surplus lines are the second and third
        // OBD_Clear_Period, so no other name repeats.
        QCOMPARE(names.size(), 186);
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), 184);
        QCOMPARE(names.first(), QStringLiteral("Eng_hotstart_temp"));
        QCOMPARE(names.last(), QStringLiteral("RunAutoCali_EN"));
        QCOMPARE(names.indexOf("OBD_Clear_Period"), 115);
        // Each search starts just past the previous hit: from 116 it finds 121, from 122 it finds
        // 122. The count of 3 below rules out further ones.
        QCOMPARE(names.indexOf("OBD_Clear_Period", 116), 121);
        QCOMPARE(names.indexOf("OBD_Clear_Period", 122), 122);
        QCOMPARE(names.count("OBD_Clear_Period"), 3);
        QCOMPARE(names, CCPAgreement::paramSetNames());

        const QMap<QString, VarInfo> &vars = CcpTestAccess::table(*link.ccp);
        for (const QByteArray &line : lines(inner)) {
            const QList<QByteArray> fields = line.split(':');
            const QString name = QString::fromLatin1(fields.first());
            if (absent.contains(name)) {
                QCOMPARE(line, fields.first() + ":0");
                continue;
            }
            QVERIFY2(vars.contains(name), qPrintable(name));
            const int n = vars.value(name).byte;
            // Rounds up to whole 4-byte pieces: 45 bytes give (45 + 3) / 4 = 12 values and 10
            // bytes give 3. Anything up to 4 bytes is a single value.
            const int values = n > 4 ? (n + 3) / 4 : 1;
            QVERIFY2(fields.size() == 1 + values, line.constData());
            for (int i = 1; i < fields.size(); ++i) {
                bool ok = false;
                // toInt accepts signed 32-bit decimals, so a piece with its top bit set has to be
                // saved as a negative number; 4294967295 in place of -1 would fail here.
                fields.at(i).toInt(&ok);
                QVERIFY2(ok, line.constData());
            }
        }
    }

    void singleLineFile_data()
    {
        QTest::addColumn<int>("fillerKind");
        QTest::newRow("zero filler") << 0;
        QTest::newRow("0xFF filler") << 1;
        QTest::newRow("counting filler") << 2;
        QTest::newRow("random filler") << 3;
    }

    // The line A:1 is the eight bytes 'A', f1, ':', f2, '1', f3, LF, f4 in
    // Base64; whatever the filler, it loads the same.
    void singleLineFile()
    {
        QFETCH(int, fillerKind);
        QRandomGenerator random(99);
        // The callback supplies the filler byte for index i. The four kinds cover constant,
        // changing and random filler, and the checks below are the same for all of them.
        const QByteArray file = encode("A:1\n", [&](int i) -> quint8 {
            switch (fillerKind) {
            case 0:
                return 0x00;
            case 1:
                return 0xFF;
            case 2:
                return quint8(i * 37 + 11);
            default:
                return quint8(random.bounded(256));
            }
        });
        // Four characters become eight bytes with the filler, and Base64 turns eight bytes into 12
        // characters, the last one padding.
        QCOMPARE(file.size(), 12);
        const QByteArray decoded = QByteArray::fromBase64(file);
        QCOMPARE(decoded.size(), 8);
        // The text sits at the even positions. The odd ones are filler and are not compared, as
        // they differ by row.
        QCOMPARE(decoded.at(0), 'A');
        QCOMPARE(decoded.at(2), ':');
        QCOMPARE(decoded.at(4), '1');
        QCOMPARE(decoded.at(6), '\n');
        QVERIFY(writeFile(path("a.set"), file));

        OfflineLink link(true);
        QVERIFY(CcpTestAccess::loadTable(
            *link.ccp, writeTable("[A]\r\naddr=0x40001000\r\nbyte=1\r\nsigned=false\r\n")));
        QVERIFY(link.ccp->loadParamSet(path("a.set")));
        QCOMPARE(link.bytes("A"), QByteArray::fromHex("01"));
        // The order is part of the check: set the address, write the byte, then read the same byte
        // back.
        QCOMPARE(describeAll(CcpTestAccess::queuedCros(*link.ccp)),
                 (QStringList {"SET_MTA 40001000", "DNLOAD 01", "SHORT_UP 40001000 1"}));
    }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<quint32>("seed");
        for (quint32 seed : {1u, 2u, 3u}) {
            QTest::addRow("older table, seed %u", seed) << OldTable << seed;
            QTest::addRow("newer table, seed %u", seed) << NewTable << seed;
        }
    }

    // Save, load into an empty mirror: every listed variable comes back byte
    // for byte, whatever the filler bytes were.
    void roundTrip()
    {
        QFETCH(QString, table);
        QFETCH(quint32, seed);
        OfflineLink source;
        QVERIFY(CcpTestAccess::loadTable(*source.ccp, table));
        fillRandomly(source, seed);
        // The saves run under different std::rand seeds so that their filler can differ while the
        // mirror stays the same. With equal seeds the inequality below could not be expected to
        // hold.
        std::srand(seed);
        QVERIFY(source.ccp->saveParamSet(path("a.set")));
        std::srand(seed + 1000);
        QVERIFY(source.ccp->saveParamSet(path("b.set")));
        // Other filler, same set.
        QVERIFY(readFile(path("a.set")) != readFile(path("b.set")));
        QCOMPARE(readInner(path("a.set")), readInner(path("b.set")));

        OfflineLink target;
        QVERIFY(CcpTestAccess::loadTable(*target.ccp, table));
        QVERIFY(target.ccp->loadParamSet(path("b.set")));
        const QStringList names = CCPAgreement::paramSetNames();
        for (const QString &name : names) {
            // A name the table lacks was saved as 0 but has no bytes in the mirror to compare.
            if (!CcpTestAccess::table(*target.ccp).contains(name))
                continue;
            QVERIFY2(target.bytes(name) == source.bytes(name), qPrintable(name));
        }
        // And it saves to the same text again.
        QVERIFY(target.ccp->saveParamSet(path("c.set")));
        // The target was loaded from b.set, yet a.set serves as the reference because both were
        // shown above to hold the same text.
        QCOMPARE(readInner(path("c.set")), readInner(path("a.set")));
    }

    void arrayPieces_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QStringList>("values");
        // Bytes 1, 2, 3, ... in the mirror.
        QTest::newRow("45 bytes") << 45 << QStringList {"16909060",  "84281096",  "151653132",
                                                        "219025168", "286397204", "353769240",
                                                        "421141276", "488513312", "555885348",
                                                        "623257384", "690629420", "45"};
        // The last piece is the two bytes 09 0A, so its value is 0x090A = 2314; it is not padded
        // to four bytes.
        QTest::newRow("10 bytes") << 10 << QStringList {"16909060", "84281096", "2314"};
        // A size that divides evenly must not produce an empty third value.
        QTest::newRow("8 bytes") << 8 << QStringList {"16909060", "84281096"};
        QTest::newRow("5 bytes") << 5 << QStringList {"16909060", "5"};
    }

    // An array is saved as one value per 4-byte piece, the last piece
    // shorter; loading writes each piece with a transfer of its own.
    void arrayPieces()
    {
        QFETCH(int, size);
        QFETCH(QStringList, values);
        const QByteArray table = "[Inj_Oil_Press_AD_Values]\r\naddr=0x40002000\r\nbyte="
            + QByteArray::number(size) + "\r\nsigned=false\r\n";
        OfflineLink source;
        QVERIFY(CcpTestAccess::loadTable(*source.ccp, writeTable(table)));
        QByteArray bytes;
        for (int i = 0; i < size; ++i)
            bytes.append(char(i + 1));
        CcpTestAccess::setMirror(*source.ccp, 0x40002000, bytes);
        QVERIFY(source.ccp->saveParamSet(path("a.set")));
        // The saved file has a line for every listed name, mostly 0 here because the table defines
        // just this array, so the one line is picked out.
        const QByteArray line = lineOf(readInner(path("a.set")), "Inj_Oil_Press_AD_Values");
        QCOMPARE(QString::fromLatin1(line), "Inj_Oil_Press_AD_Values:" + values.join(':'));

        OfflineLink target(true);
        QVERIFY(CcpTestAccess::loadTable(*target.ccp, writeTable(table)));
        // The second file holds this line alone, so the commands queued by the load belong to the
        // array and can be compared as a whole.
        QVERIFY(writeFile(path("b.set"), encode(line + '\n', [](int) { return 0x5A; })));
        QVERIFY(target.ccp->loadParamSet(path("b.set")));
        QCOMPARE(CcpTestAccess::mirror(*target.ccp, 0x40002000, size), bytes);

        QStringList expected;
        // Writes follow the 4-byte pieces of the file, and mid cuts the last one short. For 10
        // bytes the addresses are 40002000, 40002004 and 40002008, the last with the data 090a.
        for (int k = 0; k < size; k += 4) {
            expected << QStringLiteral("SET_MTA %1").arg(0x40002000 + k, 8, 16, QLatin1Char('0'));
            expected << "DNLOAD " + QString::fromLatin1(bytes.mid(k, 4).toHex());
        }
        // Reads come after all the writes and ignore the piece borders, taking up to 5 bytes at a
        // time: 10 bytes need two reads of 5, and 8 bytes need one of 5 and one of 3.
        for (int k = 0; k < size; k += 5)
            expected << QStringLiteral("SHORT_UP %1 %2")
                            .arg(0x40002000 + k, 8, 16, QLatin1Char('0'))
                            .arg(qMin(5, size - k));
        QCOMPARE(describeAll(CcpTestAccess::queuedCros(*target.ccp)), expected);
    }

    void crankAdvanceOffset_data()
    {
        QTest::addColumn<QByteArray>("piece");
        QTest::addColumn<QByteArray>("value");
        // 0x46 is 70, and 70 - 60 = 10.
        QTest::newRow("0x46 is 10") << QByteArray::fromHex("00000046") << QByteArray("10");
        QTest::newRow("zero is -60") << QByteArray::fromHex("00000000") << QByteArray("-60");
        QTest::newRow("all ones") << QByteArray::fromHex("FFFFFFFF") << QByteArray("-61");
        // -2147483648 - 60 does not fit in 32 bits and comes round to 2147483588. Loading must
        // wrap the opposite way to restore the piece.
        QTest::newRow("lowest 32-bit")
            << QByteArray::fromHex("80000000") << QByteArray("2147483588");
        QTest::newRow("highest 32-bit")
            << QByteArray::fromHex("7FFFFFFF") << QByteArray("2147483587");
        // 0x8000003B is -2147483589, one too low for the subtraction to fit, so the result is the
        // highest value. The next row starts one higher and lands exactly on the lowest.
        QTest::newRow("wraps to the highest")
            << QByteArray::fromHex("8000003B") << QByteArray("2147483647");
        QTest::newRow("wraps to the lowest")
            << QByteArray::fromHex("8000003C") << QByteArray("-2147483648");
    }

    // Crank_Angle_Adv_Map pieces are saved 60 lower than stored, the 32-bit
    // way, and loading adds the 60 back.
    void crankAdvanceOffset()
    {
        QFETCH(QByteArray, piece);
        QFETCH(QByteArray, value);
        OfflineLink source;
        // No table is loaded here, so the address comes from the one the link starts with. The
        // check that it is not zero guards the mirror accesses below, which use it directly.
        const quint32 addr = source.info("Crank_Angle_Adv_Map").addr;
        QVERIFY(addr != 0);
        CcpTestAccess::setMirror(*source.ccp, addr, piece);
        QVERIFY(source.ccp->saveParamSet(path("a.set")));
        const QByteArray line = lineOf(readInner(path("a.set")), "Crank_Angle_Adv_Map");
        // Just the first four bytes of the map were set, so just the first value is checked.
        // value(1) yields an empty array if the line is missing, which fails the comparison
        // instead of running past the list.
        QCOMPARE(line.split(':').value(1), value);

        OfflineLink target;
        // Gives the target bytes that no row uses. Without them the all-zero row could pass on an
        // untouched mirror even if loading wrote nothing.
        CcpTestAccess::setMirror(*target.ccp, addr, QByteArray::fromHex("11111111"));
        QVERIFY(target.ccp->loadParamSet(path("a.set")));
        QCOMPARE(CcpTestAccess::mirror(*target.ccp, addr, 4).toHex(), piece.toHex());
    }

    // OBD_Clear_Period is saved three times with the same value and loading
    // writes and reads it three times.
    void repeatedName()
    {
        OfflineLink source;
        source.ccp->writeVarValue("OBD_Clear_Period", 77);
        QVERIFY(source.ccp->saveParamSet(path("a.set")));
        const QList<QByteArray> saved = lines(readInner(path("a.set")));
        // The positions are those of the repeated name in the saved list, the same ones savedLines
        // checks.
        QCOMPARE(saved.value(115), QByteArray("OBD_Clear_Period:77"));
        QCOMPARE(saved.value(121), QByteArray("OBD_Clear_Period:77"));
        QCOMPARE(saved.value(122), QByteArray("OBD_Clear_Period:77"));

        OfflineLink target(true);
        QVERIFY(target.ccp->loadParamSet(path("a.set")));
        const QString addr = QStringLiteral("%1").arg(target.info("OBD_Clear_Period").addr, 8, 16,
                                                      QLatin1Char('0'));
        const QStringList queued = describeAll(CcpTestAccess::queuedCros(*target.ccp));
        // Counting instead of comparing the whole queue leaves out the commands of the other
        // variables in the set.
        QCOMPARE(queued.count("SET_MTA " + addr), 3);
        QCOMPARE(queued.count("SHORT_UP " + addr + " 1"), 3);
        QCOMPARE(target.ccp->getVarValue("OBD_Clear_Period"), 77);
    }

    // With a variable name, only the lines that name it are written and read
    // back, between the progress marks.
    void singleVariable()
    {
        OfflineLink source;
        // Random values give the other variables something that would show if the filter let them
        // through. The 800 has to be written afterwards, or the filling would overwrite it.
        fillRandomly(source, 5);
        source.ccp->writeVarValue("Eng_Speed_Min_C", 800);
        QVERIFY(source.ccp->saveParamSet(path("a.set")));

        OfflineLink target(true);
        // Has to be taken before the load, because queuing commands moves the counter on.
        const quint32 before = quint32(CcpTestAccess::counter(*target.ccp));
        QVERIFY(target.ccp->loadParamSet(path("a.set"), "Eng_Speed_Min_C"));
        const QString addr = QStringLiteral("%1").arg(target.info("Eng_Speed_Min_C").addr, 8, 16,
                                                      QLatin1Char('0'));
        // 800 is 0x0320, sent as two bytes with the high one first.
        QCOMPARE(describeAll(CcpTestAccess::queuedCros(*target.ccp)),
                 (QStringList {"SET_MTA " + addr, "DNLOAD 0320", "SHORT_UP " + addr + " 2"}));
        QCOMPARE(CcpTestAccess::progressStart(*target.ccp), before);
        // Three commands are queued, so the counters run from before to before + 2, and the end
        // mark is the counter of the last read.
        QCOMPARE(CcpTestAccess::progressEnd(*target.ccp), before + 2);
        QCOMPARE(CcpTestAccess::queue(*target.ccp).last().ctr, int(before + 2));

        // Nothing else of the set reached the mirror.
        const QStringList names = CCPAgreement::paramSetNames();
        for (const QString &name : names) {
            if (name == "Eng_Speed_Min_C" || !CcpTestAccess::table(*target.ccp).contains(name))
                continue;
            // The target's mirror starts as zeros, so any other byte would have come from the set.
            QVERIFY2(target.bytes(name) == QByteArray(target.info(name).byte, '\0'),
                     qPrintable(name));
        }
        QCOMPARE(target.ccp->getVarValue("Eng_Speed_Min_C"), 800);
    }

    void handMadeFiles_data()
    {
        QTest::addColumn<QByteArray>("file"); // empty: no file at all
        QTest::addColumn<bool>("loads");
        QTest::addColumn<QStringList>("queued");

        const auto set = [](const QByteArray &inner) {
            return encode(inner, [](int i) { return quint8(0xA0 + i); });
        };
        const QStringList none;
        const QString speedMta = "SET_MTA 40003000";
        const QString speedRead = "SHORT_UP 40003000 2";
        // Twelve bytes from 40003010 are read as 5, 5 and 2.
        const QStringList curveReads {"SHORT_UP 40003010 5", "SHORT_UP 40003015 5",
                                      "SHORT_UP 4000301a 2"};

        QTest::newRow("no file") << QByteArray() << false << none;
        // An empty array stands for no file at all, so this row uses a single space, which holds
        // no Base64 characters.
        QTest::newRow("empty file") << QByteArray(" ") << false << none;
        QTest::newRow("not Base64") << QByteArray("!!!! ****\n#### ~~~~") << false << none;
        QTest::newRow("Base64 of no set") << QByteArray("SGVsbG8sIHdvcmxkIQ==") << false << none;
        QTest::newRow("only unknown names") << set("Nope:1\nAlso_Not:2\n") << false << none;
        // The variable is known to the table, but one line has no value, one has text instead of a
        // number and one has no name. With nothing to write, the load is refused.
        QTest::newRow("no value to write")
            << set("Eng_Speed_Min_C\nEng_Speed_Min_C:abc\n:800\n") << false << none;
        // The speed value contains a letter O and is not written, yet the variable is still read
        // back because the set as a whole loads. The gap in 1::3 keeps its place: the 3 is the
        // third piece and goes to 40003010 + 8 = 40003018.
        QTest::newRow("not a number")
            << set("Eng_Speed_Min_C:8O0\nInj_Oil_Press_AD_Values:1::3\n") << true
            << QStringList {"SET_MTA 40003010", "DNLOAD 00000001", "SET_MTA 40003018",
                            "DNLOAD 00000003", speedRead}
                + curveReads;
        QTest::newRow("missing name") << set(":800\nEng_Speed_Min_C:800\n") << true
                                      << QStringList {speedMta, "DNLOAD 0320", speedRead};
        // One value for a 12-byte array writes the first four bytes, while the read back covers
        // all twelve.
        QTest::newRow("short line")
            << set("Inj_Oil_Press_AD_Values:5\n") << true
            << QStringList {"SET_MTA 40003010", "DNLOAD 00000005"} + curveReads;
        // The length is given because a plain string literal would end at the zero byte: 20 bytes,
        // the zero, then 20 more make 41. The second line must not load, so no 900 appears among
        // the writes.
        QTest::newRow("text ends at a zero byte")
            << set(QByteArray("Eng_Speed_Min_C:800\n\0Eng_Speed_Min_C:900\n", 41)) << true
            << QStringList {speedMta, "DNLOAD 0320", speedRead};
        QByteArray broken = set("Eng_Speed_Min_C:800\n");
        // Works from the end to the front so that an insertion does not shift the places still to
        // come. Stopping above 0 leaves no break before the first group.
        for (int i = broken.size() - 4; i > 0; i -= 4)
            broken.insert(i, "\r\n");
        QTest::newRow("Base64 with line breaks")
            << broken << true << QStringList {speedMta, "DNLOAD 0320", speedRead};
    }

    // A file that is no set loads nothing, queues nothing, leaves the
    // progress marks and reports it; bad lines and values of a set are
    // skipped, and only values that are there are written.
    void handMadeFiles()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, loads);
        QFETCH(QStringList, queued);
        if (!file.isEmpty())
            QVERIFY(writeFile(path("a.set"), file));

        OfflineLink link(true);
        QVERIFY(CcpTestAccess::loadTable(
            *link.ccp,
            writeTable("[Eng_Speed_Min_C]\r\naddr=0x40003000\r\nbyte=2\r\nsigned=false\r\n"
                       "[Inj_Oil_Press_AD_Values]\r\naddr=0x40003010\r\nbyte=12\r\n"
                       "signed=false\r\n")));
        // A known value that no row writes to this variable, so an untouched mirror can be told
        // from a written one. The marks 11 and 22 below do the same for the progress window.
        CcpTestAccess::setMirror(*link.ccp, 0x40003000, QByteArray::fromHex("1234"));
        CcpTestAccess::setProgressMarks(*link.ccp, 11, 22);

        QCOMPARE(link.ccp->loadParamSet(path("a.set")), loads);
        QCOMPARE(describeAll(CcpTestAccess::queuedCros(*link.ccp)), queued);
        if (!loads) {
            QCOMPARE(CcpTestAccess::progressStart(*link.ccp), 11u);
            QCOMPARE(CcpTestAccess::progressEnd(*link.ccp), 22u);
            QCOMPARE(link.bytes("Eng_Speed_Min_C"), QByteArray::fromHex("1234"));
            QCOMPARE(link.bytes("Inj_Oil_Press_AD_Values"), QByteArray(12, '\0'));
        } else if (!queued.contains("DNLOAD 0320")) {
            // A value that is not there, or not a number, leaves the ECU's.
            QCOMPARE(link.bytes("Eng_Speed_Min_C"), QByteArray::fromHex("1234"));
        }
    }

    void unwritablePath_data()
    {
        QTest::addColumn<QString>("relative");
        // The three rows fail for different reasons: the parent folder does not exist, the target
        // is itself a folder, or the parent is a plain file.
        QTest::newRow("missing folder") << "no/such/folder/a.set";
        QTest::newRow("a folder") << "folder";
        QTest::newRow("below a file") << "plain.txt/a.set";
    }

    void unwritablePath()
    {
        QFETCH(QString, relative);
        QVERIFY(QDir(m_dir->path()).mkdir("folder"));
        QVERIFY(writeFile(path("plain.txt"), "not a folder"));
        OfflineLink link;
        // Taken after the folder, the file and the link have been set up, so any difference later
        // comes from the save.
        const QStringList before
            = QDir(m_dir->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
        QVERIFY(!link.ccp->saveParamSet(path(relative)));
        QCOMPARE(readFile(path("plain.txt")), QByteArray("not a folder"));
        QVERIFY(QFileInfo(path("folder")).isDir());
        // A failed save must not create the missing folders on the way.
        QVERIFY(!QFileInfo::exists(path("no")));
        // No temporary file is left behind either.
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), before);
        // The listing above does not go into subfolders, so a leftover inside this one needs its
        // own check.
        QVERIFY(QDir(path("folder")).isEmpty());
    }

    // Saving over an older, longer file leaves exactly the new set.
    void saveReplacesTheFile()
    {
        QVERIFY(writeFile(path("a.set"), QByteArray(200000, 'Q')));
        OfflineLink link;
        link.ccp->writeVarValue("Eng_Speed_Max_C", 6500);
        QVERIFY(link.ccp->saveParamSet(path("a.set")));
        QVERIFY(link.ccp->saveParamSet(path("b.set")));
        // The two files cannot be compared byte for byte because the filler may differ. Their size
        // depends on the text alone, so equal sizes show that nothing of the 200000 old bytes
        // remains.
        QCOMPARE(readFile(path("a.set")).size(), readFile(path("b.set")).size());
        QCOMPARE(readInner(path("a.set")), readInner(path("b.set")));
        QCOMPARE(lineOf(readInner(path("a.set")), "Eng_Speed_Max_C"),
                 QByteArray("Eng_Speed_Max_C:6500"));
        // The trailing star also catches leftovers whose names merely start like the set, such as
        // a.set with a suffix.
        QCOMPARE(QDir(m_dir->path()).entryList({"*.set*"}, QDir::Files),
                 (QStringList {"a.set", "b.set"}));
    }
};

// Runs on a QCoreApplication without a GUI, so tests in this class cannot create widgets.
QTEST_GUILESS_MAIN(TestParamSet)
#include "tst_paramset.moc"
