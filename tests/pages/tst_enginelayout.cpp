// Engine, cylinder and injector layout against a mirror the test fills: the
// O2 sensor rule, the cylinder and engine types, the gas presets, the
// injection mode with its petrol-mode sequence, and the injector and bank
// toggles. Every write is read from the link object's queue, which stands
// still.

#include "BtnForm.h"
#include "CCPAgreement.h"
#include "CcpTestAccess.h"
#include "EventLoopWait.h"
#include "MainGUI.h"
#include "MainGUITestAccess.h"
#include "MainWindowFixture.h"
#include "TabBarForm.h"
#include "WindowTests.h"
#include "fuelprocess.h"
#include "mQToolButton.h"
#include "mapWidget.h"
#include "ui_MainGUI.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QtTest>

#include <memory>

using A = MainGUITestAccess;
using Ints = QVector<int>;

namespace {

using Entries = QList<QPair<QString, int>>;

// The O2 sensor entries of three hardware variants, with their codes.
const Entries kPlainO2
    = {{"不连接", 0}, {"0-1V氧传感器", 1}, {"0-5V氧传感器", 2}, {"5-0V氧传感器", 3}};
// The codes skip 6 and 7, so OBD sits at place 6 and carries code 8. This list is what tells a
// handler that writes the code from one that writes the place.
const Entries kFamily9O2
    = kPlainO2 + Entries {{"轨压传感器", 4}, {"轨压传感器+仿真", 5}, {"OBD", 8}};
// Here the codes run from 0 to 8 without a gap, so place and code agree for every entry, OBD
// included (place 8, code 8).
const Entries kFamily6O2 = kPlainO2
    + Entries {{"轨压传感器", 4},
               {"轨压传感器+仿真_Curve", 5},
               {"轨压传感器+仿真_MAP", 6},
               {"双路仿真", 7},
               {"OBD", 8}};

// The code travels as item data beside the text. Callers that check it need the data;
// o2ChoiceWithoutCodes fills its list by hand to leave it out.
void fill(QComboBox *combo, const Entries &entries)
{
    combo->clear();
    for (const auto &e : entries)
        combo->addItem(e.first, e.second);
}

} // namespace

// One window serves all cases, so widget texts, tab states and mirror values outlive a case.
// init() resets only the part that cases share; a case that depends on anything else sets it
// first, mostly to the opposite of what it expects, so that a handler doing nothing fails.
class TestEngineLayout : public WindowTestCase
{
    Q_OBJECT

