// The parameter page refill against a mirror the test fills: every bound
// control shows the ECU's value through its row of the binding table, the
// rows, tabs, captions and icons that depend on values are laid out, and
// nothing is written to the ECU but the cylinder count of a mixed-injection
// engine. The link object's queue stands still, so every write stays in it.

#include "BoundControls.h"
#include "BtnForm.h"
#include "CCPAgreement.h"
#include "CcpTestAccess.h"
#include "MainGUI.h"
#include "MainGUITestAccess.h"
#include "MainWindowFixture.h"
#include "ParamBinding.h"
#include "TabBarForm.h"
#include "WindowTests.h"
#include "mQToolButton.h"
#include "mapWidget.h"
#include "ui_MainGUI.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QIcon>
#include <QRandomGenerator>
#include <QSlider>
#include <QtTest>

#include <cmath>
#include <iterator>
#include <optional>

using A = MainGUITestAccess;
using namespace BoundControls;

namespace {

// Versions of the ECUs the tests connect: raw HardwareVer, HardwareVer_C,
// SoftwareVer.
struct Versions
{
    // Brace lists fill these by position, so the order has to stay hardware, hardware C, software.
    // refillOn({h, 0, 360}) relies on it just as the constants below do.
    int h, hc, s;
};
// With no version the lists are at their shortest in these tests: six cylinders and O2 sensor code
// 8 both find no entry here, while code 8 has one on the 9 series.
const Versions kPlain = {0, 0, 0};
const Versions kNine = {935, 0, 360}; // 9 series, newer parameters
// The one constant with a nonzero hc. The rows for O2 sensor codes 6 and 7 and for injection types
// 5 and 6 rely on the entries it brings.
const Versions kSix = {630, 630, 423}; // 6 series, the longest lists
const Versions kFive = {520, 0, 360};
const Versions kThree = {360, 0, 350};
// One software version below kThree. rpmSource() expects the ignition-advance rows for 350 and
// none for 349, so the two constants sit on either side of that limit.
const Versions kThreeOld = {360, 0, 349};
const Versions kTwo = {200, 0, 312};
const Versions kOne = {100, 0, 312};

} // namespace

// Most cases run in the same four steps: put values in the mirror, set the controls to something
// the refill must change or must leave alone, run a refill, then compare controls and queue. One
// window serves all cases and init() does not reset its widgets. A case therefore has to preset
// what it checks, or it may pass on what an earlier case left behind.
class TestRefill : public WindowTestCase
{
    Q_OBJECT

    const QMap<QString, VarInfo> &table() const { return CcpTestAccess::table(*ccp()); }
    bool has(const QString &var) const { return table().contains(var); }
    // Gives a variable a value in the mirror, as a read of the ECU would.
    void put(const QString &var, qint64 value) const { setMirrorVar(*ccp(), var, value); }
    // Fills the mirror only. The lists and rows of these versions appear with the next refresh().
    void putVersions(const Versions &v) const
    {
        put(QStringLiteral("HardwareVer"), v.h);
        put(QStringLiteral("HardwareVer_C"), v.hc);
        put(QStringLiteral("SoftwareVer"), v.s);
    }
    // Random bytes in every variable of the table.
    void fillMirror(quint32 seed) const
    {
        // The map is walked in key order and the generator is seeded, so a seed gives the same
        // bytes on each run and a failing row can be repeated alone.
        QRandomGenerator rng(seed);
        for (auto it = table().cbegin(); it != table().cend(); ++it) {
            QByteArray bytes(it->byte, '\0');
            // The upper bound of bounded() is exclusive, so each byte is drawn from 0 to 255,
            // which includes patterns that are negative for a signed variable.
            for (char &b : bytes)
                b = char(rng.bounded(256));
            // Raw bytes go in by address instead of through put(), so no value has to be chosen to
            // suit a variable's width or sign.
            CcpTestAccess::setMirror(*ccp(), it->addr, bytes);
        }
    }
    // The whole refresh of a connection, the page variant first.
    void refresh() const { A::refreshAllPages(*w()); }
    // The page variant of these versions, then the refill alone.
    void refillOn(const Versions &v) const
    {
        // The versions have to be in the mirror before refresh() lays out the pages for them.
        putVersions(v);
        refresh();
        // Writes queued while the page variant is prepared are dropped here, so a case that
        // compares the queue afterwards sees only what its own steps have sent.
        CcpTestAccess::clearQueue(*ccp());
    }
    // isVisible() would be false for a widget on a page or tab not in front. isHidden() tells only
    // whether the widget itself was hidden, which is what a refill decides.
    bool shown(QWidget *widget) const { return !widget->isHidden(); }
    QString mapTab(int i) const { return ui()->tabBar_3->tabButton(i)->text(); }
    int activeColumns() const
    {
        // Counts by the labels injLab_1 to injLab_8. The number is not always the cylinder count:
        // a mixed engine with four cylinders is expected to show 8 columns.
        int n = 0;
        for (int i = 1; i <= 8; ++i)
            n += shown(w()->findChild<QWidget *>(QStringLiteral("injLab_%1").arg(i))) ? 1 : 0;
        return n;
    }
    QStringList channelCaptions() const
    {
        QStringList texts;
        for (int i = 1; i <= 8; ++i) {
            // The buttons of the first channel carry no number in their object names, those of the
            // others end in 2 to 8.
            const QString suffix = i == 1 ? QString() : QString::number(i);
            // Oil first, then gas, for each channel, so the 16 texts read P1, G1, P2, G2 and so
            // on. The expected lists in engineType() follow this order.
            texts
                << w()->findChild<QAbstractButton *>("scop_Inj_Oil_Time_New_ENBtn" + suffix)->text()
                << w()->findChild<QAbstractButton *>("scop_Inj_Gas_Time_New_ENBtn" + suffix)
                       ->text();
        }
        return texts;
    }
    // The widgets cylinders() expects to appear and vanish together with map tab 9.
    QList<QWidget *> bank2Trims() const
    {
        return {ui()->r_ShortTrim_Btn_2, ui()->r_LongTrim_Btn_2, ui()->r_ShortTrim_txt_2,
                ui()->r_LongTrim_txt_2};
    }
    QList<MemoryWrite> cylinderCountWrites(int refills) const
    {
        // The queue expected after this many refills of a mixed engine: a 4 in Cylinder_Type_C for
        // each refill, whatever count the ECU held. Zero refills give the empty list, so callers
        // can pass the outcome of a condition.
        QList<MemoryWrite> writes;
        for (int i = 0; i < refills; ++i)
            writes << write("Cylinder_Type_C", 4);
        return writes;
    }

private slots:
    void initTestCase()
    {
        // Runs once, before the first case. If the start fails, Qt Test runs none of the test
        // functions, so they may take the window and link object for granted.
        QVERIFY(startHeld());
        A::showMapKind(*w(), 2);
    }
    void cleanupTestCase() { stop(); }
    // Each case starts from an empty mirror of the older table and an empty
    // queue.
    void init()
    {
        // Qt Test calls init() before each data row, not just once for each function. A row that
        // loaded the newer table or filled the mirror therefore leaves neither to the next row.
        QVERIFY(CcpTestAccess::loadTable(*ccp(), QStringLiteral(":/var.ini")));
        CcpTestAccess::clearMirror(*ccp());
        CcpTestAccess::clearQueue(*ccp());
    }

