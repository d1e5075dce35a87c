// The data-load progress window: the bar follows the link object's batch
// progress, m_dataLoaded is cleared on every tick and set on the one that
// sees the batch finished, and a finished window closes and goes away.

#include "CCPAgreement.h"
#include "CcpTestAccess.h"
#include "ParamSetTestSupport.h"
#include "TestSupport.h"
#include "processDisplay.h"

#include <QPointer>
#include <QProgressBar>
#include <QtTest>

using namespace ParamSetTest;

namespace {

// Puts the batch progress where a test wants it: marks S and E and, unless
// head is negative, one queued command with the counter head at the head of
// the queue (with no ECU connected only CONNECT is taken, which is all that
// is needed here).
void setProgress(CCPAgreement &ccp, quint32 start, quint32 end, qint64 head)
{
    CcpTestAccess::clearQueue(ccp);
    CcpTestAccess::setProgressMarks(ccp, start, end);
    if (head >= 0) {
        CcpTestAccess::setCounter(ccp, qint32(head));
        ccp.sendConnectCmd();
    }
}

QProgressBar *bar(processDisplay *w)
{
    return w->findChild<QProgressBar *>(QStringLiteral("progressBar"));
}

void deletePending()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestProcessDisplay : public QObject
{
    Q_OBJECT

    TempAppDir *m_dir = nullptr;
    OfflineLink *m_link = nullptr;

    CCPAgreement &ccp() { return *m_link->ccp; }

private slots:
    void init()
    {
        m_dir = new TempAppDir;
        m_link = new OfflineLink;
    }
    void cleanup()
    {
        deletePending();
        delete m_link;
        m_link = nullptr;
        delete m_dir;
        m_dir = nullptr;
    }

    // The form as built: a window of its own even with a parent given, not
    // shown by the constructor, one empty bar from 0 to 100.
    void form()
    {
        QWidget owner;
        QPointer<processDisplay> w = new processDisplay(&owner, &ccp());
        QVERIFY(w->isWindow());
        QCOMPARE(w->parentWidget(), nullptr);
        QVERIFY(!w->isVisible());
        QCOMPARE(w->objectName(), QStringLiteral("processDisplay"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Form"));
        QCOMPARE(w->size(), QSize(400, 131));
        QProgressBar *b = bar(w);
        QVERIFY(b);
        QCOMPARE(b->geometry(), QRect(10, 40, 371, 31));
        QCOMPARE(b->minimum(), 0);
        QCOMPARE(b->maximum(), 100);
        QCOMPARE(b->value(), 0);
        QCOMPARE(b->font().family(), QStringLiteral("Calibri"));
        QCOMPARE(b->font().pointSize(), 12);
        delete w;
    }

    void tick_data()
    {
        QTest::addColumn<quint32>("start");
        QTest::addColumn<quint32>("end");
        QTest::addColumn<qint64>("head"); // -1: queue empty
        QTest::addColumn<int>("shown");
        QTest::addColumn<bool>("finished");

        QTest::newRow("batch not begun") << 100u << 199u << qint64(50) << 0 << false;
        QTest::newRow("half way") << 100u << 199u << qint64(149) << 50 << false;
        QTest::newRow("0.999 shows 99") << 0u << 999u << qint64(998) << 99 << false;
        QTest::newRow("last command at the head") << 100u << 199u << qint64(199) << 0 << true;
        QTest::newRow("head past the batch") << 100u << 199u << qint64(250) << 0 << true;
        QTest::newRow("queue empty") << 100u << 199u << qint64(-1) << 0 << true;
        QTest::newRow("one-command batch at the head") << 7u << 7u << qint64(7) << 99 << false;
    }

    // One tick: the bar shows the progress in whole percent, m_dataLoaded is
    // cleared, and at 1 (or more) it is set, the bar emptied and the window
    // closed and deleted.
    void tick()
    {
        QFETCH(quint32, start);
        QFETCH(quint32, end);
        QFETCH(qint64, head);
        QFETCH(int, shown);
        QFETCH(bool, finished);

        setProgress(ccp(), start, end, head);
        QPointer<processDisplay> w = new processDisplay(nullptr, &ccp());
        w->show();
        ccp().m_dataLoaded = true;
        w->UpdateStateInfTo();

        QCOMPARE(ccp().m_dataLoaded, finished);
        QVERIFY(w);
        QCOMPARE(bar(w)->value(), shown);
        QCOMPARE(w->isVisible(), !finished);
        deletePending();
        QCOMPARE(w.isNull(), finished);
        delete w;
    }

    // Two windows at once, as when a set is loaded during the first read:
    // each clears the flag on its ticks, and it ends set only once the last
    // one has seen its batch finished.
    void twoWindows()
    {
        setProgress(ccp(), 0, 99, 10);
        QPointer<processDisplay> first = new processDisplay(nullptr, &ccp());
        QPointer<processDisplay> second = new processDisplay(nullptr, &ccp());
        first->UpdateStateInfTo();
        second->UpdateStateInfTo();
        QVERIFY(!ccp().m_dataLoaded);

        setProgress(ccp(), 0, 99, -1);
        first->UpdateStateInfTo();
        QVERIFY(ccp().m_dataLoaded);
        deletePending();
        QVERIFY(first.isNull());

        // A new batch is running when the second window next looks.
        setProgress(ccp(), 100, 199, 120);
        second->UpdateStateInfTo();
        QVERIFY(!ccp().m_dataLoaded);
        QCOMPARE(bar(second)->value(), 21);

        setProgress(ccp(), 100, 199, -1);
        second->UpdateStateInfTo();
        QVERIFY(ccp().m_dataLoaded);
        deletePending();
        QVERIFY(second.isNull());
    }

    // Left to its own 100 ms timer the window follows the batch and goes
    // away once the queue has drained.
    void timerFollowsTheBatch()
    {
        setProgress(ccp(), 0, 9, 4);
        QPointer<processDisplay> w = new processDisplay(nullptr, &ccp());
        w->show();
        ccp().m_dataLoaded = true;
        QTRY_COMPARE_WITH_TIMEOUT(bar(w)->value(), 50, 2000);
        QVERIFY(!ccp().m_dataLoaded);
        QTest::qWait(300);
        QVERIFY(w);
        QVERIFY(w->isVisible());

        CcpTestAccess::clearQueue(ccp());
        QTRY_VERIFY_WITH_TIMEOUT(w.isNull(), 2000);
        QVERIFY(ccp().m_dataLoaded);
    }

    // A window the user closes early still follows its batch, so the flag
    // is set when the batch ends.
    void closedEarly()
    {
        setProgress(ccp(), 0, 9, 4);
        QPointer<processDisplay> w = new processDisplay(nullptr, &ccp());
        w->show();
        QVERIFY(w->close());
        deletePending();
        QVERIFY(w);
        QVERIFY(!w->isVisible());
        w->UpdateStateInfTo();
        QVERIFY(!ccp().m_dataLoaded);

        CcpTestAccess::clearQueue(ccp());
        w->UpdateStateInfTo();
        QVERIFY(ccp().m_dataLoaded);
        deletePending();
        QVERIFY(w.isNull());
    }
};

QTEST_MAIN(TestProcessDisplay)
#include "tst_processdisplay.moc"
