// Page navigation: the tab bars turn the stacked pages, and each switch
// starts the polling timers of the page now shown and stops the others.

#include "MainGUI.h"
#include "MainGUITestAccess.h"
#include "MainWindowFixture.h"
#include "TabBarForm.h"
#include "ui_MainGUI.h"

#include <QtTest>

#include <memory>

using A = MainGUITestAccess;

namespace {

// The timers the page switches start and stop, and the calibration's fault
// watch, which they must leave alone.
const QStringList kPageTimers
    = {"m_EngPyhToothNumTimer", "m_gaspollTimer",   "m_GasFuelTimeTimer",
       "m_autoupdateVarTimer",  "m_OBDUpdateTimer", "updateMainTabIndex5Timer",
       "m_autoupdateProcTimer"};
// Timers no page switch touches.
const QStringList kOtherTimers
    = {"rightGUIUpdataTimer1", "rightGUIUpdataTimer",       "ConnectInfoTimer",
       "m_ScopeTimer",         "m_autoupdateProgressTimer", "m_loadParamTimer"};

} // namespace

// Drives the window through its tab bars and watches which polling timers run afterwards. A
// typical test parks on some other page, starts the page timers by hand, makes one switch and
// compares the names of those still running. Because the timers were all running beforehand, a
// timer that a switch forgets to stop shows up as surely as one it forgets to start. Each test,
// and each data row, gets a window of its own through init() and cleanup(), so no page or timer
// state carries over.
class TestNavigation : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindowFixture> m_f;
    // Valid between init() and cleanup() only; outside them m_f holds no fixture to ask.
    MainGUI *w() const { return m_f->window(); }
    Ui::MainGUI *ui() const { return A::ui(*w()); }
    QTimer *timer(const QString &name) const { return A::timer(*w(), name); }

    // Works on the QTimer objects directly, past the page logic, so a test can set up combinations
    // that no page would produce. start() without an argument keeps the interval a timer already
    // has.
    void setAll(const QStringList &names, bool running)
    {
        for (const QString &n : names) {
            if (running)
                timer(n)->start();
            else
                timer(n)->stop();
        }
    }
    // The result follows the order of names, not the order of starting. Expected lists are
    // compared as whole lists, so they must name their timers in the order of kPageTimers, as in
    // OBD timer, fault timer, watch.
    QStringList running(const QStringList &names) const
    {
        QStringList out;
        for (const QString &n : names) {
            if (timer(n)->isActive())
                out << n;
        }
        return out;
    }
    // The user's choice of a caption: the tab bar's own path.
    void chooseMainPage(int index) { ui()->tabBar_0->setCurrentIndex(index); }
    // Turns the inner pages of the parameter page. It works while another main page is shown too,
    // which mainPages() uses to pick the sub-page in advance.
    void chooseSubPage(int index) { ui()->tabBar_1->setCurrentIndex(index); }