    // ---- The binding table and the write rule ---------------------------

    // Each bound control gets a value of its range; the ECU holds what the
    // control writes for it; the refresh of a connection shows that value
    // again, in every control, and writes nothing.
    void everyBoundControlShowsTheEcuValue_data()
    {
        QTest::addColumn<QString>("varTable");
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("hc");
        QTest::addColumn<int>("s");
        QTest::addColumn<bool>("newer");
        QTest::addColumn<quint32>("seed");
        const struct
        {
            const char *name;
            const char *varTable;
            Versions v;
            // Passed on to storeEveryRow(): true for the 9 and 6 series, false without a version.
            bool newer;
        } rows[] = {
            {"9 series", ":/var.ini", kNine, true},
            {"6 series", ":/var.ini", kSix, true},
            {"no version", ":/var.ini", kPlain, false},
            {"9 series, newer table", ":/var_new.ini", kNine, true},
            {"6 series, newer table", ":/var_new.ini", kSix, true},
        };
        // Five rows with three seeds each give 15 cases, named for example "9 series, seed 1".
        for (const auto &r : rows) {
            for (quint32 seed : {1u, 2u, 3u})
                QTest::addRow("%s, seed %u", r.name, seed)
                    << QString(r.varTable) << r.v.h << r.v.hc << r.v.s << r.newer << seed;
        }
    }
    void everyBoundControlShowsTheEcuValue()
    {
        QFETCH(QString, varTable);
        QFETCH(int, h);
        QFETCH(int, hc);
        QFETCH(int, s);
        QFETCH(bool, newer);
        QFETCH(quint32, seed);
        // Replaces the table init() loaded. It has to come before refillOn(), which already puts
        // the versions into variables by name.
        QVERIFY(CcpTestAccess::loadTable(*ccp(), varTable));
        // The ranges and lists of this ECU's pages.
        refillOn({h, hc, s});
        // A plain rpm source: the speed signal type has its plain choice.
        put(QStringLiteral("Inj_Speed_Num_C"), 1);

        // Two callbacks tie the shared helper to this link object. The first gives the width and
        // sign of a variable, the second puts the raw value into the mirror. What comes back is
        // the list of values the controls must show later and a failure text.
        const StoredRows stored = storeEveryRow(
            w(), newer, seed,
            [this](const QString &var) -> std::optional<VarShape> {
                // QMap::value() returns a default VarInfo for a name it lacks, which would pass
                // for a real shape. Absence is therefore tested first and reported as nullopt.
                if (!has(var))
                    return std::nullopt;
                const VarInfo info = table().value(var);
                return VarShape {info.byte, info.isSigned};
            },
            [this](const QString &var, qint64 raw) { put(var, raw); }, NoFit::Fail);
        QVERIFY2(stored.failure.isEmpty(), qPrintable(stored.failure));
        const QList<Stored> &expected = stored.values;
        // With an empty or very short list the comparison below would pass without proving much,
        // so a minimum number of stored values is required.
        QVERIFY(expected.size() > 70);

        // Has to follow the storing of every row, since this is the step that brings the mirror's
        // values to the controls.
        refresh();

        // An empty string means that all expected values were found; otherwise the text names the
        // first difference and becomes the failure message.
        const QString mismatch = firstMismatch(expected);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        COMPARE_WRITES(queuedWrites(*ccp()), {});
    }

    // Whatever the ECU holds, a refill sends nothing but the cylinder count
    // of a mixed-injection engine, however far the values differ from what
    // the pages showed.
    void writesNothingButTheMixedCylinderCount_data()
    {
        QTest::addColumn<QString>("varTable");
        QTest::addColumn<int>("engineType");
        QTest::addColumn<quint32>("seed");
        for (const char *varTable : {":/var.ini", ":/var_new.ini"}) {
            // Types 4 and 5 are the mixed-injection ones. 9 is a value that engineType() has no
            // layout for, and it too must cause no write. Two tables, six types and four seeds
            // make 48 cases.
            for (int engineType : {0, 1, 3, 4, 5, 9}) {
                for (quint32 seed : {11u, 12u, 13u, 14u})
                    QTest::addRow("%s, engine type %d, seed %u", varTable, engineType, seed)
                        << QString(varTable) << engineType << seed;
            }
        }
    }
    void writesNothingButTheMixedCylinderCount()
    {
        QFETCH(QString, varTable);
        QFETCH(int, engineType);
        QFETCH(quint32, seed);
        QVERIFY(CcpTestAccess::loadTable(*ccp(), varTable));
        // Indexed by the running seed below. Over the four seeds each of the seven versions gets
        // its turn.
        const Versions versions[] = {kPlain, kNine, kSix, kFive, kThree, kTwo, kOne};
        // Two refreshes of a connection, then the refill alone and the
        // advanced parameters alone (after a restore), each of other values.
        for (int refill = 0; refill < 4; ++refill) {
            // Gives each refill a seed of its own. Seed 11 yields 110 to 113, and modulo 7 these
            // pick entries 5, 6, 0 and 1: kTwo, kOne, kPlain and kNine. The pages thus also change
            // variant between the refills of one case.
            const quint32 s = seed * 10 + quint32(refill);
            // The random fill comes first because it covers the versions and the engine type too.
            // Done after them, it would overwrite both and the case would no longer know which
            // engine it tests.
            fillMirror(s);
            putVersions(versions[s % std::size(versions)]);
            put(QStringLiteral("Engine_Type_C"), engineType);
            if (refill < 2)
                refresh();
            else if (refill == 2)
                A::loadParaPage(*w());
            else
                A::loadAdvancedPara(*w());
        }
        // The queue is not cleared between the four refills, so their writes add up. Both
        // refreshes and the parameter page send the count once each, which makes 3; the advanced
        // parameters send nothing.
        const bool mixed = engineType == 4 || engineType == 5;
        COMPARE_WRITES(queuedWrites(*ccp()), cylinderCountWrites(mixed ? 3 : 0));
    }

    // ---- Engine type and cylinders --------------------------------------

