// The live-data panel against a memory mirror the test fills: each
// quantity's text for its raw values, the per-cylinder columns by engine
// layout, the O2 and rail inputs by sensor type, the fuel trims with the OBD
// indicator and its debounce, the reset while no ECU answers and the frozen
// panel while data loads, the reads each tick queues, quantities the
// variable table lacks, and the live values handed to the correction
// tables.

#include "CCPAgreement.h"
#include "CcpTestAccess.h"
#include "MainGUI.h"
#include "MainGUITestAccess.h"
#include "MainWindowFixture.h"
#include "MemoryWrite.h"
#include "TabBarForm.h"
#include "WindowTests.h"
#include "mQToolButton.h"
#include "mapWidget.h"
#include "ui_MainGUI.h"

#include <QtTest>

#include <memory>

using A = MainGUITestAccess;

namespace {

// The OBD indicator's two pictures.
const char *const ObdYes = ":/images/OBD_YES.png";
const char *const ObdNo = ":/images/OBD_NO.png";

// QIcon has no comparison of its own, so icons are compared by their pixels. The fixed size and
// the single pixel format make two separately loaded icons of the same picture come out equal.
QImage iconImage(const QIcon &icon)
{
    return icon.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Both strings are compared with styleSheet() character by character, so even a changed blank in
// the sheet the panel sets fails the column tests.
const QString kStruck = QStringLiteral("text-decoration: line-through;");
const QString kPlain = QStringLiteral("text-decoration: none;");

// The O2 and rail labels, in the order the rows below give their texts.
const QStringList kO2Labels
    = {"r_O2InVol_txt", "r_O2OutVol_txt", "r_O2InVol_txt_2", "r_O2OutVol_txt_2"};

} // namespace

class TestLivePanel : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindowFixture> m_f;
    // Valid only between initTestCase() and cleanupTestCase(), since the fixture owns the window.
    MainGUI *w() const { return m_f->window(); }
    Ui::MainGUI *ui() const { return A::ui(*w()); }
    CCPAgreement *ccp() const { return w()->ccp(); }

    // A name the table lacks yields a default VarInfo instead of an error, so the callers below
    // check its byte count before they use it.
    VarInfo info(const QString &name) const { return CcpTestAccess::table(*ccp()).value(name); }
    // A failed check here leaves only this function: the test counts as failed, but its caller
    // runs on.
    void setVar(const QString &name, qint64 raw)
    {
        const VarInfo v = info(name);
        QVERIFY2(v.byte > 0, qPrintable(name));
        setMirrorVar(*ccp(), name, raw);
    }
    // Offset and size are in bytes. Element 2 of an array of 16-bit values is offset 2, size 2,
    // and the check keeps the write inside the variable: that element needs a variable of at least
    // 4 bytes.
    void setElement(const QString &name, int offset, int size, qint64 raw)
    {
        const VarInfo v = info(name);
        QVERIFY2(v.byte >= offset + size, qPrintable(name));
        setMirrorVar(*ccp(), name, raw, offset, size);
    }
    // Returns null for an unknown name, so callers have to check the result before they use it.
    QLabel *label(const QString &name) const
    {
        QLabel *l = w()->findChild<QLabel *>(name);
        if (!l)
            qWarning("no label %s", qPrintable(name));
        return l;
    }
    // An unknown label gives a text that no test expects, so a misspelt name fails the comparison
    // instead of dereferencing null.
    QString text(const QString &name) const
    {
        QLabel *l = label(name);
        return l ? l->text() : QStringLiteral("<no such label>");
    }
    // Loads the picture at the path afresh and compares it with the one on the button, whatever
    // object the button's icon was made from.
    bool obdIconIs(const char *path) const
    {
        return iconImage(ui()->ConnectInfo_dispaly_1->icon()) == iconImage(QIcon(path));
    }

    // The reads the queue holds, as "address/size".
    QStringList queuedReads() const
    {
        // Keeps the order of the queue and skips commands other than short uploads. The address is
        // in hexadecimal without a prefix and the size in decimal, the same form readsOf() builds,
        // so the two lists can be compared directly.
        QStringList reads;
        for (const QByteArray &cro : CcpTestAccess::queuedCros(*ccp())) {
            // Byte 0 holds the command code and byte 2 the number of bytes asked for. The cast
            // keeps a code above 0x7F from comparing as negative where char is signed.
            if (quint8(cro.at(0)) == CCPAgreement::CcpShortUp)
                reads << QStringLiteral("%1/%2").arg(croAddress(cro), 0, 16).arg(int(cro.at(2)));
        }
        return reads;
    }
    // The reads of these variables, whole, in pieces of at most five bytes.
    QStringList readsOf(const QStringList &names) const
    {
        QStringList reads;
        for (const QString &name : names) {
            const VarInfo v = info(name);
            if (v.byte == 0)
                qWarning("%s is not in the table", qPrintable(name));
            // A variable of 16 bytes gives four reads, of 5, 5, 5 and 1 bytes, at offsets 0, 5, 10
            // and 15. One with a byte count of 0 adds no read, so a wrong name shows up as a
            // missing entry besides the warning.
            for (int k = 0; k < v.byte; k += 5)
                reads << QStringLiteral("%1/%2")
                             .arg(v.addr + quint32(k), 0, 16)
                             .arg(qMin(5, v.byte - k));
        }
        return reads;
    }
    void setLabels(const QStringList &names, const QString &t)
    {
        for (const QString &name : names) {
            if (QLabel *l = label(name))
                l->setText(t);
        }
    }
    // The ProgramSet object needs a name: an unnamed temporary would be destroyed before the index
    // changes, while this one lives until the function returns.
    void setAdaptiveShown(int index)
    {
        MainGUI::ProgramSet setting(w());
        ui()->m_OBDAutoAdaptiveEn_Box->setCurrentIndex(index);
    }

private slots:
    // The window has to be up before its timers can be stopped. From then on slowLiveTick() and
    // fastLiveTick() run only when a test calls them, so the tick counts in the tests are exact.
    void initTestCase()
    {
        m_f.reset(new MainWindowFixture);
        QVERIFY2(m_f->start(), qPrintable(m_f->errorString()));
        // The test runs the ticks and keeps the link still: nothing leaves
        // the queue, and the state is what the test sets.
        CcpTestAccess::stopTimers(*ccp());
        A::timer(*w(), "rightGUIUpdataTimer")->stop();
        A::timer(*w(), "rightGUIUpdataTimer1")->stop();
        ccp()->m_connected = true;
        // If both pictures rendered alike, for instance because neither resource was found, each
        // later check of the indicator would pass for either picture.
        QVERIFY(iconImage(QIcon(ObdYes)) != iconImage(QIcon(ObdNo)));
    }
    void cleanupTestCase() { m_f.reset(); }

