// The whole program against the simulated ECU, for both cables and both
// variable tables: the window connects, shows the progress window while
// every variable is read and refills every page; a connection and its
// refill leave the ECU's memory exactly as it was; values put into the ECU
// show on the pages after "断开" and "连接"; one change of a control on each
// page reaches the ECU's memory and nothing else does; the port menu ticks
// the simulator's port.

#include "BoundControls.h"
#include "CCPAgreement.h"
#include "CarInfoForm.h"
#include "CorrectionCurve.h"
#include "EcuVersionText.h"
#include "EventLoopWait.h"
#include "MainGUI.h"
#include "MainGUITestAccess.h"
#include "MapKindInfo.h"
#include "MemoryWrite.h"
#include "ParamBinding.h"
#include "SimWindowFixture.h"
#include "TabBarForm.h"
#include "WindowTests.h"
#include "mapWidget.h"
#include "processDisplay.h"
#include "ui_MainGUI.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QMenu>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QTableWidget>
#include <QtTest>

#include <cmath>
#include <functional>
#include <optional>

using A = MainGUITestAccess;
using namespace BoundControls;

namespace {

// The variables whose bytes differ between two images of the RAM window.
QStringList changedVariables(const SimEcu &ecu, const QByteArray &before, const QByteArray &after)
{
    // Names come in the order of their first differing byte, each once, however many of its bytes
    // changed.
    QStringList names;
    for (int i = 0; i < before.size() && i < after.size(); ++i) {
        if (before.at(i) == after.at(i))
            continue;
        const quint32 addr = SimEcu::RamStart + quint32(i);
        // A byte that belongs to no known variable is reported by its address, padded to eight hex
        // digits, so a stray write still makes the comparison fail instead of passing unnoticed.
        QString name = QStringLiteral("0x%1").arg(addr, 8, 16, QLatin1Char('0'));
        for (auto it = ecu.variables().cbegin(); it != ecu.variables().cend(); ++it) {
            // The end is exclusive: a variable of size 2 covers addr and addr + 1.
            if (addr >= it->addr && addr < it->addr + quint32(it->size)) {
                name = it.key();
                break;
            }
        }
        if (!names.contains(name))
            names << name;
    }
    return names;
}

} // namespace

// Each row of wholeProgram() builds its own fixture with a window and a simulated ECU, connects,
// stores new values in the ECU, reconnects and compares the pages, then changes one control per
// page. The small accessors all reach through m_f, so they work only while a fixture is set.
// Writes are judged in two ways: RAM images taken before and after go through changedVariables(),
// and the ECU's command log, cros, is searched for write commands. The log also shows a write that
// leaves the bytes as they were, which the images cannot.
class TestEndToEnd : public QObject
{
    Q_OBJECT

    std::unique_ptr<SimWindowFixture> m_f;
    // What the window showed at each announced state.
    QList<int> m_states;
    // Runs parallel to m_states: the same index belongs to the same announcement, so the two lists
    // must be cleared and extended together.
    QList<bool> m_progressAt;

    MainGUI *w() const { return m_f->window(); }
    // n is the curve number, counted from 1, so the list must keep the order of CorrectionCurve's
    // numbers. Any n outside 1 to 6 gives null.
    QTableWidget *curveTable(int n) const
    {
        const QList<QTableWidget *> tables
            = {ui()->m_SpeedCrec_Tab, ui()->m_PulseCrec_Tab,  ui()->m_Pressure_Tab,
               ui()->m_TempCrec_Tab,  ui()->m_TempCrec_Tab_2, ui()->railPressTbl};
        return tables.value(n - 1);
    }
    Ui::MainGUI *ui() const { return A::ui(*w()); }
    CCPAgreement *ccp() const { return w()->ccp(); }
    RecordingEcu *ecu() const { return m_f->ecu(); }
    QByteArray ram() const { return ecu()->memory(SimEcu::RamStart, int(SimEcu::RamSize)); }
    // The window runs a while with nothing to do but poll, then has sent
    // everything it queued.
    bool settle(int ms) const
    {
        // The condition never holds, so this waits out the full ms.
        waitUntil([] { return false; }, ms);
        return EcuReadBack(ccp(), nullptr).drained();
    }
    MemoryWrite write(const QString &var, qint64 value) const
    {
        return varWrite(*ccp(), var, value);
    }

