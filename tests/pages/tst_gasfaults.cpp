// The gas-fault page and the status pollers against a mirror the test
// fills: the freeze-frame conversions, which faults get rows and how many,
// the freeze-frame columns, the two check boxes, and the status texts.

#include "CCPAgreement.h"
#include "CcpTestAccess.h"
#include "EventLoopWait.h"
#include "GasDiaDlg.h"
#include "GasFaultTable.h"
#include "MainGUI.h"
#include "MainGUITestAccess.h"
#include "MainWindowFixture.h"
#include "ModalAnswer.h"
#include "StatusTexts.h"
#include "WindowTests.h"

#include <QApplication>
#include <QtTest>

#include <memory>

namespace {

// The freeze-frame column by its array's name.
const GasFaultTable::FrameColumn &frameColumn(const QString &array)
{
    // The names are compared as text, so a row can use the plain array name. The "_Old" twin of an
    // array is not looked up here; callers add that suffix themselves.
    for (const GasFaultTable::FrameColumn &c : GasFaultTable::frameColumns()) {
        if (QLatin1String(c.array) == array)
            return c;
    }
    // A misspelt array name ends the whole run, since the caller needs a reference and there is no
    // column to hand back.
    qFatal("no column %s", qPrintable(array));
    return GasFaultTable::frameColumns().front();
}

QString cell(QTableWidget *table, int row, int column)
{
    const QTableWidgetItem *item = table->item(row, column);
    return item ? item->text() : QStringLiteral("<none>");
}

} // namespace

// One window is built in initTestCase() and shared by all tests. A test fills the mirror, calls
// the refill or a poller slot directly, then reads the widgets, so nothing waits for a timer.
// init() undoes what the previous row left.
class TestGasFaults : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindowFixture> m_f;

    // These accessors go through m_f without a check, so they are valid from initTestCase() until
    // cleanupTestCase() resets it.
    MainGUI *w() const { return m_f->window(); }
    CCPAgreement *ccp() const { return w()->ccp(); }
    Ui::MainGUI *ui() const { return MainGUITestAccess::ui(*w()); }
    QTableWidget *table() const { return ui()->m_GasDiagnosis_Tab; }

    // The offset counts bytes, not elements: frame 3 of a column four bytes wide is at offset 12.
    // setMirrorVar() takes the value before the offset, unlike this helper.
    void setElement(const QString &name, int offset, int bytes, quint32 value)
    {
        setMirrorVar(*ccp(), name, value, offset, bytes);
    }
    // Zeroes the variable over its full declared size, in the mirror.
    void clearArray(const QString &name)
    {
        CcpTestAccess::setMirror(*ccp(), quint32(ccp()->getVarAdr(name)),
                                 QByteArray(ccp()->getVarSize(name), '\0'));
    }
    // The empty suffix names the current faults and "_Old" the stored ones. The code lists, the
    // frame indexes and the frame data are cleared together, so a fault placed later starts with
    // frame index 0 and zero data.
    void clearFaults()
    {
        for (const char *suffix : {"", "_Old"}) {
            clearArray(QStringLiteral("Gas_Fault_Code_All") + suffix);
            clearArray(QStringLiteral("Gas_Fault_List") + suffix);
            for (const GasFaultTable::FrameColumn &c : GasFaultTable::frameColumns())
                clearArray(c.array + QString::fromLatin1(suffix));
        }
    }
    // Fault numbers into the slots of one list.
    void placeFaults(bool stored, const QList<int> &numbers, int firstSlot = 0)
    {
        // A fault number takes one byte, so a slot number is also its byte offset. The caller
        // keeps the slots within the array.
        const QString list = stored ? "Gas_Fault_Code_All_Old" : "Gas_Fault_Code_All";
        for (int i = 0; i < numbers.size(); ++i)
            setElement(list, firstSlot + i, 1, quint32(numbers.at(i)));
    }
    QStringList column(int c) const
    {
        QStringList texts;
        for (int row = 0; row < table()->rowCount(); ++row)
            texts << cell(table(), row, c);
        return texts;
    }
    QVector<bool> frameColumnsHidden() const
    {
        // Gives one flag per freeze-frame column, from column 2 up to but not including
        // ColumnCount. The tests expect ten of them.
        QVector<bool> hidden;
        for (int c = GasFaultTable::FirstFrameColumn; c < GasFaultTable::ColumnCount; ++c)
            hidden << table()->isColumnHidden(c);
        return hidden;
    }
    // Sets the freeze-frame box as the page variants do, without a click.
    void setFreezeFrameBox(bool checked)
    {
        // The guard has to be alive while setChecked() runs; it marks the change as the program's.
        // freezeFrameColumns() checks that Freeze_frame_C keeps its value after such a change.
        MainGUI::ProgramSet variants(w());
        ui()->m_gasDiaDisC_Cek->setChecked(checked);
    }

