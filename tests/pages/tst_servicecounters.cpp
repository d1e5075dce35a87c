// Service counters and the ECU's identity against a mirror the test fills:
// the run-time and service texts, the reads each tick queues, clearing,
// the service interval and the serial number with its checks.

#include "CCPAgreement.h"
#include "CcpTestAccess.h"
#include "MainGUI.h"
#include "MainGUITestAccess.h"
#include "MainWindowFixture.h"
#include "MemoryWrite.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QtTest>

#include <memory>

using A = MainGUITestAccess;

namespace {

// The clear test fills all of these before each click, so a button that clears one counter too
// many or too few is caught by the counters that should have kept their value.
const QStringList Counters = {"Gas_Run_Time", "Fuel_Run_Time", "Gas_Run_Time_Dy",
                              "Fuel_Run_Time_Dy", "Gas_Run_Time_Service_Dy"};

// Gives the four data bytes of a 32-bit write, most significant first. The hex text is padded to
// eight digits so that small numbers keep their leading zero bytes: 1234 is "4d2", padded to
// "000004d2", and becomes 00 00 04 D2.
QByteArray bigEndian(quint32 value)
{
    return QByteArray::fromHex(QByteArray::number(value, 16).rightJustified(8, '0'));
}

} // namespace

// All tests share one window and one link, and mirror values survive from test to test, so each
// test sets the variables it depends on. The usual path is: fill the mirror, empty the queue, tick
// or click, then compare the widgets, the mirror and the commands left in the queue.
class TestServiceCounters : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindowFixture> m_f;
    MainGUI &w() const { return *m_f->window(); }
    Ui::MainGUI *ui() const { return A::ui(w()); }
    CCPAgreement *ccp() const { return w().ccp(); }
    // Expected writes take their address from the table the link has loaded, so no test holds a
    // fixed address.
    quint32 addr(const QString &var) const { return CcpTestAccess::table(*ccp()).value(var).addr; }
    QList<MemoryWrite> queuedWrites() const { return writesIn(CcpTestAccess::queuedCros(*ccp())); }
    // Sets a mirror value without anything reaching the queue.
    void setMirror(const QString &var, qint64 value)
    {
        // The link counts as connected, so this write also queues a command, which the next line
        // drops. The whole queue goes with it, so call this before the action whose commands are
        // to be checked. A double holds every 32-bit counter value exactly.
        ccp()->writeVarValue(var, double(value));
        CcpTestAccess::clearQueue(*ccp());
    }

    // One display tick with the link in the given connection state.
    void tickInState(int state)
    {
        // The state is changed for this one tick only. Putting it back keeps a row such as "state
        // 0" from affecting the tests that follow.
        const int previous = CcpTestAccess::state(*ccp());
        CcpTestAccess::setState(*ccp(), state);
        A::serviceTick(w());
        CcpTestAccess::setState(*ccp(), previous);
    }

