// The page variant of a simulated ECU: the hardware and firmware numbers
// the link read from it decide the rows, lists and gates, and shaping the
// pages sends nothing to the ECU.

#include "CCPAgreement.h"
#include "CcpTestAccess.h"
#include "EventLoopWait.h"
#include "FrameLog.h"
#include "MainGUI.h"
#include "MainGUITestAccess.h"
#include "MainWindowFixture.h"
#include "MemoryWrite.h"

#include <QComboBox>
#include <QSpinBox>
#include <QtTest>

class TestVariantsE2e : public QObject
{
    Q_OBJECT

private slots:
    void variantOfTheEcu_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("hw");
        QTest::addColumn<int>("sw");
        QTest::addColumn<bool>("extended");
        QTest::addColumn<int>("cylinders");
        QTest::addColumn<int>("injectors");
        QTest::addColumn<bool>("voltages");
        QTest::addColumn<int>("jetTimeMax");
        QTest::newRow("9 series") << QStringList {"--hardware", "932", "--software", "351"}
                                  << "0.9.32" << 932 << 351 << true << 7 << 26 << false << 100;
        QTest::newRow("6 series by its second number")
            << QStringList {"--hardware", "600", "--hardware-c", "624", "--software", "386"}
            << "0.6.24" << 600 << 386 << false << 4 << 3 << true << 1500;
    }
    void variantOfTheEcu()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, text);
        QFETCH(int, hw);
        QFETCH(int, sw);
        QFETCH(bool, extended);
        QFETCH(int, cylinders);
        QFETCH(int, injectors);
        QFETCH(bool, voltages);
        QFETCH(int, jetTimeMax);
        MainWindowFixture f(MainWindowFixture::Ecusim);
        QVERIFY2(f.start(QStringList {"--engine", "off"} + arguments), qPrintable(f.errorString()));
        QVERIFY2(f.waitForReady(), qPrintable(f.errorString()));
        MainGUI *w = f.window();
        Ui::MainGUI *ui = MainGUITestAccess::ui(*w);
        // Let what the window writes on its own reach the ECU, then take the
        // log. (The live panel's reads go on all the time.)
        QVERIFY(waitUntil([&] { return w->ccp()->pendingWriteCount() == 0; }, 5000));
        const int before = writesIn(FrameLog::parse(f.sim().logLines()).commands).size();

        MainGUITestAccess::updateParaPageByVersion(*w, text);
        QCOMPARE(MainGUITestAccess::hardwareVer(*w), hw);
        QCOMPARE(MainGUITestAccess::softwareVer(*w), sw);
        QCOMPARE(MainGUITestAccess::extendedParamEcu(*w), extended);
        QCOMPARE(ui->m_ParacylinderTypeC->count(), cylinders);
        QCOMPARE(ui->m_PararailTpyeC->count(), injectors);
        QCOMPARE(!ui->jetIdenVot->isHidden(), voltages);
        QCOMPARE(ui->jetTime->maximum(), jetTimeMax);

        // Nothing was written: no write waits, and the ECU got none.
        waitUntil([] { return false; }, 200);
        QVERIFY(waitUntil([&] { return w->ccp()->pendingWriteCount() == 0; }, 5000));
        const QList<MemoryWrite> writes = writesIn(FrameLog::parse(f.sim().logLines()).commands);
        QVERIFY2(writes.size() == before, describeWrites(writes.mid(before)).constData());
    }
};

QTEST_MAIN(TestVariantsE2e)
#include "tst_variants_e2e.moc"
