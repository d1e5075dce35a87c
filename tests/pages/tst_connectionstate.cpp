// The window's reaction to the link's connection state: the indicator and
// its blink, the progress window while the ECU is read, the refill of the
// pages, and the version line of the title bar with the rows that depend on
// the ECU's version.

#include "CCPAgreement.h"
#include "CcpTestAccess.h"
#include "EcuVersionText.h"
#include "EventLoopWait.h"
#include "MainGUI.h"
#include "MainGUITestAccess.h"
#include "MainWindowFixture.h"
#include "mQToolButton.h"
#include "processDisplay.h"
#include "ui_MainGUI.h"

#include <QApplication>
#include <QSpinBox>
#include <QtTest>

#include <memory>

using A = MainGUITestAccess;

namespace {

// The index into this array is the icon state that MainGUITestAccess reads and sets: 0
// disconnected, 1 connecting, 2 connected. The iconBefore and icon columns of the data tables use
// the same numbers, so a new order here would change what every row means.
const char *const Pictures[]
    = {":/images/Devdisconnected.png", ":/images/connecting.png", ":/images/Devconnect.png"};

// QIcon has no comparison of its own, so both icons are rendered at one size and compared pixel by
// pixel. A null icon counts as no match. The picture number indexes Pictures unchecked and must be
// 0 to 2.
bool showsPicture(const QIcon &icon, int picture)
{
    const QSize size(20, 20);
    return !icon.isNull()
        && icon.pixmap(size).toImage()
        == QIcon(QLatin1String(Pictures[picture])).pixmap(size).toImage();
}

// The progress windows that exist, shown or not.
QList<processDisplay *> progressWindows()
{
    // Found by type among the application's top-level widgets, not through one window, so a
    // progress window left behind by an earlier case is counted too. The pointers are plain ones:
    // the list is out of date as soon as a window is deleted.
    QList<processDisplay *> windows;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *p = qobject_cast<processDisplay *>(w))
            windows << p;
    }
    return windows;
}

// The text is compared whole, so the runs of spaces count, including the two before the software
// version. That version is fixed here and has to change together with the one the window shows.
QString expectedLine(const QString &hardware, const QString &firmware)
{
    return QStringLiteral(
               "Tarvik AUTOGAS   Hardware Ver %1   Firmware Ver %2   Software Ver  0.2.41")
        .arg(hardware, firmware);
}

// The same coding as the cable column of stateReaction: 1 is USBCAN, 0 is USBUART. Any name other
// than "usbcan" gives 0.
QByteArray cableSettings(const QString &cable)
{
    return cable == QLatin1String("usbcan") ? "[General]\nUSBCNCT=1\n" : "[General]\nUSBCNCT=0\n";
}

} // namespace

class TestConnectionState : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindowFixture> m_f;
    MainGUI *w() const { return m_f->window(); }
    Ui::MainGUI *ui() const { return A::ui(*w()); }
    CCPAgreement *ccp() const { return w()->ccp(); }
    // The cases start and stop this timer themselves to set the blink before an announcement, and
    // stop it afterwards.
    QTimer *blinkTimer() const { return A::timer(*w(), QStringLiteral("ConnectInfoTimer")); }

    // The seven widgets that only ECUs with the injector cut delay have.
    QList<QWidget *> cutDelayRows() const
    {
        return {ui()->InjCutdelayTimeLab, ui()->InjCutdelayTime, ui()->lab_i1_2,
                ui()->r_petroladd_0,      ui()->r_petroladd_1,   ui()->r_petroladd_2,
                ui()->r_petroladd_3};
    }

    // This changes the values held by the link object only. The version line follows when
    // updateEcuInfo() or a refill of the pages reads them, and stateReaction() depends on that
    // gap.
    void setVersions(int h, int hc, int s)
    {
        ccp()->writeVarValue(QStringLiteral("HardwareVer"), h);
        ccp()->writeVarValue(QStringLiteral("HardwareVer_C"), hc);
        ccp()->writeVarValue(QStringLiteral("SoftwareVer"), s);
    }

    // The signal carries no state, so the state has to be set before it is emitted for a slot to
    // read the new one. The cases check the result right after this call, without running the
    // event loop in between.
    void announce(int state)
    {
        CcpTestAccess::setState(*ccp(), state);
        emit ccp()->softRunStateChanged();
    }

