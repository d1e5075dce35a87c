// A poller that asks for more than the link carries, against the simulated
// cable and ECU: the command queue stays bounded, and a write queued while
// the polling goes on reaches the ECU within a bounded time.

#include "CCPAgreement.h"
#include "CcpTestAccess.h"
#include "ConnectedLink.h"
#include "EventLoopWait.h"
#include "TestSupport.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QtTest>

class TestCcpPollingEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void fasterThanTheLink_data()
    {
        QTest::addColumn<int>("cable");
        QTest::newRow("usbuart") << int(CableSim::UsbUart);
        QTest::newRow("usbcan") << int(CableSim::UsbCan);
    }

    void fasterThanTheLink()
    {
        QFETCH(int, cable);
        TempAppDir dir;
        QVERIFY(dir.writeFile("AppSysSet/interFace.ini",
                              cable == CableSim::UsbCan ? "[General]\r\nUSBCNCT=1\r\n"
                                                        : "[General]\r\nUSBCNCT=0\r\n"));
        ConnectedLink link {CableSim::Cable(cable)};
        QVERIFY2(link.connect(), qPrintable(link.errorString()));
        CCPAgreement *ccp = link.ccp();

        // Forty one-piece variables every 10 ms: four reads a millisecond
        // asked of a link that answers about one.
        QStringList names;
        const QMap<QString, VarInfo> &vars = CcpTestAccess::table(*ccp);
        for (auto it = vars.constBegin(); it != vars.constEnd() && names.size() < 40; ++it) {
            if (it->byte >= 1 && it->byte <= 4 && CCPAgreement::inRamWindow(it->addr))
                names << it.key();
        }
        QCOMPARE(names.size(), 40);
        QTimer poller;
        poller.setInterval(10);
        connect(&poller, &QTimer::timeout, this, [&] {
            for (const QString &name : qAsConst(names))
                ccp->addPollingOneVar(name);
        });
        int longest = 0;
        QTimer sampler;
        sampler.setInterval(20);
        connect(&sampler, &QTimer::timeout, this,
                [&] { longest = qMax(longest, ccp->queuedCommandCount()); });
        poller.start();
        sampler.start();

        // Once the polling has gone on for a while, a user's write reaches
        // the ECU within a bounded time: it does not wait behind a backlog
        // of reads that grows as long as the polling goes on.
        waitUntil([] { return false; }, 1000);
        const QString written = QStringLiteral("Eng_Speed_Min_C");
        const quint32 value = link.ecu()->variableValue(written) == 850u ? 900u : 850u;
        ccp->writeVarValue(written, value);
        QElapsedTimer changed;
        changed.start();
        QVERIFY(waitUntil([&] { return link.ecu()->variableValue(written) == value; }, 5000));
        const qint64 landedAfterMs = changed.elapsed();
        waitUntil([] { return false; }, 1000);
        poller.stop();
        sampler.stop();

        QVERIFY(ccp->m_connected);
        // One waiting read per variable, the write's SET_MTA and DNLOAD, and
        // the command in flight.
        QVERIFY2(longest <= names.size() + 3, qPrintable(QString::number(longest)));
        QVERIFY2(landedAfterMs < 1000, qPrintable(QString::number(landedAfterMs)));
        QVERIFY(waitUntil([&] { return ccp->queuedCommandCount() == 0; }, 5000));
    }
};

QTEST_GUILESS_MAIN(TestCcpPollingEndToEnd)
#include "tst_ccppolling_e2e.moc"
