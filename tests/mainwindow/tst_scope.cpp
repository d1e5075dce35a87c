// The oscilloscope against a mirror the test fills: the channel buttons and
// their lists, the five plots, the sample tick with its cylinder rule, the
// value axes that only widen, and the bounds on what it keeps and redraws.

#include "CCPAgreement.h"
#include "CcpTestAccess.h"
#include "MainGUI.h"
#include "MainGUITestAccess.h"
#include "MainWindowFixture.h"
#include "MemoryWrite.h"
#include "ScoFile.h"
#include "mQToolButton.h"

#include <QDateTime>
#include <QtTest>

#include <qcustomplot.h>

#include <memory>

using A = MainGUITestAccess;

// QTest::addColumn and QFETCH carry values through Qt's metatype system, and rangesOnlyWiden() has
// a column of this type. The macro has to stand at global scope, outside the unnamed namespace
// below.
Q_DECLARE_METATYPE(QCPRange)

namespace {

// The plots by the list that feeds them.
const char *const PlotOfList[5] = {"scope", "scope_2", "scope_4", "scope_3", "scope_5"};

// What one button is expected to do: the channels a click chooses, the plot whose list takes them,
// and the colour the button's caption turns to. Several tests loop over these rows, so a new
// button needs its row here.
struct ButtonRow
{
    const char *button;
    // One channel for most buttons. The two trim buttons choose a pair, bank 1 before bank 2, and
    // the list is expected to keep that order.
    QStringList channels;
    const char *plot;
    // For the trim buttons this is the colour of the bank 1 channel; bank 2 draws in a colour of
    // its own, checked apart in channelsAndColours().
    QColor colour;
};

// The thirty channel buttons, as the window is to offer them.
QList<ButtonRow> buttonRows()
{
    QList<ButtonRow> rows = {
        {"r_Speed_Btn", {"Eng_EngCircleAver_Speed"}, "scope", QColor(255, 0, 0)},
        {"r_MAPPressure_Btn", {"Map_Pressure"}, "scope_3", QColor("#df8000")},
        {"r_GasPressure_Btn", {"Gas_Pressure_Diff"}, "scope_3", QColor(0, 0, 255)},
        {"r_GasTmp_Btn", {"Gas_Temp"}, "scope_4", QColor("#00d99f")},
        {"r_CoolTmp_Btn", {"Coolant_Temp"}, "scope_4", QColor("#9c00ea")},
        {"r_BoardTmp_Btn", {"Board_Temp"}, "scope_4", QColor("#8B4513")},
        {"r_BatteryVol_Btn", {"ADInput_VBat_u16"}, "scope_5", QColor("#A52A2A")},
        {"r_O2InVol_Btn", {"ADInput_O2In_u16"}, "scope_3", QColor("#228B22")},
        {"r_O2OutVol_Btn", {"ADInput_O2Out_u16"}, "scope_3", QColor("#DC143C")},
        {"r_ShortTrim_Btn", {"Bank1_ShortTrim", "Bank2_ShortTrim"}, "scope_5", QColor("#550000")},
        {"r_LongTrim_Btn", {"Bank1_LongTrim", "Bank2_LongTrim"}, "scope_5", QColor("#008B8B")},
        {"r_TimingAdvancer", {"Crank_Angle_Adv_Used"}, "scope_5", QColor("#ff00ff")},
        {"r_Inj_Oil_Res_Time_New", {"Inj_Oil_Res_Time_New"}, "scope_5", QColor("#ff557f")},
        {"r_OBDAdaptive", {"OBD_Adaptive_Value"}, "scope_5", QColor("#aaff7f")},
    };
    // Written out because the first button of each eight has no digit at the end, so the names
    // cannot all be formed from the cylinder number.
    static const char *const petrol[8]
        = {"scop_Inj_Oil_Time_New_ENBtn",  "scop_Inj_Oil_Time_New_ENBtn2",
           "scop_Inj_Oil_Time_New_ENBtn3", "scop_Inj_Oil_Time_New_ENBtn4",
           "scop_Inj_Oil_Time_New_ENBtn5", "scop_Inj_Oil_Time_New_ENBtn6",
           "scop_Inj_Oil_Time_New_ENBtn7", "scop_Inj_Oil_Time_New_ENBtn8"};
    static const char *const gas[8]
        = {"scop_Inj_Gas_Time_New_ENBtn",  "scop_Inj_Gas_Time_New_ENBtn2",
           "scop_Inj_Gas_Time_New_ENBtn3", "scop_Inj_Gas_Time_New_ENBtn4",
           "scop_Inj_Gas_Time_New_ENBtn5", "scop_Inj_Gas_Time_New_ENBtn6",
           "scop_Inj_Gas_Time_New_ENBtn7", "scop_Inj_Gas_Time_New_ENBtn8"};
    // The shade darkens with the cylinder number: 260 - 20 * k gives 240 for cylinder 1 and 100
    // for cylinder 8, in blue for petrol and in red for gas. With the 14 rows above, the 16 added
    // here make the thirty buttons.
    for (int k = 1; k <= 8; ++k) {
        rows.append({petrol[k - 1],
                     {QStringLiteral("Inj_Oil_Time_New%1").arg(k)},
                     "scope_2",
                     QColor(0, 0, 260 - 20 * k)});
        rows.append({gas[k - 1],
                     {QStringLiteral("Inj_Gas_Time_New%1").arg(k)},
                     "scope_2",
                     QColor(260 - 20 * k, 0, 0)});
    }
    return rows;
}

} // namespace

