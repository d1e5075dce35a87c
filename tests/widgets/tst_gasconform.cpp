// The gas/petrol switch: indicators and gauge from the mirror, the short
// click and the 2 s hold, and a click while other commands are queued.
#define QTEST_QPA_MOUSE_HANDLING
#include <QtTest>

#include "GasConForm.h"
#include "TestSupport.h"
#include "WidgetsCcpFixture.h"
#include "mQToolButton.h"

#include <QToolButton>

namespace {

// Which of the LED pictures a button shows.
QString ledShown(const QToolButton *led)
{
    // Pictures are told apart by rendering both at 15 by 15 and comparing the pixels. An icon that
    // matches none of the three gives "?", which makes the comparison fail with a readable value.
    const QImage shown = led->icon().pixmap(QSize(15, 15)).toImage();
    const QList<QPair<QString, QString>> images = {{"off", ":/images/Led_Off.png"},
                                                   {"gas", ":/images/Led_Gas_On.png"},
                                                   {"pet", ":/images/Led_Pet_On.png"}};
    for (const auto &image : images) {
        if (QIcon(image.second).pixmap(QSize(15, 15)).toImage() == shown)
            return image.first;
    }
    return QStringLiteral("?");
}

QString describe(const QByteArray &cro)
{
    // Two hex digits per byte with spaces between, so the first two characters are the command
    // code.
    return QString::fromLatin1(cro.toHex(' '));
}

QStringList describeAll(const QList<CmdEntry> &queue)
{
    QStringList out;
    for (const CmdEntry &e : queue)
        out.append(describe(e.cro));
    return out;
}

} // namespace

class TestGasConForm : public QObject
{
    Q_OBJECT

private:
    struct Fixture : WidgetsCcpFixture
    {
        GasConForm *form;
        Fixture()
        {
            form = new GasConForm(nullptr, ccp.get());
            // The tests drive the slots themselves.
            form->updateTimer()->stop();
            form->show();
        }
        // The form uses the ccp object of the base fixture. This destructor runs before the base
        // is torn down, so the form is gone before the object it points to.
        ~Fixture() { delete form; }
        // State 5 is the one in which the form shows values and polls; with 0 or 4 the tests
        // expect it dark.
        void ready() { CcpTestAccess::setState(*ccp, 5); }
        void set(int fuel, int gauge)
        {
            setRaw("Fuel_State", quint32(fuel));
            setRaw("SwitchPresMeter", quint32(gauge));
        }
        // The slot is called by name through the meta-object, and the check fails if no such slot
        // exists.
        void poll() { QVERIFY(QMetaObject::invokeMethod(form, "m_gasconformUpdataTimerTo")); }
        void blink() { QVERIFY(QMetaObject::invokeMethod(form, "m_fastFlashTimerTo")); }
        void chase() { QVERIFY(QMetaObject::invokeMethod(form, "gasLowTimerTo")); }
        QToolButton *child(const QString &name) const
        {
            return form->findChild<QToolButton *>(name);
        }
        // Gives the five gauge LEDs as one string, from m_gasLed0 to m_gasLed4, such as "off gas
        // gas off off" for level 3.
        QString gauge() const
        {
            QStringList leds;
            for (int i = 0; i < 5; ++i)
                leds.append(ledShown(child(QStringLiteral("m_gasLed%1").arg(i))));
            return leds.join(' ');
        }
        QString gasLed() const { return ledShown(child(QStringLiteral("m_gasoilLed_2"))); }
        QString petLed() const { return ledShown(child(QStringLiteral("m_gasoilLed_3"))); }
        mQToolButton *button() const
        {
            // mQToolButton has no meta-object of its own, so the child is looked up as a
            // QToolButton and then cast.
            return static_cast<mQToolButton *>(child(QStringLiteral("m_gasConBtn")));
        }
        // The Fuel_State writes queued so far, in order.
        QList<int> fuelWrites() const
        {
            QList<int> values;
            const quint32 a = addr("Fuel_State");
            const QList<CmdEntry> &q = queue();
            // A write takes two neighbouring entries: SET_MTA with the address, then the download
            // with the value. The loop stops one short of the end so that the entry after the
            // current one can be read.
            for (int i = 0; i + 1 < q.size(); ++i) {
                const QByteArray &cro = q.at(i).cro;
                if (quint8(cro.at(0)) != CCPAgreement::CcpSetMta)
                    continue;
                // The address is in bytes 4 to 7, highest byte first: 20 00 12 34 gives
                // 0x20001234. The casts to quint8 keep bytes of 0x80 and above from being
                // sign-extended where char is signed.
                const quint32 at = (quint32(quint8(cro.at(4))) << 24)
                    | (quint32(quint8(cro.at(5))) << 16) | (quint32(quint8(cro.at(6))) << 8)
                    | quint32(quint8(cro.at(7)));
                if (at == a)
                    values.append(quint8(q.at(i + 1).cro.at(3)));
            }
            return values;
        }
    };

private slots:
    // QtTest skips all the other tests when this one fails, so a fixture that didn't load is
    // reported once.
    void initTestCase() { QVERIFY(WidgetsCcpFixture().loaded); }