    void engineType_data()
    {
        QTest::addColumn<int>("engineType");
        // The caption expected on map tab 0, followed by whether tabs 1 and 4 are visible. Of the
        // five types, only 0 hides tab 4 and only 4 and 5 show tab 1.
        QTest::addColumn<QString>("tab0");
        QTest::addColumn<bool>("tab1");
        QTest::addColumn<bool>("tab4");
        QTest::addColumn<bool>("mixed");
        QTest::newRow("standard") << 0 << "油气比例" << false << false << false;
        QTest::newRow("boosted") << 1 << "油气比例" << false << true << false;
        QTest::newRow("direct boosted") << 3 << "油气比例" << false << true << false;
        QTest::newRow("mixed") << 4 << "缸内修正" << true << true << true;
        QTest::newRow("mixed boosted") << 5 << "缸内修正" << true << true << true;
    }
    void engineType()
    {
        QFETCH(int, engineType);
        QFETCH(QString, tab0);
        QFETCH(bool, tab1);
        QFETCH(bool, tab4);
        QFETCH(bool, mixed);
        refillOn(kNine);
        // The other layout first, so every item shows a change.
        put(QStringLiteral("Engine_Type_C"), mixed ? 0 : 4);
        A::loadParaPage(*w());
        put(QStringLiteral("Engine_Type_C"), engineType);
        // Two cylinders are neither the 4 nor the 8 columns of a mixed engine, so the rows can
        // tell whether the ECU's count was used or replaced.
        put(QStringLiteral("Cylinder_Type_C"), 2);
        // For the types that are not mixed, the preparing refill ran as type 4 and queued a
        // cylinder count. Left in the queue, that write would be counted against the refill under
        // test.
        CcpTestAccess::clearQueue(*ccp());

        A::loadParaPage(*w());

        QCOMPARE(ui()->m_ParaengineTypeC->currentIndex(), engineType);
        // The window keeps the type in a member besides the combo box, and both have to follow the
        // ECU.
        QCOMPARE(A::engineType(*w()), engineType);
        QCOMPARE(mapTab(0), tab0);
        QCOMPARE(ui()->tabBar_3->isTabVisible(1), tab1);
        // The caption of tab 1 matters only while the tab is visible, so it is not checked for the
        // other types.
        if (tab1)
            QCOMPARE(mapTab(1), QStringLiteral("缸外修正"));
        QCOMPARE(ui()->tabBar_3->isTabVisible(4), tab4);
        // A mixed engine names the 16 channels as two groups of four pairs, first those ending in
        // D, then those ending in P. The other types number eight pairs straight through.
        const QStringList captions = mixed
            ? QStringList {"P1D", "G1D", "P2D", "G2D", "P3D", "G3D", "P4D", "G4D",
                           "P1P", "G1P", "P2P", "G2P", "P3P", "G3P", "P4P", "G4P"}
            : QStringList {"P1", "G1", "P2", "G2", "P3", "G3", "P4", "G4",
                           "P5", "G5", "P6", "G6", "P7", "G7", "P8", "G8"};
        QCOMPARE(channelCaptions(), captions);
        // The ECU holds 2 here. A plain engine shows those two columns; a mixed one is set to four
        // cylinders and shows eight.
        QCOMPARE(activeColumns(), mixed ? 8 : 2);
        COMPARE_WRITES(queuedWrites(*ccp()), cylinderCountWrites(mixed ? 1 : 0));
    }

    void cylinders_data()
    {
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("engineType");
        QTest::addColumn<int>("cylinderType");
        // Entry expected in the cylinder choice, -1 for no entry selected. Counts 3 and 5 sit one
        // below their number, at 2 and 4, but 8 sits at 6, so the index can't be computed as count
        // minus one throughout.
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("cylinderNum");
        QTest::addColumn<int>("columns");
        QTest::addColumn<bool>("bank2");
        QTest::addColumn<bool>("written");
        // The choice starts at "2缸" with two cylinders.
        QTest::newRow("three") << kNine.h << 0 << 3 << 2 << 3 << 3 << false << false;
        QTest::newRow("five") << kNine.h << 1 << 5 << 4 << 5 << 5 << false << false;
        QTest::newRow("eight, 9 series") << kNine.h << 1 << 8 << 6 << 8 << 8 << true << false;
        // The list has no entry for six, so the choice goes blank, yet the cylinder number, the
        // columns and the bank 2 items still follow the ECU's 6.
        QTest::newRow("six, list to four") << kPlain.h << 0 << 6 << -1 << 6 << 6 << true << false;
        // Seven and zero are not treated like a count that the list merely lacks: the refill
        // leaves entry 1 and the two cylinders the test has set, instead of going to -1.
        QTest::newRow("seven keeps the choice")
            << kNine.h << 0 << 7 << 1 << 2 << 2 << false << false;
        QTest::newRow("none keeps the choice")
            << kNine.h << 0 << 0 << 1 << 2 << 2 << false << false;
        // A mixed engine takes 4 whatever the ECU says. The choice goes to entry 3, eight columns
        // appear and a 4 is written back. Bank 2 stays hidden even over an ECU value of 8, which
        // would show it on a plain engine.
        QTest::newRow("mixed engine over six") << kNine.h << 5 << 6 << 3 << 4 << 8 << false << true;
        QTest::newRow("mixed engine over eight")
            << kNine.h << 4 << 8 << 3 << 4 << 8 << false << true;
    }
    void cylinders()
    {
        QFETCH(int, h);
        QFETCH(int, engineType);
        QFETCH(int, cylinderType);
        QFETCH(int, index);
        QFETCH(int, cylinderNum);
        QFETCH(int, columns);
        QFETCH(bool, bank2);
        QFETCH(bool, written);
        refillOn({h, 0, 360});
        put(QStringLiteral("Engine_Type_C"), engineType);
        put(QStringLiteral("Cylinder_Type_C"), cylinderType);
        // Entry 1 and the count 2 belong together. They are what the rows that keep the choice
        // must find again after the refill.
        ui()->m_ParacylinderTypeC->setCurrentIndex(1);
        A::setCylinderNum(*w(), 2);
        // Tab 9 starts hidden under a foreign caption. With bank 2 the refill has to show and
        // rename it; without bank 2 the caption has to survive untouched.
        ui()->tabBar_3->setTabText(9, QStringLiteral("before"));
        ui()->tabBar_3->setTabVisible(9, false);

        A::loadParaPage(*w());

        QCOMPARE(ui()->m_ParacylinderTypeC->currentIndex(), index);
        QCOMPARE(A::cylinderNum(*w()), cylinderNum);
        QCOMPARE(activeColumns(), columns);
        // On a plain engine these appear for 6 and 8 cylinders and stay hidden up to 5.
        for (QWidget *item : bank2Trims())
            QCOMPARE(shown(item), bank2);
        QCOMPARE(ui()->tabBar_3->isTabVisible(9), bank2);
        QCOMPARE(mapTab(9), bank2 ? QStringLiteral("负荷修正B2") : QStringLiteral("before"));
        COMPARE_WRITES(queuedWrites(*ccp()), cylinderCountWrites(written ? 1 : 0));
    }