class TestScope : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindowFixture> m_f;
    MainGUI &w() const { return *m_f->window(); }
    Ui::MainGUI *ui() const { return A::ui(w()); }
    CCPAgreement *ccp() const { return w().ccp(); }

    // Finds the button by its object name and gives null when there is none, which mark() and
    // channelButton() check before using it.
    mQToolButton *button(const QString &name) const { return w().findChild<mQToolButton *>(name); }
    QCustomPlot *plot(const QString &name) const { return w().findChild<QCustomPlot *>(name); }
    // The position in the channel list is also the number of the channel's graph on every plot,
    // which graph() relies on and channelsAndColours() confirms by colour. An unknown name gives
    // -1.
    int channel(const QString &name) const { return A::scopeAllVars(w()).indexOf(name); }
    // Every plot has a graph for every channel, even for those it never draws. Asking for a
    // channel on the wrong plot therefore gives an empty graph, not a null pointer.
    QCPGraph *graph(const QString &plotName, const QString &channelName) const
    {
        return plot(plotName)->graph(channel(channelName));
    }
    // Every plot's points, as "plot/graph:count" for the graphs that have any.
    QStringList drawnGraphs() const
    {
        // Goes through all graphs of all five plots, so a point drawn on the wrong plot turns up
        // as an extra entry.
        QStringList drawn;
        for (const char *p : PlotOfList) {
            QCustomPlot *pl = plot(QLatin1String(p));
            for (int i = 0; i < pl->graphCount(); ++i) {
                if (pl->graph(i)->dataCount() > 0)
                    drawn << QStringLiteral("%1/%2:%3")
                                 .arg(QLatin1String(p), A::scopeAllVars(w()).at(i))
                                 .arg(pl->graph(i)->dataCount());
            }
        }
        // Sorted so that a test can build its expected list in any order, sort it too and compare
        // the two.
        drawn.sort();
        return drawn;
    }
    // Brings the button to the marked state whatever it was before; a plain click on a marked
    // button would unmark it. A failed check here returns from this helper alone: the test is
    // recorded as failed, but its body goes on.
    void mark(const QString &buttonName)
    {
        mQToolButton *b = button(buttonName);
        QVERIFY2(b, qPrintable(buttonName));
        if (!b->getCheckMark())
            b->click();
        QVERIFY(b->getCheckMark());
    }