    void watchStates()
    {
        // Starting from empty lists keeps the second connection from being judged by the states of
        // the first.
        m_states.clear();
        m_progressAt.clear();
        // With the window as context object, Qt drops this connection when the window is
        // destroyed.
        connect(ccp(), &CCPAgreement::softRunStateChanged, w(), [this] {
            m_states << ccp()->getSoftRunState();
            m_progressAt << A::hasProgressWindow(*w());
        });
    }
    // State 4 came with the progress window up; the read ended in state 5.
    bool progressShownDuringTheRead() const
    {
        // If state 4 never came, the index is -1 and the && chain stops at once, so neither at()
        // nor last() is called on an empty list.
        const int read = m_states.lastIndexOf(4);
        return read >= 0 && m_progressAt.at(read) && m_states.last() == 5;
    }

    // A value of its range for every bound control, put into the ECU's
    // memory as the control's conversion stores it; a row none of whose
    // values fits goes without.
    StoredRows putValuesIntoTheEcu(quint32 seed, bool newerParams)
    {
        return storeEveryRow(
            w(), newerParams, seed,
            [this](const QString &var) -> std::optional<VarShape> {
                // A variable that the ECU's table lacks has no shape to fit a value into, so the
                // lookup answers with nothing.
                const SimEcu::Variable *info = ecu()->variable(var);
                if (!info)
                    return std::nullopt;
                return VarShape {info->size, info->isSigned};
            },
            [this](const QString &var, qint64 raw) { ecu()->writeVariable(var, raw); },
            NoFit::Skip);
    }

    // Raw elements of every correction curve and of the shown calibration
    // map, put into the ECU's memory: element values by variable and offset.
    void putCurvesAndMapIntoTheEcu(quint32 seed, QMap<QPair<QString, int>, qint32> &raws)
    {
        // A fixed seed gives the same values on every run, so a failing row can be repeated.
        QRandomGenerator rng(seed);
        const auto put = [&](const QString &var, int offset, int bytes, qint32 low, qint32 high) {
            // bounded() excludes its upper limit, and the + 1 makes high reachable: for 0 to 127
            // it draws from 128 values.
            const qint32 raw = low + qint32(rng.bounded(quint32(high - low + 1)));
            ecu()->writeElement(var, offset, bytes, raw);
            // The key is the variable with its byte offset, the same pair the comparison in
            // wholeProgram() looks up. An element put twice keeps the later value, as the memory
            // does.
            raws.insert({var, offset}, raw);
        };
        for (int n = 1; n <= CorrectionCurve::CurveCount; ++n) {
            const CorrectionCurve &curve = *CorrectionCurve::curve(n);
            for (const CorrectionCurve::Axis *axis : {&curve.x, &curve.y}) {
                // A failure leaves only this helper, not the test slot, so the caller has to ask
                // for currentTestFailed() afterwards.
                QVERIFY2(ecu()->variable(QLatin1String(axis->var)), axis->var);
                // The simulated ECU writes array elements unsigned.
                const qint32 low = qMax(axis->minRaw(), 0);
                for (int i = 0; i < CorrectionCurve::PointCount; ++i)
                    put(QLatin1String(axis->var), axis->offsetOf(i), axis->elementBytes, low,
                        axis->maxRaw());
            }
        }
        const MapKindInfo map = MapKindInfo::forKind(A::mapType(*w()));
        // Offsets count bytes, not cells: with 2-byte cells, cell 3 lies at offset 6. One-byte
        // cells draw from 0 to 200, so they stay within a byte.
        for (int cell = 0; cell < MapKindInfo::CellCount; ++cell)
            put(map.mapVar, cell * map.size, map.size, 0, map.size == 1 ? 200 : 2000);
    }

