// While no ECU is connected (after "断开", or with no cable at all) every
// change of the user that would write is refused: the user is told once, the
// control shows its value from before again, nothing else on the pages
// changes, the mirror keeps what it held and nothing is queued or sent.

#include "CCPAgreement.h"
#include "CcpTestAccess.h"
#include "ChartView.h"
#include "EventLoopWait.h"
#include "GasConForm.h"
#include "MainGUI.h"
#include "MainGUITestAccess.h"
#include "MainWindowFixture.h"
#include "MapHeadChange.h"
#include "mapWidget.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>
#include <QTableWidget>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using A = MainGUITestAccess;

// Compared with the message text after QString::fromUtf8, so this literal has to stay UTF-8 and
// match the window's wording character for character.
const char NotReady[] = "ECU未连接或数据尚未读取完毕，请连接ECU后再试！";

// Everything a refused change must leave as it was.
struct Snapshot
{
    QStringList controls; // name=value of every input control of the window
    QStringList visible; // the page widgets shown
    QStringList curves; // the texts of the six curve tables
    QList<QList<QPointF>> charts;
    QString map;
    int undoIndex = 0;
    std::array<int, 8> injectors {};
    QMap<quint32, quint8> mirror;
};

// Turns a control's state into text so that controls of different kinds fit in one list. A null
// string, not an empty one, marks a widget that holds no value; snapshot() relies on that
// difference to keep an emptied line edit in its list.
QString valueText(QWidget *w)
{
    if (auto *box = qobject_cast<QDoubleSpinBox *>(w))
        return QString::number(box->value());
    if (auto *box = qobject_cast<QSpinBox *>(w))
        return QString::number(box->value());
    // The index and not the text, so a move between two entries that read the same still shows up.
    if (auto *combo = qobject_cast<QComboBox *>(w))
        return QString::number(combo->currentIndex());
    if (auto *slider = qobject_cast<QSlider *>(w))
        return QString::number(slider->value());
    // Covers check boxes and push buttons alike; a button that is not checkable reads "off" at all
    // times.
    if (auto *button = qobject_cast<QAbstractButton *>(w))
        return button->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
    if (auto *edit = qobject_cast<QLineEdit *>(w))
        return edit->text();
    return QString();
}

// The first difference, described; empty when there is none.
QString firstDifference(const QStringList &before, const QStringList &after, const char *what)
{
    // Compared first so that the loop below can index both lists with the same i.
    if (before.size() != after.size())
        return QStringLiteral("%1: %2 entries, now %3")
            .arg(what)
            .arg(before.size())
            .arg(after.size());
    for (int i = 0; i < before.size(); ++i) {
        // The three texts go in with one arg() call, so a value that itself contains something
        // like "%3" is not taken for a place marker.
        if (before.at(i) != after.at(i))
            return QStringLiteral("%1: %2 became %3").arg(what, before.at(i), after.at(i));
    }
    return QString();
}

} // namespace