    void darkUntilReady()
    {
        Fixture f;
        f.set(3, 160);
        QCOMPARE(f.form->updateTimer()->interval(), 500);
        f.poll();
        QCOMPARE(f.gasLed(), QStringLiteral("off"));
        QCOMPARE(f.petLed(), QStringLiteral("off"));
        QCOMPARE(f.gauge(), QStringLiteral("off off off off off"));
        QCOMPARE(f.form->ledLevel(), 0);
        // Until the link is ready, a poll must not queue reads either.
        QVERIFY(f.queue().isEmpty());

        // Ready, then the link drops: dark again.
        f.ready();
        f.poll();
        QCOMPARE(f.gasLed(), QStringLiteral("gas"));
        QCOMPARE(f.form->ledLevel(), 5);
        CcpTestAccess::setState(*f.ccp, 0);
        f.poll();
        QCOMPARE(f.gasLed(), QStringLiteral("off"));
        QCOMPARE(f.gauge(), QStringLiteral("off off off off off"));
    }

    void pollQueuesReads()
    {
        Fixture f;
        f.ready();
        f.poll();
        // One poll queues one read for each of the two variables, the fuel state first. Byte 7
        // holds the lowest address byte, enough to tell them apart.
        QCOMPARE(f.queue().size(), 2);
        QCOMPARE(quint8(f.queue().at(0).cro.at(0)), quint8(CCPAgreement::CcpShortUp));
        QCOMPARE(quint8(f.queue().at(0).cro.at(7)), quint8(f.addr("Fuel_State")));
        QCOMPARE(quint8(f.queue().at(1).cro.at(7)), quint8(f.addr("SwitchPresMeter")));
    }

    // 0 is petrol, 1 is gas that still waits, and 5 and 11 share a mode with petrol lit and gas
    // blinking. The other values listed, 255 among them, show steady gas.
    void modes_data()
    {
        QTest::addColumn<int>("fuel");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("gas"); // "blink" when left to the flashing
        QTest::addColumn<QString>("pet");
        QTest::addColumn<int>("flashMs"); // 0: stopped
        QTest::newRow("petrol") << 0 << 0 << "off"
                                << "pet" << 0;
        QTest::newRow("gas, waiting") << 1 << 3 << "blink"
                                      << "off" << 500;
        QTest::newRow("5") << 5 << 2 << "blink"
                           << "pet" << 1000;
        QTest::newRow("11") << 11 << 2 << "blink"
                            << "pet" << 1000;
        QTest::newRow("forced gas") << 3 << 1 << "gas"
                                    << "off" << 0;
        QTest::newRow("2") << 2 << 1 << "gas"
                           << "off" << 0;
        QTest::newRow("10") << 10 << 1 << "gas"
                            << "off" << 0;
        QTest::newRow("12") << 12 << 1 << "gas"
                            << "off" << 0;
        QTest::newRow("255") << 255 << 1 << "gas"
                             << "off" << 0;
    }

