// The progress windows of fault clearing and of the injection-mode change.
#include <QtTest>

#include "ClearProcesss.h"
#include "fuelprocess.h"

#include <QElapsedTimer>
#include <QProgressBar>

// Exercises both windows without any ECU behind them. The tests push the clearing form along by
// calling its tick method directly, or leave it to its own timer, while the fuel dialog only moves
// when a test sets its value. The clearing form deletes itself after its last tick or when closed,
// so those tests create it on the heap and watch it through a QPointer; the fuel dialog survives
// close() and can live on the stack.
class TestProgressForms : public QObject
{
    Q_OBJECT

private slots:
    void clearFormAsBuilt()
    {
        auto *form = new ClearProcesss(nullptr);
        QCOMPARE(form->size(), QSize(400, 144));
        auto *bar = form->findChild<QProgressBar *>(QStringLiteral("progressBar"));
        QVERIFY(bar);
        QCOMPARE(bar->geometry(), QRect(20, 50, 370, 80));
        QCOMPARE(bar->minimum(), 0);
        QCOMPARE(bar->maximum(), 100);
        QCOMPARE(bar->value(), 0);
        QVERIFY(form->isTimerActive());
        // Deleted by hand because this form was neither closed nor counted to its end, the two
        // ways in which it disposes of itself.
        delete form;
    }

    void clearFormCountsToItsEnd()
    {
        auto *form = new ClearProcesss(nullptr);
        QPointer<ClearProcesss> alive(form);
        form->setWindowTitle(QStringLiteral("处理进度"));
        form->show();
        auto *bar = form->findChild<QProgressBar *>(QStringLiteral("progressBar"));
        form->ActionTimerTo();
        QCOMPARE(bar->value(), 1);
        // Ticks 2 to 99. Control never returns to the event loop in between, so the form's own
        // timer cannot add a tick and the count stays exact.
        for (int i = 2; i < 100; ++i)
            form->ActionTimerTo();
        QCOMPARE(bar->value(), 99);
        QVERIFY(form->isVisible());
        form->ActionTimerTo();
        QCOMPARE(bar->value(), 100);
        QCOMPARE(form->count(), 0);
        QVERIFY(!form->isVisible());
        QVERIFY(!form->isTimerActive());
        // A deferred delete waits for the event loop; delivering it explicitly lets the next line
        // see whether the form is gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(alive.isNull());
    }

    void clearFormRunsByItself()
    {
        QElapsedTimer clock;
        clock.start();
        auto *form = new ClearProcesss(nullptr);
        QPointer<ClearProcesss> alive(form);
        form->show();
        // 100 ticks of 25 ms; coarse timers may fire up to 5 % early.
        QTRY_VERIFY_WITH_TIMEOUT(alive.isNull(), 20000);
        // Nominally 100 x 25 = 2500 ms; 5 % early makes 2375, and 2300 leaves a little room below
        // that.
        QVERIFY2(clock.elapsed() >= 2300, qPrintable(QString::number(clock.elapsed())));
    }

    void closedEarlyStopsAndGoes()
    {
        auto *form = new ClearProcesss(nullptr);
        QPointer<ClearProcesss> alive(form);
        form->show();
        form->close();
        QVERIFY(!form->isTimerActive());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(alive.isNull());
    }

    void fuelFormAsBuilt()
    {
        fuelprocess dialog(nullptr);
        QCOMPARE(dialog.size(), QSize(400, 144));
        QVERIFY(!dialog.isVisible());
        auto *bar = dialog.findChild<QProgressBar *>(QStringLiteral("progressBar"));
        QVERIFY(bar);
        QCOMPARE(bar->geometry(), QRect(40, 50, 390, 80));
        QCOMPARE(bar->minimum(), 0);
        QCOMPARE(bar->maximum(), 5);
        QCOMPARE(dialog.value(), 0);
    }

    void fuelSetValue_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("shown");
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("3") << 3 << 3;
        QTest::newRow("5") << 5 << 5;
        QTest::newRow("6 ignored") << 6 << 2;
        QTest::newRow("-1 ignored") << -1 << 2;
    }

    void fuelSetValue()
    {
        QFETCH(int, value);
        QFETCH(int, shown);
        fuelprocess dialog(nullptr);
        // Starting from 2, a value no row sets, tells an ignored input from a clamped one:
        // clamping would show 5 for 6 and 0 for -1.
        dialog.setValue(2);
        dialog.setValue(value);
        QCOMPARE(dialog.value(), shown);
    }

    void fuelRunsToItsEnd()
    {
        fuelprocess dialog(nullptr);
        dialog.show();
        for (int step = 1; step <= 5; ++step) {
            dialog.setValue(step);
            QCOMPARE(dialog.value(), step);
        }
        dialog.close();
        QVERIFY(!dialog.isVisible());
        // Shown again for the next change.
        dialog.setValue(0);
        dialog.show();
        QCOMPARE(dialog.value(), 0);
    }
};

QTEST_MAIN(TestProgressForms)
#include "tst_progressforms.moc"