    // Runs before each data row too, not just once per test function, so each row starts from a
    // ready ECU, a running panel, four cylinders and no O2 sensor.
    void init()
    {
        // Needed on every run because quantitiesTheTableLacks() leaves another table loaded.
        QVERIFY(CcpTestAccess::loadTable(*ccp(), QStringLiteral(":/var.ini")));
        CcpTestAccess::setState(*ccp(), 5);
        ccp()->m_dataLoaded = true;
        // Lets a test call the fast tick on its own. With 0 the fast tick does nothing until a
        // slow tick has set the flag.
        A::setLiveRunning(*w(), 1);
        A::setObdAbsentCount(*w(), 0);
        A::setEngineLayout(*w(), 4, 0);
        A::setO2SensorType(*w(), 0);
        // slowTickReads() can leave this label hidden, and the slow tick neither reads nor shows
        // the advance while it is hidden.
        ui()->r_TimingAdvancer_txt->show();
        setAdaptiveShown(1);
        // Comes last, so that nothing the steps above may have queued is counted as a read of a
        // tick.
        CcpTestAccess::clearQueue(*ccp());
    }

    // One value of a quantity of the slow tick and the text it shows.
    void slowTickTexts_data()
    {
        QTest::addColumn<QString>("var");
        QTest::addColumn<int>("offset"); // -1: the whole variable
        QTest::addColumn<qint64>("raw");
        QTest::addColumn<QString>("labelName");
        QTest::addColumn<QString>("expected");
        const auto row = [](const char *name, const char *var, int offset, qint64 raw,
                            const char *labelName, const char *expected) {
            QTest::newRow(name) << var << offset << raw << labelName << expected;
        };
        row("adaptive 150", "OBD_Adaptive_Value", -1, 150, "r_OBDAdaptive_txt", "-50");
        row("adaptive 200", "OBD_Adaptive_Value", -1, 200, "r_OBDAdaptive_txt", "0");
        row("adaptive 225", "OBD_Adaptive_Value", -1, 225, "r_OBDAdaptive_txt", "25");
        row("gas pressure 1.23", "Gas_Pressure_Diff", -1, 123, "r_GasPressure_txt", "1.23");
        row("gas pressure 0", "Gas_Pressure_Diff", -1, 0, "r_GasPressure_txt", "0.00");
        row("battery 14.04", "ADInput_VBat_u16", -1, 2400, "r_BatteryVol_txt", "14.04");
        row("battery 12.50", "ADInput_VBat_u16", -1, 2137, "r_BatteryVol_txt", "12.50");
        row("coolant below zero", "Coolant_Temp", -1, 0xFB, "r_CoolTmp_txt", "-5");
        row("coolant warm", "Coolant_Temp", -1, 90, "r_CoolTmp_txt", "90");
        row("gas temperature", "Gas_Temp", -1, 35, "r_GasTmp_txt", "35");
        row("board temperature below zero", "Board_Temp", -1, 0xF6, "r_BoardTmp_txt", "-10");
        row("residual time 2.50", "Inj_Oil_Res_Time_New", -1, 2500, "r_Inj_Oil_Res_Time_New_txt",
            "2.50");
        row("residual time 12.35", "Inj_Oil_Res_Time_New", -1, 12346, "r_Inj_Oil_Res_Time_New_txt",
            "12.35");
        row("no vehicle speed", "OBD_VehicleSp_S", -1, 255, "m_OBD_VehicleSp_S", "--");
        row("vehicle speed 254", "OBD_VehicleSp_S", -1, 254, "m_OBD_VehicleSp_S", "254");
        row("standing", "OBD_VehicleSp_S", -1, 0, "m_OBD_VehicleSp_S", "0");
        row("advance 0.1", "Crank_Angle_Adv_Used", -1, 612, "r_TimingAdvancer_txt", "0.1");
        row("advance 0.0", "Crank_Angle_Adv_Used", -1, 600, "r_TimingAdvancer_txt", "0.0");
        // 0.54 degrees: one hundredth more would show 0.6.
        row("advance 0.54", "Crank_Angle_Adv_Used", -1, 654, "r_TimingAdvancer_txt", "0.5");
        row("advance -0.5", "Crank_Angle_Adv_Used", -1, 550, "r_TimingAdvancer_txt", "-0.5");
        // Below zero but shown as zero: no minus sign in front of it.
        row("advance -0.04", "Crank_Angle_Adv_Used", -1, 596, "r_TimingAdvancer_txt", "0.0");
        row("advance -0.05", "Crank_Angle_Adv_Used", -1, 595, "r_TimingAdvancer_txt", "-0.1");
        row("advance stored 0", "Crank_Angle_Adv_Used", -1, 0, "r_TimingAdvancer_txt", "-6.0");
        row("advance 25.0", "Crank_Angle_Adv_Used", -1, 3100, "r_TimingAdvancer_txt", "25.0");
        row("petrol add 1", "inj_oil_time_newone", 0, 2500, "r_petroladd_0", " 2.50");
        row("petrol add 2", "inj_oil_time_newone", 2, 0, "r_petroladd_1", " 0.00");
        row("petrol add 3", "inj_oil_time_newone", 4, 999, "r_petroladd_2", " 1.00");
        row("petrol add 4", "inj_oil_time_newone", 6, 12346, "r_petroladd_3", "12.35");
    }