    // The O2 sensor entry by the code it carries, the layout rule for the
    // code even when no entry carries it.
    void o2SensorType_data()
    {
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("hc");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("cylinderType");
        // Position of the entry that carries the code, not the code itself: on the 9 series code 8
        // is found at 6, while on the 6 series position 6 holds code 6.
        QTest::addColumn<int>("index");
        // Variable expected behind the red point of the map editor. Codes 4 and 8 select the O2
        // input, 6 and 7 the O2 output, and 0 and 2 leave what was set before.
        QTest::addColumn<QString>("liveVar");
        QTest::addColumn<QString>("tab9");
        QTest::newRow("none") << kNine.h << 0 << 0 << 4 << 0 << "before"
                              << "before";
        QTest::newRow("O2 sensor") << kNine.h << 0 << 2 << 4 << 2 << "before"
                                   << "before";
        QTest::newRow("rail signal") << kNine.h << 0 << 4 << 4 << 4 << "ADInput_O2In_u16"
                                     << "before";
        QTest::newRow("OBD, 9 series") << kNine.h << 0 << 8 << 4 << 6 << "ADInput_O2In_u16"
                                       << "before";
        // No entry carries the code here, so the choice is blank, but the live variable is still
        // switched because that rule looks at the code.
        QTest::newRow("OBD, list to three") << kPlain.h << 0 << 8 << 4 << -1 << "ADInput_O2In_u16"
                                            << "before";
        QTest::newRow("rail map, 6 series")
            << kSix.h << kSix.hc << 6 << 4 << 6 << "ADInput_O2Out_u16"
            << "轨压仿真";
        QTest::newRow("two simulated inputs")
            << kSix.h << kSix.hc << 7 << 4 << 7 << "ADInput_O2Out_u16"
            << "增压仿真";
        // Code 7 and eight cylinders both lay claim to the caption of tab 9. The bank 2 caption
        // wins; with four cylinders, as in the row above, the sensor's caption is used.
        QTest::newRow("two simulated inputs, eight cylinders")
            << kSix.h << kSix.hc << 7 << 8 << 7 << "ADInput_O2Out_u16"
            << "负荷修正B2";
    }
    void o2SensorType()
    {
        QFETCH(int, h);
        QFETCH(int, hc);
        QFETCH(int, type);
        QFETCH(int, cylinderType);
        QFETCH(int, index);
        QFETCH(QString, liveVar);
        QFETCH(QString, tab9);
        refillOn({h, hc, 360});
        put(QStringLiteral("O2_Senser_Type_C"), type);
        put(QStringLiteral("Cylinder_Type_C"), cylinderType);
        // The variable and the caption of tab 9 start from a value no refill sets, so an expected
        // "before" proves that the refill left them alone.
        A::mapEditor(*w())->setRedPointYVar(QStringLiteral("before"));
        ui()->tabBar_3->setTabText(9, QStringLiteral("before"));
        // Shown on purpose first: every row expects the refill to hide this group, whatever the
        // sensor type.
        ui()->m_O2emul_Group->show();

        A::loadParaPage(*w());

        QCOMPARE(ui()->m_ParaoSenserTypeC->currentIndex(), index);
        // The window keeps the ECU's raw code, even in the row where the combo box has no entry to
        // show for it.
        QCOMPARE(A::o2SensorType(*w()), type);
        QCOMPARE(A::mapEditor(*w())->redPointYVar(), liveVar);
        QCOMPARE(mapTab(9), tab9);
        QVERIFY(!shown(ui()->m_O2emul_Group));
        COMPARE_WRITES(queuedWrites(*ccp()), {});
    }

    // ---- Choices whose entries are not the ECU's values -------------------

    void injectionMode_data()
    {
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("hc");
        QTest::addColumn<int>("s");
        QTest::addColumn<int>("type");
        // Several types share an entry: 1 and 2 both show entry 1, 3 and 4 both show entry 2, then
        // 5 and 6 show 3 and 4 where the list is long enough. The type can't be read back from the
        // index.
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("tab5");
        // The choice starts at "提前1缸".
        QTest::newRow("sequential") << kNine.h << 0 << 360 << 0 << 0 << false;
        QTest::newRow("1") << kNine.h << 0 << 360 << 1 << 1 << true;
        QTest::newRow("2") << kNine.h << 0 << 360 << 2 << 1 << true;
        QTest::newRow("3") << kNine.h << 0 << 360 << 3 << 2 << true;
        QTest::newRow("4, 9 series") << kNine.h << 0 << 360 << 4 << 2 << true;
        // Same type and same entry as the row above, but here tab 5 stays hidden: its visibility
        // depends on the ECU series as well as on the type.
        QTest::newRow("4, 2 series") << kTwo.h << 0 << 312 << 4 << 2 << false;
        QTest::newRow("5, dynamic modes") << kSix.h << kSix.hc << kSix.s << 5 << 3 << true;
        QTest::newRow("6, dynamic modes") << kSix.h << kSix.hc << kSix.s << 6 << 4 << true;
        // Type 5 is known but the list is too short for it, so the choice goes blank. Type 7 in
        // the next row is not known and leaves the choice at the preset entry 1.
        QTest::newRow("5, three modes") << kNine.h << 0 << 360 << 5 << -1 << true;
        QTest::newRow("7 keeps the choice") << kNine.h << 0 << 360 << 7 << 1 << true;
    }
    void injectionMode()
    {
        QFETCH(int, h);
        QFETCH(int, hc);
        QFETCH(int, s);
        QFETCH(int, type);
        QFETCH(int, index);
        QFETCH(bool, tab5);
        refillOn({h, hc, s});
        put(QStringLiteral("Fuel_Inject_Type"), type);
        ui()->m_ParafuelInjectType->setCurrentIndex(1);
        // The tab starts in the opposite state, so the check below passes only if the refill has
        // really set it.
        ui()->tabBar_3->setTabVisible(5, !tab5);
        // Both widgets are shown first because every row expects them hidden afterwards.
        ui()->jetAngle->show();
        ui()->jetAngleLab->show();

        A::loadParaPage(*w());

        QCOMPARE(ui()->m_ParafuelInjectType->currentIndex(), index);
        QCOMPARE(ui()->tabBar_3->isTabVisible(5), tab5);
        QVERIFY(!shown(ui()->jetAngle));
        QVERIFY(!shown(ui()->jetAngleLab));
    }

