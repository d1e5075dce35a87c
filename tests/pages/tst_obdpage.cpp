// The OBD page against a mirror the test fills: the auto-clear rows, the
// settings loaded from the ECU, the handlers with their rows, the clear
// speed, the extra clear codes, the fault table and the fault clear.

#include "CCPAgreement.h"
#include "CcpTestAccess.h"
#include "ClearProcesss.h"
#include "MainGUI.h"
#include "MainGUITestAccess.h"
#include "MainWindowFixture.h"
#include "MemoryWrite.h"
#include "PageVariant.h"
#include "QueuedWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>
#include <QTableWidget>
#include <QToolButton>
#include <QWheelEvent>
#include <QtTest>

#include <memory>

// Runs the OBD page's handlers in one window shared by all the tests and judges them by the
// widgets and by the writes they queue. A test puts values in the mirror with setVar(), triggers a
// load, a click or a timer slot, then compares takeWrites() with records built by write(). Widget
// states and mirror values carry over from one test to the next, so each test sets the ones it
// depends on. Only the language, the notifier's messages and the pending writes are reset by
// init().
class TestObdPage : public QObject
{
    Q_OBJECT

    std::unique_ptr<QueuedWindow> m_q;
    MainGUI *w() const { return m_q->window(); }
    CCPAgreement *ccp() const { return m_q->ccp(); }
    Ui::MainGUI *ui() const { return MainGUITestAccess::ui(*w()); }
    void setVar(const char *name, int value) { m_q->setVar(QLatin1String(name), value); }
    // Hands out the writes queued since the previous call and takes them off, so a call whose
    // result is ignored serves to drop what the setup caused.
    QList<MemoryWrite> takeWrites() { return m_q->takeWrites(); }
    // Only builds the record that a write of this value would give, as the expected side of a
    // comparison; nothing is queued.
    MemoryWrite write(const char *name, int value) const
    {
        return m_q->write(QLatin1String(name), value);
    }
    // The OBD codes of the twelve slots (0 an empty slot).
    void setObdCodes(const QList<int> &codes)
    {
        // value() gives 0 past the end of the list, so a short list also empties the remaining
        // slots. Each slot takes two bytes: slot 3 lies at offset 6.
        for (int slot = 0; slot < 12; ++slot)
            ccp()->writeVarValue(QStringLiteral("obdDiagnosis"), slot * 2, 2, codes.value(slot));
        // Filling the slots must leave nothing queued, because faultTable() takes the first queued
        // command as the one the page's tick sent.
        CcpTestAccess::clearQueue(*ccp());
    }
    // Cells without an item are skipped, so the result holds only the filled cells and can be
    // shorter than the table's row count.
    QStringList tableColumn(int column) const
    {
        QStringList texts;
        QTableWidget *table = ui()->m_OilDiagnosis_Tab;
        for (int row = 0; row < table->rowCount(); ++row) {
            if (QTableWidgetItem *item = table->item(row, column))
                texts << item->text();
        }
        return texts;
    }
    // Asks for the widget's own hidden flag. isVisible() would also be false when a parent is
    // hidden, for example while another tab is in front.
    static bool shown(QWidget *widget) { return !widget->isHidden(); }
    // Finds the progress windows among all top-level widgets of the application, so windows left
    // by an earlier click count too.
    QList<ClearProcesss *> clearWindows() const
    {
        QList<ClearProcesss *> windows;
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (auto *window = qobject_cast<ClearProcesss *>(top))
                windows << window;
        }
        return windows;
    }