// Two windows are brought up once, in initTestCase(), and shared by all rows: one whose ECU was
// disconnected, one that never had any. A test first points m_f at one of them, and the helpers
// then work on that window. refused() takes a snapshot, runs one action and compares a second
// snapshot with the first. Because the windows are reused, a change that slips through in one row
// is also the starting state of the rows after it.
class TestOfflineEdits : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindowFixture> m_sim; // after "断开"
    std::unique_ptr<MainWindowFixture> m_none; // no cable
    // Not owned; points at the window under test, in m_sim or m_none. It is null until
    // initTestCase() sets it, and w(), ccp() and ui() dereference it without a check.
    MainWindowFixture *m_f = nullptr;
    // Each fixture answers the messages while it is the newest; this one,
    // made last, answers those of both windows.
    std::unique_ptr<RecordingNotifier> m_notifier;

    MainGUI *w() const { return m_f->window(); }
    CCPAgreement *ccp() const { return w()->ccp(); }
    Ui::MainGUI *ui() const { return A::ui(*w()); }
    template<class T> T *child(const char *name) const
    {
        // The warning gives the missing name, which a failed QVERIFY on the null pointer in
        // choose(), stepSpin() or click() would not show.
        T *found = w()->findChild<T *>(QLatin1String(name));
        if (!found)
            qWarning("no control %s", name);
        return found;
    }

    // Reads everything in a fixed order, so that two snapshots of one window can be compared entry
    // by entry.
    Snapshot snapshot() const
    {
        Snapshot s;
        // The form's controls, by name: a widget a control makes for itself
        // now and then has none.
        for (QWidget *c : w()->findChildren<QWidget *>()) {
            const QString name = c->objectName();
            // Qt gives its own inner widgets names with this prefix, such as the line edit inside
            // a spin box; their content is already covered by the outer control.
            if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
                continue;
            const QString value = valueText(c);
            // isNull() and not isEmpty(): a line edit without text is still recorded, as "name=".
            if (!value.isNull())
                s.controls.append(name + QLatin1Char('=') + value);
            // isVisibleTo() asks whether the widget would show if the window did, so the list is
            // meaningful while the window itself is hidden.
            if (ui()->MainTab->isAncestorOf(c) && c->isVisibleTo(w()))
                s.visible.append(name);
        }
        for (QTableWidget *table :
             {ui()->m_SpeedCrec_Tab, ui()->m_PulseCrec_Tab, ui()->m_Pressure_Tab,
              ui()->m_TempCrec_Tab, ui()->m_TempCrec_Tab_2, ui()->railPressTbl}) {
            for (int row = 0; row < table->rowCount(); ++row) {
                for (int column = 0; column < table->columnCount(); ++column) {
                    const QTableWidgetItem *cell = table->item(row, column);
                    // One entry looks like "m_SpeedCrec_Tab[1,3]=123". A cell without an item
                    // counts as empty text. The cell's text is filled in last, so a percent sign
                    // in it cannot disturb the other markers.
                    s.curves.append(QStringLiteral("%1[%2,%3]=%4")
                                        .arg(table->objectName())
                                        .arg(row)
                                        .arg(column)
                                        .arg(cell ? cell->text() : QString()));
                }
            }
        }
        // Charts are numbered from 1 but stored from index 0, which is why difference() adds 1
        // when it names one.
        for (int n = 1; n <= 6; ++n)
            s.charts.append(A::chart(*w(), n)->points());
        s.map = A::mapEditor(*w())->getMapText();
        s.undoIndex = A::mapUndoIndex(*w());
        s.injectors = A::injEnable(*w());
        s.mirror = CcpTestAccess::memory(*ccp());
        return s;
    }

    // Describes the first thing that differs between two snapshots, or returns an empty string
    // when they match; refused() prints the result as its failure text.
    static QString difference(const Snapshot &a, const Snapshot &b)
    {
        for (const QString &d : {firstDifference(a.controls, b.controls, "control"),
                                 firstDifference(a.visible, b.visible, "shown"),
                                 firstDifference(a.curves, b.curves, "curve cell")}) {
            if (!d.isEmpty())
                return d;
        }
        for (int n = 0; n < a.charts.size(); ++n) {
            if (a.charts.at(n) != b.charts.at(n))
                return QStringLiteral("the points of chart %1").arg(n + 1);
        }
        if (a.map != b.map)
            return QStringLiteral("map cells:\n%1\nbecame\n%2").arg(a.map, b.map);
        if (a.undoIndex != b.undoIndex)
            return QStringLiteral("undo position %1 became %2").arg(a.undoIndex).arg(b.undoIndex);
        if (a.injectors != b.injectors)
            return QStringLiteral("the injector toggles");
        // Walks the later mirror, which finds changed and added bytes. The contains() test is
        // needed because value() also gives 0 for a missing key: a byte newly stored as 0 would
        // otherwise pass as unchanged. Address 0x40 is reported as "mirror byte 0x00000040".
        for (auto it = b.mirror.cbegin(); it != b.mirror.cend(); ++it) {
            if (a.mirror.value(it.key(), 0) != it.value() || !a.mirror.contains(it.key()))
                return QStringLiteral("mirror byte 0x%1").arg(it.key(), 8, 16, QLatin1Char('0'));
        }
        // Reached only when each later byte was in the earlier mirror with the same value, so a
        // different size means that bytes have disappeared.
        if (a.mirror.size() != b.mirror.size())
            return QStringLiteral("mirror size");
        return QString();
    }

    // What the user does. Combo boxes as a choice in their list does it:
    // the index changes, then activated.
    static void choose(QComboBox *combo)
    {
        // With fewer than two entries the next index would be the current one and nothing would
        // change. A failed check here leaves only this helper, so refused() asks afterwards
        // whether the test has failed.
        QVERIFY(combo && combo->count() >= 2);
        // The next entry, wrapping at the end: with three entries, index 2 goes to 0.
        const int index = (combo->currentIndex() + 1) % combo->count();
        combo->setCurrentIndex(index);
        // setCurrentIndex() does not emit activated, which Qt keeps for choices made by the user,
        // so it is emitted by hand.
        emit combo->activated(index);
    }
    static void stepSpin(QAbstractSpinBox *box)
    {
        QVERIFY(box);
        // The value has to have room to go up: a box already at its maximum that does not wrap
        // would not change, and there would be nothing to refuse.
        box->stepBy(1);
    }
    static void click(QAbstractButton *button)
    {
        // click() does nothing on a disabled button; without this check the row would fail later
        // with a puzzling message count of 0.
        QVERIFY(button && button->isEnabled());
        button->click();
    }

    // The map editor gets a history of two changes, the newer one undone,
    // so that undo and redo each have something to write.
    void prepareMapHistory()
    {
        mapWidget *editor = A::mapEditor(*w());
        // The edits below must be accepted, so this has to run while the link counts as connected.
        QVERIFY(ccp()->takesCommands());
        QVERIFY(editor->setMapText(QStringLiteral("60 61"), true));
        QVERIFY(editor->setMapText(QStringLiteral("62 63"), true));
        ui()->m_Map0Left_Btn->click();
        // Position 0 means the first change is applied and the second is undone. Checked here so
        // that a wrong history does not first show up in the "map undo" and "map redo" rows.
        QCOMPARE(A::mapUndoIndex(*w()), 0);
    }

    // The user's action of each row.
    std::function<void()> action(const QString &path)
    {
        // Built anew on each call. The lambdas hold this and not a window, so they act on
        // whichever window m_f points at when they run.
        const QMap<QString, std::function<void()>> actions = {
            {"bound spin box", [this] { stepSpin(child<QSpinBox>("m_ParaengSpeedMinC")); }},
            {"bound decimal box",
             [this] { stepSpin(child<QDoubleSpinBox>("m_ParagasPressureMinC")); }},
            {"bound choice", [this] { choose(child<QComboBox>("m_ParafuelChangeTypeC")); }},
            {"bound check box",
             [this] { click(child<QAbstractButton>("m_ParastartStopFlagChkBox")); }},
            {"bound button", [this] { click(child<QAbstractButton>("injBtn_1")); }},
            {"OBD auto clear",
             [this] {
                 QComboBox *combo = child<QComboBox>("m_OBDAutoClearEn_Box");
                 // Only the index changes here; unlike choose(), no activated signal follows.
                 combo->setCurrentIndex((combo->currentIndex() + 1) % combo->count());
             }},
            {"OBD slider drag",
             [this] {
                 QSlider *slider = child<QSlider>("m_OBD_Clear_Speed");
                 const int from = slider->value();
                 // The drag makes two moves, so 10 units must be free in its direction. With a
                 // maximum of 120, a slider at 115 goes down, to 110 and then 105, while one at
                 // 110 goes up, to 115 and then 120.
                 const int step = from + 10 <= slider->maximum() ? 5 : -5;
                 // Pressed, two moves, released: the whole drag has to end in a single message and
                 // with the slider back at its first value.
                 slider->setSliderDown(true);
                 slider->setValue(from + step);
                 slider->setValue(from + 2 * step);
                 slider->setSliderDown(false);
             }},
            {"OBD slider step", [this] { click(child<QAbstractButton>("m_OBD_Clear_Speed_A")); }},
            {"OBD extra code", [this] { click(child<QAbstractButton>("DCTBtn_1")); }},
            {"OBD fault clear", [this] { click(child<QAbstractButton>("m_OilDiaClear_Btn")); }},
            {"curve typed",
             [this] { ui()->m_SpeedCrec_Tab->item(1, 3)->setText(QStringLiteral("123")); }},
            {"curve dragged",
             [this] {
                 ChartView *chart = A::chart(*w(), 2);
                 QVERIFY(chart->points().size() > 3);
                 const QPointF moved = chart->points().at(3) + QPointF(0, 1);
                 // As in a drag, the point has already moved in the chart when the signal reports
                 // it, so a refusal has to put it back; the snapshot compares the points.
                 chart->replacePoint(3, moved);
                 emit chart->apply_1(3, moved);
             }},
            {"curve switch",
             [this] {
                 // Takes the button of the pair that is not the present choice, so that the click
                 // asks for a real change.
                 click(ui()->m_SpeedCrecManul_Btn->isChecked() ? ui()->m_SpeedCrecClose_Btn
                                                               : ui()->m_SpeedCrecManul_Btn);
             }},
            {"curve factory", [this] { click(ui()->m_SpeedCrecRst_Btn); }},
            {"work point", [this] { stepSpin(ui()->m_PressureWork_Spin); }},
            {"map edit", [this] { A::mapEditor(*w())->changeValue(1, 70); }},
            {"map paste",
             [this] {
                 // A refused paste returns false, whereas the same call returns true in
                 // prepareMapHistory(), where changes are taken.
                 QVERIFY(!A::mapEditor(*w())->setMapText(QStringLiteral("70 71\n72 73"), true));
             }},
            {"map undo", [this] { click(ui()->m_Map0Left_Btn); }},
            {"map redo", [this] { click(ui()->m_Map0Right_Btn); }},
            {"map factory", [this] { click(ui()->m_Map0RstParamete_Btn); }},
            {"map breakpoints",
             [this] {
                 MapHeadChange *dlg = A::mapEditor(*w())->headDialog();
                 QVERIFY(dlg);
                 dlg->show();
                 auto *table = dlg->findChild<QTableWidget *>(QStringLiteral("xyTab"));
                 QVERIFY(table);
                 QTableWidgetItem *item = table->item(0, 3);
                 bool ok = false;
                 const double shown = item->text().toDouble(&ok);
                 QVERIFY2(ok, qPrintable(item->text()));
                 item->setText(QString::number(shown + 1));
                 click(dlg->findChild<QAbstractButton *>(QStringLiteral("submit")));
                 // The dialog has to close on a refusal too; otherwise it would stay open over the
                 // rows that follow.
                 QVERIFY2(!dlg->isVisible(), "the refused breakpoints left the dialog open");
             }},
            {"gas-level box", [this] { stepSpin(ui()->m_ParagasPresMeterLev1C); }},
            {"gas-level accept", [this] { click(ui()->m_gasbtnAccept); }},
            {"sensor choice", [this] { choose(ui()->m_ParagasLeakSensorConnetedC); }},
            {"sensor check box", [this] { click(ui()->m_Inj_Add_VSpeed_En); }},
            {"service clear", [this] { click(ui()->ClearRuntime_Button); }},
            {"service interval", [this] { choose(ui()->serverSet); }},
            {"serial number", [this] { click(ui()->serialNumBtn); }},
            {"vehicle number", [this] { stepSpin(child<QSpinBox>("milageSBox")); }},
            {"vehicle text",
             [this] {
                 QLineEdit *edit = child<QLineEdit>("makeEdit");
                 edit->setFocus();
                 QTest::keyClick(edit, Qt::Key_X);
             }},
            {"injector toggle", [this] { click(ui()->m_ParacorrectDelegateBtn1); }},
            {"bank toggle", [this] { click(ui()->m_Bank1Sel1); }},
            {"cylinder count", [this] { choose(ui()->m_ParacylinderTypeC); }},
            {"calibration switch", [this] { click(ui()->m_autoCalSpeedTypeC); }},
            {"calibration choice", [this] { choose(ui()->m_AutoCalistyleTypeC); }},
            {"gas-fault switch", [this] { click(ui()->m_gasDiaENC_Cek); }},
            {"freeze-frame switch", [this] { click(ui()->m_gasDiaDisC_Cek); }},
            {"gas/petrol switch",
             [this] {
                 click(A::gasConForm(*w())->findChild<QAbstractButton *>(
                     QStringLiteral("m_gasConBtn")));
             }},
        };
        // An unknown path gives an empty function, which refused() reports by name instead of
        // calling it.
        return actions.value(path);
    }