    bool shown(QWidget *widget) const { return !widget->isHidden(); }
    // Read from the tab's button, although the presets write through setTabText, so the compare
    // sees the text the button really carries.
    QString mapTab(int i) const { return ui()->tabBar_3->tabButton(i)->text(); }
    QString curveTab(int i) const { return ui()->tabBar_2->tabButton(i)->text(); }
    // Captions and values of the second input pair. The rule alone shows them for type 7 and
    // otherwise leaves them as they were; a choice by the user also hides them for the other
    // codes.
    QList<QWidget *> dualInputs() const
    {
        return {ui()->r_O2InVol_Btn_2,  ui()->r_O2InVol_txt_2,  ui()->label_130,
                ui()->r_O2OutVol_Btn_2, ui()->r_O2OutVol_txt_2, ui()->label_131};
    }
    // The trims of the second bank. In the cylinderType rows they stay shown for 6 and 8 cylinders
    // and go for 5 or fewer, and for a mixed engine whatever count is chosen.
    QList<QWidget *> bank2Trims() const
    {
        return {ui()->r_ShortTrim_Btn_2, ui()->r_LongTrim_Btn_2, ui()->r_ShortTrim_txt_2,
                ui()->r_LongTrim_txt_2};
    }
    // Everything the O2 rule may leave alone, set one way.
    void presetO2Items(bool visible)
    {
        // "before" is a text the rule never sets, so a caption that still reads so was not
        // touched. The same goes for the tab captions and for Before_Var below.
        ui()->r_O2OutVol_Btn->setText(QStringLiteral("before"));
        ui()->label_161->setText(QStringLiteral("before"));
        ui()->label_164->setText(QStringLiteral("before"));
        for (QWidget *x : dualInputs())
            x->setVisible(visible);
        // Shown for both presets, because the rule is expected to hide this group for every type;
        // a preset of hidden would prove nothing.
        ui()->m_O2emul_Group->show();
        ui()->tabBar_3->setTabText(9, QStringLiteral("before"));
        ui()->tabBar_3->setTabVisible(9, visible);
        ui()->tabBar_2->setTabText(5, QStringLiteral("before"));
        ui()->tabBar_2->setTabVisible(5, visible);
        A::mapEditor(*w())->setRedPointYVar(QStringLiteral("Before_Var"));
    }
    // Shown state of an item the rule shows ("show"), hides ("hide") or
    // leaves as preset ("keep").
    static bool expectShown(const QString &rule, bool preset)
    {
        // Example: "keep" with a preset of false expects hidden, "show" expects shown with either
        // preset. Any word other than "keep" and "show" counts as hide, so a misspelt word in a
        // row turns into an expectation of hidden.
        return rule == QLatin1String("keep") ? preset : rule == QLatin1String("show");
    }
    // Checks all eight columns against one limit: with 6, columns 1 to 6 are active and 7 and 8
    // are not. A failing compare leaves only this helper; the calling case is marked failed but
    // runs on.
    void checkColumns(int activeUpTo)
    {
        // The order is the column order, entry 0 being column 1, since the loop below looks up
        // captions.at(i - 1).
        const QList<QWidget *> captions
            = {ui()->label_62, ui()->label_64, ui()->label_71, ui()->label_73,
               ui()->label_76, ui()->label_80, ui()->label_82, ui()->label_84};
        for (int i = 1; i <= 8; ++i) {
            const bool active = i <= activeUpTo;
            // Inactive columns are closed by a maximum width of 0 and are not hidden, so
            // isHidden() would say nothing about the captions, the correction boxes and the bank
            // buttons. Only the injector labels and buttons are checked for being hidden.
            const int width = active ? A::colWidth(*w()) : 0;
            QCOMPARE(captions.at(i - 1)->maximumWidth(), width);
            QCOMPARE(
                w()->findChild<QWidget *>(QStringLiteral("m_INJ%1_Correct").arg(i))->maximumWidth(),
                width);
            QCOMPARE(
                w()->findChild<QWidget *>(QStringLiteral("m_Bank1Sel%1").arg(i))->maximumWidth(),
                width);
            QCOMPARE(shown(w()->findChild<QWidget *>(QStringLiteral("injLab_%1").arg(i))), active);
            QCOMPARE(shown(w()->findChild<QWidget *>(QStringLiteral("injBtn_%1").arg(i))), active);
            QCOMPARE(w()->findChild<QWidget *>(QStringLiteral("m_ParacorrectDelegateBtn%1").arg(i))
                         ->isEnabled(),
                     active);
            // The time readings of an inactive cylinder stay in place and are struck through. The
            // style is compared as a whole string, so an additional property in it would fail
            // here.
            const QString style = active ? QStringLiteral("text-decoration: none;")
                                         : QStringLiteral("text-decoration: line-through;");
            QCOMPARE(
                w()->findChild<QWidget *>(QStringLiteral("r_petrolTimeN%1").arg(i))->styleSheet(),
                style);
            QCOMPARE(w()->findChild<QWidget *>(QStringLiteral("r_gasTimeN%1").arg(i))->styleSheet(),
                     style);
        }
    }
    // The longest lists the page variants give: every engine type, up to
    // eight cylinders and both dynamic injection modes.
    void fillEngineTypes()
    {
        fill(ui()->m_ParaengineTypeC,
             {{"标准", 0},
              {"增压", 1},
              {"标准直喷", 2},
              {"增压直喷", 3},
              {"Mixed jet", 4},
              {"Mixed jet Turbo", 5}});
        // The item data is the place, not the number of cylinders: "8缸" is place 6, yet choosing
        // it must write 8, as the cylinderType rows expect.
        fill(ui()->m_ParacylinderTypeC,
             {{"1缸", 0}, {"2缸", 1}, {"3缸", 2}, {"4缸", 3}, {"5缸", 4}, {"6缸", 5}, {"8缸", 6}});
        // The ECU's mode numbers differ from both place and item data here: places 0 to 4 are
        // written as 0, 2, 4, 5 and 6.
        fill(ui()->m_ParafuelInjectType,
             {{"顺序喷射", 0}, {"提前1缸", 1}, {"提前2缸", 2}, {"DYNAMIC1", 3}, {"DYNAMIC2", 4}});
    }
    // The writes expected for the rail simulation table: twelve values of two bytes, so value k
    // lies at offset 2 * k and the last one at 22. The argument must hold at least twelve values,
    // because at() asserts or reads past the end otherwise.
    QList<MemoryWrite> railTable(const Ints &values) const
    {
        QList<MemoryWrite> out;
        for (int k = 0; k < 12; ++k)
            out << write("Inj_Rail_Pressuer_Siu_MAP_Values", values.at(k), 2 * k, 2);
        return out;
    }
    // Runs the timer's slot by name, so a sequence of six ticks takes no real time. A failed
    // QVERIFY returns from this helper only, and the calling case goes on.
    void tick() { QVERIFY(QMetaObject::invokeMethod(w(), "m_fuelActionTimerTo")); }

private slots:
    void initTestCase()
    {
        // Nothing below may run without a window. When this fails, the macro returns from here and
        // Qt Test skips the cases.
        QVERIFY(startHeld());
        // Map kind 2 takes its live quantity from the O2 sensor type.
        A::showMapKind(*w(), 2);
        // Filled once for the whole run, unlike the O2 list, which init() refills for each row. A
        // case that alters these lists has to restore them, as cylinderType does with its
        // additional entry.
        fillEngineTypes();
    }
    void cleanupTestCase() { stop(); }
    // Runs before each data row, not just once per test function. The engine type and cylinder
    // count it sets are the starting point for rows that expect "unchanged", such as the 4
    // cylinders of "no such entry".
    void init()
    {
        fixture().notifier().clear();
        // The expected lists in the cases are complete, so a write left from the row before would
        // fail the next compare.
        CcpTestAccess::clearQueue(*ccp());
        fill(ui()->m_ParaoSenserTypeC, kPlainO2);
        A::setEngineType(*w(), 0);
        A::setCylinderNum(*w(), 4);
    }
    // Also runs after a failed row, so a sequence broken off in the middle can't reach into the
    // next row: the count survives a new start, and the next run would otherwise end early.
    void cleanup()
    {
        // A sequence a case left running ends here.
        A::timer(*w(), "m_fuelActionTimer")->stop();
        // A sequence runs 6 ticks; one that never ends fails here.
        for (int ticks = 0; A::fuelActionCnt(*w()) != 0; ++ticks) {
            QVERIFY2(ticks < 100,
                     qPrintable(QStringLiteral("the fuel action count stands at %1")
                                    .arg(A::fuelActionCnt(*w()))));
            // Example: recalculation stops after five ticks, so one more brings its count back to
            // 0. Ticks made here may queue the mode and gas writes; init() drops them before the
            // next row.
            tick();
        }
        // A run that was started but not ticked still has a count of 0, so the loop above skips it
        // and its window would stay open.
        A::fuelProcess(*w())->hide();
    }