    void modes()
    {
        QFETCH(int, fuel);
        QFETCH(int, mode);
        QFETCH(QString, gas);
        QFETCH(QString, pet);
        QFETCH(int, flashMs);
        Fixture f;
        f.ready();
        // Gauge code 176 leaves the gauge dark, which keeps it out of this test.
        f.set(fuel, 176);
        f.poll();
        QCOMPARE(f.form->ledMode(), mode);
        QCOMPARE(f.petLed(), pet);
        QCOMPARE(f.form->flashTimer()->isActive(), flashMs != 0);
        if (flashMs)
            QCOMPARE(f.form->flashTimer()->interval(), flashMs);
        if (gas != QLatin1String("blink")) {
            QCOMPARE(f.gasLed(), gas);
            return;
        }
        // The gas indicator changes on every tick of the flash timer.
        QStringList seen;
        for (int i = 0; i < 4; ++i) {
            f.blink();
            seen.append(f.gasLed());
        }
        QCOMPARE(seen, (QStringList {"gas", "off", "gas", "off"}));
        // A poll in the same mode does not restart the running timer.
        const int remaining = f.form->flashTimer()->remainingTime();
        // The wait lets the remaining time run down. A poll that restarted the timer would put it
        // back to the full 500 or 1000 ms and fail the check below.
        QTest::qWait(50);
        f.poll();
        QVERIFY(f.form->flashTimer()->remainingTime() <= remaining);
        // Not ready: the blinking indicator goes dark.
        f.blink();
        CcpTestAccess::setState(*f.ccp, 4);
        f.blink();
        QCOMPARE(f.gasLed(), QStringLiteral("off"));
    }

    void blinkStopsWithPetrol()
    {
        Fixture f;
        f.ready();
        f.set(1, 176);
        f.poll();
        // One tick leaves the gas LED lit, so the change to petrol has to turn it off as well as
        // stop the timer.
        f.blink();
        QCOMPARE(f.gasLed(), QStringLiteral("gas"));
        f.set(0, 176);
        f.poll();
        QVERIFY(!f.form->flashTimer()->isActive());
        QCOMPARE(f.gasLed(), QStringLiteral("off"));
        QCOMPARE(f.petLed(), QStringLiteral("pet"));
    }

    // Codes 96 to 160 are 16 apart and stand for levels 1 to 5: (128 - 80) / 16 = 3. Level 1
    // lights only the first LED, with the petrol picture; higher levels leave that one off and
    // light the next ones with the gas picture.
    void gauge_data()
    {
        QTest::addColumn<int>("fuel");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("leds");
        QTest::addColumn<bool>("flash");
        QTest::addColumn<bool>("toFull");
        QTest::newRow("96: level 1") << 3 << 96 << "pet off off off off" << false << false;
        QTest::newRow("112: level 2") << 3 << 112 << "off gas off off off" << false << false;
        QTest::newRow("128: level 3") << 3 << 128 << "off gas gas off off" << false << false;
        QTest::newRow("144: level 4") << 3 << 144 << "off gas gas gas off" << false << false;
        QTest::newRow("160: level 5") << 3 << 160 << "off gas gas gas gas" << false << false;
        QTest::newRow("176: dark") << 3 << 176 << "off off off off off" << false << false;
        QTest::newRow("100: not a code") << 3 << 100 << "off off off off off" << false << false;
        QTest::newRow("0") << 3 << 0 << "off off off off off" << false << false;
        // 192 leaves the gauge as it was (level 4 from the first poll).
        QTest::newRow("192") << 3 << 192 << "off gas gas gas off" << true << false;
        QTest::newRow("208") << 3 << 208 << "off off off off off" << true << true;
        // On petrol the code counts as 176.
        QTest::newRow("petrol, 160") << 0 << 160 << "off off off off off" << false << false;
    }