    // The user's change of one control on its page, and the one write it
    // makes.
    struct Change
    {
        // Labels the failure messages, so it should tell the pages apart.
        const char *name;
        std::function<void()> showPage;
        QWidget *control;
        std::function<void()> act;
        QString var;
        // Must be called after act(), because it works out the expected raw value from what the
        // control shows at that moment.
        std::function<qint64()> written;
    };
    // Nothing is changed here: the list only holds functions that wholeProgram() calls later, one
    // entry at a time. They keep plain pointers to widgets, so the list must not outlive the
    // window.
    QList<Change> oneChangePerPage()
    {
        const auto paramPage = [this](int sub) {
            // The inner function runs after paramPage has returned, so it takes sub by value; a
            // reference would dangle. The same holds for the box and combo below.
            return [this, sub] {
                ui()->tabBar_0->setCurrentIndex(0);
                ui()->tabBar_1->setCurrentIndex(sub);
            };
        };
        // A step up, or down from the top of the range.
        const auto stepUp = [](QWidget *box) {
            return [box] {
                const double value = shownBy(box);
                const double top = box->property("maximum").toDouble();
                // At the maximum an up key would change nothing and no write would follow, so the
                // step goes down there.
                QTest::keyClick(box, value < top ? Qt::Key_Up : Qt::Key_Down);
            };
        };
        const auto byTable = [this](const char *object) {
            return [this, object] {
                // The row and the control's value are looked up when the function is called, not
                // when the list is built. Only the pointer to the name is kept, so it has to be a
                // string literal.
                const ParamBinding *row = ParamBinding::byObject(object);
                return qint64(
                    *row->written(shownBy(w()->findChild<QWidget *>(QLatin1String(object)))));
            };
        };
        const auto nextEntry = [](QComboBox *combo) {
            // Wraps from the last entry to the first: with three entries, index 2 goes to 0. The
            // combo needs at least two entries, or the choice would not change.
            return [combo] { chooseEntry(combo, (combo->currentIndex() + 1) % combo->count()); };
        };
        // Found by object name; if no such child exists, the control is null and the visibility
        // check in wholeProgram() fails before act() runs.
        QSpinBox *mileage = ui()->carInfo->findChild<QSpinBox *>(QStringLiteral("milageSBox"));
        return {
            {"vehicle", paramPage(0), ui()->m_ParastartStopFlagChkBox,
             [this] { ui()->m_ParastartStopFlagChkBox->click(); }, "Start_Stop_Flag_C",
             byTable("m_ParastartStopFlagChkBox")},
            {"changeover", paramPage(1), ui()->m_ParafuelChangeEngSpeedC,
             stepUp(ui()->m_ParafuelChangeEngSpeedC), "Fuel_Change_Eng_Speed_C",
             byTable("m_ParafuelChangeEngSpeedC")},
            {"sensors", paramPage(2), ui()->m_ParacoolantTempSenserTypeC,
             nextEntry(ui()->m_ParacoolantTempSenserTypeC), "Coolant_Temp_Senser_Type_C",
             byTable("m_ParacoolantTempSenserTypeC")},
            {"advanced", paramPage(3), ui()->m_ParainjFuelMuliWideC,
             stepUp(ui()->m_ParainjFuelMuliWideC), "Inj_Fuel_Muli_Wide_C",
             byTable("m_ParainjFuelMuliWideC")},
            {"OBD", paramPage(4), ui()->m_OBD_Speed_C, stepUp(ui()->m_OBD_Speed_C), "OBD_Speed_C",
             byTable("m_OBD_Speed_C")},
            {"vehicle information", paramPage(5), mileage, stepUp(mileage), "Milage_total",
             [mileage] { return qint64(mileage->value()); }},
            {"curves",
             [this] {
                 ui()->tabBar_0->setCurrentIndex(2);
                 ui()->tabBar_2->setCurrentIndex(0);
             },
             ui()->m_ParainjGasTotalGain1C, stepUp(ui()->m_ParainjGasTotalGain1C),
             "Inj_Gas_Total_Gain1_C", byTable("m_ParainjGasTotalGain1C")},
            {"automatic calibration", [this] { ui()->tabBar_0->setCurrentIndex(1); },
             ui()->m_autoCalChangeTypeC, [this] { ui()->m_autoCalChangeTypeC->click(); },
             "Auto_Cal_Change_Type_C",
             [this] { return qint64(ui()->m_autoCalChangeTypeC->isChecked() ? 1 : 0); }},
        };
    }

private slots:
    // Qt Test calls this after every row, including a failed one, so no window or ECU is carried
    // into the next.
    void cleanup() { m_f.reset(); }

    void wholeProgram_data()
    {
        // The rows pair both cables with both variable tables. h, hc and s go to setVersions() and
        // also give the expected version line and the random seeds.
        QTest::addColumn<int>("cable");
        QTest::addColumn<int>("table");
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("hc");
        QTest::addColumn<int>("s");
        QTest::addColumn<bool>("newerParams");
        QTest::addColumn<int>("engineType");
        QTest::newRow("usbcan, older table, 6 series")
            << int(CableSim::UsbCan) << int(SimEcu::Var) << 627 << 627 << 406 << true << 0;
        // The only row with a mixed-injection engine, and so the only one that expects the
        // cylinder count to be written.
        QTest::newRow("usbcan, newer table, mixed injection on a 9 series")
            << int(CableSim::UsbCan) << int(SimEcu::VarNew) << 935 << 0 << 360 << true << 5;
        // The only row with newerParams false.
        QTest::newRow("usbuart, older table, 5 series")
            << int(CableSim::UsbUart) << int(SimEcu::Var) << 520 << 0 << 360 << false << 1;
        QTest::newRow("usbuart, newer table, 6 series")
            << int(CableSim::UsbUart) << int(SimEcu::VarNew) << 630 << 630 << 423 << true << 0;
    }

