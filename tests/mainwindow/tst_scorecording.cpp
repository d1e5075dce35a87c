// Oscilloscope recordings: the .sco format as bytes (writer and reader), and
// the window's save and load: what a file holds, how a recording replays,
// and bad files refused without touching what is shown.

#include "FileDialogAnswer.h"
#include "ModalAnswer.h"
#include "MainGUI.h"
#include "MainGUITestAccess.h"
#include "MainWindowFixture.h"
#include "ScoFile.h"
#include "mQToolButton.h"

#include <QFileDialog>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <qcustomplot.h>

#include <memory>

using A = MainGUITestAccess;
using Lines = QVector<ScoFile::Line>;

// Checks the text format by calling ScoFile directly on byte tables, then drives one real main
// window through its save and load paths and compares files, stored samples, graph points and axis
// ranges. One window serves every test. Tests mark channel buttons, put values straight into the
// window's sample map, and read the results back through the plot helpers. init() must therefore
// undo the marks, samples, graphs and messages before each test and data row. The two metatype
// declarations let the tables carry ScoFile's types as columns.
Q_DECLARE_METATYPE(ScoFile::Error)
Q_DECLARE_METATYPE(Lines)

namespace {

// "name=v1,v2;name2=" — a compact form of parsed lines for the tables.
Lines lines(const QString &text)
{
    // Each part needs its "=", even for a channel without values.
    Lines out;
    // Splitting an empty string gives one empty part, which would become a line with no name; an
    // empty text has to mean no lines at all.
    if (text.isEmpty())
        return out;
    for (const QString &part : text.split(QLatin1Char(';'))) {
        const int eq = part.indexOf(QLatin1Char('='));
        ScoFile::Line line;
        line.name = part.left(eq);
        // Skipping empty parts makes "Coolant_Temp=" a line with no values. Otherwise the empty
        // text would be converted to a sample of 0. A trailing comma, as in "1,1,", is harmless
        // for the same reason.
        for (const QString &v : part.mid(eq + 1).split(QLatin1Char(','), Qt::SkipEmptyParts))
            line.values.append(v.toDouble());
        out.append(line);
    }
    return out;
}

// Turns lines into text so that a failed comparison prints readable content. Seventeen significant
// digits tell any two different doubles apart, so 0.35 shows as 0.34999999999999998; expected
// values therefore go through lines() and describe() too, instead of being compared as typed.
QString describe(const Lines &ls)
{
    QStringList parts;
    for (const ScoFile::Line &l : ls) {
        QStringList vs;
        for (double v : l.values)
            vs << QString::number(v, 'g', 17);
        parts << l.name + QLatin1Char('=') + vs.join(QLatin1Char(','));
    }
    return parts.join(QLatin1Char(';'));
}

// Gives a marker instead of an empty array when the file can't be opened, so that a missing file
// can't pass for the empty one a save without channels writes.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// True only when the file opened and took every byte; an existing file is overwritten.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

// The tests share the window and the folder, so a new test must either restore what it changes or
// have init() do it.
class TestScoRecording : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindowFixture> m_f;
    // Lives as long as the test object and isn't emptied between tests, so each test uses file
    // names of its own. Its path also serves as the "a folder" case.
    QTemporaryDir m_dir;
    // Names of the buttons pressed through mark(); init() knows only these, so a button clicked
    // directly would stay marked for the next test.
    QSet<QString> m_marked;
    // Usable only between initTestCase() and cleanupTestCase(), while the fixture exists.
    MainGUI &w() const { return *m_f->window(); }
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QCustomPlot *plot(const QString &name) const { return w().findChild<QCustomPlot *>(name); }
    // A channel has the same graph index on every plot: its position in scopeAllVars. A name
    // outside that list gives index -1, for which there is no graph, and points() uses the result
    // unchecked.
    QCPGraph *graph(const QString &plotName, const QString &channel) const
    {
        return plot(plotName)->graph(A::scopeAllVars(w()).indexOf(channel));
    }
    // Copies the graph's data as (time, value) pairs in order of time.
    QVector<QPointF> points(const QString &plotName, const QString &channel) const
    {
        QVector<QPointF> out;
        QCPGraph *g = graph(plotName, channel);
        for (auto it = g->data()->constBegin(); it != g->data()->constEnd(); ++it)
            out.append(QPointF(it->key, it->value));
        return out;
    }
    // Every graph's points on every plot, for "nothing changed" checks.
    QList<QVector<QPointF>> allPoints() const
    {
        // The order is fixed, plot by plot and channel by channel, so two results can be compared
        // directly with ==.
        QList<QVector<QPointF>> out;
        for (const char *p : {"scope", "scope_2", "scope_3", "scope_4", "scope_5"}) {
            for (const QString &channel : A::scopeAllVars(w()))
                out.append(points(QLatin1String(p), channel));
        }
        return out;
    }
    // Two entries for each plot, the time axis before the value axis, in the same plot order as
    // allPoints().
    QList<QCPRange> allRanges() const
    {
        QList<QCPRange> out;
        for (const char *p : {"scope", "scope_2", "scope_3", "scope_4", "scope_5"})
            out << plot(QLatin1String(p))->xAxis->range() << plot(QLatin1String(p))->yAxis->range();
        return out;
    }
    // Marks a channel button (one the form made an mQToolButton).
    void mark(const char *buttonName)
    {
        auto *b = w().findChild<mQToolButton *>(QLatin1String(buttonName));
        QVERIFY(b);
        // A click toggles the mark, so a button already marked must be left alone. The order of
        // mark() calls matters to tests that check the order of saved channels.
        if (!b->getCheckMark())
            b->click();
        m_marked.insert(QLatin1String(buttonName));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_f.reset(new MainWindowFixture);
        QVERIFY2(m_f->start(), qPrintable(m_f->errorString()));
        // With both timers stopped, neither can fire between a test's setup and its exact
        // comparisons.
        A::timer(w(), QStringLiteral("rightGUIUpdataTimer1"))->stop();
        A::timer(w(), QStringLiteral("rightGUIUpdataTimer"))->stop();
    }
    void cleanupTestCase() { m_f.reset(); }
    // Qt Test runs this before every test function and every data row;
    // saveWritesTheChosenChannels() also calls it midway to get back to nothing chosen.
    void init()
    {
        // Unmarking comes first, so that anything these clicks leave in the samples, graphs or
        // messages is cleared by the lines below.
        for (const QString &name : qAsConst(m_marked)) {
            auto *b = w().findChild<mQToolButton *>(name);
            if (b->getCheckMark())
                b->click();
        }
        m_marked.clear();
        A::scopeSamples(w()).clear();
        A::clearScopeGraphs(w());
        m_f->notifier().clear();
    }

