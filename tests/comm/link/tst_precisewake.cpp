// The scheduler's sub-millisecond wake-up: never sooner than asked, once per
// start, replaced by a new start, silenced by stop, and not woken early by
// an expiry of an earlier wait that the event loop saw but had not served.

#include "EventLoopWait.h"
#include "PreciseWake.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QSocketNotifier>
#include <QtTest>

#include <unistd.h>

class TestPreciseWake : public QObject
{
    Q_OBJECT

private slots:
    void neverSooner_data()
    {
        QTest::addColumn<qint64>("waitNs");
        QTest::newRow("no wait") << qint64(0);
        QTest::newRow("a negative wait") << qint64(-5000);
        QTest::newRow("1 ns") << qint64(1);
        QTest::newRow("30 us, within the part kept on the clock") << qint64(30000);
        QTest::newRow("0.3 ms") << qint64(300000);
        QTest::newRow("0.9 ms") << qint64(900000);
        QTest::newRow("2.5 ms") << qint64(2500000);
    }

    void neverSooner()
    {
        QFETCH(qint64, waitNs);
        PreciseWake wake;
        QElapsedTimer clock;
        qint64 dueAfterNs = -1;
        int dues = 0;
        connect(&wake, &PreciseWake::due, this, [&] {
            ++dues;
            dueAfterNs = clock.nsecsElapsed();
        });
        clock.start();
        wake.start(waitNs);
        QVERIFY(wake.isActive());
        QVERIFY(waitUntil([&] { return dues > 0; }, 5000));
        QVERIFY(!wake.isActive());
        QVERIFY2(dueAfterNs >= waitNs, qPrintable(QString::number(dueAfterNs)));
        // Once per start.
        waitUntil([] { return false; }, 20);
        QCOMPARE(dues, 1);
    }

    void restartReplaces()
    {
        PreciseWake wake;
        QSignalSpy due(&wake, &PreciseWake::due);
        QElapsedTimer clock;
        clock.start();
        wake.start(2000000000); // 2 s
        wake.start(1000000); // 1 ms
        QVERIFY(waitUntil([&] { return due.count() > 0; }, 1000));
        QVERIFY(clock.nsecsElapsed() >= 1000000);
        waitUntil([] { return false; }, 20);
        QCOMPARE(due.count(), 1);
    }

    void stopSilences()
    {
        PreciseWake wake;
        QSignalSpy due(&wake, &PreciseWake::due);
        wake.start(1000000);
        wake.stop();
        QVERIFY(!wake.isActive());
        waitUntil([] { return false; }, 20);
        QCOMPARE(due.count(), 0);
    }

    // The wait runs out while the event loop is busy; in the pass that
    // follows, a handler that the loop serves first starts the wake again
    // (or stops it). The readiness the loop saw before then belongs to the
    // old wait and must not end the new one, nor wake a stopped one.
    void staleReadinessIgnored_data()
    {
        QTest::addColumn<bool>("restart");
        QTest::newRow("started again") << true;
        QTest::newRow("stopped") << false;
    }

    void staleReadinessIgnored()
    {
        QFETCH(bool, restart);
        int fds[2];
        QCOMPARE(::pipe(fds), 0);
        QElapsedTimer clock;
        {
            // Made before the wake, so served before it in the same pass.
            QSocketNotifier other(fds[0], QSocketNotifier::Read);
            PreciseWake wake;
            qint64 dueAfterNs = -1;
            connect(&wake, &PreciseWake::due, this, [&] { dueAfterNs = clock.nsecsElapsed(); });
            connect(&other, &QSocketNotifier::activated, this, [&] {
                char byte;
                QCOMPARE(::read(fds[0], &byte, 1), ssize_t(1));
                clock.start();
                if (restart)
                    wake.start(20000000); // 20 ms
                else
                    wake.stop();
            });
            wake.start(100000);
            QCOMPARE(::write(fds[1], "x", 1), ssize_t(1));
            QTest::qSleep(3); // both ready before the loop looks
            if (restart) {
                QVERIFY(waitUntil([&] { return dueAfterNs >= 0; }, 2000));
                QVERIFY2(dueAfterNs >= 20000000, qPrintable(QString::number(dueAfterNs)));
            } else {
                waitUntil([] { return false; }, 30);
                QVERIFY(clock.isValid());
                QCOMPARE(dueAfterNs, qint64(-1));
            }
        }
        ::close(fds[0]);
        ::close(fds[1]);
    }
};

QTEST_GUILESS_MAIN(TestPreciseWake)
#include "tst_precisewake.moc"
