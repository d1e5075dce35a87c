// The gas/petrol switch against the simulated ECU: a click during the first
// full read of the ECU's data writes the fuel state at once and every read
// of the batch still reaches the ECU.

#include "CCPAgreement.h"
#include "CcpTestAccess.h"
#include "EcusimFixture.h"
#include "GasConForm.h"
#include "SimEcu.h"
#include "TestSupport.h"

#include <QToolButton>
#include <QtTest>

namespace {

// The simulated ECU, keeping every command it receives.
class RecordingEcu : public SimEcu
{
public:
    explicit RecordingEcu(Table table) : SimEcu(table) { }
    void receiveCro(const QByteArray &cro) override
    {
        cros.append(cro);
        SimEcu::receiveCro(cro);
    }
    QList<QByteArray> cros;
};

quint32 croAddress(const QByteArray &cro)
{
    return (quint32(quint8(cro.at(4))) << 24) | (quint32(quint8(cro.at(5))) << 16)
        | (quint32(quint8(cro.at(6))) << 8) | quint32(quint8(cro.at(7)));
}

} // namespace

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
        delete m_ccp;
        m_ccp = nullptr;
        delete m_sim;
        m_sim = nullptr;
        m_ecu = nullptr;
        delete m_appDir;
        m_appDir = nullptr;
    }

    void clickDuringFirstRead()
    {
        m_sim = new EcusimFixture;
        m_ecu = new RecordingEcu(SimEcu::Var);
        QVERIFY2(m_sim->startInProcess(CableSim::UsbUart, m_ecu), qPrintable(m_sim->errorString()));
        m_ccp = new CCPAgreement;
        // Well inside the full read: many reads still queued.
        QVERIFY(QTest::qWaitFor(
            [this] {
                return m_ccp->getSoftRunState() == 4 && CcpTestAccess::queue(*m_ccp).size() > 50;
            },
            60000));
        const int batch = CcpTestAccess::queue(*m_ccp).size();

        m_form = new GasConForm(nullptr, m_ccp);
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form));
        const int expected = m_ccp->getVarValue(QStringLiteral("Fuel_State")) != 0 ? 0 : 1;
        const int received = m_ecu->cros.size();
        QTest::mouseClick(m_form->findChild<QToolButton *>(QStringLiteral("m_gasConBtn")),
                          Qt::LeftButton);
        QCOMPARE(CcpTestAccess::queue(*m_ccp).size(), batch + 2);

        QVERIFY(QTest::qWaitFor([this] { return m_ccp->getSoftRunState() == 5; }, 120000));
        QCOMPARE(m_ecu->variableValue(QStringLiteral("Fuel_State")), quint32(expected));

        // The write went out straight after the command that was in flight.
        const quint32 fuelAddr = quint32(m_ccp->getVarAdr(QStringLiteral("Fuel_State")));
        int writeAt = -1;
        for (int i = received; i < m_ecu->cros.size(); ++i) {
            const QByteArray &cro = m_ecu->cros.at(i);
            if (quint8(cro.at(0)) == CCPAgreement::CcpSetMta && croAddress(cro) == fuelAddr) {
                writeAt = i;
                break;
            }
        }
        QVERIFY(writeAt >= 0);
        QVERIFY2(writeAt - received <= 2, qPrintable(QString::number(writeAt - received)));
        QCOMPARE(quint8(m_ecu->cros.at(writeAt + 1).at(0)), quint8(CCPAgreement::CcpDnload));
        QCOMPARE(quint8(m_ecu->cros.at(writeAt + 1).at(3)), quint8(expected));

        // Nothing of the batch was lost: the mirror holds what the ECU holds
        // for every variable of the table.
        const QMap<QString, VarInfo> &table = CcpTestAccess::table(*m_ccp);
        int compared = 0;
        for (auto it = table.cbegin(); it != table.cend(); ++it) {
            if (!CCPAgreement::inRamWindow(it->addr) || it->byte <= 0)
                continue;
            QCOMPARE(CcpTestAccess::mirror(*m_ccp, it->addr, it->byte),
                     m_ecu->memory(it->addr, it->byte));
            ++compared;
        }
        QVERIFY(compared > 100);
    }

private:
    TempAppDir *m_appDir = nullptr;
    EcusimFixture *m_sim = nullptr;
    RecordingEcu *m_ecu = nullptr;
    CCPAgreement *m_ccp = nullptr;
    GasConForm *m_form = nullptr;
};

QTEST_MAIN(TestGasConFormE2e)
#include "tst_gasconform_e2e.moc"