    void slowTickTexts()
    {
        QFETCH(QString, var);
        QFETCH(int, offset);
        QFETCH(qint64, raw);
        QFETCH(QString, labelName);
        QFETCH(QString, expected);
        if (offset < 0)
            setVar(var, raw);
        else
            setElement(var, offset, 2, raw);
        // The marker makes the row fail if the tick never writes the label; otherwise a text left
        // by an earlier row could pass for the new one.
        setLabels({labelName}, QStringLiteral("-"));
        A::slowLiveTick(*w());
        QCOMPARE(text(labelName), expected);
    }

    // The fast tick's quantities; the O2 input shows with the sensor types
    // that have one.
    void fastTickTexts_data()
    {
        QTest::addColumn<QString>("var");
        QTest::addColumn<qint64>("raw");
        QTest::addColumn<int>("o2Type");
        QTest::addColumn<QString>("labelName");
        QTest::addColumn<QString>("expected");
        QTest::newRow("speed 815") << "Eng_EngCircleAver_Speed" << qint64(815) << 0 << "r_Speed_txt"
                                   << "815";
        QTest::newRow("speed 0") << "Eng_EngCircleAver_Speed" << qint64(0) << 0 << "r_Speed_txt"
                                 << "0";
        QTest::newRow("speed 6500")
            << "Eng_EngCircleAver_Speed" << qint64(6500) << 0 << "r_Speed_txt"
            << "6500";
        // Hundredths: a raw 35 is 0.35. The O2 rows below are in thousandths, where 450 is 0.45.
        QTest::newRow("manifold 0.35") << "Map_Pressure" << qint64(35) << 0 << "r_MAPPressure_txt"
                                       << "0.35";
        QTest::newRow("manifold 1.01") << "Map_Pressure" << qint64(101) << 0 << "r_MAPPressure_txt"
                                       << "1.01";
        // The O2 rows use three different sensor types, 1, 3 and 9, which all show this input. The
        // rows above use type 0, under which the label would read n.a. instead.
        QTest::newRow("O2 0.45") << "ADInput_O2In_u16" << qint64(450) << 1 << "r_O2InVol_txt"
                                 << "0.45";
        QTest::newRow("O2 0.00") << "ADInput_O2In_u16" << qint64(0) << 3 << "r_O2InVol_txt"
                                 << "0.00";
        QTest::newRow("O2 4.99") << "ADInput_O2In_u16" << qint64(4990) << 9 << "r_O2InVol_txt"
                                 << "4.99";
    }

    void fastTickTexts()
    {
        QFETCH(QString, var);
        QFETCH(qint64, raw);
        QFETCH(int, o2Type);
        QFETCH(QString, labelName);
        QFETCH(QString, expected);
        // Has to come before the tick, which picks the inputs it shows by this type; init() has
        // set it to 0.
        A::setO2SensorType(*w(), o2Type);
        setVar(var, raw);
        setLabels({labelName}, QStringLiteral("-"));
        A::fastLiveTick(*w());
        QCOMPARE(text(labelName), expected);
    }

    // Stored injection times in the per-cylinder columns: the gas column
    // right-justified to five places, the petrol column with three blanks
    // after it.
    void injectionTimes_data()
    {
        QTest::addColumn<qint64>("raw");
        QTest::addColumn<QString>("gas");
        QTest::addColumn<QString>("petrol");
        QTest::newRow("12.346 ms") << qint64(12346) << "12.35"
                                   << "12.35   ";
        QTest::newRow("2.5 ms") << qint64(2500) << " 2.50"
                                << " 2.50   ";
        QTest::newRow("none") << qint64(0) << " 0.00"
                              << " 0.00   ";
        // Rounding carries into the whole part: 0.999 becomes 1.00, still padded to five places.
        QTest::newRow("0.999 ms") << qint64(999) << " 1.00"
                                  << " 1.00   ";
        // 65.535 is held as a double just below it.
        QTest::newRow("largest") << qint64(65535) << "65.53"
                                 << "65.53   ";
    }

    void injectionTimes()
    {
        QFETCH(qint64, raw);
        QFETCH(QString, gas);
        QFETCH(QString, petrol);
        // Cylinder 2 of four.
        setElement("Inj_Oil_Time", 2, 2, raw);
        setElement("Inj_Gas_Time", 2, 2, raw);
        A::slowLiveTick(*w());
        QCOMPARE(text("r_gasTimeN2"), gas);
        QCOMPARE(text("r_petrolTimeN2"), petrol);
        // A zero time is a fitted cylinder's: never struck through.
        QCOMPARE(ui()->r_gasTimeN2->styleSheet(), kPlain);
        QCOMPARE(ui()->r_petrolTimeN2->styleSheet(), kPlain);
        QVERIFY(ui()->r_gasTimeN2->isEnabled());
    }

    // Which cylinders count as fitted, and what their columns show.
    void cylinderColumns_data()
    {
        // The first two columns are handed to the panel as they are; the third is what it should
        // make of them.
        QTest::addColumn<int>("cylinders");
        QTest::addColumn<int>("engineType");
        QTest::addColumn<int>("active"); // cylinders 1 to this one
        QTest::newRow("4 cylinders") << 4 << 0 << 4;
        QTest::newRow("6 cylinders") << 6 << 0 << 6;
        QTest::newRow("8 cylinders") << 8 << 0 << 8;
        // Runs after the 8-cylinder row in the same window, so columns 5 to 8 have to be switched
        // off again, not merely left off. It also shows that engine type 1 keeps the cylinder
        // count.
        QTest::newRow("4 cylinders again") << 4 << 1 << 4;
        QTest::newRow("2 cylinders") << 2 << 0 << 2;
        QTest::newRow("6 cylinders, engine type 3") << 6 << 3 << 6;
        // Engine types 4, 5 and 7 make all eight cylinders count as fitted, whatever the number
        // given: here 4 cylinders still give 8 active columns. Type 3 in the row above keeps the
        // count.
        QTest::newRow("4 cylinders, engine type 4") << 4 << 4 << 8;
        QTest::newRow("1 cylinder, engine type 5") << 1 << 5 << 8;
        QTest::newRow("6 cylinders, engine type 7") << 6 << 7 << 8;
    }