    void gauge()
    {
        QFETCH(int, fuel);
        QFETCH(int, code);
        QFETCH(QString, leds);
        QFETCH(bool, flash);
        QFETCH(bool, toFull);
        Fixture f;
        f.ready();
        // Starting from level 4 tells a gauge that was left alone, as with 192, from one that was
        // switched off.
        f.set(3, 144);
        f.poll();
        f.set(fuel, code);
        f.poll();
        QCOMPARE(f.gauge(), leds);
        QCOMPARE(f.form->gaugeFlashRequested(), flash);
        QCOMPARE(f.form->gaugeFlashToFull(), toFull);
        QVERIFY(!f.form->lowTimer()->isActive());
    }

    // Code 80 starts a timer that steps the level instead of showing a fixed one. The first tick
    // gives 5, and from there it wraps to 1 and counts up.
    void lowLevelChase()
    {
        Fixture f;
        f.ready();
        f.set(3, 80);
        f.poll();
        QVERIFY(f.form->lowTimer()->isActive());
        QCOMPARE(f.form->lowTimer()->interval(), 1000);
        QStringList levels;
        for (int i = 0; i < 7; ++i) {
            f.chase();
            levels.append(QString::number(f.form->ledLevel()));
            // Polls in between leave the chase alone.
            f.poll();
        }
        QCOMPARE(levels.join(' '), QStringLiteral("5 1 2 3 4 5 1"));
        f.set(3, 128);
        f.poll();
        QCOMPARE(f.gauge(), QStringLiteral("off gas gas off off"));
        QVERIFY(!f.form->lowTimer()->isActive());
        // The step carries on where it stopped.
        f.set(3, 80);
        f.poll();
        f.chase();
        // The last step before the pause was 1, so the next is 2, not 5 as on the very first tick.
        QCOMPARE(f.form->ledLevel(), 2);
    }

    void chaseRunsByItself()
    {
        Fixture f;
        f.ready();
        f.set(3, 80);
        f.poll();
        // The chase timer ticks once a second; 5 s per step allows for a slow machine.
        QTRY_COMPARE_WITH_TIMEOUT(f.form->ledLevel(), 5, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(f.form->ledLevel(), 1, 5000);
    }

    void setLedLevel_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("leds");
        QTest::newRow("0") << 0 << "off off off off off";
        QTest::newRow("1") << 1 << "pet off off off off";
        QTest::newRow("2") << 2 << "off gas off off off";
        QTest::newRow("5") << 5 << "off gas gas gas gas";
        // Out of range: only remembered, the LEDs keep level 3.
        QTest::newRow("6") << 6 << "off gas gas off off";
        QTest::newRow("-1") << -1 << "off gas gas off off";
    }

    void setLedLevel()
    {
        QFETCH(int, level);
        QFETCH(QString, leds);
        Fixture f;
        // Level 3 is lit first, so an out-of-range level that changed the LEDs would show.
        // ledLevel still returns the rejected number.
        f.form->setLedLevel(3);
        f.form->setLedLevel(level);
        QCOMPARE(f.gauge(), leds);
        QCOMPARE(f.form->ledLevel(), level);
    }

    // Only 0 switches to gas, written as 1. The other states tried here, forced gas included, go
    // back to 0.
    void shortClickToggles_data()
    {
        QTest::addColumn<int>("fuel");
        QTest::addColumn<int>("written");
        QTest::newRow("petrol to gas") << 0 << 1;
        QTest::newRow("forced gas to petrol") << 3 << 0;
        QTest::newRow("gas to petrol") << 1 << 0;
    }