private slots:
    // One window for the table-driven cases. The link's timers stand still,
    // so only the states a test announces happen.
    void initTestCase()
    {
        m_f.reset(new MainWindowFixture);
        QVERIFY2(m_f->start(), qPrintable(m_f->errorString()));
        CcpTestAccess::stopTimers(*ccp());
    }
    void cleanupTestCase() { m_f.reset(); }

    // ---- The version line ---------------------------------------------------

    void versionLine_data()
    {
        // A version number is split at its last two digits: 612 reads "0.6.12", 1605 reads
        // "0.16.05" and 650 reads "0.6.50". A number of 0 gives "-.-.-".
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("hc");
        QTest::addColumn<int>("s");
        QTest::addColumn<QString>("hardware");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<bool>("cutDelay");
        // The cut delay rows hang on the hardware that is displayed, not on HardwareVer itself:
        // 612 with HardwareVer_C 101 displays "0.1.01" and gets no rows, while 200 with 650
        // displays "0.6.50" and gets them from firmware 406. Family 9 gets them from firmware 345.
        const struct
        {
            const char *name;
            int h, hc, s;
            const char *hardware, *firmware;
            bool cutDelay;
        } rows[] = {
            {"no ECU data", 0, 0, 0, "-.-.-", "-.-.-", false},
            {"hardware 0 hides HardwareVer_C", 0, 650, 410, "-.-.-", "0.4.10", false},
            {"HardwareVer_C 100 still uses HardwareVer", 612, 100, 410, "0.6.12", "0.4.10", true},
            {"HardwareVer_C above 100 wins", 612, 101, 410, "0.1.01", "0.4.10", false},
            {"family 6, firmware 405", 627, 0, 405, "0.6.27", "0.4.05", false},
            {"family 6, firmware 406", 627, 0, 406, "0.6.27", "0.4.06", true},
            {"family 9, firmware 344", 916, 0, 344, "0.9.16", "0.3.44", false},
            {"family 9, firmware 345", 916, 0, 345, "0.9.16", "0.3.45", true},
            {"family 3 never", 360, 0, 999, "0.3.60", "0.9.99", false},
            {"16.05 holds 6.", 1605, 0, 406, "0.16.05", "0.4.06", true},
            {"16.05 before 406", 1605, 0, 405, "0.16.05", "0.4.05", false},
            {"family 6 through HardwareVer_C", 200, 650, 406, "0.6.50", "0.4.06", true},
            {"whole hundreds", 200, 200, 300, "0.2.00", "0.3.00", false},
            {"firmware 0", 627, 0, 0, "0.6.27", "-.-.-", false},
        };
        for (const auto &r : rows)
            QTest::newRow(r.name) << r.h << r.hc << r.s << QString(r.hardware)
                                  << QString(r.firmware) << r.cutDelay;
    }

    void versionLine()
    {
        QFETCH(int, h);
        QFETCH(int, hc);
        QFETCH(int, s);
        QFETCH(QString, hardware);
        QFETCH(QString, firmware);
        QFETCH(bool, cutDelay);

        // The rows start the other way round, so each row shows a change.
        for (QWidget *row : cutDelayRows())
            row->setVisible(!cutDelay);
        setVersions(h, hc, s);
        A::updateEcuInfo(*w());

        QCOMPARE(A::hardwareText(*w()), hardware);
        QCOMPARE(A::softwareText(*w()), firmware);
        QCOMPARE(ui()->eCUInfo->text(), expectedLine(hardware, firmware));
        // isHidden() looks at the row's own flag. isVisible() would also be false whenever the
        // page or window around the row is not shown, whatever the version rule did.
        for (QWidget *row : cutDelayRows())
            QVERIFY2(row->isHidden() == !cutDelay, qPrintable(row->objectName()));
        // The same texts without a window.
        QCOMPARE(EcuVersionText::hardware(h, hc), hardware);
        QCOMPARE(EcuVersionText::firmware(s), firmware);
        // The rule takes the formatted hardware text rather than the number, which is why
        // "0.16.05" passes as family 6: it contains "6.".
        QCOMPARE(EcuVersionText::hasCutDelayRows(hardware, s), cutDelay);
    }

    // ---- The reaction to each announced state ----------------------------

    void stateReaction_data()
    {
        QTest::addColumn<int>("cable"); // 1 USBCAN, 0 USBUART
        QTest::addColumn<int>("iconBefore");
        QTest::addColumn<int>("subBefore");
        QTest::addColumn<bool>("loadedBefore");
        QTest::addColumn<bool>("blinkingBefore");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("icon");
        QTest::addColumn<bool>("blinking");
        QTest::addColumn<int>("sub");
        QTest::addColumn<bool>("refilled");
        QTest::addColumn<bool>("progress");

        // Before: the cable, the picture, the sub-state, pages loaded, the
        // blink running; then the state announced; after: the picture, the
        // blink running, the sub-state, the pages refilled, a progress window.
        const struct
        {
            // In the rows for state 6 the sub-state before decides. With 1 the picture turns to
            // disconnected, and the blink starts only if it was not disconnected already; with 2
            // the picture stays and the blink starts; with 0 neither changes. The refill depends
            // on loadedBefore alone: it happens only while the pages were never loaded.
            const char *name;
            int cable, iconBefore, subBefore;
            bool loadedBefore, blinkingBefore;
            int state, icon;
            bool blinking;
            int sub;
            bool refilled, progress;
        } rows[] = {
            {"0 ends the blink", 1, 1, 2, false, true, 0, 0, false, 2, false, false},
            {"0 while disconnected leaves the blink", 1, 0, 2, false, true, 0, 0, true, 2, false,
             false},
            {"1 with USBUART blinks", 0, 0, 0, false, false, 1, 0, true, 1, false, false},
            {"1 with USBCAN waits", 1, 0, 0, false, false, 1, 0, false, 1, false, false},
            {"2 blinks", 1, 0, 1, false, false, 2, 0, true, 2, false, false},
            {"3 blinks", 1, 0, 2, false, false, 3, 0, true, 2, false, false},
            {"4 opens the progress window", 1, 2, 2, false, false, 4, 2, true, 2, false, true},
            {"5 refills and shows connected", 1, 1, 2, false, true, 5, 2, false, 2, true, false},
            {"5 again refills again", 1, 2, 2, true, false, 5, 2, false, 2, true, false},
            {"6 without cable: disconnected, blinking, refilled", 0, 1, 1, false, false, 6, 0, true,
             1, true, false},
            {"6 without cable, already disconnected", 0, 0, 1, false, false, 6, 0, false, 1, true,
             false},
            {"6 with the cable answered blinks", 1, 2, 2, false, false, 6, 2, true, 2, true, false},
            {"6 before any port", 1, 1, 0, false, false, 6, 1, false, 0, true, false},
            {"6 after a ready ECU does not refill", 0, 1, 1, true, false, 6, 0, true, 1, false,
             false},
        };
        // The values must be streamed in the order of the addColumn() calls above, which is also
        // the order of the struct's fields.
        for (const auto &r : rows)
            QTest::newRow(r.name) << r.cable << r.iconBefore << r.subBefore << r.loadedBefore
                                  << r.blinkingBefore << r.state << r.icon << r.blinking << r.sub
                                  << r.refilled << r.progress;
    }

    void stateReaction()
    {
        QFETCH(int, cable);
        QFETCH(int, iconBefore);
        QFETCH(int, subBefore);
        QFETCH(bool, loadedBefore);
        QFETCH(bool, blinkingBefore);
        QFETCH(int, state);
        QFETCH(int, icon);
        QFETCH(bool, blinking);
        QFETCH(int, sub);
        QFETCH(bool, refilled);
        QFETCH(bool, progress);

        ccp()->setConnectInterface(cable);
        // The picture before, shown for real.
        ui()->ConnectInfo_dispaly->setIcon(QIcon(QLatin1String(Pictures[iconBefore])));
        A::setConnIconState(*w(), iconBefore);
        A::setConnSubState(*w(), subBefore);
        A::setPagesLoaded(*w(), loadedBefore);
        if (blinkingBefore)
            blinkTimer()->start();
        else
            blinkTimer()->stop();
        // What a refill would show: a firmware number the line does not
        // show yet.
        setVersions(627, 0, 0);
        A::updateEcuInfo(*w());
        setVersions(627, 0, 410);
        // The vehicle's information, another mileage on show than stored.
        auto *mileage = ui()->carInfo->findChild<QSpinBox *>(QStringLiteral("milageSBox"));
        QVERIFY(mileage);
        {
            // Shown, not typed: with no ECU ready a typed value would be
            // refused and taken back.
            const QSignalBlocker quiet(mileage);
            mileage->setValue(1000);
        }
        ccp()->writeVarValue(QStringLiteral("Milage_total"), 4321);
        qDeleteAll(progressWindows());

        announce(state);

        QCOMPARE(A::connIconState(*w()), icon);
        QVERIFY(showsPicture(ui()->ConnectInfo_dispaly->icon(), icon));
        QCOMPARE(blinkTimer()->isActive(), blinking);
        QCOMPARE(A::connSubState(*w()), sub);
        QCOMPARE(ui()->eCUInfo->text().contains(QLatin1String("Firmware Ver 0.4.10")), refilled);
        QCOMPARE(A::pagesLoaded(*w()), loadedBefore || state == 5);
        QCOMPARE(A::hasProgressWindow(*w()), progress);
        const QList<processDisplay *> windows = progressWindows();
        QCOMPARE(windows.size(), progress ? 1 : 0);
        if (progress) {
            QVERIFY(windows.first()->isVisible());
            QCOMPARE(windows.first()->windowTitle(), QStringLiteral("数据加载中"));
            qDeleteAll(windows);
            QVERIFY(!A::hasProgressWindow(*w()));
        }
        if (state == 5)
            QCOMPARE(A::connHardwareVer(*w()), 627);
        // Only a ready ECU fills the vehicle's information.
        QCOMPARE(mileage->value(), state == 5 ? 4321 : 1000);
        blinkTimer()->stop();
    }

    // A reconnection reads the ECU again: each state 4 a window of its own,
    // never two at once; each one goes once its read is through.
    void progressWindowPerRead()
    {
        qDeleteAll(progressWindows());
        // Cleared first, so that the check at the end shows this read set it and not an earlier
        // one.
        ccp()->m_dataLoaded = false;
        announce(4);
        // A QPointer turns null when its object is destroyed. The second state 4 must therefore
        // delete the first window at once; hiding it, or deleteLater(), would leave the pointer
        // set, as no event loop runs before the check.
        const QPointer<processDisplay> first = progressWindows().value(0);
        QVERIFY(first);
        announce(4);
        QVERIFY(!first);
        QCOMPARE(progressWindows().size(), 1);
        QVERIFY(A::hasProgressWindow(*w()));
        // The queue is empty: the read is through at the window's first look.
        QVERIFY(waitUntil([&] { return progressWindows().isEmpty(); }, 2000));
        QVERIFY(!A::hasProgressWindow(*w()));
        QVERIFY(ccp()->m_dataLoaded);
        blinkTimer()->stop();
    }

    // ---- The blink ---------------------------------------------------------

    void blink_data()
    {
        // The phase before decides the next picture, whatever picture is shown: true gives
        // connected (2) and turns the phase to false, false gives connecting (1) and turns it to
        // true.
        QTest::addColumn<int>("iconBefore");
        QTest::addColumn<bool>("phaseBefore");
        QTest::addColumn<int>("icon");
        QTest::addColumn<bool>("phase");
        QTest::newRow("connecting, to connected") << 1 << true << 2 << false;
        QTest::newRow("disconnected, to connected") << 0 << true << 2 << false;
        QTest::newRow("connected stays") << 2 << true << 2 << false;
        QTest::newRow("connected, to connecting") << 2 << false << 1 << true;
        QTest::newRow("disconnected, to connecting") << 0 << false << 1 << true;
    }

    void blink()
    {
        QFETCH(int, iconBefore);
        QFETCH(bool, phaseBefore);
        QFETCH(int, icon);
        QFETCH(bool, phase);
        ui()->ConnectInfo_dispaly->setIcon(QIcon(QLatin1String(Pictures[iconBefore])));
        A::setConnIconState(*w(), iconBefore);
        A::setConnBlink(*w(), phaseBefore);
        // One blink step is made by hand, so the case needs no running timer. The slot is found by
        // its name at run time, so renaming it is not caught by the compiler.
        QMetaObject::invokeMethod(w(), "ConnectInfoTimerTo");
        QCOMPARE(A::connIconState(*w()), icon);
        QCOMPARE(A::connBlink(*w()), phase);
        QVERIFY(showsPicture(ui()->ConnectInfo_dispaly->icon(), icon));
    }

    // ---- Against the simulated ECU -------------------------------------------

    // From the port search to the refilled pages: the indicator blinks while
    // the link is built, the progress window is up while every variable is
    // read, and the version line shows the ECU's versions.
    void connectionToTheEcu_data()
    {
        // The args go to the simulator after the cable. In the second row hardware-c 101 is above
        // 100, so the line shows 0.1.01 although the hardware is 612, and the cut delay row stays
        // hidden.
        QTest::addColumn<QString>("cable");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("cutDelay");
        QTest::newRow("usbcan, older table")
            << "usbcan" << QStringList {"--table", "var", "--hardware", "627", "--software", "406"}
            << expectedLine("0.6.27", "0.4.06") << true;
        QTest::newRow("usbuart, newer table")
            << "usbuart" << QStringList {"--table",      "var_new", "--hardware", "612",
                                         "--hardware-c", "101",     "--software", "344"}
            << expectedLine("0.1.01", "0.3.44") << false;
    }

    void connectionToTheEcu()
    {
        QFETCH(QString, cable);
        QFETCH(QStringList, args);
        QFETCH(QString, line);
        QFETCH(bool, cutDelay);

        MainWindowFixture f(MainWindowFixture::Ecusim);
        // Written before start(), so that the window comes up with the same cable the simulator is
        // started with.
        QVERIFY(
            f.appDir().writeFile(QStringLiteral("AppSysSet/interFace.ini"), cableSettings(cable)));
        QVERIFY2(f.start(QStringList {"--cable", cable} + args), qPrintable(f.errorString()));
        MainGUI *win = f.window();
        QTimer *blinking = A::timer(*win, QStringLiteral("ConnectInfoTimer"));
        // What the window shows as each state is announced.
        QList<bool> blinkAt;
        QList<bool> progressAt;
        QString progressTitle;
        // Slots run in the order they were connected. This one is connected after the window's
        // own, so it records the window as it is once the window has reacted to the state, not
        // before.
        connect(win->ccp(), &CCPAgreement::softRunStateChanged, win, [&] {
            blinkAt << blinking->isActive();
            progressAt << A::hasProgressWindow(*win);
            if (A::hasProgressWindow(*win) && progressTitle.isEmpty())
                progressTitle = progressWindows().value(0)->windowTitle();
        });
        QVERIFY2(f.waitForReady(), qPrintable(f.errorString()));

        // The whole sequence is compared, so a state that is skipped, repeated or out of order
        // fails here. The recorded lists below have one entry per announced state, in the same
        // order.
        QCOMPARE(f.announced(), (QList<int> {1, 2, 3, 4, 5}));
        // USBUART blinks from state 1, USBCAN from 2; the read ends it.
        QCOMPARE(blinkAt, (QList<bool> {cable == "usbuart", true, true, true, false}));
        // Only the first four states are compared. At state 5 the progress window may still be up
        // or already gone, since it closes by itself once the read is through.
        QCOMPARE(progressAt.mid(0, 4), (QList<bool> {false, false, false, true}));
        QCOMPARE(progressTitle, QStringLiteral("数据加载中"));
        QVERIFY(showsPicture(A::ui(*win)->ConnectInfo_dispaly->icon(), 2));
        QVERIFY(A::pagesLoaded(*win));
        QCOMPARE(A::ui(*win)->eCUInfo->text(), line);
        // indexOf() matches whole entries, so "--hardware-c" is not taken for "--hardware". In the
        // second row the number kept is 612, although the line displays the version from
        // hardware-c.
        QCOMPARE(A::connHardwareVer(*win), args.at(args.indexOf("--hardware") + 1).toInt());
        QCOMPARE(A::ui(*win)->InjCutdelayTime->isHidden(), !cutDelay);
        // The progress window goes by itself once the read is through.
        QVERIFY(waitUntil([&] { return !A::hasProgressWindow(*win); }, 5000));
        QVERIFY(progressWindows().isEmpty());
        QVERIFY(win->ccp()->m_dataLoaded);
    }
};

// The macro supplies main() with a QApplication, which the widgets need. The moc file is included
// below because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestConnectionState)
#include "tst_connectionstate.moc"