private slots:
    // QtTest calls this before every test function and every data row. If the window does not
    // start, the failed check here keeps the test body from running.
    void init()
    {
        m_f.reset(new MainWindowFixture);
        QVERIFY2(m_f->start(), qPrintable(m_f->errorString()));
    }
    void cleanup() { m_f.reset(); }

    // A turned stack is not enough: the window's own record of the main page and of the sub-page
    // must follow too, since both are compared here. For the third bar only the stack is looked
    // at.
    void tabBarsTurnTheirStacks()
    {
        chooseMainPage(4);
        QCOMPARE(ui()->MainTab->currentIndex(), 4);
        QCOMPARE(A::curMainTab(*w()), 4);
        chooseSubPage(3);
        QCOMPARE(ui()->tabWidget->currentIndex(), 3);
        QCOMPARE(A::curParaTab(*w()), 3);
        ui()->tabBar_2->setCurrentIndex(5);
        QCOMPARE(ui()->tabWidget_2->currentIndex(), 5);
    }

    // Each main page, reached from another one with every page timer
    // running, leaves exactly these running.
    void mainPages_data()
    {
        // The sub-page matters to the expected timers on page 0 alone; the rows of the other pages
        // leave it at 0.
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("subPage");
        QTest::addColumn<QStringList>("expected");
        const QString watch = "m_autoupdateProcTimer";
        QTest::newRow("parameters, vehicle sub-page")
            << 0 << 0 << QStringList {"m_EngPyhToothNumTimer", watch};
        QTest::newRow("parameters, change-over sub-page") << 0 << 1 << QStringList {watch};
        QTest::newRow("parameters, sensor sub-page")
            << 0 << 2 << QStringList {"m_gaspollTimer", watch};
        QTest::newRow("parameters, advanced sub-page")
            << 0 << 3 << QStringList {"m_GasFuelTimeTimer", watch};
        QTest::newRow("parameters, OBD sub-page")
            << 0 << 4 << QStringList {"m_OBDUpdateTimer", watch};
        QTest::newRow("parameters, vehicle information")
            << 0 << 5 << QStringList {"m_EngPyhToothNumTimer", watch};
        QTest::newRow("automatic calibration")
            << 1 << 0 << QStringList {"m_autoupdateVarTimer", watch};
        QTest::newRow("curves") << 2 << 0 << QStringList {watch};
        QTest::newRow("maps") << 3 << 0 << QStringList {watch};
        // The diagnosis page starts the gas-fault timer, whatever its name.
        QTest::newRow("diagnosis") << 4 << 0 << QStringList {"updateMainTabIndex5Timer", watch};
        QTest::newRow("oscilloscope") << 5 << 0 << QStringList {watch};
    }

    void mainPages()
    {
        QFETCH(int, page);
        QFETCH(int, subPage);
        QFETCH(QStringList, expected);
        chooseSubPage(subPage);
        // The switch under test must be a real change, as choosing the page already shown does
        // nothing. Page 5 is therefore reached from 4, and the others from 5.
        chooseMainPage(page == 5 ? 4 : 5);
        // Has to come after the two choices above, which stop timers themselves. Started earlier,
        // some would already be off before the switch under test.
        setAll(kPageTimers, true);
        // These timers may be running or not in a new window, so the test asks for no change
        // rather than for a fixed state.
        const QStringList othersBefore = running(kOtherTimers);
        chooseMainPage(page);
        QCOMPARE(A::curMainTab(*w()), page);
        QCOMPARE(running(kPageTimers), expected);
        QCOMPARE(running(kOtherTimers), othersBefore);
    }

    // Each sub-page, with every page timer running before, keeps only its
    // own.
    void subPages_data()
    {
        QTest::addColumn<int>("subPage");
        QTest::addColumn<QStringList>("expected");
        const QString watch = "m_autoupdateProcTimer";
        // updateMainTabIndex5Timer is not a sub-page timer: it stays.
        const QString faults = "updateMainTabIndex5Timer";
        QTest::newRow("vehicle") << 0 << QStringList {"m_EngPyhToothNumTimer", faults, watch};
        QTest::newRow("change-over") << 1 << QStringList {faults, watch};
        QTest::newRow("sensors") << 2 << QStringList {"m_gaspollTimer", faults, watch};
        QTest::newRow("advanced") << 3 << QStringList {"m_GasFuelTimeTimer", faults, watch};
        QTest::newRow("OBD") << 4 << QStringList {"m_OBDUpdateTimer", faults, watch};
        QTest::newRow("vehicle information")
            << 5 << QStringList {"m_EngPyhToothNumTimer", faults, watch};
    }

    void subPages()
    {
        QFETCH(int, subPage);
        QFETCH(QStringList, expected);
        // Leaves the target first, so that choosing it is a change: sub-page 1 is reached from 2,
        // the others from 1.
        chooseSubPage(subPage == 1 ? 2 : 1);
        setAll(kPageTimers, true);
        chooseSubPage(subPage);
        QCOMPARE(A::curParaTab(*w()), subPage);
        QCOMPARE(running(kPageTimers), expected);
    }

    // Coming back to the parameter page causes no change in the sub-page bar, which still stands
    // at 4. The main page switch itself must therefore start the timer of that sub-page again.
    void parameterPageReplaysItsSubPage()
    {
        chooseSubPage(4);
        QVERIFY(timer("m_OBDUpdateTimer")->isActive());
        chooseMainPage(1);
        QVERIFY(!timer("m_OBDUpdateTimer")->isActive());
        QVERIFY(timer("m_autoupdateVarTimer")->isActive());
        chooseMainPage(0);
        QVERIFY(timer("m_OBDUpdateTimer")->isActive());
        QVERIFY(!timer("m_autoupdateVarTimer")->isActive());
        QCOMPARE(ui()->tabWidget->currentIndex(), 4);
    }

    void diagnosisTimerOnlyOnItsPage()
    {
        chooseMainPage(4);
        QVERIFY(timer("updateMainTabIndex5Timer")->isActive());
        // Alternates page 4 with each of the other five, so the timer is seen to stop on every way
        // out and to start again on the ways back in.
        for (int page : {0, 4, 1, 4, 2, 4, 3, 4, 5}) {
            chooseMainPage(page);
            QCOMPARE(timer("updateMainTabIndex5Timer")->isActive(), page == 4);
        }
    }

    // The automatic calibration's fault watch runs for as long as a
    // calibration runs: no page switch stops or starts it.
    void calibrationWatchIsNoPageTimer()
    {
        timer("m_autoupdateProcTimer")->start();
        for (int sub = 0; sub < 6; ++sub) {
            chooseSubPage(sub);
            QVERIFY2(timer("m_autoupdateProcTimer")->isActive(), qPrintable(QString::number(sub)));
        }
        // Page 0 comes up three times because entering it also replays its sub-page, a second
        // place where the watch could be stopped.
        for (int page : {1, 0, 2, 0, 3, 4, 5, 0}) {
            chooseMainPage(page);
            QVERIFY2(timer("m_autoupdateProcTimer")->isActive(), qPrintable(QString::number(page)));
        }
        // The opposite case: with the watch off, neither leaving the parameter page nor returning
        // to it may start it.
        timer("m_autoupdateProcTimer")->stop();
        chooseMainPage(1);
        chooseMainPage(0);
        QVERIFY(!timer("m_autoupdateProcTimer")->isActive());
    }

    // Choosing the caption of the page already shown starts and stops
    // nothing.
    void samePageChangesNothing()
    {
        chooseMainPage(4);
        chooseSubPage(2);
        setAll(kPageTimers, false);
        // Neither main page 4 nor sub-page 2 uses this timer. If choosing the same page ran the
        // switch again, this timer would stop or another would start, and the comparison would
        // show it.
        timer("m_OBDUpdateTimer")->start();
        chooseMainPage(4);
        QCOMPARE(running(kPageTimers), QStringList {"m_OBDUpdateTimer"});
        chooseMainPage(0);
        // Going to page 0 was a real switch and has started timers, so the state is laid out
        // afresh before sub-page 2 is chosen a second time.
        setAll(kPageTimers, false);
        timer("m_OBDUpdateTimer")->start();
        chooseSubPage(2);
        QCOMPARE(running(kPageTimers), QStringList {"m_OBDUpdateTimer"});
    }
};

QTEST_MAIN(TestNavigation)
#include "tst_navigation.moc"