    // The rpm source by the item data of its entries, and the rows of the
    // crankshaft sources.
    void rpmSource_data()
    {
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("s");
        // The rows show how numbers and item data drift apart: 1 and 3 are found under data one
        // lower, 0 and 2, but from 8 on the data is two lower, so 8 is under 6 and 12 under 10.
        // Number 7 has no entry.
        QTest::addColumn<int>("speedNum");
        QTest::addColumn<int>("data"); // of the entry shown; -1: the entry kept
        QTest::addColumn<bool>("tab3");
        // The rows for the plain signal type are expected for sources up to 8 and are gone from 9
        // on. The crankshaft group belongs to 10 and 11 only, while tab 3 is also shown for 12.
        QTest::addColumn<bool>("plainSignal");
        QTest::addColumn<bool>("crankGroup");
        QTest::addColumn<bool>("advance");
        QTest::newRow("1") << kTwo.h << kTwo.s << 1 << 0 << false << true << false << false;
        QTest::newRow("3") << kTwo.h << kTwo.s << 3 << 2 << false << true << false << false;
        QTest::newRow("8, 9 series")
            << kNine.h << kNine.s << 8 << 6 << false << true << false << false;
        QTest::newRow("9, injector signal")
            << kNine.h << kNine.s << 9 << 7 << false << false << false << false;
        QTest::newRow("12, injector signal 2")
            << kTwo.h << kTwo.s << 12 << 10 << true << false << false << false;
        // The choice keeps its old entry, yet tab 3 appears and the plain signal rows vanish: the
        // layout follows the ECU's number and not the entry shown.
        QTest::newRow("12, list without it")
            << kNine.h << kNine.s << 12 << -1 << true << false << false << false;
        QTest::newRow("7 has no entry")
            << kTwo.h << kTwo.s << 7 << -1 << false << true << false << false;
        QTest::newRow("2, OBD list without it")
            << kOne.h << kOne.s << 2 << -1 << false << true << false << false;
        QTest::newRow("crankshaft, 5 series")
            << kFive.h << kFive.s << 10 << 8 << true << false << true << true;
        QTest::newRow("crankshaft reverse, 3 series")
            << kThree.h << kThree.s << 11 << 9 << true << false << true << true;
        // The crankshaft group is shown as in the rows above, but software 349 is too old for the
        // ignition-advance rows.
        QTest::newRow("crankshaft, older 3 series")
            << kThreeOld.h << kThreeOld.s << 10 << 8 << true << false << true << false;
    }
    void rpmSource()
    {
        QFETCH(int, h);
        QFETCH(int, s);
        QFETCH(int, speedNum);
        QFETCH(int, data);
        QFETCH(bool, tab3);
        QFETCH(bool, plainSignal);
        QFETCH(bool, crankGroup);
        QFETCH(bool, advance);
        refillOn({h, 0, s});
        put(QStringLiteral("Inj_Speed_Num_C"), speedNum);
        ui()->m_ParainjSpeedNumC->setCurrentIndex(1);
        // Read after refillOn(), when the list of this ECU is in place, and before the refill.
        // Rows with -1 expect exactly this entry's data again.
        const int kept = ui()->m_ParainjSpeedNumC->itemData(1).toInt();

        A::loadParaPage(*w());

        // Compared by item data, since the position of a source may differ from one list to
        // another.
        QCOMPARE(ui()->m_ParainjSpeedNumC->currentData().toInt(), data < 0 ? kept : data);
        QCOMPARE(ui()->tabBar_3->isTabVisible(3), tab3);
        QCOMPARE(shown(ui()->m_ParaspeedSignalTypeC1), plainSignal);
        QCOMPARE(shown(ui()->label_10), plainSignal);
        QCOMPARE(shown(ui()->groupBox_2), crankGroup);
        QCOMPARE(shown(ui()->r_TimingAdvancer), advance);
        QCOMPARE(shown(ui()->r_TimingAdvancer_txt), advance);
        QCOMPARE(shown(ui()->label_50), advance);
        COMPARE_WRITES(queuedWrites(*ccp()), {});
    }

    // The crank signal of the crankshaft sources; the plain signal type of
    // the others.
    void speedSignal_data()
    {
        QTest::addColumn<int>("speedNum");
        QTest::addColumn<int>("signalType");
        // Signal types 2 to 5 map to crank entries 0 to 3, the type minus 2. The plain choice
        // takes 0 and 1 as they are.
        QTest::addColumn<int>("crankIndex"); // -1: kept
        QTest::addColumn<int>("plainIndex"); // -1: kept
        // The ignition-advance type row, shown before.
        QTest::addColumn<bool>("advanceType");
        // The advance type row is hidden for the two magnetic types, 2 and 5, and stays for the
        // Hall types 3 and 4.
        QTest::newRow("magnetic two-wire") << 10 << 2 << 0 << -1 << false;
        QTest::newRow("Hall 1") << 11 << 3 << 1 << -1 << true;
        QTest::newRow("Hall 2") << 10 << 4 << 2 << -1 << true;
        QTest::newRow("magnetic one-wire") << 11 << 5 << 3 << -1 << false;
        // Type 1 does not fit a crankshaft source, so neither choice moves: the crank one has no
        // entry for it and the plain one is not in use.
        QTest::newRow("a plain type on a crankshaft") << 10 << 1 << -1 << -1 << true;
        QTest::newRow("strong signal") << 1 << 1 << -1 << 1 << true;
        QTest::newRow("weak signal") << 2 << 0 << -1 << 0 << true;
    }
    void speedSignal()
    {
        QFETCH(int, speedNum);
        QFETCH(int, signalType);
        QFETCH(int, crankIndex);
        QFETCH(int, plainIndex);
        QFETCH(bool, advanceType);
        refillOn(kFive);
        put(QStringLiteral("Inj_Speed_Num_C"), speedNum);
        put(QStringLiteral("Speed_Signal_Type_C"), signalType);
        ui()->m_ParaspeedSignalTypeC->setCurrentIndex(1);
        // Starts the plain choice on the entry the row does not expect: an expected 1 starts at 0,
        // an expected 0 starts at 1. For -1 it starts at 1, which is read back below as the entry
        // to be kept.
        ui()->m_ParaspeedSignalTypeC1->setCurrentIndex(1 - qMax(plainIndex, 0));
        const int plainBefore = ui()->m_ParaspeedSignalTypeC1->currentIndex();
        // The row has to be visible beforehand, because the refill is tested for hiding it with
        // types 2 and 5 and for leaving it with the others.
        ui()->m_ParacrankshaftOutputSig->show();
        ui()->label_44->show();

        A::loadParaPage(*w());

        QCOMPARE(ui()->m_ParaspeedSignalTypeC->currentIndex(), crankIndex < 0 ? 1 : crankIndex);
        QCOMPARE(ui()->m_ParaspeedSignalTypeC1->currentIndex(),
                 plainIndex < 0 ? plainBefore : plainIndex);
        QCOMPARE(shown(ui()->m_ParacrankshaftOutputSig), advanceType);
        QCOMPARE(shown(ui()->label_44), advanceType);
        COMPARE_WRITES(queuedWrites(*ccp()), {});
    }

    // The pressure correction by item data; the rows of the two modes with
    // settings of their own.
    void pressureCorrection_data()
    {
        QTest::addColumn<int>("mode");
        // Modes 0 and 3 sit at their own number, but mode 4 has no entry, so 5 and 6 move up to 4
        // and 5.
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("pulseLimits");
        QTest::addColumn<bool>("coefficients");
        QTest::newRow("1 bar") << 0 << 0 << false << false;
        QTest::newRow("2.5 bar") << 3 << 3 << false << false;
        // A mode without an entry clears the choice to -1; it does not keep the old entry as an
        // unknown cylinder count does.
        QTest::newRow("no range 4") << 4 << -1 << false << false;
        QTest::newRow("4 bar") << 5 << 4 << false << false;
        QTest::newRow("simulated") << 6 << 5 << true << false;
        // Mode 7 has no entry either, but its coefficient rows still appear, as they depend on the
        // mode itself.
        QTest::newRow("coefficients") << 7 << -1 << false << true;
    }
    void pressureCorrection()
    {
        QFETCH(int, mode);
        QFETCH(int, index);
        QFETCH(bool, pulseLimits);
        QFETCH(bool, coefficients);
        refillOn(kNine);
        put(QStringLiteral("Map_Correction_Ritio_C"), mode);
        // No row expects entry 2, so a refill that leaves the choice alone fails in each of them.
        ui()->m_ParagasPressDiffMod->setCurrentIndex(2);
        // Both groups start in the opposite state of what the row expects, so the refill has to
        // change each one.
        ui()->m_GasInfo_W_2->setVisible(!pulseLimits);
        ui()->m_GasInfo_W_4->setVisible(!coefficients);

        A::loadParaPage(*w());

        QCOMPARE(ui()->m_ParagasPressDiffMod->currentIndex(), index);
        QCOMPARE(shown(ui()->m_GasInfo_W_2), pulseLimits);
        QCOMPARE(shown(ui()->m_GasInfo_W_4), coefficients);
    }