    void wholeProgram()
    {
        QFETCH(int, cable);
        QFETCH(int, table);
        QFETCH(int, h);
        QFETCH(int, hc);
        QFETCH(int, s);
        QFETCH(bool, newerParams);
        QFETCH(int, engineType);
        const bool mixed = engineType == 4 || engineType == 5;

        m_f.reset(new SimWindowFixture(CableSim::Cable(cable), SimEcu::Table(table)));
        QVERIFY2(m_f->start(), qPrintable(m_f->errorString()));
        // The set is loaded before the single variables are written; the other way round it could
        // overwrite them.
        QVERIFY(ecu()->loadParamSet(QStringLiteral(":/default_LPG_2.set")));
        ecu()->setVersions(h, hc, s);
        ecu()->writeVariable(QStringLiteral("Engine_Type_C"), engineType);
        // Differs on purpose from the 4 written for a mixed-injection engine: going from 6 to 4
        // changes the memory, whereas a 4 over a 4 would not show in changedVariables().
        ecu()->writeVariable(QStringLiteral("Cylinder_Type_C"), 6);
        ecu()->writeVariable(QStringLiteral("Inj_Speed_Num_C"), 1);
        // Calibration at idle: how the injectors change over is a choice.
        ecu()->writeVariable(QStringLiteral("Auto_Cal_Speed_Type_C"), 0);
        // Has to be connected before the wait for the window, or the states passed during the read
        // would be missed.
        watchStates();

        // Connected and read: the progress window during the read, the
        // version line, and the ECU's memory as it was.
        QByteArray before = ram();
        QVERIFY2(m_f->waitForReady(), qPrintable(m_f->errorString()));
        QVERIFY(progressShownDuringTheRead());
        QVERIFY(A::pagesLoaded(*w()));
        QCOMPARE(ui()->eCUInfo->text(),
                 EcuVersionText::versionLine(EcuVersionText::hardware(h, hc),
                                             EcuVersionText::firmware(s)));
        QVERIFY(settle(1500));
        // A mixed-injection engine has its cylinder count written, at each
        // refill; nothing else is.
        const QStringList cylinderCount = mixed ? QStringList {"Cylinder_Type_C"} : QStringList();
        const QList<MemoryWrite> cylinderCountWrite
            = mixed ? QList<MemoryWrite> {write("Cylinder_Type_C", 4)} : QList<MemoryWrite>();
        QCOMPARE(changedVariables(*ecu(), before, ram()), cylinderCount);
        // Searches the whole log since the ECU started, so a write during the connection or the
        // read counts as well.
        COMPARE_WRITES(writesIn(ecu()->cros), cylinderCountWrite);

        // The port menu ticks the simulator's port.
        QMenu *ports = A::portMenu(*w());
        const QString port = ccp()->getPortName();
        // The port name comes without "/dev/", while the environment variable begins with the full
        // path followed by an equals sign.
        QVERIFY(qgetenv("GASECU_PORTS").startsWith(("/dev/" + port).toLocal8Bit() + '='));
        // Fetches the menu's actions anew on each call, so it can be polled until the menu has
        // caught up. The port is expected as the last entry.
        const auto portTicked = [&] {
            const QList<QAction *> actions = ports->actions();
            return !actions.isEmpty() && actions.last()->text() == port
                && iconShows(actions.last()->icon(), QStringLiteral(":/images/select.png"));
        };
        QVERIFY(waitUntil(portTicked, 3000));

        // Values of every control's range put into the ECU reach the pages
        // when the tool connects again, and nothing goes back.
        const StoredRows stored = putValuesIntoTheEcu(quint32(h + table), newerParams);
        QVERIFY2(stored.failure.isEmpty(), qPrintable(stored.failure));
        const QList<Stored> &expected = stored.values;
        // Rows without a fitting value are skipped silently, so this lower bound keeps the
        // comparison from passing with little or nothing compared.
        QVERIFY(expected.size() > 70);
        QMap<QPair<QString, int>, qint32> elements;
        putCurvesAndMapIntoTheEcu(quint32(s + table), elements);
        // A QVERIFY that fails inside the helper does not end this slot, so it is left here rather
        // than going on with half-filled elements.
        if (QTest::currentTestFailed())
            return;
        A::disconnectAct(*w())->trigger();
        QVERIFY(waitUntil([this] { return !ccp()->m_connected; }, 5000));
        QCOMPARE(int(ccp()->getSoftRunState()), 0);
        // Taken after the new values are stored and the cable is let go, so the later comparison
        // shows only what the second connection changes. The command count marks the same point in
        // the log.
        before = ram();
        const int commandsBefore = ecu()->cros.size();
        watchStates();
        A::connectAct(*w())->trigger();
        QVERIFY2(m_f->waitForReady(), qPrintable(m_f->errorString()));
        QVERIFY(progressShownDuringTheRead());
        QVERIFY(settle(1500));
        const QString mismatch = firstMismatch(expected);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        for (int n = 1; n <= CorrectionCurve::CurveCount; ++n) {
            const CorrectionCurve &curve = *CorrectionCurve::curve(n);
            const QTableWidget *tableWidget = curveTable(n);
            for (int i = 0; i < CorrectionCurve::PointCount; ++i) {
                // The expected text comes from the raw value that was stored, passed through the
                // axis's own conversion, and not from the program's copy of the ECU's memory. That
                // copy appears only in the failure message below, as "mirror".
                const QString x = curve.x.text(elements.value({curve.x.var, curve.x.offsetOf(i)}));
                const QString y = curve.y.text(elements.value({curve.y.var, curve.y.offsetOf(i)}));
                QCOMPARE(tableWidget->item(0, i)->text(), x);
                QVERIFY2(tableWidget->item(1, i)->text() == y,
                         qPrintable(QStringLiteral("curve %1 point %2 %3 %4 raw %5 mirror %6")
                                        .arg(n)
                                        .arg(i)
                                        .arg(curve.y.var)
                                        .arg(tableWidget->item(1, i)->text())
                                        .arg(elements.value({curve.y.var, curve.y.offsetOf(i)}))
                                        .arg(ccp()->getVarValue(curve.y.var, curve.y.offsetOf(i),
                                                                quint8(curve.y.elementBytes)))));
            }
        }
        const MapKindInfo map = MapKindInfo::forKind(A::mapType(*w()));
        QString mapText;
        for (int cell = 0; cell < MapKindInfo::CellCount; ++cell) {
            // Builds the map in the editor's text form: every cell is followed by a space, and
            // each row of GridSize cells by a line break, so a space stands before each break.
            const qint32 raw = elements.value({map.mapVar, cell * map.size});
            mapText
                += QString::number(MapKindInfo::shownFromRaw(map.mapVar, raw), 'f', map.decimals)
                + QLatin1Char(' ');
            if (cell % MapKindInfo::GridSize == MapKindInfo::GridSize - 1)
                mapText += QLatin1Char('\n');
        }
        QCOMPARE(A::mapEditor(*w())->getMapText(), mapText);
        // For the mixed-injection row the cylinder count is written again with the 4 already
        // there: the images stay equal, but the log must still show that write.
        QCOMPARE(changedVariables(*ecu(), before, ram()), QStringList());
        COMPARE_WRITES(writesIn(ecu()->cros.mid(commandsBefore)), cylinderCountWrite);
        QVERIFY(waitUntil(portTicked, 3000));

        // One change on each page: that variable, nothing else.
        for (const Change &c : oneChangePerPage()) {
            // The page has to be in front first, since the next check wants the control visible.
            c.showPage();
            QVERIFY2(c.control && c.control->isVisibleTo(w()), c.name);
            // Image and log position are taken just before act(), so the comparison covers only
            // what that one change causes.
            const QByteArray unchanged = ram();
            const int commands = ecu()->cros.size();
            c.act();
            QVERIFY2(settle(300), c.name);
            const qint64 value = c.written();
            const QStringList changed = changedVariables(*ecu(), unchanged, ram());
            QVERIFY2(changed == QStringList {c.var},
                     qPrintable(QStringLiteral("%1: %2 changed").arg(c.name, changed.join(", "))));
            QCOMPARE(qint64(ecu()->readVariable(c.var)), value);
            // The log must hold exactly this one write, so the same value sent twice fails here
            // although the memory would look right.
            COMPARE_WRITES_OF(c.name, writesIn(ecu()->cros.mid(commands)), {write(c.var, value)});
        }
    }
};

// Creates the application object that the window's widgets and event loop need.
QTEST_MAIN(TestEndToEnd)
#include "tst_endtoend.moc"
