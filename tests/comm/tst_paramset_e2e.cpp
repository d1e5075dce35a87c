// Loading a parameter set while connected, end to end: the real link object
// and serial link against the simulated cable and ECU. Every value of the
// set reaches the ECU's memory, every variable is read back after all the
// writes, and the progress window follows the batch to its end.

#include "CCPAgreement.h"
#include "CcpTestAccess.h"
#include "EcusimFixture.h"
#include "ParamSetTestSupport.h"
#include "SimEcu.h"
#include "TestSupport.h"
#include "processDisplay.h"

#include <QEventLoop>
#include <QPointer>
#include <QProgressBar>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace ParamSetTest;

namespace {

// The CCP command messages the tool sent, from the simulator's frame log.
QList<QByteArray> sentCommands(const QStringList &log)
{
    QList<QByteArray> commands;
    for (const QString &line : log) {
        if (!line.startsWith(QLatin1String("rx")))
            continue;
        const QByteArray frame = QByteArray::fromHex(line.mid(3).toLatin1());
        if (frame.size() < 3 || quint8(frame.at(2)) != 0x13)
            continue;
        if (quint8(frame.at(0)) == 0xA1 && frame.size() == 19)
            commands << frame.mid(10, 8);
        else if (quint8(frame.at(0)) == 0xA2 && frame.size() == 12)
            commands << frame.mid(3, 8);
    }
    return commands;
}

// Runs a real event loop until the condition holds, looking every 10 ms.
// (Stepping the loop by hand between sleeps would let each command wait for
// the next step on both ends of the line.)
bool runUntil(const std::function<bool()> &condition, int timeoutMs)
{
    if (condition())
        return true;
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (condition())
            loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    poll.start();
    loop.exec();
    return condition();
}

} // namespace

class TestParamSetEndToEnd : public QObject
{
    Q_OBJECT

    TempAppDir *m_dir = nullptr;
    EcusimFixture *m_sim = nullptr;
    CCPAgreement *m_ccp = nullptr;

private slots:
    void init()
    {
        m_dir = new TempAppDir;
        m_sim = new EcusimFixture;
        CcpTestAccess::resetRunCounters();
    }

    void cleanup()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete m_ccp;
        m_ccp = nullptr;
        delete m_sim;
        m_sim = nullptr;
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
        auto *ecu = new SimEcu(SimEcu::Var);
        QVERIFY2(
            m_sim->startInProcess(cable == "usbcan" ? CableSim::UsbCan : CableSim::UsbUart, ecu),
            qPrintable(m_sim->errorString()));
        m_ccp = new CCPAgreement;
        QVERIFY(runUntil([this] { return m_ccp->getSoftRunState() == 5; }, 60000));

        // What the set holds, and that the ECU holds something else now.
        OfflineLink reference;
        QVERIFY(reference.ccp->loadParamSet(set));
        const QMap<QString, VarInfo> &vars = CcpTestAccess::table(*m_ccp);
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

        const int sentBefore = sentCommands(m_sim->logLines()).size();
        m_ccp->m_dataLoaded = true;
        QVERIFY(m_ccp->loadParamSet(set));
        QPointer<processDisplay> window = new processDisplay(nullptr, m_ccp);
        window->setWindowTitle(QStringLiteral("test"));
        window->show();

        // The window clears the flag while the batch runs and shows it
        // advancing; it goes away, with the flag set, once the batch is through.
        QVERIFY(runUntil([&] { return !m_ccp->m_dataLoaded; }, 5000));
        bool sawProgress = false;
        bool setTooEarly = false;
        QProgressBar *bar = window->findChild<QProgressBar *>();
        const bool done = runUntil(
            [&] {
                if (!window)
                    return true;
                if (bar->value() > 0 && bar->value() < 100)
                    sawProgress = true;
                if (m_ccp->m_dataLoaded && m_ccp->getCmdRunProgress() < 1.0)
                    setTooEarly = true;
                return false;
            },
            240000);
        QVERIFY(done);
        QVERIFY(sawProgress);
        QVERIFY(!setTooEarly);
        QVERIFY(m_ccp->m_dataLoaded);
        QVERIFY(m_ccp->m_connected);
        QVERIFY(CcpTestAccess::queue(*m_ccp).isEmpty());

        // The ECU holds the set, and the mirror the ECU's answers.
        for (const QString &name : qAsConst(names)) {
            const VarInfo v = vars.value(name);
            QVERIFY2(ecu->memory(v.addr, v.byte) == reference.bytes(name), qPrintable(name));
            QVERIFY2(CcpTestAccess::mirror(*m_ccp, v.addr, v.byte) == reference.bytes(name),
                     qPrintable(name));
        }

        // On the wire: all the writes, then the read of every line's variable
        // in the set's order.
        const QList<QByteArray> batch = sentCommands(m_sim->logLines()).mid(sentBefore);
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