    void serviceReminder_data()
    {
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("rows");
        QTest::newRow("none") << 0 << 0 << false;
        QTest::newRow("300 h") << 300 << 1 << true;
        QTest::newRow("1000 h") << 1000 << 4 << true;
        QTest::newRow("8000 h") << 8000 << 7 << true;
        // A limit that is not in the list falls back to entry 0, the one for no reminder, yet the
        // service rows stay visible because the limit is not zero.
        QTest::newRow("600 h is no entry") << 600 << 0 << true;
    }
    void serviceReminder()
    {
        QFETCH(int, limit);
        QFETCH(int, index);
        QFETCH(bool, rows);
        refillOn(kNine);
        put(QStringLiteral("Service_time_limit"), limit);
        // Entry 3 is expected by none of the rows, so an untouched choice is noticed.
        ui()->serverSet->setCurrentIndex(3);

        A::loadParaPage(*w());

        QCOMPARE(ui()->serverSet->currentIndex(), index);
        // The casts give the braced list a single element type. The widgets are of different
        // classes, from which no common type would be deduced.
        for (QWidget *row : {static_cast<QWidget *>(ui()->Service_time_current),
                             static_cast<QWidget *>(ui()->m_ServiceTime_Remaining),
                             static_cast<QWidget *>(ui()->ClearServicetimeBtn)})
            QCOMPARE(shown(row), rows);
        COMPARE_WRITES(queuedWrites(*ccp()), {});
    }

    // ---- Texts and numbers from the ECU -----------------------------------

    void texts_data()
    {
        QTest::addColumn<QString>("var");
        QTest::addColumn<qint64>("raw");
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("text");
        // Clear codes are shown in hexadecimal without prefix or leading zeros, so 0x0420 becomes
        // "420".
        QTest::newRow("clear code 1")
            << "DTC_Autocleared_Code0" << qint64(0x0420) << "DTC_AutoCleared_Code_1"
            << "420";
        QTest::newRow("clear code 2, lower case")
            << "DTC_Autocleared_Code1" << qint64(0xABCD) << "DTC_AutoCleared_Code_2"
            << "abcd";
        QTest::newRow("clear code 0")
            << "DTC_Autocleared_Code0" << qint64(0) << "DTC_AutoCleared_Code_1"
            << "0";
        // Above 2147483647, the largest signed 32-bit value; read as signed, the number would come
        // out negative.
        QTest::newRow("serial number, unsigned")
            << "ECU_serial_number" << qint64(4000000000) << "serialNumber"
            << "4000000000";
        // Zero means that no sequence is set and is shown as dashes, unlike the clear code above,
        // where 0 is a value and is shown as "0".
        QTest::newRow("no cylinder sequence") << "Cyl_Sequence" << qint64(0) << "m_Cyl_Sequence"
                                              << "--";
        QTest::newRow("cylinder sequence") << "Cyl_Sequence" << qint64(1342) << "m_Cyl_Sequence"
                                           << "1342";
        QTest::newRow("level input")
            << "ADInput_PresMeter_u16" << qint64(2048) << "m_ParaaDInputPresMeteru16"
            << "2.5";
    }
    void texts()
    {
        QFETCH(QString, var);
        QFETCH(qint64, raw);
        QFETCH(QString, object);
        QFETCH(QString, text);
        refillOn(kNine);
        put(var, raw);

        A::loadParaPage(*w());

        // Looked up by object name and read through the Qt property "text", so one check serves
        // widgets of different classes.
        QWidget *widget = w()->findChild<QWidget *>(object);
        QVERIFY(widget);
        QCOMPARE(widget->property("text").toString(), text);
    }

    void toothCounts_data()
    {
        QTest::addColumn<int>("raw");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("physical");
        // The raw value is the number of teeth present, and the total is that of the wheel it
        // belongs to. 57 and 58 both mean a wheel of 60, while 30, 34 and 35 mean one of 36.
        QTest::newRow("60-2") << 58 << "60"
                              << "58";
        QTest::newRow("60-3") << 57 << "60"
                              << "57";
        QTest::newRow("36-1") << 35 << "36"
                              << "35";
        QTest::newRow("36-2") << 34 << "36"
                              << "34";
        QTest::newRow("36-6") << 30 << "36"
                              << "30";
        // The one row where the physical count is not the raw value: 16 is shown as 32, on a wheel
        // of 36.
        QTest::newRow("16 stands for 32") << 16 << "36"
                                          << "32";
        QTest::newRow("no signal") << 0 << "--"
                                   << "--";
        // A count that belongs to no known wheel leaves both texts as they were, whereas 0
        // replaces them with dashes.
        QTest::newRow("40 keeps the texts") << 40 << "before"
                                            << "before";
    }
    void toothCounts()
    {
        QFETCH(int, raw);
        QFETCH(QString, total);
        QFETCH(QString, physical);
        refillOn(kNine);
        put(QStringLiteral("Eng_Pyh_Tooth_Num"), raw);
        ui()->m_ParaquzhouTypeCnt->setText(QStringLiteral("before"));
        ui()->m_ParaquzhouTypePhyCnt->setText(QStringLiteral("before"));

        A::loadParaPage(*w());

        QCOMPARE(ui()->m_ParaquzhouTypeCnt->text(), total);
        QCOMPARE(ui()->m_ParaquzhouTypePhyCnt->text(), physical);
    }