private slots:
    void initTestCase()
    {
        m_f = std::make_unique<MainWindowFixture>();
        // When this fails, Qt Test runs none of the test functions, so they can rely on a started
        // window.
        QVERIFY2(m_f->start(), qPrintable(m_f->errorString()));
        // As with an ECU connected: without one the page takes a change of
        // its switches back. The writes it queues go nowhere.
        ccp()->m_connected = true;
    }
    void cleanupTestCase() { m_f.reset(); }
    void init()
    {
        // Qt Test calls init() before every data row, not just once per function, so rows cannot
        // pass faults, versions or a checked box on to one another.
        m_f->notifier().clear();
        clearFaults();
        setFreezeFrameBox(false);
        // Hardware 200 is family 2, which shows stored faults. descriptions(), atMostTwentyRows()
        // and freezeFrame() set no versions themselves and rely on this.
        MainGUITestAccess::setVersions(*w(), 200, 300);
    }

    // ---- the rules ------------------------------------------------------

    void cellText_data()
    {
        QTest::addColumn<QString>("array");
        QTest::addColumn<quint32>("raw");
        QTest::addColumn<QString>("text");
        QTest::newRow("petrol time") << "Gas_Fault_FuelTime" << 37u << "3.7 ms";
        QTest::newRow("gas time 0") << "Gas_Fault_GasTime" << 0u << "0.0 ms";
        QTest::newRow("engine speed") << "Gas_Fault_Speed" << 3450u << "3450 rpm";
        QTest::newRow("board 25") << "Gas_Fault_BordTemp" << 25u << "25 ℃";
        // Temperatures change over between 128 and 129: 128 is shown as it is, and from 129 up the
        // text is the raw value minus 255. So 129 gives -126, 200 gives -55 and 255 gives 0.
        QTest::newRow("coolant 128") << "Gas_Fault_WaterTemp" << 128u << "128 ℃";
        QTest::newRow("gas 129") << "Gas_Fault_GasTemp" << 129u << "-126 ℃";
        QTest::newRow("gas 200") << "Gas_Fault_GasTemp" << 200u << "-55 ℃";
        QTest::newRow("gas 255") << "Gas_Fault_GasTemp" << 255u << "0 ℃";
        QTest::newRow("manifold 100") << "Gas_Fault_MapPress" << 100u << "1.00 bar";
        QTest::newRow("gas pressure 123") << "Gas_Fault_GasPress" << 123u << "1.23 bar";
        QTest::newRow("battery 125") << "Gas_Fault_VBat" << 125u << "12.5 V";
        // 3725 s is 1 * 3600 + 2 * 60 + 5. The parts are not padded with zeros.
        QTest::newRow("run time 3725 s") << "Gas_Fault_RunTime" << 3725u << "1:2:5";
        // 216000 / 3600 is 60: hours keep counting and do not wrap at 24 or 60.
        QTest::newRow("run time 60 h") << "Gas_Fault_RunTime" << 216000u << "60:0:0";
        QTest::newRow("run time 100 h 5 s") << "Gas_Fault_RunTime" << 360005u << "100:0:5";
        QTest::newRow("run time 0") << "Gas_Fault_RunTime" << 0u << "0:0:0";
        // 4294967295 s is 1193046 h with 1695 s left, which is 28 min 15 s. A signed 32-bit step
        // on the way would turn this value negative.
        QTest::newRow("run time, all 32 bits")
            << "Gas_Fault_RunTime" << 0xFFFFFFFFu << "1193046:28:15";
    }
    void cellText()
    {
        QFETCH(QString, array);
        QFETCH(quint32, raw);
        QFETCH(QString, text);
        QCOMPARE(GasFaultTable::cellText(frameColumn(array), raw), text);
    }

    void frameInArray_data()
    {
        // k counts elements from 0, while size counts bytes. An element is inside when (k + 1) *
        // width is at most size.
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("inside");
        QTest::newRow("first of ten") << 0 << 1 << 10 << true;
        QTest::newRow("last of ten") << 9 << 1 << 10 << true;
        QTest::newRow("past ten") << 10 << 1 << 10 << false;
        QTest::newRow("past five") << 5 << 1 << 5 << false;
        // (4 + 1) * 2 is 10 and just fits; the next row needs 12 bytes of the same 10.
        QTest::newRow("last two-byte of five") << 4 << 2 << 10 << true;
        QTest::newRow("past two-byte of five") << 5 << 2 << 10 << false;
        QTest::newRow("last four-byte of five") << 4 << 4 << 20 << true;
        QTest::newRow("past four-byte of five") << 5 << 4 << 20 << false;
        // 255 is the largest index a one-byte frame number can hold; with four-byte elements it
        // would need 1024 bytes.
        QTest::newRow("a byte 255") << 255 << 4 << 40 << false;
        // A size of 0 has no room even for element 0, so a missing array needs no special case in
        // the caller.
        QTest::newRow("missing array") << 0 << 1 << 0 << false;
    }
    void frameInArray()
    {
        QFETCH(int, k);
        QFETCH(int, width);
        QFETCH(int, size);
        QFETCH(bool, inside);
        QCOMPARE(GasFaultTable::frameInArray(k, width, size), inside);
    }

    void showsStoredFaults_data()
    {
        // The family is the hardware version divided by 100, without the remainder: 499 is family
        // 4 and 1605 is family 16.
        QTest::addColumn<int>("hardware");
        QTest::addColumn<int>("software");
        QTest::addColumn<bool>("shown");
        QTest::newRow("before any read") << 0 << 0 << false;
        QTest::newRow("family 1") << 150 << 0 << true;
        QTest::newRow("family 2") << 200 << 300 << true;
        QTest::newRow("family 4") << 499 << 0 << true;
        // The high software version shows that no software number makes this family show stored
        // faults, unlike families 3 and 6.
        QTest::newRow("family 5") << 500 << 999 << false;
        // Family 6 shows them from software 387 on and family 3 from 350 on; the paired rows sit
        // on both sides of each limit.
        QTest::newRow("family 6, 386") << 627 << 386 << false;
        QTest::newRow("family 6, 387") << 627 << 387 << true;
        QTest::newRow("family 3, 349") << 360 << 349 << false;
        QTest::newRow("family 3, 350") << 360 << 350 << true;
        QTest::newRow("family 8") << 800 << 999 << false;
        QTest::newRow("family 9") << 916 << 999 << false;
        QTest::newRow("family 16") << 1605 << 999 << false;
    }
    void showsStoredFaults()
    {
        QFETCH(int, hardware);
        QFETCH(int, software);
        QFETCH(bool, shown);
        QCOMPARE(GasFaultTable::showsStoredFaults(hardware, software), shown);
    }

    // ---- the table --------------------------------------------------------

    // Stored faults first, each row taking the next; slots without a fault
    // take none.
    void rows_data()
    {
        QTest::addColumn<int>("hardware");
        QTest::addColumn<QList<int>>("stored");
        QTest::addColumn<QList<int>>("current");
        // A code is "R" and the fault number as four upper-case hex digits, so 0x1C becomes R001C.
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<int>("storedRows");
        QTest::newRow("3 stored, 2 current, family 2")
            << 250 << QList<int> {1, 0x1C, 0x25} << QList<int> {9, 0x1E}
            << QStringList {"R0001", "R001C", "R0025", "R0009", "R001E"} << 3;
        QTest::newRow("family 5: stored left out")
            << 550 << QList<int> {1, 2, 3} << QList<int> {0x11} << QStringList {"R0011"} << 0;
        QTest::newRow("none") << 250 << QList<int>() << QList<int>() << QStringList() << 0;
        // 0xEE and 0xFF are dropped, which leaves fault 4 as the single row, and a stored one.
        QTest::newRow("unknown numbers take no row")
            << 250 << QList<int> {0xEE, 4} << QList<int> {0xFF} << QStringList {"R0004"} << 1;
    }
    void rows()
    {
        QFETCH(int, hardware);
        QFETCH(QList<int>, stored);
        QFETCH(QList<int>, current);
        QFETCH(QStringList, codes);
        QFETCH(int, storedRows);
        MainGUITestAccess::setVersions(*w(), hardware, 400);
        // Gaps between the slots.
        for (int i = 0; i < stored.size(); ++i)
            placeFaults(true, {stored.at(i)}, 3 * i + 1);
        // Stored faults land in slots 1, 4 and 7, current ones in 20 and 22. Slot 0 is empty in
        // both lists, so a refill that stopped at the first empty slot would show nothing.
        for (int i = 0; i < current.size(); ++i)
            placeFaults(false, {current.at(i)}, 2 * i + 20);
        MainGUITestAccess::updateGasDiagnosis(*w());
        QCOMPARE(table()->rowCount(), codes.size());
        QCOMPARE(column(0), codes);
        // The ending marks a stored fault. Both sides of the comparison are bools, so a marker
        // missing from a stored row fails as well as one on a current row.
        const QStringList texts = column(1);
        for (int row = 0; row < texts.size(); ++row)
            QCOMPARE(texts.at(row).endsWith("（历史故障）"), row < storedRows);
    }

    void descriptions()
    {
        placeFaults(true, {0x1C});
        placeFaults(false, {0x11});
        MainGUITestAccess::updateGasDiagnosis(*w());
        QCOMPARE(column(1), QStringList({"水温传感器信号异常（历史故障）", "1缸喷气阀短路故障"}));
        const QTableWidgetItem *item = table()->item(0, 1);
        QCOMPARE(item->textAlignment(), int(Qt::AlignCenter));
        QCOMPARE(item->font(), QApplication::font());
    }

    // Twenty rows at most, the stored faults first.
    void atMostTwentyRows_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("storedRows");
        QTest::newRow("15 + 10") << 15 << 10 << 15;
        // The stored faults fill all twenty rows by themselves, so five of them and every current
        // fault are left out.
        QTest::newRow("25 + 5") << 25 << 5 << 20;
        QTest::newRow("12 + 8") << 12 << 8 << 12;
        QTest::newRow("0 + 30") << 0 << 30 << 0;
        QTest::newRow("4 + 11") << 4 << 11 << 4;
    }
    void atMostTwentyRows()
    {
        QFETCH(int, stored);
        QFETCH(int, current);
        QFETCH(int, storedRows);
        // Stored numbers count up from 1 and current ones down from 0x2A, and within a row the two
        // ranges do not meet. A code therefore tells which list and which slot it came from.
        QList<int> s, c;
        for (int i = 0; i < stored; ++i)
            s << 1 + i;
        for (int i = 0; i < current; ++i)
            c << 0x2A - i;
        placeFaults(true, s);
        placeFaults(false, c);
        MainGUITestAccess::updateGasDiagnosis(*w());
        const int rows = qMin(20, stored + current);
        QCOMPARE(table()->rowCount(), rows);
        const QStringList codes = column(0);
        for (int row = 0; row < rows; ++row) {
            // For 15 + 10, rows 0 to 14 expect R0001 to R000F, and rows 15 to 19 expect R002A down
            // to R0026.
            const int number = row < storedRows ? 1 + row : 0x2A - (row - storedRows);
            QCOMPARE(codes.at(row), QString("R%1").arg(number, 4, 16, QChar('0')).toUpper());
        }
        // Fewer faults on the next refill: the rows go with them.
        clearFaults();
        // The table held up to twenty rows before, so a refill that only overwrote rows would
        // leave old ones below this fault.
        placeFaults(false, {5});
        MainGUITestAccess::updateGasDiagnosis(*w());
        QCOMPARE(column(0), QStringList {"R0005"});
    }

    // The freeze frame at the fault's frame index, or "--" past the end of
    // the arrays.
    void freezeFrame_data()
    {
        QTest::addColumn<bool>("stored");
        QTest::addColumn<int>("frame");
        QTest::addColumn<bool>("inside");
        QTest::newRow("current, frame 0") << false << 0 << true;
        // Frame 9 is the last one and frame 10 the first outside, the closest pair around the end
        // of the arrays.
        QTest::newRow("current, last frame") << false << 9 << true;
        QTest::newRow("current, past the end") << false << 10 << false;
        QTest::newRow("stored, frame 3") << true << 3 << true;
        QTest::newRow("stored, a byte 200") << true << 200 << false;
    }
    void freezeFrame()
    {
        QFETCH(bool, stored);
        QFETCH(int, frame);
        QFETCH(bool, inside);
        const QString suffix = stored ? "_Old" : "";
        // The fault and its frame index are tied by the slot, here 6 in both arrays. The data is
        // then found by the frame index, so a refill that used the slot for it would read the
        // wrong frame.
        placeFaults(stored, {0x0C}, 6);
        setElement("Gas_Fault_List" + suffix, 6, 1, quint32(frame));
        // What follows each array must never show: the next array, or
        // bytes of other variables.
        for (const GasFaultTable::FrameColumn &c : GasFaultTable::frameColumns()) {
            const QString name = c.array + suffix;
            const quint32 end = quint32(ccp()->getVarAdr(name) + ccp()->getVarSize(name));
            // These marker bytes have to be written before the values below. The next array may
            // begin right at this address, and its first frame would otherwise be overwritten with
            // them.
            CcpTestAccess::setMirror(*ccp(), end, QByteArray(4, '\x07'));
        }
        // One value per column, in the order of frameColumns() and of the expected texts. 200 and
        // 129 are there for the temperatures that read as negative.
        const quint32 values[] = {37, 41, 2750, 25, 200, 129, 100, 123, 125, 3725};
        int i = 0;
        for (const GasFaultTable::FrameColumn &c : GasFaultTable::frameColumns()) {
            // A frame past the end has no place in the array, so nothing is written and the cells
            // have to come out as "--" by the range check.
            if (inside)
                setElement(c.array + suffix, frame * c.width, c.width, values[i]);
            // Counts the column even when nothing was written, so values stay matched to columns.
            ++i;
        }

        // The box is set before the refill because the refill reads it to decide whether the frame
        // cells get items.
        setFreezeFrameBox(true);
        MainGUITestAccess::updateGasDiagnosis(*w());
        QCOMPARE(table()->rowCount(), 1);
        QStringList texts;
        for (int c = GasFaultTable::FirstFrameColumn; c < GasFaultTable::ColumnCount; ++c)
            texts << cell(table(), 0, c);
        const QStringList expected = inside
            ? QStringList {"3.7 ms", "4.1 ms",   "2750 rpm", "25 ℃",   "-55 ℃",
                           "-126 ℃", "1.00 bar", "1.23 bar", "12.5 V", "1:2:5"}
            : QVector<QString>(10, "--").toList();
        QCOMPARE(texts, expected);

        // Without the freeze frame the cells stay empty.
        setFreezeFrameBox(false);
        MainGUITestAccess::updateGasDiagnosis(*w());
        // Column 2 is the first freeze-frame column. Its item from the earlier refill has to be
        // gone, not just hidden.
        QCOMPARE(cell(table(), 0, 2), QString("<none>"));
    }

    // The columns follow the box on every refill and on every click.
    void freezeFrameColumns()
    {
        placeFaults(false, {3});
        setFreezeFrameBox(true);
        MainGUITestAccess::updateGasDiagnosis(*w());
        QCOMPARE(frameColumnsHidden(), QVector<bool>(10, false));

        // click() takes the same way as a user's click, so unlike setFreezeFrameBox() it writes
        // the variable. The test calls no refill before the checks, so the click alone must hide
        // the columns.
        ui()->m_gasDiaDisC_Cek->click();
        QVERIFY(!ui()->m_gasDiaDisC_Cek->isChecked());
        QCOMPARE(ccp()->getVarValue("Freeze_frame_C"), 0);
        QCOMPARE(frameColumnsHidden(), QVector<bool>(10, true));

        ui()->m_gasDiaDisC_Cek->click();
        QCOMPARE(ccp()->getVarValue("Freeze_frame_C"), 1);
        QCOMPARE(frameColumnsHidden(), QVector<bool>(10, false));

        // Hidden by the page variants, shown again by the refill once the
        // box is on.
        for (int c = GasFaultTable::FirstFrameColumn; c < GasFaultTable::ColumnCount; ++c)
            table()->setColumnHidden(c, true);
        MainGUITestAccess::updateGasDiagnosis(*w());
        QCOMPARE(frameColumnsHidden(), QVector<bool>(10, false));
        // Column 11 is the last one, the run time. init() zeroed the arrays, so the fault points
        // at frame 0 with 0 s.
        QCOMPARE(cell(table(), 0, 11), QString("0:0:0"));
        setFreezeFrameBox(false);
        MainGUITestAccess::updateGasDiagnosis(*w());
        QCOMPARE(frameColumnsHidden(), QVector<bool>(10, true));
        // The box set by the program wrote nothing.
        QCOMPARE(ccp()->getVarValue("Freeze_frame_C"), 1);
    }

    // A click writes Gas_Dia_EN_C first; switched on, the fault settings
    // dialog opens, modal, and is gone after it closes.
    void changeOverToPetrol_data()
    {
        // This is the state before the click, so false is the row in which the click switches the
        // function on.
        QTest::addColumn<bool>("startChecked");
        QTest::newRow("switched on") << false;
        QTest::newRow("switched off") << true;
    }
    void changeOverToPetrol()
    {
        QFETCH(bool, startChecked);
        {
            // The inner block ends the guard before the click, which then counts as the user's.
            MainGUI::ProgramSet refill(w());
            ui()->m_gasDiaENC_Cek->setChecked(startChecked);
        }
        // The variable starts opposite to the expected result, so a click that writes nothing
        // fails the test.
        ccp()->writeVarValue("Gas_Dia_EN_C", startChecked ? 1 : 0);
        // -1 is a value the click does not write, so it shows that the dialog callback did not
        // run.
        qint32 writtenBeforeDialog = -1;
        // A QPointer turns null when its widget is destroyed, so a dialog that was merely hidden
        // would still be seen here.
        QPointer<QWidget> seen;
        // A second dialog, or one that does not close, fails the answer.
        ModalAnswer answer(
            [] { return qobject_cast<GasDiaDlg *>(QApplication::activeModalWidget()); },
            [&](QWidget *dialog) {
                seen = dialog;
                // Read while the dialog is still open, which proves that the write came before it
                // and not after it closed.
                writtenBeforeDialog = ccp()->getVarValue("Gas_Dia_EN_C");
                static_cast<QDialog *>(dialog)->reject();
                return QString();
            });
        // The answer has to be set up before this line, because click() does not return while the
        // modal dialog is open.
        ui()->m_gasDiaENC_Cek->click();
        QCOMPARE(ccp()->getVarValue("Gas_Dia_EN_C"), startChecked ? 0 : 1);
        if (startChecked) {
            QVERIFY2(!answer.done() && seen.isNull(), "a dialog came up");
        } else {
            QVERIFY2(answer.done(), qPrintable(answer.failure()));
            QCOMPARE(writtenBeforeDialog, 1);
            QVERIFY(seen.isNull());
        }
        // Also finds a dialog that stayed behind as a child of the window without having reached
        // the callback.
        QVERIFY(w()->findChildren<GasDiaDlg *>().isEmpty());
    }

    // ---- the status pollers ------------------------------------------------

    void rules_data()
    {
        QTest::addColumn<int>("raw");
        QTest::addColumn<QString>("injector");
        QTest::addColumn<QString>("sequence");
        QTest::addColumn<QString>("gasLevel");
        // The injector voltage is raw * 10 / 4095 with two decimals and the gas level raw * 5 /
        // 4095 with one: 2048 gives 5.001 and 2.5006.
        QTest::newRow("2048") << 2048 << "5.00"
                              << "2048"
                              << "2.5";
        QTest::newRow("1000") << 1000 << "2.44"
                              << "1000"
                              << "1.2";
        QTest::newRow("4095") << 4095 << "10.00"
                              << "4095"
                              << "5.0";
        // Zero means no sequence and reads "--", while for the voltages it is an ordinary reading.
        QTest::newRow("0") << 0 << "0.00"
                           << "--"
                           << "0.0";
        QTest::newRow("1") << 1 << "0.00"
                           << "1"
                           << "0.0";
        QTest::newRow("410: 1001.2 mV") << 410 << "1.00"
                                        << "410"
                                        << "0.5";
        // Values above 4095 are not limited: 65535 * 10 / 4095 is 160.04. A divisor of 4096 would
        // give 160.00, so this row also fixes the divisor.
        QTest::newRow("65535") << 65535 << "160.04"
                               << "65535"
                               << "80.0";
    }
    void rules()
    {
        QFETCH(int, raw);
        QFETCH(QString, injector);
        QFETCH(QString, sequence);
        QFETCH(QString, gasLevel);
        QCOMPARE(StatusTexts::injectorVoltage(raw), injector);
        QCOMPARE(StatusTexts::cylinderSequence(raw), sequence);
        QCOMPARE(StatusTexts::gasLevelVoltage(raw), gasLevel);
    }

    void vehiclePagePoller_data()
    {
        QTest::addColumn<int>("teeth");
        QTest::addColumn<QString>("nominal");
        QTest::addColumn<QString>("physical");
        // 58 and 57 teeth belong to a nominal 60, and 34 and 30 to 36; the physical count is shown
        // as read.
        QTest::newRow("58") << 58 << "60"
                            << "58";
        QTest::newRow("57") << 57 << "60"
                            << "57";
        QTest::newRow("34") << 34 << "36"
                            << "34";
        QTest::newRow("30") << 30 << "36"
                            << "30";
        // 16 is the one count here that is doubled for display, to 32.
        QTest::newRow("16") << 16 << "36"
                            << "32";
        QTest::newRow("0") << 0 << "--"
                           << "--";
        QTest::newRow("60: left as it was") << 60 << "before"
                                            << "before";
        QTest::newRow("255: left as it was") << 255 << "before"
                                             << "before";
    }
    void vehiclePagePoller()
    {
        QFETCH(int, teeth);
        QFETCH(QString, nominal);
        QFETCH(QString, physical);
        setElement("ADInput_InjVot_u16", 0, 2, 1000);
        setElement("Cyl_Sequence", 0, 4, 0);
        setElement("Eng_Pyh_Tooth_Num", 0, 1, quint32(teeth));
        // The placeholder makes an untouched label visible: for 60 and 255 teeth the poller must
        // leave both texts alone.
        ui()->m_ParaquzhouTypeCnt->setText("before");
        ui()->m_ParaquzhouTypePhyCnt->setText("before");
        // Calls the slot by name, at once and in this thread. invokeMethod() returns false when no
        // such slot exists, so a renamed slot fails here instead of being skipped.
        QVERIFY(QMetaObject::invokeMethod(w(), "m_EngPyhToothNumTimerTo"));
        QCOMPARE(ui()->m_Inj_Vot->text(), QString("2.44"));
        QCOMPARE(ui()->m_Cyl_Sequence->text(), QString("--"));
        QCOMPARE(ui()->m_ParaquzhouTypeCnt->text(), nominal);
        QCOMPARE(ui()->m_ParaquzhouTypePhyCnt->text(), physical);

        // A second poll has to replace the "--" from the first one.
        setElement("Cyl_Sequence", 0, 4, 1342);
        QVERIFY(QMetaObject::invokeMethod(w(), "m_EngPyhToothNumTimerTo"));
        QCOMPARE(ui()->m_Cyl_Sequence->text(), QString("1342"));
    }

    void sensorPagePoller()
    {
        setElement("ADInput_PresMeter_u16", 0, 2, 2048);
        QVERIFY(QMetaObject::invokeMethod(w(), "m_gaspollTimerTo"));
        QCOMPARE(ui()->m_ParaaDInputPresMeteru16->text(), QString("2.5"));
        // The second value shows that the label follows each poll and does not keep its first
        // text.
        setElement("ADInput_PresMeter_u16", 0, 2, 4095);
        QVERIFY(QMetaObject::invokeMethod(w(), "m_gaspollTimerTo"));
        QCOMPARE(ui()->m_ParaaDInputPresMeteru16->text(), QString("5.0"));
    }
};

// Creates the QApplication that the window needs before the test object exists. The .moc include
// has to follow because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestGasFaults)
#include "tst_gasfaults.moc"