private slots:
    // Prepares both windows in an order that matters: the map history has to exist before the link
    // goes, since map edits are refused afterwards.
    void initTestCase()
    {
        m_sim = std::make_unique<MainWindowFixture>(MainWindowFixture::Ecusim);
        QVERIFY(m_sim->appDir().writeFile(QStringLiteral("AppSysSet/interFace.ini"),
                                          "[General]\nUSBCNCT=0\n"));
        QVERIFY2(m_sim->start({QStringLiteral("--cable"), QStringLiteral("usbuart")}),
                 qPrintable(m_sim->errorString()));
        QVERIFY2(m_sim->waitForReady(), qPrintable(m_sim->errorString()));
        // Set before prepareMapHistory(), whose helpers all go through m_f.
        m_f = m_sim.get();
        prepareMapHistory();
        A::disconnectAct(*w())->trigger();
        // The state is polled because the link need not be down yet when trigger() returns.
        QVERIFY2(waitUntil([this] { return !ccp()->takesCommands(); }, 5000),
                 "the link still counts as connected after 断开");
        // refused() compares numbers of log lines, so a late line from the disconnect itself would
        // look like something a refused change had sent.
        QVERIFY2(untilQuiet([this] { return m_sim->sim().logLines().size(); }, 300),
                 "the simulator's log did not go quiet after 断开");
        // The starting point for the rows, which expect the queue to be still empty after their
        // action.
        QCOMPARE(ccp()->queuedCommandCount(), 0);

        // No cable: the window never saw an ECU. Its map history is made as
        // if one had been there; the commands queued for it are dropped.
        m_none = std::make_unique<MainWindowFixture>();
        QVERIFY2(m_none->start(), qPrintable(m_none->errorString()));
        // Past the start-up time-out: the window has given up waiting.
        QVERIFY2(m_none->waitForState(6, 20000), qPrintable(m_none->errorString()));
        m_f = m_none.get();
        // Only the flag is set, with no link behind it, so that takesCommands() lets the map edits
        // through. It is cleared again straight afterwards, as the rows need a window that
        // refuses.
        ccp()->m_connected = true;
        prepareMapHistory();
        ccp()->m_connected = false;
        CcpTestAccess::clearQueue(*ccp());
        m_notifier = std::make_unique<RecordingNotifier>();
    }
    // Taken down in the reverse order of creation, the newest message recorder first, and each
    // window while the older one still exists.
    void cleanupTestCase()
    {
        m_notifier.reset();
        m_none.reset();
        m_sim.reset();
    }

    // Each path is run against both windows. The names have to match the keys in action() exactly;
    // a new action needs an entry in both places.
    void refused_data()
    {
        QTest::addColumn<bool>("afterDisconnect");
        QTest::addColumn<QString>("path");
        const QStringList paths = {
            "bound spin box",    "bound decimal box",   "bound choice",
            "bound check box",   "bound button",        "OBD auto clear",
            "OBD slider drag",   "OBD slider step",     "OBD extra code",
            "OBD fault clear",   "curve typed",         "curve dragged",
            "curve switch",      "curve factory",       "work point",
            "map edit",          "map paste",           "map undo",
            "map redo",          "map factory",         "map breakpoints",
            "gas-level box",     "gas-level accept",    "sensor choice",
            "sensor check box",  "service clear",       "service interval",
            "serial number",     "vehicle number",      "vehicle text",
            "injector toggle",   "bank toggle",         "cylinder count",
            "gas/petrol switch", "calibration switch",  "calibration choice",
            "gas-fault switch",  "freeze-frame switch",
        };
        for (bool afterDisconnect : {true, false}) {
            for (const QString &path : paths) {
                const QString peer = afterDisconnect ? "断开" : "no cable";
                // Gives tags such as "no cable: map undo", which can be used to run a single row.
                QTest::newRow(qPrintable(peer + ": " + path)) << afterDisconnect << path;
            }
        }
    }

    // Runs one action on one window and checks in turn the message, the window's state, the
    // command queue and, where there is a simulator, its log.
    void refused()
    {
        QFETCH(bool, afterDisconnect);
        QFETCH(QString, path);
        m_f = afterDisconnect ? m_sim.get() : m_none.get();
        // Guards the premise: on a window that takes commands, the action would really be carried
        // out.
        QVERIFY(!ccp()->takesCommands());
        const std::function<void()> act = action(path);
        QVERIFY2(act, qPrintable(path));
        // What the window shows now is settled.
        QTest::qWait(20);
        // Drops messages left from start-up or earlier rows, so that the count below belongs to
        // this action alone.
        m_notifier->clear();
        const Snapshot before = snapshot();
        const int logBefore = afterDisconnect ? m_sim->sim().logLines().size() : 0;

        act();
        // A failed QVERIFY inside an action returns only from that lambda or helper. Without this
        // check the row would go on and add misleading failures.
        if (QTest::currentTestFailed())
            return;

        const QList<Notifier::Message> messages = m_notifier->messages();
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.first().kind, Notifier::Information);
        QCOMPARE(messages.first().text, QString::fromUtf8(NotReady));
        // Lets reactions that run from the event loop finish, so a change that comes late, or is
        // put back late, is seen in the second snapshot.
        QTest::qWait(20);
        const QString changed = difference(before, snapshot());
        QVERIFY2(changed.isEmpty(), qPrintable(changed));
        QCOMPARE(ccp()->queuedCommandCount(), 0);
        if (afterDisconnect) {
            // The condition is never true, so this waits out the full 200 ms, giving a command
            // sent by mistake time to appear in the simulator's log.
            waitUntil([] { return false; }, 200);
            QCOMPARE(m_sim->sim().logLines().size(), logBefore);
        }
    }

    // A change refused once is one message, also when it reaches the window
    // as many: the whole curve moved by a key stroke.
    void wholeCurveMoveToldOnce()
    {
        m_f = m_none.get();
        ChartView *chart = A::chart(*w(), 1);
        // The chart's page is brought to the front and the window really shown, so that the chart
        // is laid out before it gets the key; until then its plot area may be empty.
        ui()->MainTab->setCurrentIndex(2);
        ui()->tabWidget_2->setCurrentIndex(0);
        w()->show();
        QVERIFY(QTest::qWaitForWindowExposed(w()));
        QVERIFY2(waitUntil([chart] { return !chart->plotArea().isEmpty(); }, 5000),
                 "the chart got no plot area");
        QTest::qWait(20);
        m_notifier->clear();
        const QList<QPointF> points = chart->points();
        // With a single point, one message would prove nothing about several changes being
        // reported together.
        QVERIFY(points.size() > 1);
        chart->setFocus();
        QTest::keyClick(chart, Qt::Key_Up);
        // The window is hidden and the first page restored before the checks, because a failing
        // check returns at once and would leave them as they are.
        w()->hide();
        ui()->MainTab->setCurrentIndex(0);
        QCOMPARE(m_notifier->messages().size(), 1);
        // The points must be back where they were, although the key stroke moved the whole curve.
        QCOMPARE(chart->points(), points);
        QCOMPARE(ccp()->queuedCommandCount(), 0);
    }
};

// Supplies main() with a QApplication, which has to exist before the fixtures create any widget.
// The include after it is needed because the Q_OBJECT class is defined in this .cpp and not in a
// header.
QTEST_MAIN(TestOfflineEdits)
#include "tst_offlineedits.moc"