    // The calibration points in volts, in the order of the sensor type.
    void gasLevel_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QList<double>>("boxes");
        QTest::addColumn<bool>("points");
        // The numbers fit raw * 5 / 4096 rounded to one decimal. The levels 100, 200, 300 and 400
        // give 0.122, 0.244, 0.366 and 0.488, shown as 0.1, 0.2, 0.4 and 0.5. Type 3 shows the
        // same four in reverse order.
        QTest::newRow("type 2") << 2 << QList<double> {0.1, 0.2, 0.4, 0.5} << true;
        QTest::newRow("type 3, reversed") << 3 << QList<double> {0.5, 0.4, 0.2, 0.1} << true;
        // Type 1 has no calibration points, so the group is hidden and the boxes keep the 1 they
        // were preset to.
        QTest::newRow("type 1 leaves the boxes") << 1 << QList<double> {1, 1, 1, 1} << false;
    }
    void gasLevel()
    {
        QFETCH(int, type);
        QFETCH(QList<double>, boxes);
        QFETCH(bool, points);
        refillOn(kNine);
        put(QStringLiteral("GasPresMeterTpye_C"), type);
        const int levels[] = {100, 200, 300, 400};
        for (int i = 0; i < 4; ++i)
            put(QStringLiteral("GasPresMeterLev%1_C").arg(i + 1), levels[i]);
        const QList<QDoubleSpinBox *> levelBoxes
            = {ui()->m_ParagasPresMeterLev1C, ui()->m_ParagasPresMeterLev2C,
               ui()->m_ParagasPresMeterLev3C, ui()->m_ParagasPresMeterLev4C};
        {
            // This object lives for the block only, so the presets are made under it and it is
            // gone before the refill starts.
            MainGUI::ProgramSet before(w());
            for (QDoubleSpinBox *box : levelBoxes)
                box->setValue(1);
        }
        ui()->m_GasInfo_W->setVisible(!points);

        A::loadParaPage(*w());

        QCOMPARE(ui()->m_ParagasPresMeterTpyeC->currentIndex(), type);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(levelBoxes.at(i)->value(), boxes.at(i));
        QCOMPARE(shown(ui()->m_GasInfo_W), points);
        // The points shown are the ECU's: accepting them writes nothing.
        ui()->m_gasbtnAccept->click();
        // The boxes hold rounded volts. On the scale of the rows above, 0.4 would turn back into
        // about 328, not the 300 the ECU holds, so a write of untouched points would shift the
        // calibration.
        COMPARE_WRITES(queuedWrites(*ccp()), {});
    }

    // ---- Dependent rows -----------------------------------------------------

    void injectorSimulation_data()
    {
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("simType");
        // Current width is expected for types 0 and 2, but not for type 2 on the 2 series. The cut
        // time depends on the type alone: 5 and 8 show it, on the 9 and on the 2 series.
        QTest::addColumn<bool>("currentWidth");
        QTest::addColumn<bool>("cutTime");
        QTest::newRow("standard, 9 series") << kNine.h << 0 << true << false;
        QTest::newRow("type 2, 6 series") << kSix.h << 2 << true << false;
        QTest::newRow("type 2, 2 series") << kTwo.h << 2 << false << false;
        QTest::newRow("type 3, 9 series") << kNine.h << 3 << false << false;
        QTest::newRow("type 5") << kNine.h << 5 << false << true;
        QTest::newRow("type 8") << kTwo.h << 8 << false << true;
        QTest::newRow("type 9") << kNine.h << 9 << false << false;
    }
    void injectorSimulation()
    {
        QFETCH(int, h);
        QFETCH(int, simType);
        QFETCH(bool, currentWidth);
        QFETCH(bool, cutTime);
        // The hardware version is used for HardwareVer_C as well, so the 9 series rows run with
        // 935 in both places and not with the 0 of kNine.
        refillOn({h, h, 360});
        put(QStringLiteral("Inj_Con_Type_C"), simType);

        A::loadParaPage(*w());

        // Nine types: a tenth shows no entry.
        QCOMPARE(ui()->m_InjSimType->currentIndex(), simType < 9 ? simType : -1);
        // Follows the ECU's type and not the entry: type 9 leaves the combo box blank, but the box
        // is still checked.
        QCOMPARE(ui()->m_4Cyl8Inj_En_Box->isChecked(), simType != 0);
        QCOMPARE(shown(ui()->InjSiuCurrWide), currentWidth);
        QCOMPARE(shown(ui()->InjCurrSiuTimeLab), currentWidth);
        QCOMPARE(shown(ui()->jetcutTime), cutTime);
        QCOMPARE(shown(ui()->jetcutTimeLab), cutTime);
    }

    // Rows that follow one ECU setting: shown exactly while it is on, or
    // only ever shown by the refill (the page variant hides them before).
    void settingRows_data()
    {
        QTest::addColumn<QString>("var");
        QTest::addColumn<int>("raw");
        // Object names of the widgets that must share one state; settingRows() looks them up and
        // reports the name that fails.
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<bool>("visible");
        const QStringList speedRows
            = {"label_117",           "label_118",         "label_119",
               "label_165",           "m_OBD_VehicleSp_S", "m_Inj_Add_VSpeed_Min",
               "m_Inj_Add_VSpeed_Max"};
        const QStringList leakRows = {"m_ParagasLeakSensorConnetedDalayC", "label_112"};
        const QStringList residualRows
            = {"r_Inj_Oil_Res_Time_New_txt", "r_Inj_Oil_Res_Time_New", "label_111"};
        const QStringList multiPulseRows = {"m_ParainjFuelMuliModfyEnC", "label_19",
                                            "m_ParainjMuliRitioCMa",     "m_ParainjMuliRitioC",
                                            "m_ParainjMuliRitioCMi",     "m_txt_0"};
        QTest::newRow("vehicle speed on") << "Inj_Add_VSpeed_En" << 1 << speedRows << true;
        QTest::newRow("vehicle speed off") << "Inj_Add_VSpeed_En" << 0 << speedRows << false;
        // The meaning of a nonzero value differs between the settings: 2 shows the rows of the
        // leak probe, but the same 2 in Inj_Add_En leaves the rows for extra petrol hidden.
        QTest::newRow("leak probe") << "Gas_Leak_Sensor_Conneted_C" << 2 << leakRows << true;
        QTest::newRow("no leak probe") << "Gas_Leak_Sensor_Conneted_C" << 0 << leakRows << false;
        QTest::newRow("extra petrol") << "Inj_Add_En" << 1 << residualRows << true;
        QTest::newRow("no extra petrol") << "Inj_Add_En" << 2 << residualRows << false;
        // Works the other way round from the settings above: the rows are there for manual
        // settings, so 1 hides them and 0 shows them.
        QTest::newRow("multi-pulse by the ECU")
            << "Fuel_Muli_Plus_Con_Flag_C" << 1 << multiPulseRows << false;
        QTest::newRow("multi-pulse settings")
            << "Fuel_Muli_Plus_Con_Flag_C" << 0 << multiPulseRows << true;
    }
    void settingRows()
    {
        QFETCH(QString, var);
        QFETCH(int, raw);
        QFETCH(QStringList, rows);
        QFETCH(bool, visible);
        // The 2 series hides every row of these for its page variant.
        putVersions(kTwo);
        // The setting goes in before the one refresh(), which first hides the rows for the page
        // variant and then refills. That order is what the case tests; rows that end up visible
        // must have been shown by the refill part.
        put(var, raw);
        refresh();

        for (const QString &name : rows) {
            QWidget *row = w()->findChild<QWidget *>(name);
            // A name that no longer exists in the form fails here with that name, before the
            // pointer is used.
            QVERIFY2(row, qPrintable(name));
            QVERIFY2(shown(row) == visible, qPrintable(name));
        }
        COMPARE_WRITES(queuedWrites(*ccp()), {});
    }

    void sliders()
    {
        refillOn(kNine);
        put(QStringLiteral("Inj_Muli_Ritio_C"), 150);
        put(QStringLiteral("Inj_Plus_Filter_C"), 120);
        put(QStringLiteral("Fuel_Muli_Plus_Con_Flag_C"), 3);

        A::loadAdvancedPara(*w());

        QCOMPARE(ui()->m_ParainjMuliRitioC->value(), 150);
        // The slider holds the raw 150, while the text beside it shows the converted time, a
        // fiftieth of that number.
        QCOMPARE(ui()->m_txt_0->text(), QStringLiteral("3 ms"));
        QCOMPARE(ui()->m_Inj_Plus_Filter_C->value(), 120);
        // The flag is 3 here, so a value other than 1 also has to count as on.
        QVERIFY(ui()->m_ParainjFuelMuliEnC->isChecked());
        COMPARE_WRITES(queuedWrites(*ccp()), {});
    }

    // ---- Automatic calibration and the injector icons -----------------------

    void autoCalibration_data()
    {
        QTest::addColumn<int>("speedType");
        QTest::addColumn<int>("changeType");
        QTest::addColumn<bool>("changeChecked");
        QTest::addColumn<bool>("changeEnabled");
        QTest::addColumn<int>("driving");
        QTest::newRow("at idle, one by one") << 0 << 0 << false << true << 0;
        QTest::newRow("at idle, together") << 0 << 1 << true << true << 1;
        // With the speed type on, all injectors are calibrated together: the box is checked
        // although the ECU holds 0, and it is disabled so that it can't be changed.
        QTest::newRow("at speed: together") << 1 << 0 << true << false << 0;
    }
    void autoCalibration()
    {
        QFETCH(int, speedType);
        QFETCH(int, changeType);
        QFETCH(bool, changeChecked);
        QFETCH(bool, changeEnabled);
        QFETCH(int, driving);
        refillOn(kSix);
        put(QStringLiteral("Auto_Cal_Speed_Type_C"), speedType);
        put(QStringLiteral("Auto_Cal_Change_Type_C"), changeType);
        put(QStringLiteral("RunAutoCali_EN"), driving);
        put(QStringLiteral("RunAutoCali_Style_C"), 2);
        put(QStringLiteral("RunAutoCali_Strong_C"), 4);
        // The test puts no value of its own for the dial. Each row expects the refill to take it
        // from 70 to 100.
        ui()->m_autoDialvalue->setValue(70);
        // Check mark and enabled state both start opposite to the expected ones, so the refill has
        // to set each of them.
        ui()->m_autoCalChangeTypeC->setChecked(!changeChecked);
        ui()->m_autoCalChangeTypeC->setEnabled(!changeEnabled);

        A::loadParaPage(*w());

        QCOMPARE(ui()->m_autoCalSpeedTypeC->isChecked(), speedType != 0);
        QCOMPARE(ui()->m_autoCalChangeTypeC->isChecked(), changeChecked);
        QCOMPARE(ui()->m_autoCalChangeTypeC->isEnabled(), changeEnabled);
        QCOMPARE(ui()->m_autoDialvalue->value(), 100);
        QCOMPARE(ui()->m_AutoCalistyleTypeC->currentIndex(), 2);
        QCOMPARE(ui()->m_AutoCaliStrongTypeC->currentIndex(), 4);
        QCOMPARE(ui()->m_Runautocali_C->isChecked(), driving != 0);
        // These three tabs belong to calibration while driving and follow RunAutoCali_EN alone.
        for (int tab : {10, 11, 12})
            QCOMPARE(ui()->tabBar_3->isTabVisible(tab), driving != 0);
        COMPARE_WRITES(queuedWrites(*ccp()), {});
    }

    // The rail simulation's curve tab stays hidden, whatever showed it.
    void railSimulationCurveHidden()
    {
        // Shown first, so that the check fails if the refill doesn't hide the tab itself.
        ui()->tabBar_2->setTabVisible(5, true);
        A::loadParaPage(*w());
        QVERIFY(!ui()->tabBar_2->isTabVisible(5));
    }

    // An icon changes only with the injector's state: the first refill sets
    // every icon, a second with the same states none.
    void injectorIcons()
    {
        refillOn(kNine);
        const QString enabled = QStringLiteral(":/images/injectionValve_enable.png");
        const QString disabled = QStringLiteral(":/images/injectionValve_disable.png");
        const QString marker = QStringLiteral(":/images/bank2.png");
        for (int i = 1; i <= 8; ++i) {
            put(QStringLiteral("INJ%1_Enable").arg(i), i == 2 ? 1 : 0);
            // The window remembers the last state of each injector and compares the ECU's with it.
            // 100 is neither 0 nor 1, so the first refill finds a change for all eight and sets
            // every icon.
            A::setInjEnable(*w(), i, 100);
        }
        const auto button = [this](int i) {
            return w()->findChild<QAbstractButton *>(
                QStringLiteral("m_ParacorrectDelegateBtn%1").arg(i));
        };

        A::loadParaPage(*w());
        for (int i = 1; i <= 8; ++i) {
            QVERIFY(iconShows(button(i)->icon(), i == 2 ? enabled : disabled));
            // The refill has to store the new state along with the icon; otherwise the next one
            // would see a change again. The array counts from 0, the injectors from 1.
            QCOMPARE(A::injEnable(*w())[size_t(i - 1)], i == 2 ? 1 : 0);
        }

        // A marker the refill would not choose for these buttons. If it is still there after the
        // second refill, the icon was not set again.
        for (int i = 1; i <= 8; ++i)
            button(i)->setIcon(QIcon(marker));
        A::loadParaPage(*w());
        for (int i = 1; i <= 8; ++i)
            QVERIFY(iconShows(button(i)->icon(), marker));

        // Injector 2 goes off and 5 comes on, the other six stay as they were. Just these two may
        // lose the marker, each to the icon of its new state.
        put(QStringLiteral("INJ2_Enable"), 0);
        put(QStringLiteral("INJ5_Enable"), 1);
        A::loadParaPage(*w());
        for (int i = 1; i <= 8; ++i)
            QVERIFY(iconShows(button(i)->icon(), i == 5 ? enabled : i == 2 ? disabled : marker));
        COMPARE_WRITES(queuedWrites(*ccp()), {});
    }

    void bankIcons()
    {
        refillOn(kNine);
        // Spreads the values 0, 1 and 2 over the cylinders: 1, 4 and 7 get 1, cylinders 2, 5 and 8
        // get 2, cylinders 3 and 6 get 0. Only 1 selects the bank 2 icon, so the 2 checks that not
        // every nonzero value does.
        for (int i = 1; i <= 8; ++i)
            put(QStringLiteral("Cylinder%1_Bank_Sel").arg(i), i % 3);

        A::loadParaPage(*w());

        for (int i = 1; i <= 8; ++i) {
            auto *bank = w()->findChild<QAbstractButton *>(QStringLiteral("m_Bank1Sel%1").arg(i));
            QVERIFY(iconShows(bank->icon(),
                              i % 3 == 1 ? QStringLiteral(":/images/bank2.png")
                                         : QStringLiteral(":/images/bank1.png")));
        }
    }
};

// Supplies main() with the application object that widgets need. The moc output is included after
// it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestRefill)
#include "tst_refill.moc"