    // ---- the format ------------------------------------------------------

    void formatValue_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("zero") << 0.0 << QByteArray("0");
        QTest::newRow("whole") << 812.0 << QByteArray("812");
        QTest::newRow("negative") << -12.0 << QByteArray("-12");
        QTest::newRow("fraction") << 0.5 << QByteArray("0.5");
        QTest::newRow("trailing zeros dropped") << 12.5 << QByteArray("12.5");
        // Six significant digits in total, not six decimals: 12.3456789 becomes 12.3457.
        QTest::newRow("six digits") << 12.3456789 << QByteArray("12.3457");
        QTest::newRow("largest without exponent") << 999999.0 << QByteArray("999999");
        // The choice of form follows the rounded value: to six digits 999999.5 is 1000000, whose
        // exponent of 6 no longer fits the plain form, while 999999 still does.
        QTest::newRow("rounds up into the exponent") << 999999.5 << QByteArray("1e+06");
        QTest::newRow("exponent from 1e6") << 1234567.0 << QByteArray("1.23457e+06");
        QTest::newRow("small without exponent") << 0.0001 << QByteArray("0.0001");
        QTest::newRow("exponent below 1e-4") << 0.00001234 << QByteArray("1.234e-05");
        QTest::newRow("three exponent digits") << 1e100 << QByteArray("1e+100");
        QTest::newRow("single precision factor") << double(2000 * 0.00625f) << QByteArray("12.5");
        // The product is a float widened to double, so it differs from 4.321 in its later digits;
        // rounding to six digits hides that.
        QTest::newRow("single precision time") << double(4321 * 0.001f) << QByteArray("4.321");
        // Large counters lose their low digits: 4294967295 is written as 4.29497e+09 and would
        // read back as 4294970000.
        QTest::newRow("unsigned 32-bit counter") << 4294967295.0 << QByteArray("4.29497e+09");
    }

    // Values are written like printf("%g"), whatever the process locale.
    void formatValue()
    {
        QFETCH(double, value);
        QFETCH(QByteArray, text);
        // A default-constructed QLocale is a copy of the current default, kept here to be put
        // back.
        const QLocale previous;
        // German writes a decimal comma, so a formatter that followed the default locale would
        // give "0,5" for 0.5.
        QLocale::setDefault(QLocale(QLocale::German));
        const QByteArray got = ScoFile::formatValue(value);
        // Restored before the comparison, because a failing QCOMPARE returns at once and would
        // leave the German locale set for the tests that follow.
        QLocale::setDefault(previous);
        QCOMPARE(got, text);
    }

    // A line is the name, a colon, each value followed by a blank, then a line feed. The blank
    // after the last value belongs to the format, and a channel without samples ends right after
    // its colon.
    void write_data()
    {
        QTest::addColumn<Lines>("content");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("no channel chosen: an empty file") << Lines() << QByteArray();
        QTest::newRow("three channels, the third without samples")
            << lines("Eng_EngCircleAver_Speed=812,815.5;Map_Pressure=0.35;Coolant_Temp=")
            << QByteArray(
                   "Eng_EngCircleAver_Speed:812 815.5 \nMap_Pressure:0.35 \nCoolant_Temp:\n");
        QTest::newRow("negative and exponent values")
            << lines("Bank1_ShortTrim=-3.125,0;Gas_Run_Time=4294967295")
            << QByteArray("Bank1_ShortTrim:-3.125 0 \nGas_Run_Time:4.29497e+09 \n");
    }

    void write()
    {
        QFETCH(Lines, content);
        QFETCH(QByteArray, bytes);
        QCOMPARE(ScoFile::write(content), bytes);
    }

    void parse_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<ScoFile::Error>("error");
        // In the compact form of lines(); rows that expect an error leave it empty, since a
        // refused file must give no lines.
        QTest::addColumn<QString>("expected");
        QTest::newRow("as written")
            << QByteArray("Eng_EngCircleAver_Speed:812 815.5 \nMap_Pressure:0.35 \nCoolant_Temp:\n")
            << ScoFile::NoError
            << "Eng_EngCircleAver_Speed=812,815.5;Map_Pressure=0.35;Coolant_Temp=";
        QTest::newRow("empty file") << QByteArray() << ScoFile::NoError << "";
        QTest::newRow("blank lines only") << QByteArray("\n \n\r\n") << ScoFile::NoError << "";
        QTest::newRow("no final line feed")
            << QByteArray("Gas_Temp:20 21") << ScoFile::NoError << "Gas_Temp=20,21";
        QTest::newRow("a line without a colon is skipped")
            << QByteArray("recorded on Monday\nGas_Temp:20 \n") << ScoFile::NoError
            << "Gas_Temp=20";
        // A token counts only if all of it is a finite number: "1,5" is dropped whole rather than
        // read as 1, and 1e999 is dropped because it overflows a double.
        QTest::newRow("values that are not numbers are skipped")
            << QByteArray("Gas_Temp:20 warm 21 1,5 nan inf -inf 1e999 22 \n") << ScoFile::NoError
            << "Gas_Temp=20,21,22";
        QTest::newRow("a carriage return is not a sample")
            << QByteArray("Gas_Temp:20 21 \r\nCoolant_Temp:80\r\n") << ScoFile::NoError
            << "Gas_Temp=20,21;Coolant_Temp=80";
        QTest::newRow("repeated blanks")
            << QByteArray("Gas_Temp:  20   21 \n") << ScoFile::NoError << "Gas_Temp=20,21";
        QTest::newRow("C number forms") << QByteArray("Gas_Temp:+5 -0.25 1e+06 .5 7. \n")
                                        << ScoFile::NoError << "Gas_Temp=5,-0.25,1000000,0.5,7";
        // The reader neither merges nor reorders lines that share a name.
        QTest::newRow("a channel twice keeps both lines")
            << QByteArray("Gas_Temp:1 2 \nCoolant_Temp:5 \nGas_Temp:3 \n") << ScoFile::NoError
            << "Gas_Temp=1,2;Coolant_Temp=5;Gas_Temp=3";
        QTest::newRow("empty name skipped")
            << QByteArray(":1 2 \nGas_Temp:3 \n") << ScoFile::NoError << "Gas_Temp=3";
        QTest::newRow("name with a blank skipped")
            << QByteArray("Gas Temp:1 \nGas_Temp:3 \n") << ScoFile::NoError << "Gas_Temp=3";
        QTest::newRow("values end at a second colon")
            << QByteArray("Gas_Temp:1 2:3 4\n") << ScoFile::NoError << "Gas_Temp=1,2";
        QTest::newRow("unknown names are kept")
            << QByteArray("Something_Else:1 \nGas_Pressure:2 \n") << ScoFile::NoError
            << "Something_Else=1;Gas_Pressure=2";
        // The length is given because the array would otherwise end at the zero byte itself. That
        // is byte 29, right after the 3, so the 4 and the Board_Temp line lie beyond it and must
        // not appear.
        QTest::newRow("text ends at a zero byte")
            << QByteArray("Gas_Temp:1 2 \nCoolant_Temp:3\0 4 \nBoard_Temp:5 \n", 44)
            << ScoFile::NoError << "Gas_Temp=1,2;Coolant_Temp=3";
        // Text without a single channel line is refused, whereas a file that is empty or blank
        // counts as a recording of nothing.
        QTest::newRow("plain text is not a recording")
            << QByteArray("just some notes\nabout the car\n") << ScoFile::NotARecording << "";
        QTest::newRow("a picture is not a recording")
            << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << ScoFile::NotARecording << "";
        QTest::newRow("a parameter set is not a recording")
            << QByteArray("RSVuGmdKX0pogG/ydD1zh3RAYWZybHSoXzR0IWUpbT9wMTp4\n")
            << ScoFile::NotARecording << "";

        QByteArray manyChannels;
        // The <= makes one name more than the limit allows.
        for (int i = 0; i <= ScoFile::MaxChannels; ++i)
            manyChannels += "Channel" + QByteArray::number(i) + ":1 \n";
        QTest::newRow("too many channels") << manyChannels << ScoFile::TooManyChannels << "";
        QByteArray sameChannel;
        // As many lines as in the row above, but all with one name: the limit counts different
        // channels, not lines.
        for (int i = 0; i <= ScoFile::MaxChannels; ++i)
            sameChannel += "Gas_Temp: \n";
        QString sameLines = QStringLiteral("Gas_Temp=;").repeated(ScoFile::MaxChannels + 1);
        // The last semicolon has to go, or lines() would add a nameless line after it.
        sameLines.chop(1);
        QTest::newRow("many lines of one channel") << sameChannel << ScoFile::NoError << sameLines;

        const QByteArray full = QByteArray("1 ").repeated(ScoFile::MaxValues);
        // Cutting the last "1 " leaves MaxValues - 1 values on the first line, and the second line
        // brings the total to exactly MaxValues. The next row keeps the full first line and is one
        // over, which shows that the count carries on from line to line.
        QTest::newRow("as many values as are kept")
            << QByteArray("Gas_Temp:" + full.left(full.size() - 2) + "\nGas_Temp:1 \n")
            << ScoFile::NoError
            << "Gas_Temp=" + QStringLiteral("1,").repeated(ScoFile::MaxValues - 1) + ";Gas_Temp=1";
        QTest::newRow("more values than are kept")
            << QByteArray("Gas_Temp:" + full + "\nGas_Temp:1 \n") << ScoFile::TooManyValues << "";
        // Nothing but line feeds, which would be accepted at a smaller size, so the size alone
        // causes the refusal.
        QTest::newRow("larger than the bound")
            << QByteArray(int(ScoFile::MaxBytes) + 1, '\n') << ScoFile::TooLarge << "";
    }

    // The reader is lenient with what other editors leave behind and strict
    // about size; a file it refuses gives no lines at all.
    void parse()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(ScoFile::Error, error);
        QFETCH(QString, expected);
        const ScoFile::Parsed parsed = ScoFile::parse(bytes);
        QCOMPARE(parsed.error, error);
        QCOMPARE(describe(parsed.lines), describe(lines(expected)));
    }

    // What is written reads back to six significant digits.
    void roundTrip()
    {
        const Lines written = {{"Eng_EngCircleAver_Speed", {812, 815.5, 1234567.0, 0}},
                               {"Inj_Gas_Time_New1", {double(4321 * 0.001f), 0.000012345}},
                               {"Bank1_ShortTrim", {-3.125}},
                               {"Coolant_Temp", {}}};
        const ScoFile::Parsed back = ScoFile::parse(ScoFile::write(written));
        QCOMPARE(back.error, ScoFile::NoError);
        // 1234567 was written as 1.23457e+06 and returns as 1234570; 0.000012345 has only five
        // significant digits and returns unchanged.
        QCOMPARE(describe(back.lines),
                 describe(lines("Eng_EngCircleAver_Speed=812,815.5,1234570,0;"
                                "Inj_Gas_Time_New1=4.321,1.2345e-05;Bank1_ShortTrim=-3.125;"
                                "Coolant_Temp=")));
    }

    // ---- the window ------------------------------------------------------

    // The chosen channels, list by list (scope, scope_3, scope_4, scope_2,
    // scope_5) and in the order chosen; a channel without samples is its
    // name alone.
    void saveWritesTheChosenChannels()
    {
        // Marked out of plot order on purpose of the check below: the trims come first here but
        // last in the file, while Gas_Pressure_Diff stays ahead of Map_Pressure because both are
        // in one list and it was marked first. This one button brings two channels, Bank1 and
        // Bank2.
        mark("r_ShortTrim_Btn");
        mark("r_GasPressure_Btn");
        mark("scop_Inj_Gas_Time_New_ENBtn");
        mark("r_MAPPressure_Btn");
        mark("r_Speed_Btn");
        mark("r_CoolTmp_Btn");
        // A reference to the window's own map, so the assignments below are what the save finds.
        auto &samples = A::scopeSamples(w());
        samples["Eng_EngCircleAver_Speed"] = {812, 815.5};
        samples["Gas_Pressure_Diff"] = {1.25};
        samples["Map_Pressure"] = {0.35, 0.36};
        samples["Coolant_Temp"] = {85};
        samples["Inj_Gas_Time_New1"] = {4.321};
        samples["Bank1_ShortTrim"] = {-3.125, 1234567};
        samples["Gas_Temp"] = {20}; // stored, but not chosen
        const QString file = path("save.sco");
        QVERIFY(A::saveScopeFile(w(), file));
        QCOMPARE(readAll(file),
                 QByteArray("Eng_EngCircleAver_Speed:812 815.5 \n"
                            "Gas_Pressure_Diff:1.25 \n"
                            "Map_Pressure:0.35 0.36 \n"
                            "Coolant_Temp:85 \n"
                            "Inj_Gas_Time_New1:4.321 \n"
                            "Bank1_ShortTrim:-3.125 1.23457e+06 \n"
                            "Bank2_ShortTrim:\n"));
        QVERIFY(m_f->notifier().messages().isEmpty());

        // Nothing chosen: an empty file, over the old one.
        init();
        QVERIFY(A::saveScopeFile(w(), file));
        QCOMPARE(readAll(file), QByteArray());
    }

    // "保存" saves under the name typed, with ".sco" added when it has no
    // suffix, so that "加载" lists it; a file of the suffixed name is
    // replaced only when the user agrees (the dialog asked about the name
    // typed). Cancelled, nothing is written.
    void saveButton_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved"); // empty: nothing saved
        QTest::addColumn<bool>("existing"); // "saved" is there beforehand
        QTest::addColumn<int>("answer"); // to the question; 0: no question
        QTest::newRow("no suffix") << "rec"
                                   << "rec.sco" << false << 0;
        // The dot typed is used for the suffix, not doubled.
        QTest::newRow("ending in a dot") << "rec."
                                         << "rec.sco" << false << 0;
        QTest::newRow("with .sco") << "rec.sco"
                                   << "rec.sco" << false << 0;
        QTest::newRow("a suffix of its own") << "rec.txt"
                                             << "rec.txt" << false << 0;
        QTest::newRow("replaced when agreed") << "rec"
                                              << "rec.sco" << true << int(Notifier::Yes);
        // The suffixed file exists and the answer is No, so "saved" is empty and the old file must
        // survive byte for byte.
        QTest::newRow("kept when not") << "rec"
                                       << "" << true << int(Notifier::No);

        QTest::newRow("cancelled") << ""
                                   << "" << false << 0;
    }

    void saveButton()
    {
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        QFETCH(bool, existing);
        QFETCH(int, answer);
        // A fresh folder for each row, because the test compares the complete list of files in it.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QByteArray old("Eng_EngCircleAver_Speed:1 \n");
        if (existing)
            QVERIFY(writeFile(dir.filePath(QStringLiteral("rec.sco")), old));
        mark("r_Speed_Btn");
        A::scopeSamples(w())["Eng_EngCircleAver_Speed"] = {812, 815.5};
        // Queued before the click, as the question comes up while the click is still being
        // handled.
        if (answer != 0)
            m_f->notifier().queueAnswer(Notifier::Button(answer));

        const QString chosen = typed.isEmpty() ? QString() : dir.filePath(typed);
        // Set up before the click, because the dialog is answered while click() is still running;
        // done() is checked straight afterwards without any waiting. A null name stands for the
        // cancelled row.
        ModalAnswer dialog([] { return activeFileDialog(); },
                           [chosen](QWidget *d) {
                               return chooseFile(static_cast<QFileDialog *>(d), chosen);
                           });
        w().findChild<QPushButton *>(QStringLiteral("scop_Save"))->click();
        QVERIFY2(dialog.done(), qPrintable(dialog.failure()));

        const QList<Notifier::Message> messages = m_f->notifier().messages();
        if (answer != 0) {
            QCOMPARE(messages.size(), 1);
            QCOMPARE(messages.first().kind, Notifier::Question);
            // The question must name the suffixed path, since the dialog only knew the name as
            // typed: for "rec" it has to mention rec.sco.
            QVERIFY(messages.first().text.contains(
                QDir::toNativeSeparators(dir.filePath(QStringLiteral("rec.sco")))));
        } else {
            QVERIFY(messages.isEmpty());
        }
        // At most one file may be there: the saved one, or the old rec.sco when replacing was
        // declined, or none when cancelled. Comparing the whole list also catches a stray file
        // under the unsuffixed name.
        QStringList expected;
        if (!saved.isEmpty() || existing)
            expected << (saved.isEmpty() ? QStringLiteral("rec.sco") : saved);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), expected);
        if (!saved.isEmpty())
            QCOMPARE(readAll(dir.filePath(saved)),
                     QByteArray("Eng_EngCircleAver_Speed:812 815.5 \n"));
        else if (existing)
            QCOMPARE(readAll(dir.filePath(QStringLiteral("rec.sco"))), old);
    }

    void saveFailureReported_data()
    {
        QTest::addColumn<QString>("target");
        // The folder is never created, so the save must fail rather than make it.
        QTest::newRow("missing folder") << "no-such-folder/rec.sco";
        QTest::newRow("a folder") << "";
    }

    void saveFailureReported()
    {
        QFETCH(QString, target);
        mark("r_Speed_Btn");
        A::scopeSamples(w())["Eng_EngCircleAver_Speed"] = {1, 2};
        // An empty target means the temporary folder itself, which can't be opened as a file for
        // writing.
        QVERIFY(!A::saveScopeFile(w(), target.isEmpty() ? m_dir.path() : path(target)));
        QCOMPARE(m_f->notifier().messages().size(), 1);
        QCOMPARE(m_f->notifier().messages().first().kind, Notifier::Warning);
        QCOMPARE(A::scopeSamples(w()).value("Eng_EngCircleAver_Speed"), QVector<double>({1, 2}));
    }

    // A recording replaces what the chosen channels hold and replays every
    // channel that a plot samples, values 0.5 apart, on the plot that
    // samples it; the time axes show the longest channel.
    void loadReplays()
    {
        mark("r_Speed_Btn");
        mark("r_GasTmp_Btn");
        auto &samples = A::scopeSamples(w());
        samples["Eng_EngCircleAver_Speed"] = {1, 2, 3};
        samples["Gas_Temp"] = {40};
        samples["Coolant_Temp"] = {70}; // not chosen: the file's values follow
        const QString file = path("load.sco");
        QByteArray content = "Eng_EngCircleAver_Speed:800 900 \n"
                             "Coolant_Temp:80 81 \n"
                             "Gas_Pressure:1.2 \n"
                             "Unknown_Thing:7 \n"
                             "OBD_Adaptive_Value:-4 \n"
                             "Inj_Oil_Time_New3:2.5 2.6 2.7 2.8 \n";
        // The line feed comes only after the loop, so all thirty pieces form one line. Its values
        // end at the second colon, which leaves the single value 0 and one point on the graph.
        for (int i = 0; i < 30; ++i)
            content += "Bank2_LongTrim:" + QByteArray::number(i) + " ";
        content += "\n";
        QVERIFY(writeFile(file, content));

        // The second pass tells replacing from appending: chosen channels and graphs look the same
        // after both loads, while channels not chosen grow, Gas_Pressure from one value to two.
        for (int pass = 0; pass < 2; ++pass) {
            QVERIFY(A::loadScopeFile(w(), file));
            QVERIFY(m_f->notifier().messages().isEmpty());
            QCOMPARE(samples.value("Eng_EngCircleAver_Speed"), QVector<double>({800, 900}));
            QCOMPARE(samples.value("Gas_Temp"), QVector<double>()); // chosen, not in the file
            // Channels not chosen keep what they held; the file's values follow.
            QCOMPARE(samples.value("Gas_Pressure"), QVector<double>(pass + 1, 1.2));
            QCOMPARE(samples.value("Unknown_Thing"), QVector<double>(pass + 1, 7));
            // Drawn once however often it is loaded.
            QCOMPARE(points("scope", "Eng_EngCircleAver_Speed"),
                     QVector<QPointF>({{0, 800}, {0.5, 900}}));
            // The graph shows the file's values only, starting at time 0; the 70 stored beforehand
            // is kept in the samples but not drawn.
            QCOMPARE(points("scope_4", "Coolant_Temp"), QVector<QPointF>({{0, 80}, {0.5, 81}}));
            QCOMPARE(points("scope_5", "OBD_Adaptive_Value"), QVector<QPointF>({{0, -4}}));
            QCOMPARE(points("scope_2", "Inj_Oil_Time_New3"),
                     QVector<QPointF>({{0, 2.5}, {0.5, 2.6}, {1, 2.7}, {1.5, 2.8}}));
            QCOMPARE(points("scope_5", "Bank2_LongTrim").size(), 1); // 30 lines of one value
            // Gas_Pressure and unknown names are stored, not drawn.
            for (const char *p : {"scope", "scope_2", "scope_3", "scope_4", "scope_5"})
                QVERIFY(points(QLatin1String(p), "Gas_Pressure").isEmpty());
            // The longest channel drawn has four values and ends at 1.5, yet the axes reach 10:
            // shorter recordings still get that width.
            for (const char *p : {"scope", "scope_2", "scope_3", "scope_4", "scope_5"})
                QCOMPARE(plot(QLatin1String(p))->xAxis->range(), QCPRange(0, 10));
        }
        // The 70 held at the start, then 80 and 81 once for each pass.
        QCOMPARE(samples.value("Coolant_Temp"), QVector<double>({70, 80, 81, 80, 81}));

        // A longer channel: every time axis shows all of it.
        QByteArray longer = "Map_Pressure:";
        // 61 values spaced 0.5 apart end at 60 * 0.5 = 30, past the 10 of the shorter file, so the
        // axes have to grow.
        for (int i = 0; i < 61; ++i)
            longer += QByteArray::number(i * 0.01) + " ";
        QVERIFY(writeFile(file, longer + "\nGas_Temp:1 2 \n"));
        QVERIFY(A::loadScopeFile(w(), file));
        // Map_Pressure is drawn on scope_3 alone, but the other plots must take over its range
        // too, to keep one common time scale.
        for (const char *p : {"scope", "scope_2", "scope_3", "scope_4", "scope_5"})
            QCOMPARE(plot(QLatin1String(p))->xAxis->range(), QCPRange(0, 30));
        QCOMPARE(points("scope_3", "Map_Pressure").size(), 61);
        QCOMPARE(points("scope_3", "Map_Pressure").last(), QPointF(30, 0.6));
    }

    // Save, then load: the values come back to six significant digits.
    void saveAndLoadAgain()
    {
        mark("r_Speed_Btn");
        mark("r_BatteryVol_Btn");
        auto &samples = A::scopeSamples(w());
        samples["Eng_EngCircleAver_Speed"] = {812, 1234567};
        samples["ADInput_VBat_u16"] = {double(2000 * 0.00625f), 13.0625};
        const QString file = path("again.sco");
        QVERIFY(A::saveScopeFile(w(), file));
        // Emptied so that the values checked below can only have come from the file.
        samples.clear();
        QVERIFY(A::loadScopeFile(w(), file));
        QCOMPARE(samples.value("Eng_EngCircleAver_Speed"), QVector<double>({812, 1234570}));
        QCOMPARE(samples.value("ADInput_VBat_u16"), QVector<double>({12.5, 13.0625}));
        QCOMPARE(points("scope_5", "ADInput_VBat_u16"),
                 QVector<QPointF>({{0, 12.5}, {0.5, 13.0625}}));
    }

    void badFileRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        // Empty content means the file isn't written at all, which is what makes this one missing.
        QTest::newRow("missing") << "missing.sco" << QByteArray();
        QTest::newRow("a folder") << "" << QByteArray();
        QTest::newRow("not a recording") << "notes.sco" << QByteArray("just notes\n");
        QByteArray many;
        for (int i = 0; i <= ScoFile::MaxChannels; ++i)
            many += "C" + QByteArray::number(i) + ":1 \n";
        QTest::newRow("too many channels") << "many.sco" << many;
        QTest::newRow("too many values")
            << "long.sco"
            << QByteArray("Gas_Temp:" + QByteArray("2 ").repeated(ScoFile::MaxValues + 1));
        // Starts with a valid line and is 12 bytes over the limit, so only its size can be the
        // reason for the refusal.
        QTest::newRow("too large")
            << "large.sco" << QByteArray("Gas_Temp:1 \n" + QByteArray(int(ScoFile::MaxBytes), ' '));
    }

    // A refused file leaves the stored samples, the graphs and the axes as
    // they were, and tells the user.
    void badFileRefused()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        // An empty name leaves the folder itself as the path to load.
        QString file = m_dir.path();
        if (!name.isEmpty()) {
            file = path(name);
            if (!content.isEmpty())
                QVERIFY(writeFile(file, content));
        }
        mark("r_Speed_Btn");
        mark("r_GasTmp_Btn");
        // Loads a good recording first, so that there are samples, points and ranges to lose; with
        // an empty window the comparisons below would prove little.
        QVERIFY(writeFile(path("shown.sco"), "Eng_EngCircleAver_Speed:800 900 \nGas_Temp:20 \n"));
        QVERIFY(A::loadScopeFile(w(), path("shown.sco")));
        // Plain auto makes a copy; a reference would compare the map with itself.
        const auto samplesBefore = A::scopeSamples(w());
        const auto pointsBefore = allPoints();
        const auto rangesBefore = allRanges();

        QVERIFY(!A::loadScopeFile(w(), file));
        // Exactly one message in all, so the good load before it must have been silent as well.
        QCOMPARE(m_f->notifier().messages().size(), 1);
        QCOMPARE(m_f->notifier().messages().first().kind, Notifier::Warning);
        QVERIFY(A::scopeSamples(w()) == samplesBefore);
        QVERIFY(allPoints() == pointsBefore);
        QVERIFY(allRanges() == rangesBefore);
    }

    // A path may come as a file URL.
    void fileUrl()
    {
        mark("r_Speed_Btn");
        A::scopeSamples(w())["Eng_EngCircleAver_Speed"] = {5};
        const QString file = path("url.sco");
        // The window gets the URL, but the check reads the plain path, which shows that the URL
        // was resolved to that file and not used as a file name.
        QVERIFY(A::saveScopeFile(w(), QUrl::fromLocalFile(file).toString()));
        QCOMPARE(readAll(file), QByteArray("Eng_EngCircleAver_Speed:5 \n"));
        A::scopeSamples(w()).clear();
        QVERIFY(A::loadScopeFile(w(), QUrl::fromLocalFile(file).toString()));
        QCOMPARE(A::scopeSamples(w()).value("Eng_EngCircleAver_Speed"), QVector<double>({5}));
    }

    // The load button opens the window's own dialog, not modal, for
    // opening; the file accepted there is loaded.
    void loadThroughTheDialog()
    {
        const QString file = path("dialog.sco");
        QVERIFY(writeFile(file, "Gas_Temp:21 22 \n"));
        QFileDialog *dialog = A::scoFileDialog(w());
        // The click returns with the dialog still open because it isn't modal, so the test can
        // drive it directly and needs no ModalAnswer.
        A::ui(w())->scope_load->click();
        QVERIFY(dialog->isVisible());
        QVERIFY(!dialog->isModal());
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptOpen);
        dialog->selectFile(file);
        // QFileDialog makes accept() protected, so it is invoked by name as a slot. On the same
        // thread that is a direct call, and the file is loaded by the time it returns.
        QVERIFY(QMetaObject::invokeMethod(dialog, "accept"));
        QVERIFY(!dialog->isVisible());
        // Gas_Temp isn't marked, so the file's values are added to what was stored, which init()
        // had emptied.
        QCOMPARE(A::scopeSamples(w()).value("Gas_Temp"), QVector<double>({21, 22}));
        QCOMPARE(points("scope_4", "Gas_Temp"), QVector<QPointF>({{0, 21}, {0.5, 22}}));
    }
};

QTEST_MAIN(TestScoRecording)
#include "tst_scorecording.moc"
