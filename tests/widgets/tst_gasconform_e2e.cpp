// The gas/petrol switch against the simulated ECU: a click during the first
// full read of the ECU's data writes the fuel state at once and every read
// of the batch still reaches the ECU.

#include "CCPAgreement.h"
#include "CcpTestAccess.h"
#include "ConnectedLink.h"
#include "EventLoopWait.h"
#include "GasConForm.h"
#include "MemoryWrite.h"
#include "SimEcu.h"
#include "TestSupport.h"

#include <QToolButton>
#include <QtTest>

class TestGasConFormE2e : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        CcpTestAccess::resetRunCounters();
        m_appDir = new TempAppDir;
    }

    void cleanup()
    {
        delete m_form;
        m_form = nullptr;
        delete m_link;
        m_link = nullptr;
        delete m_appDir;
        m_appDir = nullptr;
    }

    void clickDuringFirstRead()
    {
        m_link = new ConnectedLink(CableSim::UsbUart, SimEcu::Var);
        QVERIFY2(m_link->start(), qPrintable(m_link->errorString()));
        CCPAgreement *const ccp = m_link->ccp();
        const RecordingEcu *const ecu = m_link->ecu();
        // Well inside the full read: many reads still queued.
        QVERIFY(waitUntil(
            [ccp] { return ccp->getSoftRunState() == 4 && CcpTestAccess::queue(*ccp).size() > 50; },
            60000));

        m_form = new GasConForm(nullptr, ccp);
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form));
        const int expected = ccp->getVarValue(QStringLiteral("Fuel_State")) != 0 ? 0 : 1;
        // Counted with no event handled before the click: the batch goes on
        // while the window is shown.
        const int batch = CcpTestAccess::queue(*ccp).size();
        const int received = ecu->cros.size();
        QTest::mouseClick(m_form->findChild<QToolButton *>(QStringLiteral("m_gasConBtn")),
                          Qt::LeftButton);
        QCOMPARE(CcpTestAccess::queue(*ccp).size(), batch + 2);

        QVERIFY2(m_link->waitForReady(120000), qPrintable(m_link->errorString()));
        QCOMPARE(ecu->variableValue(QStringLiteral("Fuel_State")), quint32(expected));

        // The write went out straight after the command that was in flight.
        const quint32 fuelAddr = quint32(ccp->getVarAdr(QStringLiteral("Fuel_State")));
        int writeAt = -1;
        for (int i = received; i < ecu->cros.size(); ++i) {
            const QByteArray &cro = ecu->cros.at(i);
            if (quint8(cro.at(0)) == CCPAgreement::CcpSetMta && croAddress(cro) == fuelAddr) {
                writeAt = i;
                break;
            }
        }
        QVERIFY(writeAt >= 0);
        QVERIFY2(writeAt - received <= 2, qPrintable(QString::number(writeAt - received)));
        QCOMPARE(quint8(ecu->cros.at(writeAt + 1).at(0)), quint8(CCPAgreement::CcpDnload));
        QCOMPARE(quint8(ecu->cros.at(writeAt + 1).at(3)), quint8(expected));

        // Nothing of the batch was lost: the mirror holds what the ECU holds
        // for every variable of the table.
        const QMap<QString, VarInfo> &table = CcpTestAccess::table(*ccp);
        int compared = 0;
        for (auto it = table.cbegin(); it != table.cend(); ++it) {
            if (!CCPAgreement::inRamWindow(it->addr) || it->byte <= 0)
                continue;
            QCOMPARE(CcpTestAccess::mirror(*ccp, it->addr, it->byte),
                     ecu->memory(it->addr, it->byte));
            ++compared;
        }
        QVERIFY(compared > 100);
    }

private:
    TempAppDir *m_appDir = nullptr;
    ConnectedLink *m_link = nullptr;
    GasConForm *m_form = nullptr;
};

QTEST_MAIN(TestGasConFormE2e)
#include "tst_gasconform_e2e.moc"