    void cylinderColumns()
    {
        QFETCH(int, cylinders);
        QFETCH(int, engineType);
        QFETCH(int, active);
        A::setEngineLayout(*w(), cylinders, engineType);
        // Each cylinder gets its own value, so swapped columns show up. Cylinder 3 holds 3234 and
        // 13000, shown as 3.23 and 13.00. All eight are filled even when fewer are fitted, so a
        // zero in an unfitted column comes from the panel and not from the mirror.
        for (int i = 0; i < 8; ++i) {
            setElement("Inj_Oil_Time", 2 * i, 2, 1234 + 1000 * i);
            setElement("Inj_Gas_Time", 2 * i, 2, 11000 + 1000 * i);
        }
        // Taken before the tick because cylinder 1's labels must keep the sheet they had. The gas
        // label is compared with the same string, so both labels have to start out with equal
        // sheets.
        const QString sheetBefore = ui()->r_petrolTimeN1->styleSheet();
        A::slowLiveTick(*w());

        // Listed by hand because the first button's name carries no number, so the names can't be
        // built from the cylinder as the labels' are. Cylinder n is at index n - 1.
        const auto petrolButtons = std::array<QWidget *, 8> {
            {ui()->scop_Inj_Oil_Time_New_ENBtn, ui()->scop_Inj_Oil_Time_New_ENBtn2,
             ui()->scop_Inj_Oil_Time_New_ENBtn3, ui()->scop_Inj_Oil_Time_New_ENBtn4,
             ui()->scop_Inj_Oil_Time_New_ENBtn5, ui()->scop_Inj_Oil_Time_New_ENBtn6,
             ui()->scop_Inj_Oil_Time_New_ENBtn7, ui()->scop_Inj_Oil_Time_New_ENBtn8}};
        const auto gasButtons = std::array<QWidget *, 8> {
            {ui()->scop_Inj_Gas_Time_New_ENBtn, ui()->scop_Inj_Gas_Time_New_ENBtn2,
             ui()->scop_Inj_Gas_Time_New_ENBtn3, ui()->scop_Inj_Gas_Time_New_ENBtn4,
             ui()->scop_Inj_Gas_Time_New_ENBtn5, ui()->scop_Inj_Gas_Time_New_ENBtn6,
             ui()->scop_Inj_Gas_Time_New_ENBtn7, ui()->scop_Inj_Gas_Time_New_ENBtn8}};
        for (int cyl = 1; cyl <= 8; ++cyl) {
            const QString at = QStringLiteral("cylinder %1").arg(cyl);
            const bool on = cyl <= active;
            QLabel *petrol = label(QStringLiteral("r_petrolTimeN%1").arg(cyl));
            QLabel *gas = label(QStringLiteral("r_gasTimeN%1").arg(cyl));
            QCOMPARE(A::isCylinderActive(*w(), cyl), on);
            // For an active cylinder 1 this is 1234 * 0.001 = 1.234, then 1.23 with one blank
            // before it and three after. An inactive one shows zero although the mirror holds a
            // time.
            const QString petrolText = on
                ? QString::number((1234 + 1000 * (cyl - 1)) * 0.001, 'f', 2).rightJustified(5)
                    + QStringLiteral("   ")
                : QStringLiteral(" 0.00   ");
            // The gas times run from 11.00 to 18.00, which already fill five places, so only the
            // zero of an inactive cylinder needs a leading blank.
            const QString gasText
                = on ? QString::number(11 + cyl - 1) + QStringLiteral(".00") : " 0.00";
            QVERIFY2(petrol->text() == petrolText, qPrintable(at + ": " + petrol->text()));
            QVERIFY2(gas->text() == gasText, qPrintable(at + ": " + gas->text()));
            // The casts give the list a single element type; with QLabel and QWidget pointers
            // mixed, the compiler could not deduce one.
            for (QWidget *widget : {static_cast<QWidget *>(petrol), static_cast<QWidget *>(gas),
                                    petrolButtons[size_t(cyl - 1)], gasButtons[size_t(cyl - 1)]})
                QVERIFY2(widget->isEnabled() == on, qPrintable(at + ": " + widget->objectName()));
            // Cylinder 1 is active in every row, so its labels never need striking through and the
            // tick leaves their sheets alone.
            if (cyl == 1) {
                QCOMPARE(petrol->styleSheet(), sheetBefore);
                QCOMPARE(gas->styleSheet(), sheetBefore);
            } else {
                QVERIFY2(petrol->styleSheet() == (on ? kPlain : kStruck), qPrintable(at));
                QVERIFY2(gas->styleSheet() == (on ? kPlain : kStruck), qPrintable(at));
            }
        }
    }

