// The rail-type re-read against the simulated ECU: the minimum gas pulse
// shown 1 s after the change is the one read before, the one shown after
// 2.5 s is the ECU's; neither is written back.

#include "CCPAgreement.h"
#include "CcpTestAccess.h"
#include "EcuReadBack.h"
#include "EventLoopWait.h"
#include "MainGUI.h"
#include "MainGUITestAccess.h"
#include "MainWindowFixture.h"
#include "VarWrites.h"
#include "ui_MainGUI.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QtTest>

#include <memory>

using A = MainGUITestAccess;

class TestSensorsE2e : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindowFixture> m_f;
    MainGUI *w() const { return m_f->window(); }
    Ui::MainGUI *ui() const { return A::ui(*w()); }
    CCPAgreement *ccp() const { return w()->ccp(); }
    EcuReadBack ecu() const { return EcuReadBack(ccp(), &m_f->sim()); }

private slots:
    void initTestCase()
    {
        m_f.reset(new MainWindowFixture(MainWindowFixture::Ecusim));
        QVERIFY2(m_f->start({"--engine", "off"}), qPrintable(m_f->errorString()));
        QVERIFY2(m_f->waitForReady(), qPrintable(m_f->errorString()));
        QVERIFY(ecu().drained());
    }
    void cleanupTestCase() { m_f.reset(); }

    void railTypeReread()
    {
        const MemoryWrite ecuValue = varWrite(*ccp(), "Inj_Gas_Time_Min_C", 1500);
        ccp()->writeVarValue(QStringLiteral("Inj_Gas_Time_Min_C"), 1500);
        QVERIFY(ecu().holds(ecuValue));
        // A value the mirror held before the ECU's answer.
        CcpTestAccess::setMirror(*ccp(), ecuValue.addr, QByteArray("\x02\xBC", 2)); // 700
        const int before = ecu().commandsSent();

        ui()->m_PararailTpyeC->setCurrentIndex(4);
        QVERIFY(QMetaObject::invokeMethod(ui()->m_PararailTpyeC, "activated", Q_ARG(int, 4)));

        QVERIFY(waitUntil([&] { return A::railTypeCnt(*w()) >= 40; }, 3000));
        QCOMPARE(ui()->m_ParaInj_Gas_Time_Min_C->value(), 0.7);
        QVERIFY(
            waitUntil([&] { return !A::timer(*w(), "RailTypeActionTimer")->isActive(); }, 4000));
        QCOMPARE(ui()->m_ParaInj_Gas_Time_Min_C->value(), 1.5);
        QVERIFY(ecu().drained());
        QCOMPARE(ecu().writesSentSince(before),
                 QList<MemoryWrite> {varWrite(*ccp(), "Rail_Tpye_C", 4)});
    }
};

QTEST_MAIN(TestSensorsE2e)
#include "tst_sensors_e2e.moc"