    void shortClickToggles()
    {
        QFETCH(int, fuel);
        QFETCH(int, written);
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(f.form));
        f.setRaw("Fuel_State", quint32(fuel));
        QTest::mousePress(f.button(), Qt::LeftButton);
        // Half of the 2 s hold time, so the press still counts as a short click.
        QTest::qWait(1000);
        QTest::mouseRelease(f.button(), Qt::LeftButton);
        QCOMPARE(f.fuelWrites(), QList<int> {written});
        // The mirror takes the new value at once, without waiting for the queued write to go out.
        QCOMPARE(f.ccp->getVarValue(QStringLiteral("Fuel_State")), written);
    }

    void holdForcesGas()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(f.form));
        f.setRaw("Fuel_State", 0);
        const QImage gasIcon = QIcon(":/images/gas_button.png").pixmap(40, 40).toImage();
        const QImage petrolIcon = QIcon(":/images/oil_button.png").pixmap(40, 40).toImage();
        // The icon follows the press, not the fuel: gas picture at rest, petrol picture while
        // held, and the gas picture again after release.
        QCOMPARE(f.button()->icon().pixmap(40, 40).toImage(), gasIcon);

        QElapsedTimer held;
        // Started before the press, so the measured time can't come out shorter than the time the
        // button was really held.
        held.start();
        QTest::mousePress(f.button(), Qt::LeftButton);
        QCOMPARE(f.button()->icon().pixmap(40, 40).toImage(), petrolIcon);
        QVERIFY(f.form->holdTimer()->isActive());
        QCOMPARE(f.form->holdTimer()->interval(), 2000);
        QVERIFY(f.fuelWrites().isEmpty());
        // The write comes while the button is still down, when the hold timer fires, and not on
        // release.
        QTRY_COMPARE_WITH_TIMEOUT(f.fuelWrites(), QList<int> {3}, 10000);
        // Coarse timers may fire up to 5 % early.
        QVERIFY2(held.elapsed() >= 1900, qPrintable(QString::number(held.elapsed())));
        // Held on past the 2 s: still just the one write.
        QTest::qWait(500);
        QCOMPARE(f.fuelWrites(), QList<int> {3});
        QVERIFY(!f.form->holdTimer()->isActive());
        QVERIFY(!f.button()->getCheckMark());
        QTest::mouseRelease(f.button(), Qt::LeftButton);
        // The release after a hold writes nothing more.
        QCOMPARE(f.fuelWrites(), QList<int> {3});
        QCOMPARE(f.ccp->getVarValue(QStringLiteral("Fuel_State")), 3);
        QCOMPARE(f.button()->icon().pixmap(40, 40).toImage(), gasIcon);

        // The next short press toggles again.
        QTest::mouseClick(f.button(), Qt::LeftButton);
        // The hold left 3 in the mirror, so the following click writes 0. It also shows that the
        // hold doesn't swallow the next click.
        QCOMPARE(f.fuelWrites(), (QList<int> {3, 0}));
    }

    void pressDraggedOffWritesNothing()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(f.form));
        QTest::mousePress(f.button(), Qt::LeftButton);
        // Five pixels up and left of the button's corner, in the form's coordinates. Releasing
        // there ends the press without a click, and the hold timer must stop too.
        const QPoint outside = f.button()->mapTo(f.form, QPoint(0, 0)) - QPoint(5, 5);
        QTest::mouseMove(f.form, outside);
        QTest::mouseRelease(f.form, Qt::LeftButton, {}, outside);
        QVERIFY(!f.form->holdTimer()->isActive());
        QVERIFY(f.fuelWrites().isEmpty());
        QVERIFY(f.queue().isEmpty());
    }

    // The click's two commands go ahead of waiting ones, but never into a sequence already begun
    // or before an earlier fuel write. A sent head read gives index 1. A started "w" is two
    // entries, giving 2, and a started "M" is five, giving 5. In "rrFrr" the earlier write fills
    // entries 2 and 3, giving 4.
    void clickKeepsQueuedCommands_data()
    {
        QTest::addColumn<QString>("shape");
        QTest::addColumn<bool>("headSent");
        QTest::addColumn<int>("insertAt");
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("reads, none sent") << "rrrr" << false << 0;
        QTest::newRow("reads, head in flight") << "rrrr" << true << 1;
        QTest::newRow("write in flight") << "wr" << true << 2;
        QTest::newRow("write not yet sent") << "wrw" << false << 0;
        QTest::newRow("read in flight, then a write") << "rwr" << true << 1;
        QTest::newRow("run in flight") << "Mr" << true << 5;
        QTest::newRow("run not yet sent") << "Mr" << false << 0;
        // F: an earlier write of Fuel_State itself, which must land first.
        QTest::newRow("earlier fuel write") << "rrFrr" << false << 4;
        QTest::newRow("earlier fuel write in flight") << "Frr" << true << 2;
    }

    // Fills the queue from the shape string, clicks once, then cuts the click's two commands out
    // at the expected index. What remains must equal the queue before the click, so nothing was
    // lost, reordered or split.
    void clickKeepsQueuedCommands()
    {
        QFETCH(QString, shape);
        QFETCH(bool, headSent);
        QFETCH(int, insertAt);
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(f.form));
        f.setRaw("Fuel_State", 0);
        // r: a read; w: a variable write (SET_MTA, DNLOAD); M: a run of
        // SET_MTA, DNLOAD_6, DNLOAD_6, DNLOAD_6, DNLOAD at one address.
        quint32 speed = 800;
        // Each read of another variable: polling the same one again while its
        // read waits would queue nothing.
        const QStringList readNames {"Gas_Pressure", "Milage_total", "MakeYear", "SwitchPresMeter"};
        int reads = 0;
        for (QChar c : shape) {
            if (c == 'r') {
                f.ccp->addPollingOneVar(readNames.at(reads++ % readNames.size()));
            } else if (c == 'w') {
                // The value rises with each write, so two writes in one shape differ and a swap
                // would be noticed.
                f.ccp->writeVarValue(QStringLiteral("Eng_Speed_Min_C"), speed++);
            } else if (c == 'F') {
                f.ccp->writeVarValue(QStringLiteral("Fuel_State"), 5);
            } else {
                f.ccp->sendSetMtaCmd(f.addr("Petrol_Map"));
                for (int i = 0; i < 3; ++i)
                    f.ccp->sendDownload6Cmd(QByteArray(6, char(i + 1)));
                f.ccp->sendDownloadCmd(QByteArray(3, char(9)));
            }
        }
        // Sends the head of the queue, which then counts as in flight; the snapshot is taken after
        // this.
        if (headSent)
            f.ccp->sendCmdListData();
        const QStringList before = describeAll(f.queue());

        QTest::mouseClick(f.button(), Qt::LeftButton);

        QStringList after = describeAll(f.queue());
        QCOMPARE(after.size(), before.size() + 2);
        const QStringList fuelWrite = after.mid(insertAt, 2);
        after.erase(after.begin() + insertAt, after.begin() + insertAt + 2);
        // Everything queued before is still there, in order.
        QCOMPARE(after, before);
        // The click toggles what the mirror holds: 0, or the 5 of the earlier write.
        QCOMPARE(f.fuelWrites().last(), shape.contains('F') ? 0 : 1);
        // 02 is SET_MTA and 03 is DNLOAD. The address must come directly before the data, since a
        // download goes to wherever the last SET_MTA pointed.
        QCOMPARE(fuelWrite.at(0).left(2), QStringLiteral("02"));
        QCOMPARE(fuelWrite.at(1).left(2), QStringLiteral("03"));
    }

    // Without a connection the switch is refused with a word, and neither
    // the queue nor the mirror takes a value.
    void clickWhileDisconnectedQueuesNothing()
    {
        Fixture f;
        RecordingNotifier notifier;
        QVERIFY(QTest::qWaitForWindowExposed(f.form));
        f.ccp->m_connected = false;
        const qint32 fuel = f.ccp->getVarValue(QStringLiteral("Fuel_State"));
        QTest::mouseClick(f.button(), Qt::LeftButton);
        QVERIFY(f.queue().isEmpty());
        QCOMPARE(f.ccp->getVarValue(QStringLiteral("Fuel_State")), fuel);
        QCOMPARE(notifier.messages().size(), 1);
        QCOMPARE(notifier.messages().first().text,
                 QStringLiteral("ECU未连接或数据尚未读取完毕，请连接ECU后再试！"));
    }
};

QTEST_MAIN(TestGasConForm)
#include "tst_gasconform.moc"