    // A trim byte as both banks show it, short and long.
    void trims_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("expected");
        // Stored 0 (-100 %) is the ECU's "no trim", on bank 1 as on bank 2.
        QTest::newRow("not available") << 0 << "n.a.";
        // The trim is (stored - 128) * 100 / 128. One step is 0.78125, shown as 0.78; 255 gives
        // 127 steps, 99.22, and 1 gives -127 steps, -99.22. The formula would make -100.00 of a
        // stored 0, which is why that row expects n.a. instead.
        QTest::newRow("none") << 128 << "0.00";
        QTest::newRow("richest") << 255 << "99.22";
        QTest::newRow("leanest real") << 1 << "-99.22";
        QTest::newRow("half lean") << 64 << "-50.00";
        QTest::newRow("half rich") << 192 << "50.00";
        QTest::newRow("one step") << 129 << "0.78";
    }

    void trims()
    {
        QFETCH(int, stored);
        QFETCH(QString, expected);
        // Any value but 0 counts as OBD data being there; the trims are neither read nor renewed
        // without it.
        setVar("OBD_State", 1);
        const QStringList labels
            = {"r_ShortTrim_txt", "r_LongTrim_txt", "shortTrim_txt_B2", "longTrim_txt_B2"};
        // One of the four at a time holds the value; the others read 0.00.
        for (int which = 0; which < 4; ++which) {
            // Values 0 and 1 are the short and long trim of bank 1, 2 and 3 those of bank 2.
            // Within a bank the short trim is byte 0 and the long one byte 1, which is what which
            // % 2 selects.
            const QString bank = which < 2 ? "Bank1_ShortLongTrim" : "Bank2_ShortLongTrim";
            // 0x80 is 128, a trim of 0.00. Both banks are refilled on each pass, so the value of
            // the previous pass doesn't linger in its byte.
            setElement("Bank1_ShortLongTrim", 0, 2, 0x8080);
            setElement("Bank2_ShortLongTrim", 0, 2, 0x8080);
            setElement(bank, which % 2, 1, stored);
            setLabels(labels, QStringLiteral("-"));
            A::fastLiveTick(*w());
            // Checking all four labels also catches a value that reaches the wrong bank or the
            // wrong half of a pair.
            for (int i = 0; i < 4; ++i) {
                const QString want = i == which ? expected : QStringLiteral("0.00");
                QVERIFY2(text(labels[i]) == want,
                         qPrintable(labels[i] + ": " + text(labels[i]) + " for " + labels[which]));
            }
            QVERIFY(obdIconIs(ObdYes));
        }
    }

    // OBD data missing on up to ten fast ticks in a row changes nothing; from
    // the eleventh the trims give up and the indicator shows no OBD. One
    // reading with OBD data starts the count again.
    void obdDebounce()
    {
        const QStringList labels
            = {"r_ShortTrim_txt", "r_LongTrim_txt", "shortTrim_txt_B2", "longTrim_txt_B2"};
        setVar("OBD_State", 1);
        // The high byte is the short trim: 0xC0 is 192, or 50.00, and 0x40 is 64, or -50.00. In
        // bank 2, 0x81 gives 0.78 and 0xFF gives 99.22. Four different texts keep the labels
        // distinguishable.
        setElement("Bank1_ShortLongTrim", 0, 2, 0xC040);
        setElement("Bank2_ShortLongTrim", 0, 2, 0x81FF);
        A::fastLiveTick(*w());
        const QStringList shown = {"50.00", "-50.00", "0.78", "99.22"};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(text(labels[i]), shown[i]);
        QVERIFY(obdIconIs(ObdYes));
        // The picture is set only when it changes, not on every tick.
        const auto iconKey = [this] { return ui()->ConnectInfo_dispaly_1->icon().cacheKey(); };
        // A newly set icon would have another cache key even if it looked the same, so equal keys
        // show that the button was left alone.
        const qint64 yesKey = iconKey();

        setVar("OBD_State", 0);
        // The counter rises by one per tick to 10, while the old trims and the picture stay.
        for (int tick = 1; tick <= 10; ++tick) {
            A::fastLiveTick(*w());
            QCOMPARE(A::obdAbsentCount(*w()), tick);
            for (int i = 0; i < 4; ++i)
                QVERIFY2(text(labels[i]) == shown[i], qPrintable(QString::number(tick)));
            QVERIFY(obdIconIs(ObdYes));
            QCOMPARE(iconKey(), yesKey);
        }
        qint64 noKey = 0;
        // The eleventh tick finds the count at 10 and gives up. The count then stays at 10 instead
        // of climbing, and the twelfth tick must not set the picture again, hence the key kept
        // from tick 11.
        for (int tick = 11; tick <= 12; ++tick) {
            A::fastLiveTick(*w());
            QCOMPARE(A::obdAbsentCount(*w()), 10);
            for (const QString &l : labels)
                QCOMPARE(text(l), QStringLiteral("n.a."));
            QVERIFY(obdIconIs(ObdNo));
            if (tick == 11)
                noKey = iconKey();
            QCOMPARE(iconKey(), noKey);
        }

        // A state of 2 works as 1 does, being other than 0. A single tick is enough to bring back
        // the picture and the trims, which the mirror has held all along.
        setVar("OBD_State", 2);
        A::fastLiveTick(*w());
        QCOMPARE(A::obdAbsentCount(*w()), 0);
        QVERIFY(obdIconIs(ObdYes));
        for (int i = 0; i < 4; ++i)
            QCOMPARE(text(labels[i]), shown[i]);
        // The count restarted: ten more ticks without OBD keep the trims.
        setVar("OBD_State", 0);
        // Had the count stayed at 10, the first of these ticks would already have put n.a. into
        // the trims.
        for (int tick = 1; tick <= 10; ++tick)
            A::fastLiveTick(*w());
        QCOMPARE(text(labels[0]), shown[0]);
        QVERIFY(obdIconIs(ObdYes));
    }

    // The O2 and rail inputs by the O2 sensor type: the labels' texts, the
    // map editor's live Y quantity and the rail table's live value.
    void o2Inputs_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("texts"); // kO2Labels; "-" is untouched
        QTest::addColumn<QString>("liveY"); // empty: not set
        QTest::addColumn<QStringList>("rail");
        const QString out = QStringLiteral("ADInput_O2Out_u16");
        const QString in = QStringLiteral("ADInput_O2In_u16");
        // Types 5 and 6 show the second input twice over: a raw 1234 is 1.23 in the label, rounded
        // to two places, but goes to the rail table as 1.234.
        QTest::newRow("5: rail on the second input")
            << 5 << QStringList {"0.45", "1.23", "-", "-"} << out << QStringList {"1.234"};
        QTest::newRow("6: rail on the second input")
            << 6 << QStringList {"0.45", "1.23", "-", "-"} << out << QStringList {"1.234"};
        // With type 7 the rail value comes from ADInput_TbpOut_u16 instead, where 500 is sent as
        // 0.5 and shown as 0.50. The map's live Y quantity is still the O2 output.
        QTest::newRow("7: with the turbo inputs")
            << 7 << QStringList {"0.45", "1.23", "2.00", "0.50"} << out << QStringList {"0.5"};
        // Types 4 and 8 actively write n.a. into the three labels they have no input for, unlike
        // the types below, which leave those labels untouched. They send no rail value.
        QTest::newRow("4: one input")
            << 4 << QStringList {"0.45", "n.a.", "n.a.", "n.a."} << in << QStringList();
        QTest::newRow("8: one input")
            << 8 << QStringList {"0.45", "n.a.", "n.a.", "n.a."} << in << QStringList();
        for (int type : {1, 2, 3, 9, 20})
            QTest::addRow("%d: O2 sensor", type)
                << type << QStringList {"0.45", "-", "-", "-"} << QString() << QStringList();
        for (int type : {0, -1})
            QTest::addRow("%d: none", type)
                << type << QStringList {"n.a.", "-", "-", "-"} << QString() << QStringList();
    }

    void o2Inputs()
    {
        QFETCH(int, type);
        QFETCH(QStringList, texts);
        QFETCH(QString, liveY);
        QFETCH(QStringList, rail);
        // The rail-correction map takes its Y quantity from the panel.
        ui()->tabBar_3->setCurrentIndex(2);
        // The quantity has to be empty before the tick, so that a name found afterwards was put
        // there by the tick.
        QVERIFY(A::mapEditor(*w())->redPointYVar().isEmpty());
        A::setO2SensorType(*w(), type);
        setVar("ADInput_O2In_u16", 450);
        setVar("ADInput_O2Out_u16", 1234);
        setVar("ADInput_TbpIn_u16", 2000);
        setVar("ADInput_TbpOut_u16", 500);
        setLabels(kO2Labels, QStringLiteral("-"));
        // The spy keeps one entry per emission, so the comparison below also fails if the value is
        // sent twice or sent for a type that has none.
        QSignalSpy railSpy(w(), SIGNAL(itemRailPressureChange(QString)));

        A::fastLiveTick(*w());
        QStringList shown;
        for (const QString &l : kO2Labels)
            shown << text(l);
        QCOMPARE(shown, texts);
        QCOMPARE(A::mapEditor(*w())->redPointYVar(), liveY);
        QStringList railTexts;
        for (const QList<QVariant> &args : railSpy)
            railTexts << args.at(0).toString();
        QCOMPARE(railTexts, rail);
        // init() doesn't restore the tab. If it stayed at 2, the next row's setCurrentIndex(2)
        // would change nothing and the tab bar would emit no change signal.
        ui()->tabBar_3->setCurrentIndex(0);
    }

    // Without an ECU that answers (searching, connecting, a lost link, the
    // start-up time-out) each slow tick puts the placeholders back and the
    // fast tick stands still; reading all variables and ready run the panel.
    void resetWhileNoEcu_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("runs");
        for (int state : {0, 1, 2, 3, 6})
            QTest::addRow("state %d", state) << state << false;
        QTest::newRow("state 4") << 4 << true;
        QTest::newRow("state 5") << 5 << true;
    }

    void resetWhileNoEcu()
    {
        QFETCH(int, state);
        QFETCH(bool, runs);
        // The indicator shows OBD data, as a fast tick of a ready ECU left it.
        CcpTestAccess::setState(*ccp(), 5);
        // Has to happen while the state is 5 and the panel runs; otherwise the picture might
        // already show no OBD and the check after the reset would prove nothing.
        setVar("OBD_State", 1);
        A::fastLiveTick(*w());
        QVERIFY(obdIconIs(ObdYes));
        // Marking every label in the window, not just the live ones, reveals any label the reset
        // touches beyond those listed below.
        QList<QLabel *> all = w()->findChildren<QLabel *>();
        for (QLabel *l : all)
            l->setText(QStringLiteral("x"));
        // The reset may change texts only. A column struck through for a cylinder that isn't
        // fitted must still be so afterwards.
        QHash<QLabel *, QString> sheets;
        for (QLabel *l : all)
            sheets.insert(l, l->styleSheet());
        CcpTestAccess::setState(*ccp(), state);
        CcpTestAccess::clearQueue(*ccp());

        A::slowLiveTick(*w());
        // For states 4 and 5 only the flag matters here; the texts of a running tick are covered
        // by the tests above.
        QCOMPARE(A::liveRunning(*w()), runs ? 1 : 0);
        if (runs)
            return;
        QVERIFY(CcpTestAccess::queue(*ccp()).isEmpty());
        // Holds only the labels the reset writes. A name not in the map falls back to the marker
        // in the loop below.
        QMap<QString, QString> expected;
        for (const char *n : {"r_OBDAdaptive_txt", "r_Speed_txt", "r_BoardTmp_txt", "r_CoolTmp_txt",
                              "r_GasTmp_txt"})
            expected.insert(n, "0");
        expected.insert("r_TimingAdvancer_txt", "0.0");
        for (const char *n : {"r_petroladd_0", "r_petroladd_1", "r_petroladd_2", "r_petroladd_3",
                              "r_MAPPressure_txt", "r_GasPressure_txt", "r_BatteryVol_txt",
                              "r_Inj_Oil_Res_Time_New_txt", "r_O2OutVol_txt_2", "r_O2InVol_txt_2"})
            expected.insert(n, "0.00");
        // All eight columns are reset although init() set up four cylinders. The placeholders lack
        // the leading blank a live tick would give them: 0.00, not padded to five places.
        for (int cyl = 1; cyl <= 8; ++cyl) {
            expected.insert(QStringLiteral("r_gasTimeN%1").arg(cyl), "0.00");
            expected.insert(QStringLiteral("r_petrolTimeN%1").arg(cyl), "0.00   ");
        }
        for (const char *n :
             {"r_O2InVol_txt", "r_O2OutVol_txt", "r_ShortTrim_txt", "r_LongTrim_txt"})
            expected.insert(n, "n.a.");
        // Everything else keeps its text: the second bank's trims and the
        // vehicle speed among them.
        for (QLabel *l : all) {
            const QString want = expected.value(l->objectName(), QStringLiteral("x"));
            QVERIFY2(l->text() == want, qPrintable(l->objectName() + ": " + l->text()));
            QVERIFY2(l->styleSheet() == sheets.value(l), qPrintable(l->objectName()));
        }
        // These two are checked by name because the loop above would pass silently if a label of
        // that name no longer existed; text() would then return something other than x.
        QCOMPARE(text("longTrim_txt_B2"), QStringLiteral("x"));
        QCOMPARE(text("m_OBD_VehicleSp_S"), QStringLiteral("x"));
        // The reset changes the picture at once, without waiting for the ten ticks a missing OBD
        // reading is allowed.
        QVERIFY(obdIconIs(ObdNo));

        // The fast tick does nothing until a slow tick finds the ECU again.
        setLabels({"r_Speed_txt"}, QStringLiteral("y"));
        A::fastLiveTick(*w());
        QCOMPARE(text("r_Speed_txt"), QStringLiteral("y"));
        QVERIFY(CcpTestAccess::queue(*ccp()).isEmpty());
        // The state alone doesn't wake the fast tick. It needs the running flag, which the slow
        // tick sets, so the slow tick has to come first here.
        CcpTestAccess::setState(*ccp(), 5);
        A::slowLiveTick(*w());
        QCOMPARE(A::liveRunning(*w()), 1);
        A::fastLiveTick(*w());
        QVERIFY(text("r_Speed_txt") != QStringLiteral("y"));
    }

    // While data loads (before the first full read and during a later
    // load's progress window) both ticks leave the panel as it is: frozen,
    // not reset.
    void frozenWhileLoading_data()
    {
        QTest::addColumn<int>("state");
        QTest::newRow("ready") << 5;
        // With data loaded, state 0 would reset the panel. The row shows that loading takes
        // precedence over the missing ECU.
        QTest::newRow("searching") << 0;
    }

    void frozenWhileLoading()
    {
        QFETCH(int, state);
        ccp()->m_dataLoaded = false;
        CcpTestAccess::setState(*ccp(), state);
        A::setLiveRunning(*w(), 1);
        setLabels({"r_Speed_txt", "r_CoolTmp_txt", "r_O2InVol_txt", "r_ShortTrim_txt"},
                  QStringLiteral("x"));
        setVar("OBD_State", 0);
        // With no OBD data and the count at 10, one live fast tick would replace the trims with
        // n.a., so the unchanged label shows that the tick did nothing.
        A::setObdAbsentCount(*w(), 10);

        A::slowLiveTick(*w());
        A::fastLiveTick(*w());
        // The flag survives even in the searching state, which is why the fast tick further down
        // resumes without a slow tick before it.
        QCOMPARE(A::liveRunning(*w()), 1);
        QCOMPARE(A::obdAbsentCount(*w()), 10);
        for (const char *n : {"r_Speed_txt", "r_CoolTmp_txt", "r_O2InVol_txt", "r_ShortTrim_txt"})
            QCOMPARE(text(n), QStringLiteral("x"));
        QVERIFY(CcpTestAccess::queue(*ccp()).isEmpty());

        // Loaded again: it resumes with what the mirror holds.
        CcpTestAccess::setState(*ccp(), 5);
        ccp()->m_dataLoaded = true;
        setVar("Eng_EngCircleAver_Speed", 2222);
        A::fastLiveTick(*w());
        QCOMPARE(text("r_Speed_txt"), QStringLiteral("2222"));
    }

    // The reads each tick queues, in order; the one-tick-old values mean each
    // read comes before the value shown is taken from the mirror, so what is
    // shown never waits for it.
    void slowTickReads_data()
    {
        QTest::addColumn<int>("adaptiveIndex");
        QTest::addColumn<bool>("advanceShown");
        QTest::newRow("all") << 1 << true;
        QTest::newRow("no adaptive value") << 0 << true;
        QTest::newRow("no advance") << 1 << false;
    }

    void slowTickReads()
    {
        QFETCH(int, adaptiveIndex);
        QFETCH(bool, advanceShown);
        setAdaptiveShown(adaptiveIndex);
        ui()->r_TimingAdvancer_txt->setVisible(advanceShown);
        setLabels({"r_OBDAdaptive_txt", "r_TimingAdvancer_txt"}, QStringLiteral("x"));
        setVar("Crank_Angle_Adv_Used", 612);
        // Drops whatever the set-up above may have queued, so that the list below holds the tick's
        // own reads alone.
        CcpTestAccess::clearQueue(*ccp());

        A::slowLiveTick(*w());
        QStringList names;
        // At index 0 the adaptive value is not read, and its label shows n.a. instead of keeping
        // its text.
        if (adaptiveIndex != 0)
            names << "OBD_Adaptive_Value";
        names << "Inj_Oil_Time"
              << "Inj_Gas_Time"
              << "inj_oil_time_newone";
        if (advanceShown)
            names << "Crank_Angle_Adv_Used";
        names << "Gas_Pressure_Diff"
              << "ADInput_VBat_u16"
              << "Coolant_Temp"
              << "Gas_Temp"
              << "Board_Temp"
              << "Inj_Oil_Res_Time_New"
              << "OBD_VehicleSp_S";
        // The comparison is exact: a read that is missing, doubled or out of order fails it.
        QCOMPARE(queuedReads(), readsOf(names));
        // Compares two truth values, so n.a. must appear at index 0 and must not appear otherwise.
        QCOMPARE(text("r_OBDAdaptive_txt") == QStringLiteral("n.a."), adaptiveIndex == 0);
        // A hidden advance label is left as it was.
        QCOMPARE(text("r_TimingAdvancer_txt"),
                 advanceShown ? QStringLiteral("0.1") : QStringLiteral("x"));
    }

    void fastTickReads_data()
    {
        QTest::addColumn<int>("o2Type");
        QTest::addColumn<int>("obdState");
        QTest::addColumn<QStringList>("inputs");
        // Type 7 reads the two turbo inputs first, output before input, then the O2 pair, whose
        // order is input before output.
        QTest::newRow("type 7 with OBD: the most")
            << 7 << 1
            << QStringList {"ADInput_TbpOut_u16", "ADInput_TbpIn_u16", "ADInput_O2In_u16",
                            "ADInput_O2Out_u16"};
        QTest::newRow("type 5") << 5 << 1 << QStringList {"ADInput_O2In_u16", "ADInput_O2Out_u16"};
        QTest::newRow("type 4") << 4 << 1 << QStringList {"ADInput_O2In_u16"};
        QTest::newRow("type 2, no OBD") << 2 << 0 << QStringList {"ADInput_O2In_u16"};
        QTest::newRow("type 0, no OBD") << 0 << 0 << QStringList();
    }

    void fastTickReads()
    {
        QFETCH(int, o2Type);
        QFETCH(int, obdState);
        QFETCH(QStringList, inputs);
        A::setO2SensorType(*w(), o2Type);
        setVar("OBD_State", obdState);
        A::fastLiveTick(*w());
        QStringList names
            = {"Inj_Oil_Time_Main", "Inj_Oil_Time_New", "Eng_EngCircleAver_Speed", "Map_Pressure"};
        // The OBD state is read even while it is 0; without that read the panel could not notice
        // OBD data coming back. The trim reads follow only when the state is not 0.
        names << inputs << "OBD_State";
        if (obdState != 0)
            names << "Bank1_ShortLongTrim"
                  << "Bank2_ShortLongTrim";
        QCOMPARE(queuedReads(), readsOf(names));
        // Type 7 with OBD reaches the limit exactly: 4 fixed variables, 4 inputs, the OBD state
        // and 2 trim variables make 11. The limit counts variables, not the pieces that long ones
        // are split into.
        QVERIFY(names.size() <= 11);
    }

    // A quantity the variable table in force lacks has no value: it shows
    // "n.a.", not the conversion of the 0 such a name reads, and hands no
    // value to a live cursor.
    void quantitiesTheTableLacks()
    {
        QVERIFY(CcpTestAccess::loadTable(*ccp(), QStringLiteral(":/var_new.ini")));
        // Guards the premise: if this table gained the variable, the n.a. expected below would be
        // wrong for another reason.
        QVERIFY(!ccp()->hasVar("Crank_Angle_Adv_Used"));
        // Type 7 is the type that shows both turbo inputs and takes the rail value from one of
        // them, so it exercises the missing names in the labels and in the signal at once.
        A::setO2SensorType(*w(), 7);
        setVar("ADInput_O2In_u16", 450);
        setVar("ADInput_O2Out_u16", 1234);
        QSignalSpy railSpy(w(), SIGNAL(itemRailPressureChange(QString)));
        A::slowLiveTick(*w());
        A::fastLiveTick(*w());
        QCOMPARE(text("r_TimingAdvancer_txt"), QStringLiteral("n.a."));
        QCOMPARE(text("r_O2OutVol_txt_2"), QStringLiteral("n.a."));
        QCOMPARE(text("r_O2InVol_txt_2"), QStringLiteral("n.a."));
        // The two O2 inputs are in this table, so their labels keep working beside the missing
        // ones: a gap affects only its own quantity.
        QCOMPARE(text("r_O2InVol_txt"), QStringLiteral("0.45"));
        QCOMPARE(text("r_O2OutVol_txt"), QStringLiteral("1.23"));
        QCOMPARE(railSpy.count(), 0);
    }

    // The live values the correction tables' cursors get, in the unit of
    // each table's breakpoints, and which tick sends each.
    void correctionCursors()
    {
        // Collects the signals of all six connections in one list, so the order between different
        // signals is checked too, not just each value.
        QStringList sent;
        // The returned function keeps the name as a bare pointer, which is fine for the string
        // literals passed below but not for a temporary string.
        const auto record = [&sent](const char *name) {
            return
                [&sent, name](const QString &t) { sent << QStringLiteral("%1 %2").arg(name, t); };
        };
        QList<QMetaObject::Connection> links = {
            connect(w(), &MainGUI::itemSpeedCrecChange, this, record("ratio")),
            connect(w(), &MainGUI::itemPulseCrecChange, this, record("pulse")),
            connect(w(), &MainGUI::itemPressureChange, this, record("pressure")),
            connect(w(), &MainGUI::itemTempChange, this, record("gas temperature")),
            connect(w(), &MainGUI::itemTempChange_2, this, record("coolant")),
            connect(w(), &MainGUI::itemRailPressureChange, this, record("rail")),
        };
        setVar("Gas_Pressure_Diff", 123);
        // This variable is not among the slow tick's reads; the fast tick queues it. The slow tick
        // just takes 3456 from the mirror and sends it as 3.46 to two cursors, pulse and ratio.
        setVar("Inj_Oil_Time_New", 3456);
        setVar("Coolant_Temp", 85);
        // Negative as a signed byte: 0xFE is 254, and 254 - 256 = -2.
        setVar("Gas_Temp", 0xFE);
        setVar("ADInput_O2Out_u16", 500);
        A::setO2SensorType(*w(), 6);

        A::slowLiveTick(*w());
        QCOMPARE(sent,
                 (QStringList {"pressure 1.23", "pulse 3.46", "ratio 3.46", "coolant 85",
                               "gas temperature -2"}));
        sent.clear();
        // Sends the rail value alone. With type 6 it comes from the O2 output, where 500 is 0.5.
        A::fastLiveTick(*w());
        QCOMPARE(sent, QStringList {"rail 0.5"});
        // The connected functions refer to the local list, and their context object, the test
        // itself, outlives this function. Left connected, they would write to a destroyed list on
        // the next tick.
        for (const QMetaObject::Connection &c : links)
            disconnect(c);
    }
};

// Because the Q_OBJECT class is defined in a .cpp file, its generated moc code has to be included
// here, after the class.
QTEST_MAIN(TestLivePanel)
#include "tst_livepanel.moc"