    // The O2 sensor rule by type, from both sides of every item it may
    // leave alone. It writes nothing.
    void o2Rule_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("output");
        QTest::addColumn<QString>("outputCaption");
        QTest::addColumn<bool>("rail");
        QTest::addColumn<bool>("enrich");
        // Columns with the words keep, show and hide depend on the preset; the bool columns state
        // a result that must come out the same from both presets.
        QTest::addColumn<QString>("dual");
        QTest::addColumn<bool>("tabs267");
        QTest::addColumn<QString>("tab9");
        QTest::addColumn<QString>("tab9Caption");
        QTest::addColumn<QString>("curveTab5");
        QTest::addColumn<QString>("liveVar");
        // clang-format off
        const QString O2 = "氧传感器", rail = "轨压信号", sim = "轨压仿真";
        // The live quantity follows the input signal for types 4 and 8 and the output signal for
        // the simulations 5 to 7. For the other types the rule must leave the editor's variable
        // alone.
        const QString in = "ADInput_O2In_u16", out = "ADInput_O2Out_u16";
        // "rail" is true here although no rail sensor is chosen: the two rail pressure boxes are
        // also used for these types, under the captions of the enrichment and leaning factors.
        for (int t : {1, 2, 3})
            QTest::addRow("type %d", t) << t << O2 << false << "before" << true << true << "keep" << false << "keep" << "before" << "keep" << "Before_Var";
        // Types 4 and 8 share one layout. The output button gets its caption even though it is
        // hidden, so the text is checked regardless of visibility.
        for (int t : {4, 8})
            QTest::addRow("type %d", t) << t << rail << false << "轨压模拟" << false << false << "keep" << true << "hide" << "before" << "keep" << in;
        // Types 5 and 6 differ only in where the simulation is edited: 5 shows curve tab 5 and
        // hides map tab 9, 6 does the reverse. Type 7 shows both and adds the second input pair.
        QTest::newRow("type 5") << 5 << rail << true << sim << true << false << "keep" << true << "hide" << "before" << "show" << out;
        QTest::newRow("type 6") << 6 << rail << true << sim << true << false << "keep" << true << "show" << sim << "hide" << out;
        QTest::newRow("type 7") << 7 << rail << true << sim << true << false << "show" << true << "show" << "增压仿真" << "show" << out;
        // Codes outside the known range, -1 and 200 among them, must behave as 0: the plain sensor
        // caption, no rail boxes, tab 9 hidden.
        for (int t : {0, 9, 200, -1})
            QTest::addRow("type %d", t) << t << O2 << false << "before" << false << false << "keep" << false << "hide" << "before" << "keep" << "Before_Var";
        // clang-format on
    }
    void o2Rule()
    {
        QFETCH(int, type);
        QFETCH(QString, input);
        QFETCH(bool, output);
        QFETCH(QString, outputCaption);
        QFETCH(bool, rail);
        QFETCH(bool, enrich);
        QFETCH(QString, dual);
        QFETCH(bool, tabs267);
        QFETCH(QString, tab9);
        QFETCH(QString, tab9Caption);
        QFETCH(QString, curveTab5);
        QFETCH(QString, liveVar);
        // Two passes make "keep" testable. For type 1 the second input pair must stay shown in the
        // first pass and hidden in the second; a rule that always hid it would pass only the
        // second.
        for (bool preset : {true, false}) {
            presetO2Items(preset);
            A::applyO2SensorType(*w(), type);
            QCOMPARE(ui()->r_O2InVol_Btn->text(), input);
            QCOMPARE(shown(ui()->r_O2OutVol_Btn), output);
            QCOMPARE(shown(ui()->r_O2OutVol_txt), output);
            QCOMPARE(shown(ui()->label_56), output);
            QCOMPARE(ui()->r_O2OutVol_Btn->text(), outputCaption);
            for (QWidget *x :
                 {static_cast<QWidget *>(ui()->m_Inj_Rail_Press_Min),
                  static_cast<QWidget *>(ui()->m_Inj_Rail_Press_Max),
                  static_cast<QWidget *>(ui()->label_161), static_cast<QWidget *>(ui()->label_164)})
                QCOMPARE(shown(x), rail);
            // For types 5 to 7 the boxes are shown but the rule leaves their captions at "before".
            // The pressure captions are set by the user's choice, which o2Choice checks.
            QCOMPARE(ui()->label_161->text(), enrich ? QStringLiteral("加浓系数：") : "before");
            QCOMPARE(ui()->label_164->text(), enrich ? QStringLiteral("减稀系数：") : "before");
            for (QWidget *x : dualInputs())
                QCOMPARE(shown(x), expectShown(dual, preset));
            QVERIFY(!shown(ui()->m_O2emul_Group));
            for (int tab : {2, 6, 7})
                QCOMPARE(ui()->tabBar_3->isTabVisible(tab), tabs267);
            QCOMPARE(ui()->tabBar_3->isTabVisible(9), expectShown(tab9, preset));
            QCOMPARE(mapTab(9), tab9Caption);
            QCOMPARE(ui()->tabBar_2->isTabVisible(5), expectShown(curveTab5, preset));
            // The caption is set only together with showing the tab. Type 6 hides the tab and
            // leaves the text alone.
            QCOMPARE(curveTab(5), curveTab5 == "show" ? QStringLiteral("轨压仿真") : "before");
            QCOMPARE(A::mapEditor(*w())->redPointYVar(), liveVar);
        }
        // The queue is not cleared between the two passes, so this one compare covers both.
        COMPARE_WRITES(queuedWrites(*ccp()), {});
    }

    // The user's choice writes the entry's code, whatever its place in
    // the list; the layout and the live panel go by the same code.
    void o2Choice_data()
    {
        QTest::addColumn<Entries>("entries");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("code");
        // True for the simulation codes 5 to 7, where the choice names the two boxes as rail
        // pressure limits in addition to what the rule does.
        QTest::addColumn<bool>("railCaptions");
        QTest::newRow("plain list") << kPlainO2 << 2 << 2 << false;
        QTest::newRow("family 9, OBD is code 8") << kFamily9O2 << 6 << 8 << false;
        QTest::newRow("family 9, rail simulation") << kFamily9O2 << 5 << 5 << true;
        QTest::newRow("family 6, map simulation") << kFamily6O2 << 6 << 6 << true;
        QTest::newRow("family 6, two inputs") << kFamily6O2 << 7 << 7 << true;
        QTest::newRow("family 6, OBD") << kFamily6O2 << 8 << 8 << false;
    }
    void o2Choice()
    {
        QFETCH(Entries, entries);
        QFETCH(int, index);
        QFETCH(int, code);
        QFETCH(bool, railCaptions);
        fill(ui()->m_ParaoSenserTypeC, entries);
        // Everything starts shown, so the check at the end proves that a choice hides the second
        // input pair for codes other than 7.
        presetO2Items(true);

        QVERIFY(chooseEntry(ui()->m_ParaoSenserTypeC, index));

        COMPARE_WRITES(queuedWrites(*ccp()), {write("O2_Senser_Type_C", code)});
        QCOMPARE(A::o2SensorType(*w()), code);
        // The layout of the code: rail signal for 4 and 8, simulations 5 to 7.
        QCOMPARE(ui()->tabBar_3->isTabVisible(2), code >= 4);
        // Traced for family 9 at place 6: code 8 is not in 5 to 7 but is at least 4, giving the
        // input signal. Codes below 4 must leave the preset variable standing.
        QCOMPARE(A::mapEditor(*w())->redPointYVar(),
                 code >= 5 && code <= 7 ? QStringLiteral("ADInput_O2Out_u16")
                     : code >= 4        ? QStringLiteral("ADInput_O2In_u16")
                                        : QStringLiteral("Before_Var"));
        if (railCaptions) {
            QCOMPARE(ui()->label_161->text(), QStringLiteral("最小油轨压力(V)"));
            QCOMPARE(ui()->label_164->text(), QStringLiteral("最大油轨压力(V)"));
        }
        // Unlike the bare rule, which keeps these rows for most types, a choice decides them
        // outright: shown for 7 and hidden for the rest.
        for (QWidget *x : dualInputs())
            QCOMPARE(shown(x), code == 7);
    }

    // Entries without item data stand for their place in the list.
    void o2ChoiceWithoutCodes()
    {
        ui()->m_ParaoSenserTypeC->clear();
        ui()->m_ParaoSenserTypeC->addItems({"a", "b", "c", "d"});
        // An entry without data returns an invalid QVariant, which converts to 0. A handler that
        // didn't check for this would write 0 here, not 3.
        QVERIFY(chooseEntry(ui()->m_ParaoSenserTypeC, 3));
        COMPARE_WRITES(queuedWrites(*ccp()), {write("O2_Senser_Type_C", 3)});
    }

    // Re-applied from the ECU: the entry carrying the code is selected (none
    // when the list lacks it), the rule alone runs, nothing is written, and
    // rows a choice of 7 showed stay shown.
    void o2ReapplyFromEcu_data()
    {
        QTest::addColumn<Entries>("entries");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("index");
        QTest::newRow("plain list, code 2") << kPlainO2 << 2 << 2;
        // A code the list lacks clears the selection and does nothing more: the type is still kept
        // as 8 and the layout still follows it.
        QTest::newRow("plain list lacks 8") << kPlainO2 << 8 << -1;
        QTest::newRow("family 9, 8 at place 6") << kFamily9O2 << 8 << 6;
        QTest::newRow("family 6, 5") << kFamily6O2 << 5 << 5;
    }
    void o2ReapplyFromEcu()
    {
        QFETCH(Entries, entries);
        QFETCH(int, code);
        QFETCH(int, index);
        fill(ui()->m_ParaoSenserTypeC, entries);
        presetO2Items(true);
        // Puts the value into the mirror without queueing a write, which the empty compare at the
        // end relies on.
        setVar(QStringLiteral("O2_Senser_Type_C"), code);

        A::reapplyO2SensorTypeFromEcu(*w());

        QCOMPARE(ui()->m_ParaoSenserTypeC->currentIndex(), index);
        QCOMPARE(A::o2SensorType(*w()), code);
        QCOMPARE(ui()->tabBar_3->isTabVisible(2), code >= 4);
        for (QWidget *x : dualInputs())
            QVERIFY(shown(x));
        // Below 4 the rule sets the factor captions. For 5 and 8 the text must still be "before",
        // which also proves that the code that runs on a choice, with its pressure captions, was
        // not run.
        QCOMPARE(ui()->label_161->text(),
                 code <= 3 ? QStringLiteral("加浓系数：") : QStringLiteral("before"));
        COMPARE_WRITES(queuedWrites(*ccp()), {});
    }

    // The cylinder count: written, laid out, and the second bank's rows.
    void cylinderType_data()
    {
        QTest::addColumn<int>("engineType");
        QTest::addColumn<int>("o2Type");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("written"); // -1: nothing
        QTest::addColumn<int>("cylinders");
        // Differs from the cylinder count only on a mixed engine, where 4 cylinders use all eight
        // columns, one direct and one port injector for each.
        QTest::addColumn<int>("activeUpTo");
        QTest::addColumn<bool>("bank2");
        QTest::addColumn<bool>("tab9");
        QTest::addColumn<QString>("tab9Caption");
        // clang-format off
        QTest::newRow("8 cylinders") << 0 << 0 << 6 << 8 << 8 << 8 << true << true << "负荷修正B2";
        QTest::newRow("6 cylinders") << 1 << 0 << 5 << 6 << 6 << 6 << true << true << "负荷修正B2";
        QTest::newRow("2 cylinders") << 0 << 0 << 1 << 2 << 2 << 2 << false << false << "负荷修正B2";
        QTest::newRow("1 cylinder") << 3 << 0 << 0 << 1 << 1 << 1 << false << false << "负荷修正B2";
        QTest::newRow("4 cylinders") << 2 << 0 << 3 << 4 << 4 << 4 << false << false << "负荷修正B2";
        // The chosen count is still written to the ECU (6), but the window goes on working with 4
        // cylinders and eight columns, and the second bank's rows stay hidden.
        QTest::newRow("6 on a mixed engine") << 4 << 0 << 5 << 6 << 4 << 8 << false << false << "负荷修正B2";
        QTest::newRow("2 on a mixed engine") << 5 << 0 << 1 << 2 << 4 << 8 << false << false << "负荷修正B2";
        // Tab 9 has two uses, the second bank's load correction and the boost simulation of O2
        // type 7. With 8 cylinders the second bank wins; with 5 the tab stays shown for the
        // simulation and takes its caption.
        QTest::newRow("8 with two simulated inputs") << 0 << 7 << 6 << 8 << 8 << 8 << true << true << "负荷修正B2";
        QTest::newRow("5 with two simulated inputs") << 0 << 7 << 4 << 5 << 5 << 5 << false << true << "增压仿真";
        QTest::newRow("no such entry") << 0 << 0 << 7 << -1 << 4 << 4 << false << false << "负荷修正B2";
        // clang-format on
    }
    void cylinderType()
    {
        QFETCH(int, engineType);
        QFETCH(int, o2Type);
        QFETCH(int, index);
        QFETCH(int, written);
        QFETCH(int, cylinders);
        QFETCH(int, activeUpTo);
        QFETCH(bool, bank2);
        QFETCH(bool, tab9);
        QFETCH(QString, tab9Caption);
        A::setEngineType(*w(), engineType);
        setVar(QStringLiteral("O2_Senser_Type_C"), o2Type);
        // Shown first, while tab 9 below is hidden first, so rows with one bank must hide the
        // trims and rows with two must bring up the tab.
        for (QWidget *x : bank2Trims())
            x->show();
        ui()->tabBar_3->setTabText(9, QStringLiteral("负荷修正B2"));
        ui()->tabBar_3->setTabVisible(9, false);
        // Index 7 is no entry: the combo gets one more for it.
        if (ui()->m_ParacylinderTypeC->count() == 7)
            ui()->m_ParacylinderTypeC->addItem(QStringLiteral("?"));

        QVERIFY(chooseEntry(ui()->m_ParacylinderTypeC, index));

        COMPARE_WRITES(queuedWrites(*ccp()),
                       written < 0 ? QList<MemoryWrite>()
                                   : QList<MemoryWrite> {write("Cylinder_Type_C", written)});
        QCOMPARE(A::cylinderNum(*w()), cylinders);
        checkColumns(activeUpTo);
        for (QWidget *x : bank2Trims())
            QCOMPARE(shown(x), bank2);
        QCOMPARE(ui()->tabBar_3->isTabVisible(9), tab9);
        QCOMPARE(mapTab(9), tab9Caption);
        // Back to seven entries for the cases that follow. A compare that fails returns before
        // this line and leaves the entry in place, which is why it is added only when the count is
        // 7.
        ui()->m_ParacylinderTypeC->removeItem(7);
    }

    // The engine type: written with its rail simulation table; the mixed
    // types show all eight columns as four direct and four port injectors.
    void engineType_data()
    {
        QTest::addColumn<int>("index");
        // Decides tab 4 for types 0 and 1 only, where any non-zero value shows it, 2 as well as 1.
        // From type 2 on the tab is shown even with 0.
        QTest::addColumn<int>("residual"); // Petrol_Gas_Fix_En_New
        QTest::addColumn<int>("cylinderIndex");
        // True for the odd types 1, 3 and 5; it picks which of the two rail tables is expected.
        QTest::addColumn<bool>("boosted");
        QTest::addColumn<int>("cylinders");
        QTest::addColumn<bool>("tab4");
        QTest::newRow("type 5, boosted mixed") << 5 << 0 << 6 << true << 4 << true;
        QTest::newRow("type 4, mixed") << 4 << 1 << 1 << false << 4 << true;
        QTest::newRow("type 2 shows tab 4 always") << 2 << 0 << 1 << false << 2 << true;
        QTest::newRow("type 3, boosted") << 3 << 0 << 3 << true << 4 << true;
        QTest::newRow("type 0 without residual petrol") << 0 << 0 << 3 << false << 4 << false;
        QTest::newRow("type 0 with residual petrol") << 0 << 1 << 3 << false << 4 << true;
        QTest::newRow("type 1 with residual petrol") << 1 << 2 << 6 << true << 8 << true;
    }
    void engineType()
    {
        QFETCH(int, index);
        QFETCH(int, residual);
        QFETCH(int, cylinderIndex);
        QFETCH(bool, boosted);
        QFETCH(int, cylinders);
        QFETCH(bool, tab4);
        setVar(QStringLiteral("Petrol_Gas_Fix_En_New"), residual);
        setVar(QStringLiteral("O2_Senser_Type_C"), 0);
        // Selects without running the choice's handler, so no cylinder write is queued. The engine
        // type choice must then take the count from this entry: place 1 ends as 2 cylinders
        // although the count below starts at 4.
        ui()->m_ParacylinderTypeC->setCurrentIndex(cylinderIndex);
        // The box and tab 4 start as the opposite of what the row expects, so neither passes by
        // having been left alone.
        ui()->m_Petrol_Gas_Fix_En_Box->setChecked(residual == 0);
        ui()->tabBar_3->setTabVisible(4, !tab4);
        // With four columns laid out beforehand, a mixed type has to enable columns 5 to 8 again
        // for the checks below to hold.
        A::setCylinderNum(*w(), 4);
        A::applyCylinderLayout(*w());

        QVERIFY(chooseEntry(ui()->m_ParaengineTypeC, index));

        const bool mixed = index >= 4;
        // The compare takes in everything the choice queues: the type, the forced count of 4 for
        // mixed engines only, then the twelve table values.
        QList<MemoryWrite> expected = {write("Engine_Type_C", index)};
        if (mixed)
            expected << write("Cylinder_Type_C", 4);
        expected << railTable(boosted ? Ints {30, 40, 50, 60, 70, 80, 100, 120, 150, 180, 210, 240}
                                      : Ints {30, 35, 40, 45, 50, 55, 60, 70, 80, 90, 100, 120});
        COMPARE_WRITES(queuedWrites(*ccp()), expected);
        QCOMPARE(A::engineType(*w()), index);
        QCOMPARE(A::cylinderNum(*w()), cylinders);
        QCOMPARE(ui()->tabBar_3->isTabVisible(4), tab4);
        QCOMPARE(ui()->tabBar_3->isTabVisible(1), mixed);
        QCOMPARE(mapTab(0), mixed ? QStringLiteral("缸内修正") : QStringLiteral("油气比例"));
        if (mixed) {
            // The cylinder choice moves without running its handler.
            QCOMPARE(ui()->m_ParacylinderTypeC->currentIndex(), 3);
            QCOMPARE(mapTab(1), QStringLiteral("缸外修正"));
        }
        // Only the types 0 and 1 are held to the residual value; for the others the box is not
        // checked.
        if (index < 2)
            QCOMPARE(ui()->m_Petrol_Gas_Fix_En_Box->isChecked(), residual != 0);
        const QStringList petrol = mixed
            ? QStringList {"P1D", "P2D", "P3D", "P4D", "P1P", "P2P", "P3P", "P4P"}
            : QStringList {"P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8"};
        const QStringList gas = mixed
            ? QStringList {"G1D", "G2D", "G3D", "G4D", "G1P", "G2P", "G3P", "G4P"}
            : QStringList {"G1", "G2", "G3", "G4", "G5", "G6", "G7", "G8"};
        for (int i = 1; i <= 8; ++i) {
            // The first button's object name has no number: the names run without suffix, then 2,
            // 3 and on to 8.
            const QString suffix = i == 1 ? QString() : QString::number(i);
            QCOMPARE(w()->findChild<QToolButton *>("scop_Inj_Oil_Time_New_ENBtn" + suffix)->text(),
                     petrol.at(i - 1));
            QCOMPARE(w()->findChild<QToolButton *>("scop_Inj_Gas_Time_New_ENBtn" + suffix)->text(),
                     gas.at(i - 1));
            QCOMPARE(w()->findChild<QWidget *>(QStringLiteral("m_ParacorrectDelegateBtn%1").arg(i))
                         ->isEnabled(),
                     mixed || i <= cylinders);
            if (mixed)
                QCOMPARE(w()->findChild<QWidget *>(QStringLiteral("r_petrolTimeN%1").arg(i))
                             ->styleSheet(),
                         QStringLiteral("text-decoration: none;"));
        }
    }

    // The gas presets: each value written once by the choice itself, the
    // boxes set as the program; a work point that moves has its
    // breakpoints written.
    void gasType_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<double>("workBefore");
        QTest::addColumn<double>("minBefore");
        // Whether the work point changes. Choosing the gas already set still writes both
        // pressures, but must not write the twelve breakpoints again.
        QTest::addColumn<bool>("axisMoves");
        QTest::newRow("LPG from CNG") << 1 << 1.8 << 0.8 << true;
        QTest::newRow("LPG again") << 1 << 1.2 << 0.6 << false;
        QTest::newRow("CNG from LPG") << 0 << 1.2 << 0.6 << true;
        QTest::newRow("CNG again") << 0 << 1.8 << 0.8 << false;
    }
    void gasType()
    {
        QFETCH(int, index);
        QFETCH(double, workBefore);
        QFETCH(double, minBefore);
        QFETCH(bool, axisMoves);
        {
            // The guard marks these values as set by the program. Its block ends before the
            // choice, so the choice runs without it, and the queue is emptied in between.
            MainGUI::ProgramSet refill(w());
            ui()->m_PressureWork_Spin->setValue(workBefore);
            ui()->m_ParagasPressureMinC->setValue(minBefore);
        }
        CcpTestAccess::clearQueue(*ccp());

        QVERIFY(chooseEntry(ui()->m_ParafuleTypeC, index));

        const bool lpg = index == 1;
        // The ECU holds the pressures as hundredths of the value in the box: 1.2 becomes 120 and
        // the minimum of 0.6 becomes 60.
        const int setPoint = lpg ? 120 : 180;
        QList<MemoryWrite> axis;
        // Twelve breakpoints, 10 apart, with the set point at place 7. For 120 they run from 50 to
        // 160, for 180 from 110 to 220.
        for (int i = 0; i < 12; ++i)
            axis << write("Press_Gain_x", setPoint - 70 + 10 * i, i, 1);
        QList<MemoryWrite> expected = {write("Gas_Press_Set_C", setPoint)};
        if (lpg) {
            expected << write("Gas_Pressure_Min_C", 60);
            if (axisMoves)
                expected << axis;
        } else {
            expected << write("Gas_Pressure_Min_C", 80);
            if (axisMoves)
                expected << axis;
        }
        expected << write("Eng_Fuel_Type_C", index);
        COMPARE_WRITES(queuedWrites(*ccp()), expected);
        QCOMPARE(A::fuelType(*w()), index);
        QCOMPARE(ui()->m_PressureWork_Spin->value(), lpg ? 1.2 : 1.8);
        QCOMPARE(ui()->m_ParagasPressureMinC->value(), lpg ? 0.6 : 0.8);
        // Column 7 is the breakpoint that equals the set point (120 - 70 + 10 * 7 = 120), so the
        // table shows the new work pressure there.
        QCOMPARE(ui()->m_Pressure_Tab->item(0, 7)->text(), lpg ? QStringLiteral("1.2") : "1.8");
    }

    // Not on forced gas: the mode is written at once, by the entry's value.
    void injectionModeAtOnce_data()
    {
        QTest::addColumn<int>("fuelState");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("written");
        QTest::addColumn<int>("hardware");
        QTest::addColumn<bool>("tab5");
        QTest::newRow("petrol, sequential") << 0 << 0 << 0 << 900 << false;
        QTest::newRow("petrol, half a cylinder early") << 0 << 1 << 2 << 900 << true;
        QTest::newRow("gas, one cylinder early") << 1 << 2 << 4 << 650 << true;
        QTest::newRow("gas, 1.5 cylinders early") << 1 << 3 << 5 << 200 << false;
        QTest::newRow("petrol, two cylinders early") << 0 << 4 << 6 << 520 << false;
        QTest::newRow("no such entry") << 0 << 5 << -1 << 900 << true;
    }
    void injectionModeAtOnce()
    {
        QFETCH(int, fuelState);
        QFETCH(int, index);
        QFETCH(int, written);
        QFETCH(int, hardware);
        QFETCH(bool, tab5);
        setVar(QStringLiteral("Fuel_State"), fuelState);
        // Set for each row because tab 5 depends on the hardware number as well as on the mode: an
        // early mode shows it with 900 and 650 but not with 200 or 520.
        A::setConnHardwareVer(*w(), hardware);

        QVERIFY(chooseEntry(ui()->m_ParafuelInjectType, index));

        COMPARE_WRITES(queuedWrites(*ccp()),
                       written < 0 ? QList<MemoryWrite>()
                                   : QList<MemoryWrite> {write("Fuel_Inject_Type", written)});
        // The choice also asks the ECU for its fuel state again, as the first read in the queue.
        // value(0) yields a default on an empty queue, so a missing read fails the compare and
        // doesn't crash.
        QCOMPARE(queuedReads(*ccp()).value(0), varAddress(*ccp(), "Fuel_State"));
        QVERIFY(fixture().notifier().messages().isEmpty());
        QVERIFY(!A::timer(*w(), "m_fuelActionTimer")->isActive());
        QCOMPARE(ui()->tabBar_3->isTabVisible(5), tab5);
    }

    // On forced gas the user is asked first. Yes: petrol at once, the new
    // mode and gas again at the fifth tick of 1 s, the window closed at the
    // sixth. No: nothing written, the choice shows the ECU's mode.
    void injectionModeOnForcedGas_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<int>("ecuMode");
        QTest::addColumn<int>("shownIndex");
        QTest::newRow("yes") << true << 0 << 4;
        // The ECU's mode is turned back into a place: mode 5 is place 3 and mode 2 is place 1.
        // Mode 3 belongs to no entry, so the box stays at the 4 the user picked.
        QTest::newRow("no, ECU mode 5") << false << 5 << 3;
        QTest::newRow("no, ECU mode 2") << false << 2 << 1;
        QTest::newRow("no, ECU mode 3 has no entry") << false << 3 << 4;
    }
    void injectionModeOnForcedGas()
    {
        QFETCH(bool, yes);
        QFETCH(int, ecuMode);
        QFETCH(int, shownIndex);
        setVar(QStringLiteral("Fuel_State"), 3);
        setVar(QStringLiteral("Fuel_Inject_Type"), ecuMode);
        // Queued ahead of the choice, because the question is asked and answered before
        // chooseEntry returns.
        fixture().notifier().queueAnswer(yes ? Notifier::Yes : Notifier::No);

        QVERIFY(chooseEntry(ui()->m_ParafuelInjectType, 4));

        QCOMPARE(fixture().notifier().messages().size(), 1);
        const Notifier::Message m = fixture().notifier().messages().first();
        QCOMPARE(m.kind, Notifier::Warning);
        QCOMPARE(m.title, QStringLiteral("警告"));
        QCOMPARE(m.text, QStringLiteral("更改喷射方式需要先将系统转为燃油，是否确认更改？"));
        QCOMPARE(m.buttons, Notifier::Buttons(Notifier::Yes | Notifier::No));
        QCOMPARE(ui()->m_ParafuelInjectType->currentIndex(), shownIndex);
        if (!yes) {
            COMPARE_WRITES(queuedWrites(*ccp()), {});
            // After a refusal the mode is also read from the ECU again, so the box isn't left to
            // depend on the mirror alone.
            QVERIFY(queuedReads(*ccp()).contains(varAddress(*ccp(), "Fuel_Inject_Type")));
            QVERIFY(!A::timer(*w(), "m_fuelActionTimer")->isActive());
            return;
        }
        COMPARE_WRITES(queuedWrites(*ccp()), {write("Fuel_State", 0)});
        QTimer *timer = A::timer(*w(), "m_fuelActionTimer");
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 1000);
        fuelprocess *window = A::fuelProcess(*w());
        QVERIFY(window->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("处理进度"));
        QCOMPARE(window->value(), 0);
        // Drops the petrol write just checked, so the compares below show only what the ticks add.
        CcpTestAccess::clearQueue(*ccp());
        // The timer is running as well, but the loop doesn't go back to the event loop, so the
        // count advances by the manual ticks alone.
        for (int t = 1; t <= 4; ++t) {
            tick();
            QCOMPARE(window->value(), t);
        }
        COMPARE_WRITES(queuedWrites(*ccp()), {});
        tick();
        // Place 4 is mode 6. The fuel state goes to 1, plain gas, and not back to the forced gas
        // (3) the case began with.
        COMPARE_WRITES(queuedWrites(*ccp()),
                       {write("Fuel_Inject_Type", 6), write("Fuel_State", 1)});
        QVERIFY(window->isVisible());
        tick();
        QVERIFY(!timer->isActive());
        QVERIFY(!window->isVisible());
        QCOMPARE(A::fuelActionCnt(*w()), 0);
        // The same list as after the fifth tick: the sixth one closes the window and must add no
        // write.
        COMPARE_WRITES(queuedWrites(*ccp()),
                       {write("Fuel_Inject_Type", 6), write("Fuel_State", 1)});
    }

    // The same sequence in real time: petrol at once, the mode and gas
    // about 5 s later, the window gone after about 6 s.
    void petrolSequenceTiming()
    {
        setVar(QStringLiteral("Fuel_State"), 3);
        fixture().notifier().queueAnswer(Notifier::Yes);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(chooseEntry(ui()->m_ParafuelInjectType, 2));
        // The mirror takes a written value at once, even though the queue is held, so the sequence
        // can be followed here without an ECU.
        QCOMPARE(ccp()->getVarValue(QStringLiteral("Fuel_State")), 0);
        // The wait runs the event loop, which lets the real timer fire. Its limit lies above the
        // 6500 ms allowed below, so a slow run fails with its measured time.
        QVERIFY(
            waitUntil([&] { return ccp()->getVarValue(QStringLiteral("Fuel_State")) == 1; }, 8000));
        const qint64 gasAt = clock.elapsed();
        QCOMPARE(ccp()->getVarValue(QStringLiteral("Fuel_Inject_Type")), 4);
        QVERIFY(waitUntil([&] { return !A::fuelProcess(*w())->isVisible(); }, 3000));
        const qint64 closedAt = clock.elapsed();
        // The toolkit's coarse timers may fire up to 5 % early; a loaded
        // machine makes them late.
        QVERIFY2(gasAt >= 4700 && gasAt < 6500, qPrintable(QString::number(gasAt)));
        // Six ticks of 1000 ms less 5 % make 5700, and the limit sits 50 below that; likewise 4750
        // and 4700 for the five ticks until gas.
        QVERIFY2(closedAt >= 5650 && closedAt < 7500, qPrintable(QString::number(closedAt)));
    }

    // A second start during a run keeps the count: the run still ends at
    // the sixth tick from the first start.
    void secondStartKeepsTheCount()
    {
        // On petrol the click starts the run without a question, so no answer has to be queued.
        setVar(QStringLiteral("Fuel_State"), 0);
        ui()->CylinderRecacu_btn->click();
        tick();
        tick();
        tick();
        ui()->CylinderRecacu_btn->click();
        // The second start sets the window's display back to 0 while the count stays at 3. Display
        // and count therefore differ until the next tick.
        QCOMPARE(A::fuelProcess(*w())->value(), 0);
        QCOMPARE(A::fuelActionCnt(*w()), 3);
        CcpTestAccess::clearQueue(*ccp());
        // This is the fourth tick counted from the first start, still one short of the writes; the
        // next one is the fifth. Had the second click reset the count, the queue would still be
        // empty there.
        tick();
        COMPARE_WRITES(queuedWrites(*ccp()), {});
        tick();
        QVERIFY(!queuedWrites(*ccp()).isEmpty());
        tick();
        QVERIFY(!A::timer(*w(), "m_fuelActionTimer")->isActive());
    }

    // The cylinder-sequence recalculation: asked only on forced gas.
    void recalculation_data()
    {
        QTest::addColumn<int>("fuelState");
        QTest::addColumn<int>("answer"); // 0: no question expected
        QTest::addColumn<bool>("runs");
        QTest::newRow("petrol") << 0 << 0 << true;
        QTest::newRow("gas") << 1 << 0 << true;
        QTest::newRow("forced gas, yes") << 3 << int(Notifier::Yes) << true;
        QTest::newRow("forced gas, no") << 3 << int(Notifier::No) << false;
    }
    void recalculation()
    {
        QFETCH(int, fuelState);
        QFETCH(int, answer);
        QFETCH(bool, runs);
        setVar(QStringLiteral("Fuel_State"), fuelState);
        // Place 1 stands for mode 2, the mode the run must write back at its fifth tick. Selecting
        // it this way queues nothing.
        ui()->m_ParafuelInjectType->setCurrentIndex(1);
        if (answer)
            fixture().notifier().queueAnswer(Notifier::Button(answer));

        ui()->CylinderRecacu_btn->click();

        QCOMPARE(fixture().notifier().messages().size(), answer ? 1 : 0);
        if (answer)
            QCOMPARE(fixture().notifier().messages().first().text,
                     QStringLiteral("计算缸序需要先将系统转为燃油，是否确认更改？"));
        QCOMPARE(A::timer(*w(), "m_fuelActionTimer")->isActive(), runs);
        if (!runs) {
            COMPARE_WRITES(queuedWrites(*ccp()), {});
            return;
        }
        QList<MemoryWrite> expected;
        // Only forced gas needs the change to petrol. On plain gas (1) the run starts with the
        // cylinder write alone.
        if (fuelState == 3)
            expected << write("Fuel_State", 0);
        expected << write("Cylinder_Type_C_old", 0);
        COMPARE_WRITES(queuedWrites(*ccp()), expected);
        CcpTestAccess::clearQueue(*ccp());
        for (int t = 0; t < 5; ++t)
            tick();
        // The run ends on gas whatever it began with, so the row that started on petrol also
        // expects a fuel state of 1.
        COMPARE_WRITES(queuedWrites(*ccp()),
                       {write("Fuel_Inject_Type", 2), write("Fuel_State", 1)});
    }

    // An injector toggle writes the other state and shows it.
    void injectorToggle_data()
    {
        QTest::addColumn<int>("cylinder");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::newRow("3 off to on") << 3 << 0 << 1;
        QTest::newRow("3 on to off") << 3 << 1 << 0;
        QTest::newRow("1 any non-zero is on") << 1 << 7 << 0;
        QTest::newRow("8 off to on") << 8 << 0 << 1;
    }
    void injectorToggle()
    {
        QFETCH(int, cylinder);
        QFETCH(int, before);
        QFETCH(int, after);
        const QString var = QStringLiteral("INJ%1_Enable").arg(cylinder);
        setVar(var, before);
        auto *button = w()->findChild<QToolButton *>(
            QStringLiteral("m_ParacorrectDelegateBtn%1").arg(cylinder));
        // An earlier case may have left this cylinder's column inactive and its button disabled,
        // and click() does nothing on a disabled button.
        button->setEnabled(true);
        button->click();
        COMPARE_WRITES(queuedWrites(*ccp()), {varWrite(*ccp(), var, after)});
        // Cylinders count from 1 and the array from 0. It must hold the normalised state, so a
        // reading of 7 ends as 0 and not as some other number.
        QCOMPARE(A::injEnable(*w())[size_t(cylinder - 1)], after);
        QVERIFY(iconShows(button->icon(),
                          after ? QStringLiteral(":/images/injectionValve_enable.png")
                                : QStringLiteral(":/images/injectionValve_disable.png")));
        // Again: the mirror holds what was written.
        CcpTestAccess::clearQueue(*ccp());
        button->click();
        // The first click left 0 or 1 in the mirror, so 1 - after is the opposite state, also for
        // the row that began with 7.
        COMPARE_WRITES(queuedWrites(*ccp()), {varWrite(*ccp(), var, 1 - after)});
    }

    // A bank toggle: 0 becomes 1 (second bank), anything else 0.
    void bankToggle_data()
    {
        QTest::addColumn<int>("cylinder");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        // A reading other than 0 and 1 counts as the second bank, so 2 goes to 0.
        QTest::newRow("2 reading 2") << 2 << 2 << 0;
        QTest::newRow("2 reading 0") << 2 << 0 << 1;
        QTest::newRow("5 reading 1") << 5 << 1 << 0;
        QTest::newRow("8 reading 0") << 8 << 0 << 1;
    }
    void bankToggle()
    {
        QFETCH(int, cylinder);
        QFETCH(int, before);
        QFETCH(int, after);
        const QString var = QStringLiteral("Cylinder%1_Bank_Sel").arg(cylinder);
        setVar(var, before);
        // A copy taken before the click. The bank and injector buttons stand in the same columns,
        // and a bank toggle must not change any cylinder's injector state.
        const std::array<int, 8> injEnable = A::injEnable(*w());
        auto *button = w()->findChild<QToolButton *>(QStringLiteral("m_Bank1Sel%1").arg(cylinder));
        button->click();
        COMPARE_WRITES(queuedWrites(*ccp()), {varWrite(*ccp(), var, after)});
        QVERIFY(iconShows(button->icon(),
                          after ? QStringLiteral(":/images/bank2.png")
                                : QStringLiteral(":/images/bank1.png")));
        QCOMPARE(A::injEnable(*w()), injEnable);
    }
};

// Supplies main() with an application object and runs the slots above. The class has Q_OBJECT
// inside a .cpp file, so its moc output must be included after it, or the meta-object is missing
// at link time.
QTEST_MAIN(TestEngineLayout)
#include "tst_enginelayout.moc"
