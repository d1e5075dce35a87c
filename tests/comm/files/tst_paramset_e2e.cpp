// Loading a parameter set while connected, end to end: the real link object
// and serial link against the simulated cable and ECU. Every value of the
// set reaches the ECU's memory, every variable is read back after all the
// writes, and the progress window follows the batch to its end.

#include "CCPAgreement.h"
#include "CcpTestAccess.h"
#include "ConnectedLink.h"
#include "EventLoopWait.h"
#include "FrameLog.h"
#include "ParamSetTestSupport.h"
#include "SimEcu.h"
#include "TestSupport.h"
#include "processDisplay.h"

#include <QPointer>
#include <QProgressBar>
#include <QtTest>

using namespace ParamSetTest;

class TestParamSetEndToEnd : public QObject
{
    Q_OBJECT

    TempAppDir *m_dir = nullptr;
    ConnectedLink *m_link = nullptr;

private slots:
    void init()
    {
        m_dir = new TempAppDir;
        CcpTestAccess::resetRunCounters();
    }

    void cleanup()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete m_link;
        m_link = nullptr;
        delete m_dir;
        m_dir = nullptr;
    }

    void loadWhileConnected_data()
    {
        QTest::addColumn<QString>("cable");
        QTest::addColumn<QString>("set");
        QTest::newRow("usbcan, LPG set") << "usbcan"
                                         << ":/default_LPG_2.set";
        QTest::newRow("usbuart, CNG set") << "usbuart"
                                          << ":/default_CNG_9.set";
    }

    void loadWhileConnected()
    {
        QFETCH(QString, cable);
        QFETCH(QString, set);
        QVERIFY(m_dir->writeFile("AppSysSet/interFace.ini",
                                 cable == "usbcan" ? "[General]\r\nUSBCNCT=1\r\n"
                                                   : "[General]\r\nUSBCNCT=0\r\n"));
        m_link = new ConnectedLink(cable == "usbcan" ? CableSim::UsbCan : CableSim::UsbUart,
                                   SimEcu::Var);
        QVERIFY2(m_link->connect(), qPrintable(m_link->errorString()));
        CCPAgreement *const ccp = m_link->ccp();
        const SimEcu *const ecu = m_link->ecu();

        // What the set holds, and that the ECU holds something else now.
        OfflineLink reference;
        QVERIFY(reference.ccp->loadParamSet(set));
        const QMap<QString, VarInfo> &vars = CcpTestAccess::table(*ccp);
        QStringList names;
        for (const QString &name : CCPAgreement::paramSetNames()) {
            if (vars.contains(name) && CCPAgreement::inRamWindow(vars.value(name).addr))
                names << name;
        }
        int differing = 0;
        for (const QString &name : qAsConst(names)) {
            const VarInfo v = vars.value(name);
            if (ecu->memory(v.addr, v.byte) != reference.bytes(name))
                ++differing;
        }
        QVERIFY(differing > 20);

        const int sentBefore = FrameLog::parse(m_link->sim().logLines()).commands.size();
        ccp->m_dataLoaded = true;
        QVERIFY(ccp->loadParamSet(set));
        QPointer<processDisplay> window = new processDisplay(nullptr, ccp);
        window->setWindowTitle(QStringLiteral("test"));
        window->show();

        // The window clears the flag while the batch runs and shows it
        // advancing; it goes away, with the flag set, once the batch is through.
        QVERIFY(waitUntil([&] { return !ccp->m_dataLoaded; }, 5000));
        bool sawProgress = false;
        bool setTooEarly = false;
        QProgressBar *bar = window->findChild<QProgressBar *>();
        const bool done = waitUntil(
            [&] {
                if (!window)
                    return true;
                if (bar->value() > 0 && bar->value() < 100)
                    sawProgress = true;
                if (ccp->m_dataLoaded && ccp->getCmdRunProgress() < 1.0)
                    setTooEarly = true;
                return false;
            },
            240000);
        QVERIFY(done);
        QVERIFY(sawProgress);
        QVERIFY(!setTooEarly);
        QVERIFY(ccp->m_dataLoaded);
        QVERIFY(ccp->m_connected);
        QVERIFY(CcpTestAccess::queue(*ccp).isEmpty());

        // The ECU holds the set, and the mirror the ECU's answers.
        for (const QString &name : qAsConst(names)) {
            const VarInfo v = vars.value(name);
            QVERIFY2(ecu->memory(v.addr, v.byte) == reference.bytes(name), qPrintable(name));
            QVERIFY2(CcpTestAccess::mirror(*ccp, v.addr, v.byte) == reference.bytes(name),
                     qPrintable(name));
        }

        // On the wire: all the writes, then the read of every line's variable
        // in the set's order.
        const QList<QByteArray> batch
            = FrameLog::parse(m_link->sim().logLines()).commands.mid(sentBefore);
        int firstRead = -1;
        for (int i = 0; i < batch.size(); ++i) {
            const quint8 code = quint8(batch.at(i).at(0));
            if (code == CCPAgreement::CcpShortUp && firstRead < 0)
                firstRead = i;
            if (firstRead >= 0)
                QVERIFY2(code == CCPAgreement::CcpShortUp, qPrintable(describe(batch.at(i))));
            else
                QVERIFY2(code == CCPAgreement::CcpSetMta || code == CCPAgreement::CcpDnload,
                         qPrintable(describe(batch.at(i))));
        }
        QVERIFY(firstRead > 0);
        QStringList expectedReads;
        for (const QString &name : CCPAgreement::paramSetNames()) {
            if (!vars.contains(name) || !CCPAgreement::inRamWindow(vars.value(name).addr))
                continue;
            const VarInfo v = vars.value(name);
            for (int k = 0; k < v.byte; k += 5)
                expectedReads << QStringLiteral("SHORT_UP %1 %2")
                                     .arg(v.addr + quint32(k), 8, 16, QLatin1Char('0'))
                                     .arg(v.byte <= 5 ? v.byte : qMin(5, v.byte - k));
        }
        QCOMPARE(describeAll(batch.mid(firstRead)), expectedReads);
    }
};

QTEST_MAIN(TestParamSetEndToEnd)
#include "tst_paramset_e2e.moc"
