// The port operations the main window's port menu uses.

#include "CCPAgreement.h"
#include "CcpTestAccess.h"
#include "DataProcess.h"
#include "EcusimFixture.h"
#include "SimEcu.h"
#include "TestSupport.h"

#include <QAction>
#include <QEventLoop>
#include <QSerialPort>
#include <QTimer>
#include <QWidget>
#include <QtTest>

class TestCcpPorts : public QObject
{
    Q_OBJECT

private slots:
    void actionsFollowThePortList()
    {
        TempAppDir dir;
        DataProcess::setSystemPortsListed(false);
        qputenv("GASECU_PORTS", "/dev/gasecu-test-b=CP2102 B;/dev/gasecu-test-a=CH340 A");
        CcpTestAccess::resetRunCounters();
        CCPAgreement ccp;
        CcpTestAccess::stopTimers(ccp);
        QWidget menuOwner;

        // In port-name order, named as the system's port list names them.
        const QList<QAction *> actions = ccp.getPortActions(&menuOwner);
        QCOMPARE(actions.size(), 2);
        QCOMPARE(actions.at(0)->text(), QString("gasecu-test-a"));
        QCOMPARE(actions.at(1)->text(), QString("gasecu-test-b"));
        for (QAction *action : actions) {
            QCOMPARE(action->parent(), &menuOwner);
            QVERIFY(action->icon().isNull());
        }
        QCOMPARE(ccp.getPortName(), QString());
        qunsetenv("GASECU_PORTS");
        DataProcess::setSystemPortsListed(true);
    }

    void portInUseIsMarked()
    {
        QVERIFY(QFile::exists(":/images/select.png"));
        TempAppDir dir;
        QVERIFY(dir.writeFile("AppSysSet/interFace.ini", "[General]\r\nUSBCNCT=1\r\n"));
        EcusimFixture sim;
        QVERIFY2(sim.startInProcess(CableSim::UsbCan, new SimEcu), qPrintable(sim.errorString()));
        CcpTestAccess::resetRunCounters();
        CCPAgreement ccp;

        QEventLoop loop;
        QTimer deadline;
        deadline.setSingleShot(true);
        connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
        connect(&ccp, &CCPAgreement::softRunStateChanged, &loop, [&] {
            if (ccp.getSoftRunState() >= 2)
                loop.quit();
        });
        deadline.start(10000);
        loop.exec();
        QVERIFY(ccp.getSoftRunState() >= 2);

        QSerialPort naming;
        naming.setPortName(sim.devicePath());
        QCOMPARE(ccp.getPortName(), naming.portName());
        QWidget menuOwner;
        const QList<QAction *> actions = ccp.getPortActions(&menuOwner);
        QCOMPARE(actions.size(), 1);
        QCOMPARE(actions.first()->text(), naming.portName());
        QVERIFY(!actions.first()->icon().isNull());
    }
};

QTEST_MAIN(TestCcpPorts)
#include "tst_ccpports.moc"