private slots:
    // When this fails, Qt Test skips the test functions, so they can rely on m_q being set.
    void initTestCase()
    {
        m_q.reset(new QueuedWindow);
        QVERIFY2(m_q->start(), qPrintable(m_q->fixture().errorString()));
    }
    void cleanupTestCase() { m_q.reset(); }
    // Runs before every data row. faultTable() switches to English, and without the reset that
    // language would stay for the tests after it.
    void init()
    {
        ccp()->setLanguage(QStringLiteral("LG_ZH"));
        m_q->fixture().notifier().clear();
        takeWrites();
    }

    void extendedObd_data()
    {
        QTest::addColumn<int>("hw");
        QTest::addColumn<int>("sw");
        QTest::addColumn<bool>("extended");
        // The hundreds of the hardware number give the family named in the row. Families 1, 2 and
        // 4 qualify even with software 0.
        QTest::newRow("family 1") << 120 << 0 << true;
        QTest::newRow("family 2") << 200 << 0 << true;
        QTest::newRow("family 4") << 480 << 0 << true;
        // Families 3 and 6 depend on the software number, and the row pairs sit on both sides of
        // the limit: 350 is the first that qualifies for family 3, 387 for family 6.
        QTest::newRow("family 3, 349") << 350 << 349 << false;
        QTest::newRow("family 3, 350") << 350 << 350 << true;
        QTest::newRow("family 6, 386") << 627 << 386 << false;
        QTest::newRow("family 6, 387") << 627 << 387 << true;
        // The high software number shows that no version limit applies here: these families do not
        // qualify even at 999.
        QTest::newRow("family 5") << 520 << 999 << false;
        QTest::newRow("family 8") << 830 << 999 << false;
        QTest::newRow("family 9") << 932 << 999 << false;
        QTest::newRow("no ECU") << 0 << 0 << false;
    }
    void extendedObd()
    {
        QFETCH(int, hw);
        QFETCH(int, sw);
        QFETCH(bool, extended);
        setVar("HardwareVer", hw);
        setVar("SoftwareVer", sw);
        // The rule is checked twice with the same numbers: as a plain function, and through the
        // window, which has to take both numbers from the mirror.
        QCOMPARE(PageVariant::extendedObd(hw, sw), extended);
        QCOMPARE(MainGUITestAccess::extendedObdEcu(*w()), extended);
        // It asks the ECU again for both numbers.
        const QList<QByteArray> cros = CcpTestAccess::queuedCros(*ccp());
        // The first byte of a queued command is its command code, and both must be short uploads,
        // one for each version number.
        QCOMPARE(cros.size(), 2);
        for (const QByteArray &cro : cros)
            QCOMPARE(quint8(cro.at(0)), quint8(CCPAgreement::CcpShortUp));
        // Dropped so that the two requests do not count in the next row.
        CcpTestAccess::clearQueue(*ccp());
    }

    // The rows of the stored auto-clear setting; '=' keeps the state the
    // rows had ("S" before the call for the codes, "H" for the speed).
    void autoClearRows_data()
    {
        // "S" stands for shown and "H" for hidden. The caption "x" is the text set before the
        // call, so it means the label was left alone.
        QTest::addColumn<int>("hw");
        QTest::addColumn<int>("v");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("codes");
        QTest::addColumn<QString>("speed");
        QTest::newRow("1, family 2") << 200 << 1 << "S"
                                     << "额外清除故障码设定"
                                     << "S"
                                     << "H";
        // The same setting as the row above, but hardware 520 has no extended OBD: the group is
        // hidden, and caption and code rows stay untouched.
        QTest::newRow("1, family 5") << 520 << 1 << "H"
                                     << "x"
                                     << "="
                                     << "H";
        // Setting 3 shows the group even on family 5, so the clear speed does not depend on
        // extended OBD as the extra codes do.
        QTest::newRow("3") << 520 << 3 << "S"
                           << "清除速度"
                           << "H"
                           << "S";
        QTest::newRow("0") << 200 << 0 << "H"
                           << "x"
                           << "H"
                           << "=";
        QTest::newRow("2") << 200 << 2 << "H"
                           << "x"
                           << "H"
                           << "=";
        // The combo has entries 0 to 3. For 7 it ends with no selection (-1), and the rows are
        // laid out as for 0 and 2.
        QTest::newRow("past the list") << 200 << 7 << "H"
                                       << "x"
                                       << "H"
                                       << "=";
    }
    void autoClearRows()
    {
        QFETCH(int, hw);
        QFETCH(int, v);
        QFETCH(QString, group);
        QFETCH(QString, caption);
        QFETCH(QString, codes);
        QFETCH(QString, speed);
        // Three widgets for each of the two extra codes; they have to show and hide together.
        const QList<QWidget *> codeRows
            = {ui()->DTC_AutoCleared_Code_1, ui()->label_63, ui()->DCTBtn_1,
               ui()->DTC_AutoCleared_Code_2, ui()->label_72, ui()->DCTBtn_2};
        const QList<QWidget *> speedRows
            = {ui()->m_OBD_Clear_Speed, ui()->m_OBD_Clear_Speed_A, ui()->m_OBD_Clear_Speed_I};
        // Codes shown and speed hidden before, caption "x"; the combo starts
        // elsewhere so that its own change applies the rule once more.
        for (QWidget *row : codeRows)
            row->show();
        for (QWidget *row : speedRows)
            row->hide();
        ui()->label_70->setText(QStringLiteral("x"));
        {
            MainGUI::ProgramSet before(w());
            // Qt signals a changed index only when it really changes, so the start must differ
            // from the loaded value: 1 when v is 0, otherwise 0.
            ui()->m_OBDAutoClearEn_Box->setCurrentIndex(v == 0 ? 1 : 0);
        }
        // Set a second time because the combo change just above can lay out the rows and the
        // caption itself, which would spoil the known start.
        for (QWidget *row : codeRows)
            row->show();
        for (QWidget *row : speedRows)
            row->hide();
        ui()->label_70->setText(QStringLiteral("x"));
        setVar("HardwareVer", hw);
        // Software 0 is enough here: hardware 200 has extended OBD at that version, and 520 lacks
        // it at any version tried in extendedObd().
        setVar("SoftwareVer", 0);
        setVar("OBD_Fault_Auto_Clear_En", v);

        MainGUITestAccess::loadObdSetting(*w());
        QCOMPARE(shown(ui()->m_OthSetGroupBox_4), group == QLatin1String("S"));
        QCOMPARE(ui()->label_70->text(), caption);
        // The code rows were shown before the call, so "=" and "S" both come out as shown.
        for (QWidget *row : codeRows)
            QCOMPARE(shown(row), codes == QLatin1String("=") || codes == QLatin1String("S"));
        // The speed rows were hidden before the call, so here "=" comes out the same as "H".
        for (QWidget *row : speedRows)
            QCOMPARE(shown(row), speed == QLatin1String("S"));
        QCOMPARE(ui()->m_OBDAutoClearEn_Box->currentIndex(), v < 4 ? v : -1);
        QVERIFY(takeWrites().isEmpty());
    }

    // The settings shown from the mirror; none of them is written back.
    void loadObdSetting_data()
    {
        QTest::addColumn<int>("gasDia");
        QTest::addColumn<int>("reqObd");
        QTest::addColumn<int>("o2");
        QTest::addColumn<int>("petrolDtc");
        QTest::addColumn<bool>("gasDiaChecked");
        QTest::addColumn<int>("reqObdIndex");
        QTest::addColumn<int>("o2Index");
        QTest::addColumn<int>("petrolIndex");
        // The diagnosis combo starts at 1.
        QTest::newRow("all set") << 1 << 3 << 4 << 1 << true << 3 << 4 << 1;
        QTest::newRow("all off") << 0 << 0 << 0 << 0 << false << 0 << 0 << 0;
        // Each setting treats a value beyond its list differently: 9 checks the box like any
        // nonzero value, 7 leaves the diagnosis combo at its start of 1, 6 clears the O2 selection
        // to -1, and 5 selects entry 1 of the petrol combo.
        QTest::newRow("out of the lists") << 9 << 7 << 6 << 5 << true << 1 << -1 << 1;
    }
    void loadObdSetting()
    {
        QFETCH(int, gasDia);
        QFETCH(int, reqObd);
        QFETCH(int, o2);
        QFETCH(int, petrolDtc);
        QFETCH(bool, gasDiaChecked);
        QFETCH(int, reqObdIndex);
        QFETCH(int, o2Index);
        QFETCH(int, petrolIndex);
        {
            MainGUI::ProgramSet before(w());
            ui()->m_OBDFailDiagnosisEN_Com->setCurrentIndex(1);
            // Both combos start on an entry other than the expected one in every row, so a load
            // that did nothing could not pass. With "all off" they start at 1 and must reach 0.
            ui()->m_OBDO2read_Con->setCurrentIndex(petrolIndex == 0 ? 1 : 0);
            ui()->m_OBDFaultGetEN_Com->setCurrentIndex(petrolIndex == 0 ? 1 : 0);
        }
        setVar("Gas_Dia_EN_C", gasDia);
        setVar("en_ReqEOBD_C", reqObd);
        setVar("OBD_O2_En", o2);
        setVar("en_ReqPetrolDTC", petrolDtc);
        // autoClearRows() leaves its last value, 7, in the mirror; a fixed 0 keeps this test
        // independent of it.
        setVar("OBD_Fault_Auto_Clear_En", 0);
        setVar("HardwareVer", 627);

        MainGUITestAccess::loadObdSetting(*w());
        QCOMPARE(ui()->m_gasDiaENC_Cek->isChecked(), gasDiaChecked);
        QCOMPARE(ui()->m_OBDFailDiagnosisEN_Com->currentIndex(), reqObdIndex);
        QCOMPARE(ui()->m_OBDO2read_Con->currentIndex(), o2Index);
        QCOMPARE(ui()->m_OBDFaultGetEN_Com->currentIndex(), petrolIndex);
        // The petrol-fault settings follow their combo.
        QCOMPARE(shown(ui()->groupBox_4), petrolIndex != 0);
        QCOMPARE(MainGUITestAccess::hardwareVer(*w()), 627);
        const QList<MemoryWrite> writes = takeWrites();
        QVERIFY2(writes.isEmpty(), describeWrites(writes).constData());
        // The mirror keeps the ECU's own number even where the combo shows another: in the last
        // row the combo stands at 1 while the variable is still 5.
        QCOMPARE(ccp()->getVarValue(QStringLiteral("en_ReqPetrolDTC")), petrolDtc);
    }

    // The user's choices write and lay out their rows.
    void choicesWithRows()
    {
        // Choice 1 of the auto-clear box shows its rows for hardware 200 but not for 520, as
        // autoClearRows() lists.
        setVar("HardwareVer", 200);
        {
            // The start entries leave room for the keys below: Up takes the petrol combo from 1 to
            // 0, Down takes the two others from 0 to 1. The guard ends with the braces, before the
            // first key.
            MainGUI::ProgramSet before(w());
            ui()->m_OBDFaultGetEN_Com->setCurrentIndex(1);
            ui()->m_OBDAutoClearEn_Box->setCurrentIndex(0);
            ui()->m_OBDAutoAdaptiveEn_Box->setCurrentIndex(0);
        }
        takeWrites();
        // A key press goes through the widget's own input handling like a user's choice, unlike
        // setCurrentIndex().
        QTest::keyClick(ui()->m_OBDFaultGetEN_Com, Qt::Key_Up);
        QVERIFY(!shown(ui()->groupBox_4));
        QTest::keyClick(ui()->m_OBDAutoClearEn_Box, Qt::Key_Down);
        QVERIFY(shown(ui()->m_OthSetGroupBox_4));
        QVERIFY(shown(ui()->DCTBtn_1));
        QTest::keyClick(ui()->m_OBDAutoAdaptiveEn_Box, Qt::Key_Down);
        QVERIFY(shown(ui()->m_ParaOBD_Adaptive_Ct_C));
        QVERIFY(shown(ui()->r_OBDAdaptive));
        QTest::keyClick(ui()->m_OBDAutoAdaptiveEn_Box, Qt::Key_Up);
        QVERIFY(!shown(ui()->m_ParaOBD_Adaptive_Ct_C));
        QVERIFY(!shown(ui()->r_OBDAdaptive_txt));
        // The comparison includes the order, which is that of the key presses. The adaptive box is
        // moved down and up again, hence its 1 followed by 0.
        const QList<MemoryWrite> expected
            = {write("en_ReqPetrolDTC", 0), write("OBD_Fault_Auto_Clear_En", 1),
               write("OBD_Adaptive_En_C", 1), write("OBD_Adaptive_En_C", 0)};
        const QList<MemoryWrite> writes = takeWrites();
        QVERIFY2(writes == expected, describeWrites(writes).constData());
    }

    // Every change the user makes to the clear speed writes once, a drag
    // when it is let go; the step buttons write the end value at the ends.
    void clearSpeed_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QList<int>>("written");
        QTest::newRow("arrow key") << 100 << "Right" << QList<int> {101};
        QTest::newRow("page step") << 100 << "PageUp" << QList<int> {110};
        // One wheel notch moves the slider by the application's wheel scroll lines times the
        // single step, here 3 times 1.
        QTest::newRow("wheel") << 100 << "wheel" << QList<int> {103};
        QTest::newRow("drag") << 100 << "drag" << QList<int> {140};
        // The drag passes through 140 but ends where it began, so letting go has nothing new to
        // write.
        QTest::newRow("drag back to the start") << 100 << "drag back" << QList<int> {};
        QTest::newRow("up button") << 100 << "A" << QList<int> {101};
        // The value stays at 250, so the slider reports no change; the write has to come from the
        // button's click itself. The same holds for the row at the bottom, 5.
        QTest::newRow("up button at the top") << 250 << "A" << QList<int> {250};
        QTest::newRow("down button") << 100 << "I" << QList<int> {99};
        QTest::newRow("down button at the bottom") << 5 << "I" << QList<int> {5};
        QTest::newRow("refill") << 100 << "refill" << QList<int> {};
    }
    void clearSpeed()
    {
        QFETCH(int, from);
        QFETCH(QString, action);
        QFETCH(QList<int>, written);
        QSlider *slider = ui()->m_OBD_Clear_Speed;
        {
            MainGUI::ProgramSet before(w());
            slider->setValue(from);
        }
        takeWrites();
        if (action == QLatin1String("Right")) {
            QTest::keyClick(slider, Qt::Key_Right);
        } else if (action == QLatin1String("PageUp")) {
            QTest::keyClick(slider, Qt::Key_PageUp);
        } else if (action == QLatin1String("wheel")) {
            // An angle delta of 120 is one notch. sendEvent() delivers the event before it
            // returns, so its write is already queued when takeWrites() runs.
            const QPointF at(slider->width() / 2.0, slider->height() / 2.0);
            QWheelEvent wheel(at, slider->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, 120),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(slider, &wheel);
        } else if (action.startsWith(QLatin1String("drag"))) {
            // Holding the slider down makes the moves one drag. From 100 it passes 110, 120, 130
            // and 140, and only the last may be written, after the release.
            slider->setSliderDown(true);
            for (int position = from + 10; position <= 140; position += 10)
                slider->setSliderPosition(position);
            if (action == QLatin1String("drag back"))
                slider->setSliderPosition(from);
            slider->setSliderDown(false);
        } else if (action == QLatin1String("A")) {
            ui()->m_OBD_Clear_Speed_A->click();
        } else if (action == QLatin1String("I")) {
            ui()->m_OBD_Clear_Speed_I->click();
        } else {
            // The refill case: the value comes from the mirror instead of the user, so the slider
            // must follow to 77 without any write.
            setVar("OBD_Clear_Period", 77);
            QVERIFY(MainGUITestAccess::refillFromTable(*w(), "OBD_Clear_Period"));
            QCOMPARE(slider->value(), 77);
        }
        QList<MemoryWrite> expected;
        for (int value : written)
            expected << write("OBD_Clear_Period", value);
        const QList<MemoryWrite> writes = takeWrites();
        QVERIFY2(writes == expected, describeWrites(writes).constData());
        if (!written.isEmpty())
            QCOMPARE(slider->value(), written.last());
    }

    // The extra codes to clear: "P0420", "0420" or "0x0420"; anything else is refused
    // with a message and nothing is written.
    void autoClearCode_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("code"); // -1 refused
        // The digits are read as hexadecimal, so "0420" gives 0x0420 and not decimal 420.
        QTest::newRow("digits") << "0420" << 0x0420;
        QTest::newRow("P code") << "P0420" << 0x0420;
        QTest::newRow("lower-case p, hex digits") << "p01ab" << 0x01AB;
        QTest::newRow("blanks around") << "  P0171 " << 0x0171;
        QTest::newRow("fewer digits") << "420" << 0x0420;
        QTest::newRow("one digit") << "7" << 7;
        QTest::newRow("zero") << "0000" << 0;
        // With a P the code may go up to 0x3FFF, so P4420 is refused further down; without it all
        // four digits count, up to 0xFFFF.
        QTest::newRow("top of the P codes") << "P3FFF" << 0x3FFF;
        QTest::newRow("four digits up to FFFF") << "ffff" << 0xFFFF;
        QTest::newRow("no P code") << "P4420" << -1;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("only P") << "P" << -1;
        // The number of digits decides, not the value: 0x4200 would fit into two bytes, but five
        // digits are refused even with a leading zero.
        QTest::newRow("five digits") << "04200" << -1;
        QTest::newRow("0x prefix") << "0x0420" << 0x0420;
        QTest::newRow("0X prefix, blanks around") << " 0X171 " << 0x0171;
        QTest::newRow("0x prefix up to FFFF") << "0xffff" << 0xFFFF;
        QTest::newRow("only 0x") << "0x" << -1;
        QTest::newRow("0x prefix, five digits") << "0x04200" << -1;
        // Either prefix is accepted alone, but not one after the other.
        QTest::newRow("P and 0x") << "P0x0420" << -1;
        QTest::newRow("other letter") << "C0420" << -1;
        QTest::newRow("blank inside") << "04 20" << -1;
        QTest::newRow("not hex") << "P04G0" << -1;
        // A general conversion such as QString::toInt() accepts a sign, so this row pins down that
        // only digits may follow the prefix.
        QTest::newRow("sign") << "-420" << -1;
    }
    void autoClearCode()
    {
        QFETCH(QString, text);
        QFETCH(int, code);
        // Both code fields must behave alike. The variables count from 0, so field 1 belongs to
        // DTC_Autocleared_Code0 and field 2 to DTC_Autocleared_Code1.
        for (int which = 1; which <= 2; ++which) {
            QLineEdit *edit
                = which == 1 ? ui()->DTC_AutoCleared_Code_1 : ui()->DTC_AutoCleared_Code_2;
            QToolButton *button = which == 1 ? ui()->DCTBtn_1 : ui()->DCTBtn_2;
            const char *variable = which == 1 ? "DTC_Autocleared_Code0" : "DTC_Autocleared_Code1";
            // A value that no row enters: after a refusal it shows that the mirror was left alone
            // as well.
            setVar(variable, 0x1234);
            // init() runs once for each row but this loop goes round twice; the message about the
            // first field would otherwise make two for the second.
            m_q->fixture().notifier().clear();
            edit->setText(text);
            button->click();
            const QList<MemoryWrite> writes = takeWrites();
            if (code < 0) {
                QVERIFY2(writes.isEmpty(), describeWrites(writes).constData());
                QCOMPARE(ccp()->getVarValue(QLatin1String(variable)), 0x1234);
                QCOMPARE(m_q->fixture().notifier().messages().size(), 1);
                QCOMPARE(m_q->fixture().notifier().messages().first().kind, Notifier::Warning);
                // The message has to show a sample of the right form. No refused input contains
                // "P0420", so the match cannot come from repeating the user's text.
                QVERIFY(m_q->fixture().notifier().messages().first().text.contains(
                    QLatin1String("P0420")));
            } else {
                QVERIFY2(writes == QList<MemoryWrite>({write(variable, code)}),
                         describeWrites(writes).constData());
                QVERIFY(m_q->fixture().notifier().messages().isEmpty());
            }
        }
    }

    // The table lists the codes present from the top, each with its text
    // in the user's language; at most ten.
    void faultTable_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QList<int>>("obdSlots");
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("none") << "LG_ZH" << QList<int> {} << QStringList() << QStringList();
        // Empty slots leave no gap in the table: slots 1 and 3 become the first two rows, in slot
        // order.
        QTest::newRow("gaps") << "LG_ZH" << QList<int> {0, 0x0420, 0, 0x0171}
                              << QStringList {"P0420", "P0171"}
                              << QStringList {"催化转化器系统效率低于阈值（第1排）",
                                              "系统过稀（第1排）"};
        QTest::newRow("English") << "LG_EN" << QList<int> {0x0420, 0x0171}
                                 << QStringList {"P0420", "P0171"}
                                 << QStringList {
                                        "Catalyst System Efficiency Below Threshold (Bank 1)",
                                        "System too Lean (Bank 1)"};
        // A code without a known text is still listed, with the general text for an unknown fault.
        QTest::newRow("unknown code")
            << "LG_ZH" << QList<int> {0x3ABC} << QStringList {"P3ABC"} << QStringList {"未知故障"};
        QList<int> twelve;
        QStringList ten;
        // The slots hold 0x0301 to 0x030C, but only the first ten are expected, P0301 to P030A.
        // The number is padded to four hex digits, and toUpper() turns "030a" into "030A".
        for (int i = 1; i <= 12; ++i) {
            twelve << 0x0300 + i;
            if (i <= 10)
                ten << QStringLiteral("P%1").arg(0x0300 + i, 4, 16, QLatin1Char('0')).toUpper();
        }
        // The empty text list means the texts are not compared; faultTable() then only checks that
        // there are as many texts as codes.
        QTest::newRow("twelve codes") << "LG_EN" << twelve << ten << QStringList();
    }
    void faultTable()
    {
        QFETCH(QString, language);
        QFETCH(QList<int>, obdSlots);
        QFETCH(QStringList, codes);
        QFETCH(QStringList, texts);
        QVERIFY(ccp()->setLanguage(language));
        // What an earlier tick left goes.
        setObdCodes({0x0101, 0x0102, 0x0103});
        // Calls the update slot by name as the timer would, without waiting for it. This first
        // tick fills three rows, so the next one must also remove old entries; the row "none"
        // depends on that.
        QMetaObject::invokeMethod(w(), "m_OBDUpdateTimerTo");
        setObdCodes(obdSlots);
        QMetaObject::invokeMethod(w(), "m_OBDUpdateTimerTo");
        QCOMPARE(tableColumn(0), codes);
        if (!texts.isEmpty())
            QCOMPARE(tableColumn(1), texts);
        QCOMPARE(tableColumn(1).size(), codes.size());
        QTableWidget *table = ui()->m_OilDiagnosis_Tab;
        // The table keeps its ten rows however many codes there are; unused rows just have no
        // items.
        QCOMPARE(table->rowCount(), 10);
        if (!codes.isEmpty()) {
            QCOMPARE(table->item(0, 0)->textAlignment(), int(Qt::AlignHCenter | Qt::AlignVCenter));
            QCOMPARE(table->item(0, 0)->font(), QApplication::font());
        }
        // The tick asks for the codes again.
        const QList<QByteArray> cros = CcpTestAccess::queuedCros(*ccp());
        // Checked first because first() must not be called on an empty list.
        QVERIFY(!cros.isEmpty());
        const VarInfo v = CcpTestAccess::table(*ccp()).value(QStringLiteral("obdDiagnosis"));
        // The address is looked up in the variable table, so the check holds wherever the variable
        // is placed.
        QCOMPARE(croAddress(cros.first()), v.addr);
        QVERIFY(takeWrites().isEmpty());
    }

    // The clear: 1 at once, 0 after sixty ticks of 25 ms; a second click
    // meanwhile writes 1 again and keeps the count.
    void faultClear()
    {
        // The window counts below start from zero only if earlier windows are gone. clearWindows()
        // returns its own list, so deleting while going through it does not disturb the loop.
        for (ClearProcesss *window : clearWindows())
            delete window;
        QTimer *timer = MainGUITestAccess::timer(*w(), QStringLiteral("obdclearActionTimer"));
        QVERIFY(timer);
        QCOMPARE(timer->interval(), 25);
        ui()->m_OilDiaClear_Btn->click();
        QVERIFY(timer->isActive());
        QCOMPARE(takeWrites(), QList<MemoryWrite>({write("en_ClearEOBD_C", 1)}));
        QCOMPARE(clearWindows().size(), 1);
        QCOMPARE(clearWindows().first()->windowTitle(), QStringLiteral("处理进度"));
        QVERIFY(clearWindows().first()->isVisible());

        // The ticks are called directly, so sixty of them, 1.5 seconds at 25 ms, need no waiting.
        for (int tick = 1; tick <= 30; ++tick)
            QMetaObject::invokeMethod(w(), "obdclearActionTimerTo");
        QCOMPARE(MainGUITestAccess::obdClearCnt(*w()), 30);
        ui()->m_OilDiaClear_Btn->click();
        QCOMPARE(takeWrites(), QList<MemoryWrite>({write("en_ClearEOBD_C", 1)}));
        // The second click opens a window of its own beside the first one.
        QCOMPARE(clearWindows().size(), 2);
        // Ticks 31 to 59 bring the count to one short of the end, and no write may come yet. If
        // the second click restarted the count, the next tick would be only the 30th and the 0
        // would not be written.
        for (int tick = 31; tick < 60; ++tick)
            QMetaObject::invokeMethod(w(), "obdclearActionTimerTo");
        QVERIFY(takeWrites().isEmpty());
        QVERIFY(timer->isActive());
        QMetaObject::invokeMethod(w(), "obdclearActionTimerTo");
        QCOMPARE(takeWrites(), QList<MemoryWrite>({write("en_ClearEOBD_C", 0)}));
        QVERIFY(!timer->isActive());
        // The count has to return to 0 so that a later clear again gets its full sixty ticks.
        QCOMPARE(MainGUITestAccess::obdClearCnt(*w()), 0);
        for (ClearProcesss *window : clearWindows())
            delete window;
    }
};

// Makes the main function with a QApplication, which the widgets need. The class has Q_OBJECT in a
// .cpp file, so its moc file is included after it.
QTEST_MAIN(TestObdPage)
#include "tst_obdpage.moc"