private slots:
    void initTestCase()
    {
        // One window serves the whole class. It is costly state to share, so a test that needs the
        // window's untouched start values makes its own, as plotsAtStart() does.
        m_f.reset(new MainWindowFixture);
        QVERIFY2(m_f->start(), qPrintable(m_f->errorString()));
        // The live panel's ticks would keep refreshing what the tests set.
        A::timer(w(), QStringLiteral("rightGUIUpdataTimer1"))->stop();
        // With both panel timers stopped, the panel's ticks add no reads of their own to the queue
        // either, which timeReads() depends on when it expects an empty one.
        A::timer(w(), QStringLiteral("rightGUIUpdataTimer"))->stop();
        // Counted as connected, so that reads reach the queue; the link's
        // timers stand still, so nothing is sent.
        CcpTestAccess::stopTimers(*ccp());
        ccp()->m_connected = true;
    }
    void cleanupTestCase() { m_f.reset(); }

    // Brings the shared window back to a known state before every test and data row. The buttons
    // are clicked rather than reset behind the window's back, so its channel lists empty along
    // with the marks.
    void init()
    {
        CcpTestAccess::clearQueue(*ccp());
        // A click toggles, so it is made only when the scope is started. The timer has to stand
        // still, or its ticks would add samples to those the tests count.
        if (ui()->m_scopStartorStop->isChecked())
            ui()->m_scopStartorStop->click();
        for (const ButtonRow &row : buttonRows()) {
            mQToolButton *b = button(QLatin1String(row.button));
            if (b->getCheckMark())
                b->click();
        }
        // Unmarking a channel keeps its samples and points, so both stores are emptied explicitly,
        // after the marks are gone.
        A::scopeSamples(w()).clear();
        A::clearScopeGraphs(w());
        // Eight cylinders make every injection channel active. Tests about other layouts set
        // theirs after this.
        A::setCylinderLayout(w(), 8, 0);
        // In the order of PlotOfList, not of the plot names: the third range, 0 to 120, belongs to
        // scope_4 and the fourth, 0 to 5, to scope_3.
        const QCPRange start[5] = {{0, 6000}, {0, 25}, {0, 120}, {0, 5}, {-30, 30}};
        for (int list = 0; list < 5; ++list) {
            // The value axes widen and do not shrink back, so a range left by an earlier test
            // would hide whether the next one widens it.
            plot(QLatin1String(PlotOfList[list]))->yAxis->setRange(start[list]);
            plot(QLatin1String(PlotOfList[list]))->xAxis->setRange(-10, 0);
        }
    }

    void channelsAndColours()
    {
        const QStringList expected = {"Eng_EngCircleAver_Speed",
                                      "Map_Pressure",
                                      "Gas_Pressure_Diff",
                                      "Gas_Pressure",
                                      "Gas_Temp",
                                      "Coolant_Temp",
                                      "ADInput_VBat_u16",
                                      "Bank1_ShortTrim",
                                      "Bank1_LongTrim",
                                      "Inj_Oil_Time_New1",
                                      "Inj_Oil_Time_New2",
                                      "Inj_Oil_Time_New3",
                                      "Inj_Oil_Time_New4",
                                      "Inj_Oil_Time_New5",
                                      "Inj_Oil_Time_New6",
                                      "Inj_Oil_Time_New7",
                                      "Inj_Oil_Time_New8",
                                      "Inj_Gas_Time_New1",
                                      "Inj_Gas_Time_New2",
                                      "Inj_Gas_Time_New3",
                                      "Inj_Gas_Time_New4",
                                      "Inj_Gas_Time_New5",
                                      "Inj_Gas_Time_New6",
                                      "Inj_Gas_Time_New7",
                                      "Inj_Gas_Time_New8",
                                      "ADInput_O2In_u16",
                                      "ADInput_O2Out_u16",
                                      "Board_Temp",
                                      "Bank2_LongTrim",
                                      "Bank2_ShortTrim",
                                      "Crank_Angle_Adv_Used",
                                      "Inj_Oil_Res_Time_New",
                                      "OBD_Adaptive_Value"};
        QCOMPARE(A::scopeAllVars(w()), expected);
        // Gas_Pressure has its colour and factor, though no button chooses it.
        QCOMPARE(A::traceColors(w()).value("Gas_Pressure"), QColor(0, 0, 255));
        for (const QString &name : expected)
            QCOMPARE(A::scopeScale(w()).value(name, -1.0), 1.0);
        for (const ButtonRow &row : buttonRows()) {
            for (const QString &name : row.channels) {
                if (!name.startsWith("Bank2"))
                    QCOMPARE(A::traceColors(w()).value(name), row.colour);
            }
        }
        QCOMPARE(A::traceColors(w()).value("Bank2_LongTrim"), QColor("#ad0000"));
        QCOMPARE(A::traceColors(w()).value("Bank2_ShortTrim"), QColor("#5500ff"));

        // 33 graphs on every plot, graph i in channel i's colour.
        for (const char *p : PlotOfList) {
            QCustomPlot *pl = plot(QLatin1String(p));
            QCOMPARE(pl->graphCount(), 33);
            for (int i = 0; i < 33; ++i) {
                const QColor colour = A::traceColors(w()).value(expected.at(i));
                QCPGraph *g = pl->graph(i);
                QCOMPARE(g->pen().color(), colour);
                QCOMPARE(g->pen().width(), 2);
                QCOMPARE(g->lineStyle(), QCPGraph::lsLine);
                // The point mark: a small filled circle in the trace's
                // colour (drawn from a pixmap made once).
                QCOMPARE(g->scatterStyle().shape(), QCPScatterStyle::ssPixmap);
                const QImage mark = g->scatterStyle().pixmap().toImage();
                QCOMPARE(mark.size(), QSize(5, 5));
                QCOMPARE(mark.pixelColor(2, 2), colour);
                for (const QPoint &corner :
                     {QPoint(0, 0), QPoint(4, 0), QPoint(0, 4), QPoint(4, 4)})
                    QCOMPARE(mark.pixelColor(corner).alpha(), 0);
            }
        }
    }

    void plotsAtStart()
    {
        // The shared window will not do here: init() has already set its axes to these very
        // ranges, so the comparison would prove nothing.
        MainWindowFixture fresh;
        QVERIFY2(fresh.start(), qPrintable(fresh.errorString()));
        const QCPRange start[5] = {{0, 6000}, {0, 25}, {0, 120}, {0, 5}, {-30, 30}};
        for (int list = 0; list < 5; ++list) {
            QCustomPlot *pl = fresh.window()->findChild<QCustomPlot *>(PlotOfList[list]);
            QVERIFY(pl);
            QCOMPARE(pl->yAxis->range(), start[list]);
            QCOMPARE(pl->xAxis->range(), QCPRange(-10, 0));
            QVERIFY(pl->interactions().testFlag(QCP::iRangeDrag));
            QVERIFY(pl->interactions().testFlag(QCP::iRangeZoom));
            QCOMPARE(pl->axisRect()->backgroundBrush().color(), QColor(244, 244, 244));
            // The cast gives null for any other kind of ticker, and the check below then fails
            // before the format is asked for.
            auto ticker = pl->xAxis->ticker().dynamicCast<QCPAxisTickerDateTime>();
            QVERIFY(ticker);
            // Tick labels show the seconds of the minute, without hours or minutes; the visible
            // span is 10 seconds wide.
            QCOMPARE(ticker->dateTimeFormat(), QStringLiteral("ss"));
        }
        // The interval is in milliseconds, so a started scope samples about ten times a second.
        // The timer itself must still be off in a new window.
        QCOMPARE(fresh.window()->findChild<QTimer *>("m_ScopeTimer")->interval(), 100);
        QVERIFY(!fresh.window()->findChild<QTimer *>("m_ScopeTimer")->isActive());
        QCOMPARE(A::ui(*fresh.window())->m_scopStartorStop->text(), QStringLiteral("开始"));
    }

    void channelButton_data()
    {
        QTest::addColumn<QString>("buttonName");
        QTest::addColumn<QStringList>("channels");
        QTest::addColumn<QString>("plotName");
        QTest::addColumn<QColor>("colour");
        for (const ButtonRow &row : buttonRows())
            QTest::newRow(row.button) << QString::fromLatin1(row.button) << row.channels
                                      << QString::fromLatin1(row.plot) << row.colour;
    }

    // A click marks the button in its channel's colour and puts its
    // channels into its plot's list; a second click undoes both.
    void channelButton()
    {
        QFETCH(QString, buttonName);
        QFETCH(QStringList, channels);
        QFETCH(QString, plotName);
        QFETCH(QColor, colour);
        // Turns the plot's name into the number of its list. The two numberings differ: scope_4 is
        // list 2 and scope_3 is list 3.
        const int list
            = QStringList({"scope", "scope_2", "scope_4", "scope_3", "scope_5"}).indexOf(plotName);
        mQToolButton *b = button(buttonName);
        QVERIFY(b);

        b->click();
        QVERIFY(b->getCheckMark());
        // All three colour groups are compared, so the caption keeps its colour when the window
        // loses the focus or the button is disabled.
        QCOMPARE(b->palette().color(QPalette::Active, QPalette::ButtonText), colour);
        QCOMPARE(b->palette().color(QPalette::Inactive, QPalette::ButtonText), colour);
        QCOMPARE(b->palette().color(QPalette::Disabled, QPalette::ButtonText), colour);
        // This flag says that some channel is chosen, not that the timer runs: nothing has pressed
        // the start button here.
        QVERIFY(A::scopeRunning(w()));
        // Looks at all five lists, so a channel that also lands in a second list fails the test.
        for (int l = 0; l < 5; ++l)
            QCOMPARE(A::scopeVars(w(), l), l == list ? channels : QStringList());

        b->click();
        QVERIFY(!b->getCheckMark());
        QCOMPARE(b->palette().color(QPalette::Active, QPalette::ButtonText), QColor(Qt::black));
        QVERIFY(!A::scopeRunning(w()));
        for (int l = 0; l < 5; ++l)
            QCOMPARE(A::scopeVars(w(), l), QStringList());
    }

    // The lists keep the order of choosing; no click sequence puts a
    // channel into a list twice.
    void listsInOrderOfChoosing()
    {
        // Chosen in an order that differs from that of the channel table, so a list sorted by the
        // table would not pass.
        mark("r_O2OutVol_Btn");
        mark("r_MAPPressure_Btn");
        mark("r_GasPressure_Btn");
        QCOMPARE(A::scopeVars(w(), 3),
                 QStringList({"ADInput_O2Out_u16", "Map_Pressure", "Gas_Pressure_Diff"}));
        // Off and on again: chosen anew, so last.
        for (int i = 0; i < 4; ++i) {
            button("r_MAPPressure_Btn")->click();
            ui()->m_scopStartorStop->click();
        }
        QVERIFY(button("r_MAPPressure_Btn")->getCheckMark());
        QCOMPARE(A::scopeVars(w(), 3),
                 QStringList({"ADInput_O2Out_u16", "Gas_Pressure_Diff", "Map_Pressure"}));
        // Two ticks must give two samples per channel. A channel that stood in the list twice
        // would be sampled twice a tick and show four.
        A::scopeTick(w());
        A::scopeTick(w());
        for (const QString &name : A::scopeVars(w(), 3))
            QCOMPARE(A::scopeSamples(w()).value(name).size(), 2);
    }

    void startStop()
    {
        // The timer and the running flag are separate states, and the test sets them one at a
        // time: first the timer with no channel chosen, then a mark while the timer runs.
        QTimer *timer = A::timer(w(), QStringLiteral("m_ScopeTimer"));
        // Started with no mark: the timer runs, the ticks add nothing.
        ui()->m_scopStartorStop->click();
        QVERIFY(ui()->m_scopStartorStop->isChecked());
        QVERIFY(timer->isActive());
        QCOMPARE(ui()->m_scopStartorStop->text(), QStringLiteral("停止"));
        QVERIFY(!A::scopeRunning(w()));
        // Ticks are called by hand and the test does not wait in between. Were the event loop to
        // run here, the started timer could add samples and upset the exact counts.
        A::scopeTick(w());
        QVERIFY(A::scopeSamples(w()).isEmpty());
        QVERIFY(drawnGraphs().isEmpty());
        // A mark set while running samples from the next tick on.
        mark("r_Speed_Btn");
        QVERIFY(A::scopeRunning(w()));
        A::scopeTick(w());
        QCOMPARE(A::scopeSamples(w()).value("Eng_EngCircleAver_Speed").size(), 1);

        ui()->m_scopStartorStop->click();
        QVERIFY(!ui()->m_scopStartorStop->isChecked());
        QVERIFY(!timer->isActive());
        QCOMPARE(ui()->m_scopStartorStop->text(), QStringLiteral("开始"));
        // Stopping keeps what was sampled.
        QCOMPARE(A::scopeSamples(w()).value("Eng_EngCircleAver_Speed").size(), 1);
        QCOMPARE(graph("scope", "Eng_EngCircleAver_Speed")->dataCount(), 1);
    }

    // One tick: every chosen channel's mirror value is stored and drawn on
    // its own graph of its own plot, nothing else; the plots with channels
    // follow the time, the others stay.
    void tickSamplesTheMirror()
    {
        // Six buttons but seven channels, as the trim button brings both banks. Together they
        // reach all five plots.
        for (const char *b : {"r_Speed_Btn", "r_BatteryVol_Btn", "r_ShortTrim_Btn", "r_CoolTmp_Btn",
                              "r_GasPressure_Btn", "scop_Inj_Gas_Time_New_ENBtn3"})
            mark(QLatin1String(b));
        // These are raw values as the ECU would hold them; the samples are compared after
        // conversion further down.
        ccp()->writeVarValue("Eng_EngCircleAver_Speed", 2500);
        ccp()->writeVarValue("ADInput_VBat_u16", 2000);
        ccp()->writeVarValue("Bank1_ShortTrim", 140);
        ccp()->writeVarValue("Bank2_ShortTrim", 100);
        ccp()->writeVarValue("Coolant_Temp", 85);
        ccp()->writeVarValue("Gas_Pressure_Diff", 1200);
        // Given a value although no button chooses it, so that its absence from the samples below
        // means something. It must not be taken for Gas_Pressure_Diff, whose name begins the same
        // way.
        ccp()->writeVarValue("Gas_Pressure", 1300);
        ccp()->writeVarValue("Inj_Gas_Time_New3", 4321);

        // The graph keys are seconds since the epoch with a fraction. Taking the clock on both
        // sides of the tick gives the limits each point's time has to lie within.
        const double before = double(QDateTime::currentMSecsSinceEpoch()) / 1000.0;
        A::scopeTick(w());
        const double after = double(QDateTime::currentMSecsSinceEpoch()) / 1000.0;

        const QMap<QString, QString> plotOf
            = {{"Eng_EngCircleAver_Speed", "scope"}, {"ADInput_VBat_u16", "scope_5"},
               {"Bank1_ShortTrim", "scope_5"},       {"Bank2_ShortTrim", "scope_5"},
               {"Coolant_Temp", "scope_4"},          {"Gas_Pressure_Diff", "scope_3"},
               {"Inj_Gas_Time_New3", "scope_2"}};
        // Comparing the complete key lists also catches a channel that was sampled without being
        // chosen. A QMap gives its keys sorted, so the order in which the buttons were marked
        // plays no part.
        QCOMPARE(QStringList(A::scopeSamples(w()).keys()), QStringList(plotOf.keys()));
        QStringList expectedDrawn;
        for (auto it = plotOf.cbegin(); it != plotOf.cend(); ++it) {
            const QVector<double> samples = A::scopeSamples(w()).value(it.key());
            QCOMPARE(samples, QVector<double>({ccp()->getVarConverValue(it.key())}));
            QCPGraph *g = graph(it.value(), it.key());
            QCOMPARE(g->dataCount(), 1);
            QCOMPARE(g->data()->at(0)->value, samples.first());
            QVERIFY(g->data()->at(0)->key >= before && g->data()->at(0)->key <= after);
            expectedDrawn << QStringLiteral("%1/%2:1").arg(it.value(), it.key());
        }
        expectedDrawn.sort();
        QCOMPARE(drawnGraphs(), expectedDrawn);
        // The values as the ECU's quantities, not as raw numbers.
        QCOMPARE(A::scopeSamples(w()).value("Eng_EngCircleAver_Speed").first(), 2500.0);
        // The raw 2000 times 0.00625 is 12.5 volts.
        QCOMPARE(A::scopeSamples(w()).value("ADInput_VBat_u16").first(), 12.5);
        // The factor is applied in single precision. The expected value repeats that, because 4321
        // * 0.001 in double precision would differ slightly.
        QCOMPARE(A::scopeSamples(w()).value("Inj_Gas_Time_New3").first(), double(4321 * 0.001f));
        // Gas_Pressure is never sampled.
        QVERIFY(!A::scopeSamples(w()).contains("Gas_Pressure"));

        // One point's time serves for all five plots: the channels of a tick share the same key,
        // and each plot's time axis ends exactly there.
        const double key = graph("scope", "Eng_EngCircleAver_Speed")->data()->at(0)->key;
        for (const char *p : {"scope", "scope_2", "scope_3", "scope_4", "scope_5"})
            QCOMPARE(plot(QLatin1String(p))->xAxis->range(), QCPRange(key - 10, key));

        // A plot whose channels are all unmarked keeps its time range while
        // the others move on.
        button("r_CoolTmp_Btn")->click();
        // The clock has millisecond steps, so without a pause the next tick could fall on the same
        // key and the axis would not be seen to move. The scope timer is stopped, so waiting adds
        // no samples.
        QTest::qWait(20);
        A::scopeTick(w());
        QCOMPARE(plot("scope_4")->xAxis->range(), QCPRange(key - 10, key));
        QVERIFY(plot("scope")->xAxis->range().upper > key);
        // Its samples and points stay; marked again, it continues them.
        QCOMPARE(A::scopeSamples(w()).value("Coolant_Temp").size(), 1);
        QCOMPARE(graph("scope_4", "Coolant_Temp")->dataCount(), 1);
        button("r_CoolTmp_Btn")->click();
        A::scopeTick(w());
        QCOMPARE(A::scopeSamples(w()).value("Coolant_Temp").size(), 2);
        QCOMPARE(graph("scope_4", "Coolant_Temp")->dataCount(), 2);
        // Three ticks in all. The speed channel was marked throughout and has 3 samples; the
        // coolant, unmarked for the second tick, has 2.
        QCOMPARE(A::scopeSamples(w()).value("Eng_EngCircleAver_Speed").size(), 3);
    }

    void cylinders_data()
    {
        QTest::addColumn<int>("cylinderNum");
        QTest::addColumn<int>("engineType");
        // In the first four rows this equals the cylinder number. Engine types 4 and 5 count as
        // eight active cylinders whatever number is set, hence 8 for a number of 4 or of 2.
        QTest::addColumn<int>("sampled"); // cylinders 1 to sampled
        QTest::newRow("4 cylinders") << 4 << 0 << 4;
        QTest::newRow("3 cylinders") << 3 << 1 << 3;
        QTest::newRow("6 cylinders") << 6 << 2 << 6;
        QTest::newRow("8 cylinders") << 8 << 3 << 8;
        QTest::newRow("4 cylinders, engine type 4") << 4 << 4 << 8;
        QTest::newRow("2 cylinders, engine type 5") << 2 << 5 << 8;
    }

    // The cylinders sampled are those the live panel shows as active; the
    // others stay chosen but are neither read, stored nor drawn, until the
    // layout makes them active.
    void cylinders()
    {
        QFETCH(int, cylinderNum);
        QFETCH(int, engineType);
        QFETCH(int, sampled);
        // The sixteen injection buttons are those whose names begin with scop_; the other fourteen
        // begin with r_.
        for (const ButtonRow &row : buttonRows()) {
            if (QByteArray(row.button).startsWith("scop_"))
                mark(QLatin1String(row.button));
        }
        QCOMPARE(A::scopeVars(w(), 1).size(), 16);
        // Set after the marks, since choosing and being active are separate: all sixteen channels
        // stay in the list, and the tick passes over those of inactive cylinders.
        A::setCylinderLayout(w(), cylinderNum, engineType);
        for (int k = 1; k <= 8; ++k)
            QCOMPARE(A::isCylinderActive(w(), k), k <= sampled);
        A::scopeTick(w());
        QCOMPARE(A::scopeVars(w(), 1).size(), 16);
        for (int k = 1; k <= 8; ++k) {
            for (const QString &family :
                 {QStringLiteral("Inj_Oil_Time_New%1"), QStringLiteral("Inj_Gas_Time_New%1")}) {
                const QString name = family.arg(k);
                const int expected = k <= sampled ? 1 : 0;
                QCOMPARE(A::scopeSamples(w()).value(name).size(), expected);
                QCOMPARE(graph("scope_2", name)->dataCount(), expected);
            }
        }
        // Eight cylinders from now on: all of them sample from the next tick.
        A::setCylinderLayout(w(), 8, 0);
        A::scopeTick(w());
        for (int k = 1; k <= 8; ++k)
            QCOMPARE(A::scopeSamples(w()).value(QStringLiteral("Inj_Gas_Time_New%1").arg(k)).size(),
                     k <= sampled ? 2 : 1);
    }

    void rangesOnlyWiden_data()
    {
        QTest::addColumn<QString>("buttonName");
        QTest::addColumn<QString>("var");
        QTest::addColumn<QString>("plotName");
        // What is written to the mirror before conversion. For example 6400 for the battery
        // becomes 40 volts, and 60000 for the MAP becomes 600.
        QTest::addColumn<double>("raw");
        QTest::addColumn<QCPRange>("widened");
        // The values as the mirror converts them, in single precision.
        QTest::newRow("speed above 6000") << "r_Speed_Btn"
                                          << "Eng_EngCircleAver_Speed"
                                          << "scope" << 7200.0 << QCPRange(0, 7200);
        QTest::newRow("gas time above 25 ms")
            << "scop_Inj_Gas_Time_New_ENBtn"
            << "Inj_Gas_Time_New1"
            << "scope_2" << 31000.0 << QCPRange(0, double(31000 * 0.001f));
        // The one row that goes below its range: the lower end moves to -20 and the upper end
        // stays at 120.
        QTest::newRow("coolant below 0") << "r_CoolTmp_Btn"
                                         << "Coolant_Temp"
                                         << "scope_4" << -20.0 << QCPRange(-20, 120);
        QTest::newRow("MAP above 5") << "r_MAPPressure_Btn"
                                     << "Map_Pressure"
                                     << "scope_3" << 60000.0 << QCPRange(0, double(60000 * 0.01f));
        QTest::newRow("battery above 30 V")
            << "r_BatteryVol_Btn"
            << "ADInput_VBat_u16"
            << "scope_5" << 6400.0 << QCPRange(-30, double(6400 * 0.00625f));
    }

    // A value beyond the preset range widens the value axis; when it falls
    // back the axis stays wide.
    void rangesOnlyWiden()
    {
        QFETCH(QString, buttonName);
        QFETCH(QString, var);
        QFETCH(QString, plotName);
        QFETCH(double, raw);
        QFETCH(QCPRange, widened);
        mark(buttonName);
        QCustomPlot *pl = plot(plotName);
        const QCPRange preset = pl->yAxis->range();

        // A raw 1 lies inside the preset range of every row after conversion, so this first tick
        // must leave the axis as it was.
        ccp()->writeVarValue(var, 1);
        A::scopeTick(w());
        QCOMPARE(pl->yAxis->range(), preset);

        ccp()->writeVarValue(var, raw);
        // Guards the test data: if a conversion factor changed so that the value fell inside the
        // range, the widening would no longer be tested.
        QVERIFY2(!preset.contains(ccp()->getVarConverValue(var)),
                 "the row must go beyond the preset range");
        A::scopeTick(w());
        // The axis is to end exactly at the value, with no margin added, and its other end is not
        // to move.
        QCOMPARE(pl->yAxis->range(), widened);

        ccp()->writeVarValue(var, 1);
        A::scopeTick(w());
        // A second tick with the small value, so that an axis which shrinks one tick late is
        // caught too.
        A::scopeTick(w());
        QCOMPARE(pl->yAxis->range(), widened);
    }

    void timeReads_data()
    {
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<int>("cylinderNum");
        QTest::addColumn<int>("engineType");
        // Listed from the lowest address to the highest, as timeReads() takes the first and the
        // last entry for the ends of the run. Channels lying between them need not be named.
        QTest::addColumn<QStringList>("read"); // the channels the reads must cover
        QTest::newRow("no injection time")
            << QStringList({"r_Speed_Btn", "r_CoolTmp_Btn"}) << 4 << 0 << QStringList();
        QTest::newRow("cylinder 1")
            << QStringList({"scop_Inj_Oil_Time_New_ENBtn", "scop_Inj_Gas_Time_New_ENBtn"}) << 4 << 0
            << QStringList({"Inj_Oil_Time_New1", "Inj_Gas_Time_New1"});
        // The gas button is marked first although its address is the higher one, so the run has to
        // follow the addresses and not the order of choosing. It covers 12 bytes: from petrol 1 at
        // offset 0 to the end of gas 3 at offsets 10 and 11, unchosen channels in between
        // included.
        QTest::newRow("petrol 1 and gas 3")
            << QStringList({"scop_Inj_Gas_Time_New_ENBtn3", "scop_Inj_Oil_Time_New_ENBtn"}) << 4
            << 0 << QStringList({"Inj_Oil_Time_New1", "Inj_Gas_Time_New3"});
        // Cylinder 5 is chosen but inactive in a layout of 4, so nothing may be read. The next row
        // sets engine type 4, where the same button does cause a read.
        QTest::newRow("an inactive cylinder")
            << QStringList({"scop_Inj_Gas_Time_New_ENBtn5"}) << 4 << 0 << QStringList();
        QTest::newRow("engine type 4") << QStringList({"scop_Inj_Gas_Time_New_ENBtn5"}) << 4 << 4
                                       << QStringList({"Inj_Gas_Time_New5"});
        QStringList all;
        for (const ButtonRow &row : buttonRows()) {
            if (QByteArray(row.button).startsWith("scop_"))
                all << QLatin1String(row.button);
        }
        // The longest run: eight cylinders of 4 bytes make 32 bytes, which takes at least seven
        // reads of up to five bytes.
        QTest::newRow("all of 8 cylinders")
            << all << 8 << 0 << QStringList({"Inj_Oil_Time_New1", "Inj_Gas_Time_New8"});
    }

    // The per-cylinder times sampled are read on every tick (nothing else
    // reads them), in one run of reads from the lowest to the highest; the
    // other channels come from the live panel's reads.
    void timeReads()
    {
        QFETCH(QStringList, buttons);
        QFETCH(int, cylinderNum);
        QFETCH(int, engineType);
        QFETCH(QStringList, read);
        for (const QString &b : buttons)
            mark(b);
        A::setCylinderLayout(w(), cylinderNum, engineType);
        // Emptied after the marks and the layout, so that whatever they may have queued is not
        // counted as a read of the tick.
        CcpTestAccess::clearQueue(*ccp());
        A::scopeTick(w());

        QList<QPair<quint32, int>> reads;
        // Takes the waiting commands in queue order. Byte 0 is the command code and byte 2 the
        // number of bytes asked for; a command other than a short upload fails the test.
        for (const QByteArray &cro : CcpTestAccess::queuedCros(*ccp())) {
            QCOMPARE(quint8(cro.at(0)), quint8(CCPAgreement::CcpShortUp));
            reads.append({croAddress(cro), int(cro.at(2))});
        }
        // The speed and coolant channels leave the queue empty as well: the tick takes their
        // values from the mirror without asking the ECU.
        if (read.isEmpty()) {
            QVERIFY(reads.isEmpty());
            return;
        }
        const quint32 from = quint32(ccp()->getVarAdr(read.first()));
        // The last variable is two bytes long, so the run ends two past its address. timeLayout()
        // checks that length for both tables.
        const quint32 to = quint32(ccp()->getVarAdr(read.last())) + 2;
        quint32 next = from;
        for (const auto &r : reads) {
            // Each read has to start where the one before it ended, which rules out gaps, overlaps
            // and a wrong order at once. The last check then holds the end of the run.
            QCOMPARE(r.first, next);
            // A CCP short upload returns five data bytes at the most, so longer stretches have to
            // be split.
            QVERIFY(r.second >= 1 && r.second <= 5);
            next += quint32(r.second);
        }
        QCOMPARE(next, to);
    }

    void timeLayout_data()
    {
        QTest::addColumn<QString>("table");
        QTest::newRow("var") << ":/var.ini";
        QTest::newRow("var_new") << ":/var_new.ini";
    }

    // What the one run of reads rests on: in both tables the sixteen
    // per-cylinder times are two-byte variables, petrol and gas of each
    // cylinder side by side, cylinder by cylinder.
    void timeLayout()
    {
        QFETCH(QString, table);
        // A link of its own, so that loading the other table does not change the variables of the
        // shared window.
        std::unique_ptr<CCPAgreement> link(CcpTestAccess::newIdleLink());
        QVERIFY(CcpTestAccess::loadTable(*link, table));
        const auto &vars = CcpTestAccess::table(*link);
        const quint32 base = vars.value("Inj_Oil_Time_New1").addr;
        // A name missing from the table yields a default entry instead of an error, so the base
        // address is checked before the offsets are measured from it.
        QVERIFY(base != 0);
        for (int k = 1; k <= 8; ++k) {
            const VarInfo petrol = vars.value(QStringLiteral("Inj_Oil_Time_New%1").arg(k));
            const VarInfo gas = vars.value(QStringLiteral("Inj_Gas_Time_New%1").arg(k));
            QCOMPARE(petrol.byte, 2);
            QCOMPARE(gas.byte, 2);
            // Four bytes per cylinder: for k = 3 the petrol time is at base + 8 and the gas time
            // at base + 10. A table laid out otherwise would make the single run of reads miss a
            // channel or reach too far.
            QCOMPARE(petrol.addr, base + quint32(4 * (k - 1)));
            QCOMPARE(gas.addr, petrol.addr + 2);
        }
    }

    // Stored samples and drawn points of a channel are bounded; the oldest
    // go first.
    void samplesBounded()
    {
        mark("r_Speed_Btn");
        QVector<double> full(ScoFile::MaxValues);
        QVector<QCPGraphData> points(ScoFile::MaxValues);
        // Every value equals its position, so the first value left after trimming tells how many
        // were dropped.
        for (int i = 0; i < ScoFile::MaxValues; ++i) {
            full[i] = i;
            points[i] = QCPGraphData(i, i);
        }
        A::scopeSamples(w())["Eng_EngCircleAver_Speed"] = full;
        QCPGraph *g = graph("scope", "Eng_EngCircleAver_Speed");
        // The true says that the points are already sorted by key, which they are, so the
        // container does not sort them again.
        g->data()->set(points, true);
        ccp()->writeVarValue("Eng_EngCircleAver_Speed", 3333);

        // Both stores are full before the first tick, so the very first new sample already has to
        // push out old ones.
        for (int tick = 0; tick < 5; ++tick)
            A::scopeTick(w());

        const QVector<double> kept = A::scopeSamples(w()).value("Eng_EngCircleAver_Speed");
        QVERIFY(kept.size() <= ScoFile::MaxValues);
        // The lower limit leaves room for trimming in blocks, up to 1000 below the maximum, but
        // not for throwing away much more than that.
        QVERIFY(kept.size() >= ScoFile::MaxValues - 1000);
        // In all, MaxValues + 5 samples went in. What is not kept was dropped, and as the values
        // count up from 0, the first one kept must equal that number.
        const int dropped = ScoFile::MaxValues + 5 - kept.size();
        QCOMPARE(kept.first(), double(dropped));
        // The five new samples are at the end, so the sixth from the end is the last old one. It
        // shows that nothing was lost where old and new meet.
        QCOMPARE(kept.at(kept.size() - 6), double(ScoFile::MaxValues - 1));
        QCOMPARE(kept.last(), 3333.0);

        QVERIFY(g->dataCount() <= ScoFile::MaxValues);
        QVERIFY(g->dataCount() >= ScoFile::MaxValues - 1000);
        // The same reckoning for the graph, whose old keys also count up from 0. Samples and
        // points are trimmed in separate stores, so their sizes are not compared with each other.
        QCOMPARE(g->data()->constBegin()->key, double(ScoFile::MaxValues + 5 - g->dataCount()));
        QCOMPARE((g->data()->constEnd() - 1)->value, 3333.0);

        // Points that share one time (a clock set back) do not escape the
        // bound either.
        for (QCPGraphData &p : points)
            p.key = 5;
        // With one key for all of them, cutting by time would remove either all of these points or
        // none. The graph is full again, and the next tick must still bring it within the limit
        // and keep the newest point.
        g->data()->set(points, true);
        A::scopeTick(w());
        QVERIFY(g->dataCount() <= ScoFile::MaxValues);
        QCOMPARE((g->data()->constEnd() - 1)->value, 3333.0);
    }

    // A channel sampled from nothing to past its bound: it holds the bound
    // exactly when it first reaches it, never more, always the newest
    // samples in order; and the samples and the trace stay in the one block
    // each got at the first sample (never grown, so nothing is copied and
    // left behind on the way to the bound).
    void fillsToTheBoundInPlace()
    {
        mark("r_Speed_Btn");
        QCPGraph *g = graph("scope", "Eng_EngCircleAver_Speed");
        // A fresh trace, without room left over from earlier tests.
        g->setData(QSharedPointer<QCPGraphDataContainer>::create());
        const QString name = QStringLiteral("Eng_EngCircleAver_Speed");
        const auto &samples = A::scopeSamples(w());
        // Values 0 to 4999 over and over: one channel's samples in order.
        constexpr int Cycle = 5000;
        const int ticks = ScoFile::MaxValues + 1500;
        const double *samplesBlock = nullptr;
        const QCPGraphData *traceBlock = nullptr;
        for (int i = 0; i < ticks; ++i) {
            ccp()->writeVarValue(name, i % Cycle);
            A::scopeTick(w());
            const QVector<double> &stored = *samples.find(name);
            if (i == 0) {
                samplesBlock = stored.constData();
                traceBlock = &*g->data()->constBegin();
            }
            if (stored.constData() != samplesBlock || &*g->data()->constBegin() != traceBlock)
                QFAIL(qPrintable(QStringLiteral("storage moved at sample %1").arg(i)));
            if (stored.size() > ScoFile::MaxValues || g->dataCount() > ScoFile::MaxValues)
                QFAIL(qPrintable(QStringLiteral("%1 samples, %2 points at sample %3")
                                     .arg(stored.size())
                                     .arg(g->dataCount())
                                     .arg(i)));
            if (i == ScoFile::MaxValues - 1) {
                QCOMPARE(stored.size(), ScoFile::MaxValues);
                QCOMPARE(g->dataCount(), ScoFile::MaxValues);
            }
        }
        // The newest ones, oldest first, ending with the last one sampled.
        const QVector<double> &stored = samples.value(name);
        QVERIFY(stored.size() >= ScoFile::MaxValues - 1000);
        for (int j = 0; j < stored.size(); ++j) {
            const int sample = ticks - stored.size() + j;
            if (stored.at(j) != double(sample % Cycle))
                QFAIL(qPrintable(QStringLiteral("sample %1 holds %2").arg(j).arg(stored.at(j))));
        }
        // The trace drops whole instants: ticks this fast share their
        // millisecond with hundreds of others, so how many it keeps varies.
        const int points = g->dataCount();
        for (int j = 0; j < points; ++j) {
            const double value = g->data()->at(j)->value;
            if (value != double((ticks - points + j) % Cycle))
                QFAIL(qPrintable(QStringLiteral("point %1 holds %2").arg(j).arg(value)));
        }
    }

    // However many channels a plot draws, a tick redraws it at most once;
    // plots without a chosen channel are not redrawn.
    void redrawsBounded()
    {
        for (const ButtonRow &row : buttonRows())
            mark(QLatin1String(row.button));
        button("r_Speed_Btn")->click(); // scope draws nothing
        // Marking the buttons may have left redraws waiting in the event queue; they are carried
        // out now so that they are not counted with the ticks.
        QCoreApplication::processEvents();
        QMap<QString, int> replots;
        QList<QMetaObject::Connection> connections;
        for (const char *p : PlotOfList) {
            const QString name = QLatin1String(p);
            // Counts finished redraws, not requests for them, so several requests merged into one
            // redraw count once.
            connections << connect(plot(name), &QCustomPlot::afterReplot, this,
                                   [&replots, name] { ++replots[name]; });
        }
        const int ticks = 3;
        for (int i = 0; i < ticks; ++i) {
            A::scopeTick(w());
            // Lets the waiting redraws of this tick happen before the next one. Without it the
            // redraws of several ticks could merge, and the count would say nothing about a single
            // tick.
            QCoreApplication::processEvents();
        }
        // The plots outlive this function, while the lambdas hold a reference to the local map.
        // Left connected, the next redraw would write into a map that is gone.
        for (const QMetaObject::Connection &c : connections)
            disconnect(c);
        QCOMPARE(replots.value("scope"), 0);
        for (const char *p : {"scope_2", "scope_3", "scope_4", "scope_5"}) {
            QVERIFY2(
                replots.value(p) >= 1 && replots.value(p) <= ticks,
                qPrintable(QStringLiteral("%1 redrawn %2 times").arg(p).arg(replots.value(p))));
        }
        // Limiting the redraws must not cost samples: the channel has one point for every tick.
        QCOMPARE(graph("scope_2", "Inj_Gas_Time_New8")->dataCount(), ticks);
    }
};

QTEST_MAIN(TestScope)
#include "tst_scope.moc"