private slots:
    void initTestCase()
    {
        m_f.reset(new MainWindowFixture);
        QVERIFY2(m_f->start(), qPrintable(m_f->errorString()));
        // Counted as connected so that writes and reads queue their
        // commands; the link's timers stand still, so nothing is sent.
        CcpTestAccess::stopTimers(*ccp());
        ccp()->m_connected = true;
        // This has to be checked before the first tick, because runTimes() replaces both texts.
        QCOMPARE(ui()->m_GasRunTime_Txt->text(), QStringLiteral("n.a."));
        QCOMPARE(ui()->m_OilRunTime_Txt->text(), QStringLiteral("n.a."));
    }
    void cleanupTestCase() { m_f.reset(); }
    // Runs before every data row, so the message counts and queue contents compared in a test
    // belong to that row alone. Mirror values and widgets are not reset here.
    void init()
    {
        CcpTestAccess::clearQueue(*ccp());
        m_f->notifier().clear();
    }

    void runTimes_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<qint64>("gas");
        QTest::addColumn<qint64>("fuel");
        QTest::addColumn<QString>("gasText");
        QTest::addColumn<QString>("fuelText");
        QTest::newRow("59 s, 1 h") << 5 << 59LL << 3600LL << "00:00:59"
                                   << "01:00:00";
        // 3725 s is 1 h, 2 min and 5 s. 360000 s is exactly 100 h: the hours do not wrap at 24 and
        // may take more than two digits.
        QTest::newRow("3725 s, 100 h") << 5 << 3725LL << 360000LL << "01:02:05"
                                       << "100:00:00";
        QTest::newRow("nothing, a day less 1 s") << 5 << 0LL << 86399LL << "00:00:00"
                                                 << "23:59:59";
        // 4294967295 s is 1193046 h with 1695 s over, which is 28 min 15 s. A counter taken as
        // signed 32 bits would be -1 here.
        QTest::newRow("largest counter") << 5 << 4294967295LL << 10LL << "1193046:28:15"
                                         << "00:00:10";
        // Both counters are nonzero in these rows, so the zero texts can only come from the state
        // and not from the mirror.
        for (int state : {0, 3, 4, 6})
            QTest::newRow(qPrintable(QStringLiteral("state %1").arg(state)))
                << state << 3725LL << 59LL << "00:00:00"
                << "00:00:00";
    }

    // The run times show while the ECU is ready, as h:mm:ss.
    void runTimes()
    {
        QFETCH(int, state);
        QFETCH(qint64, gas);
        QFETCH(qint64, fuel);
        QFETCH(QString, gasText);
        QFETCH(QString, fuelText);
        setMirror("Gas_Run_Time", gas);
        setMirror("Fuel_Run_Time", fuel);
        // In state 5 the tick formats the mirror values set just above; in the other states tested
        // it must show zeros in spite of them.
        tickInState(state);
        QCOMPARE(ui()->m_GasRunTime_Txt->text(), gasText);
        QCOMPARE(ui()->m_OilRunTime_Txt->text(), fuelText);
    }

    void hoursToService_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<qint64>("sinceService");
        QTest::addColumn<QString>("text");
        QTest::newRow("exactly due") << 5 << 300LL << 1080000LL << "0";
        // 300 h are 1080000 s, so 1 s is left, which rounds down to 0 h. Subtracting whole hours
        // run would give 300 - 299 = 1 instead, so this row pins that the difference is taken in
        // seconds first.
        QTest::newRow("one second left") << 5 << 300LL << 1079999LL << "0";
        QTest::newRow("just serviced") << 5 << 300LL << 0LL << "300";
        QTest::newRow("one hour left") << 5 << 300LL << 1076400LL << "1";
        // 1080000 - 1076399 leaves 3601 s, again rounded down, to 1 h.
        QTest::newRow("an hour and a second") << 5 << 300LL << 1076399LL << "1";
        // 500 h are 1800000 s, already passed by 200000 s. The text stops at 0 and does not turn
        // negative.
        QTest::newRow("overdue") << 5 << 500LL << 2000000LL << "0";
        QTest::newRow("no interval") << 5 << 0LL << 0LL << "0";
        QTest::newRow("largest interval") << 5 << 65535LL << 0LL << "65535";
        // Taken as signed 32 bits this counter would be -1 and would seem to leave the full 300 h.
        // The expected 0 shows that it must be handled as unsigned.
        QTest::newRow("largest counter") << 5 << 300LL << 4294967295LL << "0";
        QTest::newRow("not connected") << 0 << 300LL << 3600LL << "299";
        QTest::newRow("reading") << 4 << 800LL << 0LL << "800";
    }

    // The hours left follow the mirror in every state.
    void hoursToService()
    {
        QFETCH(int, state);
        QFETCH(qint64, limit);
        QFETCH(qint64, sinceService);
        QFETCH(QString, text);
        setMirror("Service_time_limit", limit);
        setMirror("Gas_Run_Time_Service_Dy", sinceService);
        tickInState(state);
        QCOMPARE(ui()->m_ServiceTime_Remaining->text(), text);
    }

    // Each tick reads the three counters it shows, in this order, nothing
    // else, and writes nothing.
    void tickReadsTheCounters()
    {
        // init() has just emptied the queue, so what is queued after this call comes from the
        // tick.
        A::serviceTick(w());
        QList<QPair<quint32, int>> reads;
        for (const QByteArray &cro : CcpTestAccess::queuedCros(*ccp())) {
            // Byte 0 of a command is its code and byte 2 the number of bytes to read. Anything
            // other than a short upload, a write included, ends the test here.
            QCOMPARE(quint8(cro.at(0)), quint8(CCPAgreement::CcpShortUp));
            reads.append({croAddress(cro), int(cro.at(2))});
        }
        const QList<QPair<quint32, int>> expected = {{addr("Gas_Run_Time"), 4},
                                                     {addr("Fuel_Run_Time"), 4},
                                                     {addr("Gas_Run_Time_Service_Dy"), 4}};
        // Comparing whole lists also fails on a missing, repeated or reordered read.
        QCOMPARE(reads, expected);
    }

    void clear_data()
    {
        QTest::addColumn<QString>("buttonName");
        QTest::addColumn<QStringList>("cleared");
        QTest::newRow("run times") << "ClearRuntime_Button"
                                   << QStringList({"Gas_Run_Time", "Fuel_Run_Time",
                                                   "Gas_Run_Time_Dy", "Fuel_Run_Time_Dy"});
        QTest::newRow("service") << "ClearServicetimeBtn"
                                 << QStringList({"Gas_Run_Time_Service_Dy"});
    }

    // Each button writes 0 to its counters, in order, and to no others.
    void clear()
    {
        QFETCH(QString, buttonName);
        QFETCH(QStringList, cleared);
        // The counters get 1000 to 1004, all different and none of them 0, so a counter that was
        // cleared or mixed up with another cannot pass for untouched.
        for (int i = 0; i < Counters.size(); ++i)
            setMirror(Counters.at(i), 1000 + i);
        // The click runs its handler before it returns, so the queue and the mirror can be checked
        // at once.
        w().findChild<QToolButton *>(buttonName)->click();
        QList<MemoryWrite> expected;
        for (const QString &var : cleared)
            expected.append({addr(var), QByteArray(4, '\0')});
        QCOMPARE(describeWrites(queuedWrites()), describeWrites(expected));
        for (int i = 0; i < Counters.size(); ++i)
            QCOMPARE(ccp()->getVarValue(Counters.at(i)),
                     cleared.contains(Counters.at(i)) ? 0 : 1000 + i);
        // Clearing takes effect without a question or a notice to the user.
        QVERIFY(m_f->notifier().messages().isEmpty());
    }

    void serviceInterval_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("hours");
        // The position in this list is the index of the entry in the combo box. The rows are named
        // with the box's own texts, so the window has to exist before the data is built.
        const int hours[] = {0, 300, 500, 800, 1000, 2000, 5000, 8000};
        for (int i = 0; i < 8; ++i)
            QTest::newRow(qPrintable(ui()->serverSet->itemText(i))) << i << hours[i];
    }

    // The user's choice writes its hours and shows the remaining-time row
    // and its reset button, except for "不设定".
    void serviceInterval()
    {
        QFETCH(int, index);
        QFETCH(int, hours);
        QWidget *row[] = {ui()->Service_time_current, ui()->m_ServiceTime_Remaining,
                          ui()->ClearServicetimeBtn};
        // Each widget starts in the opposite of its expected state: shown for index 0, hidden for
        // the others. A handler that does nothing therefore fails.
        for (QWidget *widget : row)
            widget->setVisible(index == 0);
        // 12345 is not the hours of any entry, so each choice, "0" included, has to change the
        // mirror.
        setMirror("Service_time_limit", 12345);
        // Selecting by code does not emit activated, which Qt keeps for the user's choice. The
        // next line therefore raises the signal by hand; it also fails if the box has no such
        // signal.
        ui()->serverSet->setCurrentIndex(index);
        QVERIFY(QMetaObject::invokeMethod(ui()->serverSet, "activated", Q_ARG(int, index)));
        QCOMPARE(ccp()->getVarValue("Service_time_limit"), hours);
        // The interval is a two-byte variable: 300 is "12c", padded to "012c", and goes out as 01
        // 2C.
        QCOMPARE(describeWrites(queuedWrites()),
                 describeWrites({{addr("Service_time_limit"),
                                  QByteArray::fromHex(
                                      QByteArray::number(hours, 16).rightJustified(4, '0'))}}));
        // isHidden() looks at the widget's own flag, so the result does not depend on whether its
        // page or window is on screen.
        for (QWidget *widget : row)
            QCOMPARE(widget->isHidden(), index == 0);
    }

    // The program choosing an item (the refill does) writes nothing.
    void intervalChosenByTheProgram()
    {
        setMirror("Service_time_limit", 500);
        {
            // Changes count as the program's own for as long as this object lives; the braces end
            // that before the checks.
            MainGUI::ProgramSet refill(&w());
            // Picks an index that differs from the present one. Selecting the same entry again
            // would emit no change signal, and the test would prove nothing.
            ui()->serverSet->setCurrentIndex(ui()->serverSet->currentIndex() == 2 ? 3 : 2);
        }
        QVERIFY(queuedWrites().isEmpty());
        QCOMPARE(ccp()->getVarValue("Service_time_limit"), 500);
    }

    void serialNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("written");
        QTest::addColumn<quint32>("value");
        QTest::addColumn<QString>("textAfter");
        QTest::addColumn<int>("messageKind");
        // Plain int copies let the answer and message kind travel through int columns, without
        // registering the enums as metatypes.
        const int yes = Notifier::Yes;
        const int no = Notifier::No;
        const int question = Notifier::Question;
        const int warning = Notifier::Warning;
        QTest::newRow("1234") << "1234" << yes << true << 1234u << "1235" << question;
        QTest::newRow("blanks around") << " 77 " << yes << true << 77u << "78" << question;
        QTest::newRow("zero") << "0" << yes << true << 0u << "1" << question;
        QTest::newRow("leading zeros") << "007" << yes << true << 7u << "8" << question;
        // The largest value fits and is written, yet the next number shown, 4294967296, no longer
        // does. The field must therefore count beyond 32 bits, and the "too large" row shows that
        // this text is then refused.
        QTest::newRow("largest") << "4294967295" << yes << true << 4294967295u << "4294967296"
                                 << question;
        // A refused question leaves both the ECU's number and the typed text alone, so the user
        // can confirm it later.
        QTest::newRow("not confirmed") << "1234" << no << false << 0u << "1234" << question;
        QTest::newRow("letters") << "abc" << yes << false << 0u << "abc" << warning;
        QTest::newRow("empty") << "" << yes << false << 0u << "" << warning;
        QTest::newRow("negative") << "-1" << yes << false << 0u << "-1" << warning;
        QTest::newRow("too large") << "4294967296" << yes << false << 0u << "4294967296" << warning;
        QTest::newRow("far too large") << "99999999999999999999999" << yes << false << 0u
                                       << "99999999999999999999999" << warning;
        QTest::newRow("trailing letter") << "12a" << yes << false << 0u << "12a" << warning;
        QTest::newRow("decimal") << "1.5" << yes << false << 0u << "1.5" << warning;
        QTest::newRow("plus sign") << "+5" << yes << false << 0u << "+5" << warning;
        QTest::newRow("hexadecimal") << "0x10" << yes << false << 0u << "0x10" << warning;
        // These are Arabic-Indic digits for 12. Unicode classes them as digits, so a check by
        // character class alone would let them through.
        QTest::newRow("other digits")
            << QString::fromUtf8("١٢") << yes << false << 0u << QString::fromUtf8("١٢") << warning;
    }

    // Only a whole number that fits the ECU's variable is written, and only
    // once confirmed; the field then holds the next number.
    void serialNumber()
    {
        QFETCH(QString, text);
        QFETCH(int, answer);
        QFETCH(bool, written);
        QFETCH(quint32, value);
        QFETCH(QString, textAfter);
        QFETCH(int, messageKind);
        // None of the rows writes this value, so finding it afterwards means that the mirror was
        // left alone.
        const quint32 before = 0x5A5A5A5A;
        setMirror("ECU_serial_number", before);
        ui()->serialNumEdit->setText(text);
        // The answer has to be waiting before the click, since the question is put and answered
        // while the click is still running.
        m_f->notifier().queueAnswer(Notifier::Button(answer));
        ui()->serialNumBtn->click();

        // Exactly one message per click: bad input gives the warning without a question, and a
        // successful write brings no further notice.
        QCOMPARE(m_f->notifier().messages().size(), 1);
        QCOMPARE(int(m_f->notifier().messages().first().kind), messageKind);
        if (written) {
            QVERIFY(m_f->notifier().messages().first().text.contains(QString::number(value)));
            // The cast compares both sides as unsigned 32 bits, which matters for 4294967295.
            QCOMPARE(quint32(ccp()->getVarValue("ECU_serial_number")), value);
            QCOMPARE(describeWrites(queuedWrites()),
                     describeWrites({{addr("ECU_serial_number"), bigEndian(value)}}));
        } else {
            QCOMPARE(quint32(ccp()->getVarValue("ECU_serial_number")), before);
            QVERIFY(queuedWrites().isEmpty());
        }
        QCOMPARE(ui()->serialNumEdit->text(), textAfter);
    }

    // The checks above rest on the serial number being an unsigned 32-bit
    // variable in both tables.
    void serialNumberVariable_data()
    {
        QTest::addColumn<QString>("table");
        QTest::newRow("var") << ":/var.ini";
        QTest::newRow("var_new") << ":/var_new.ini";
    }

    void serialNumberVariable()
    {
        QFETCH(QString, table);
        // A separate link takes each table in turn, so the window's link keeps its own table and
        // both can be checked in one run.
        std::unique_ptr<CCPAgreement> link(CcpTestAccess::newIdleLink());
        QVERIFY(CcpTestAccess::loadTable(*link, table));
        const VarInfo info = CcpTestAccess::table(*link).value("ECU_serial_number");
        // With fewer bytes or a sign, 4294967295 would not fit and the limits used in
        // serialNumber_data() would be wrong.
        QCOMPARE(info.byte, 4);
        QVERIFY(!info.isSigned);
    }
};

QTEST_MAIN(TestServiceCounters)
#include "tst_servicecounters.moc"
