// The gas-fault page against the simulated ECU: faults placed in its slots
// show with their texts in the user's language and their freeze frames,
// and the clear empties the ECU's fault memory and the table.

#include "CCPAgreement.h"
#include "ClearProcesss.h"
#include "EventLoopWait.h"
#include "GasFaultTable.h"
#include "MainGUI.h"
#include "MainGUITestAccess.h"
#include "MemoryWrite.h"
#include "SimFaultMemory.h"
#include "SimWindowFixture.h"

#include <QtTest>

#include <memory>

namespace {

struct Fault
{
    int number;
    bool stored;
    const char *code;
    const char *text;
};

} // namespace

Q_DECLARE_METATYPE(Fault)
Q_DECLARE_METATYPE(QList<Fault>)

namespace {

QStringList columnTexts(QTableWidget *table, int column)
{
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem *item = table->item(row, column);
        texts << (item ? item->text() : QString());
    }
    return texts;
}

} // namespace

class TestGasFaultsE2e : public QObject
{
    Q_OBJECT

    std::unique_ptr<SimWindowFixture> m_f;

    MainGUI *w() const { return m_f->window(); }
    Ui::MainGUI *ui() const { return MainGUITestAccess::ui(*w()); }
    RecordingEcu *ecu() const { return m_f->ecu(); }
    QTableWidget *table() const { return ui()->m_GasDiagnosis_Tab; }

    // The window on the simulated ECU in the language given, with the
    // faults in its memory, showing the diagnosis page of an ECU that keeps
    // stored faults.
    bool start(const QString &language, SimEcu::Table table, const QList<Fault> &faults)
    {
        m_f = std::make_unique<SimWindowFixture>(CableSim::UsbUart, table);
        if (!language.isEmpty())
            m_f->appDir().writeFile("language/lang.ini",
                                    "[LANGUAGE]\nlang=" + language.toLatin1() + "\n");
        if (!m_f->start())
            return false;
        for (const Fault &f : faults) {
            if (!ecu()->faultMemory().addGasFault(f.number, f.stored))
                return false;
        }
        if (!m_f->waitForReady())
            return false;
        // The versions as the page refill reads them.
        MainGUITestAccess::setVersions(*w(), 250, 400);
        ui()->tabBar_0->setCurrentIndex(4);
        return MainGUITestAccess::timer(*w(), "updateMainTabIndex5Timer")->isActive();
    }
    bool waitForRows(int rows, int timeoutMs = 10000)
    {
        return waitUntil([&] { return table()->rowCount() == rows; }, timeoutMs);
    }
    // The freeze-frame texts of a fault as the ECU's memory holds them.
    QStringList expectedFrame(int slot, bool stored) const
    {
        const QString suffix = stored ? "_Old" : "";
        const int k = int(ecu()->readElement("Gas_Fault_List" + suffix, slot, 1));
        QStringList texts;
        for (const GasFaultTable::FrameColumn &c : GasFaultTable::frameColumns()) {
            const QString name = c.array + suffix;
            const SimEcu::Variable *v = ecu()->variable(name);
            texts << ((k + 1) * c.width <= v->size ? GasFaultTable::cellText(
                          c, ecu()->readElement(name, k * c.width, c.width))
                                                   : QStringLiteral("--"));
        }
        return texts;
    }
    QStringList frameRow(int row) const
    {
        QStringList texts;
        for (int c = GasFaultTable::FirstFrameColumn; c < GasFaultTable::ColumnCount; ++c) {
            const QTableWidgetItem *item = table()->item(row, c);
            texts << (item ? item->text() : QString());
        }
        return texts;
    }
    // The values written at a variable's address, in order.
    QList<int> writesTo(const QString &name) const
    {
        const quint32 addr = ecu()->variable(name)->addr;
        QList<int> values;
        for (const MemoryWrite &write : writesIn(ecu()->cros)) {
            for (int i = 0; i < write.bytes.size(); ++i) {
                if (write.addr + quint32(i) == addr)
                    values << quint8(write.bytes.at(i));
            }
        }
        return values;
    }

private slots:
    void cleanup() { m_f.reset(); }

    void faultsShownAndCleared_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QList<Fault>>("faults");
        QTest::newRow("Chinese") << QString()
                                 << QList<Fault> {
                                        {0x1C, true, "R001C", "水温传感器信号异常（历史故障）"},
                                        {0x02, true, "R0002", "2缸喷油器无信号故障（历史故障）"},
                                        {0x11, false, "R0011", "1缸喷气阀短路故障"},
                                    };
        QTest::newRow("English")
            << "LG_EN"
            << QList<Fault> {
                   {0x1C, true, "G000T", "Reducer temperature sensor signal range（历史故障）"},
                   {0x02, true, "G0002", "Cylinder 2 fuel injector no signal（历史故障）"},
                   {0x11, false, "G0011", "Cylinder 1 gas injector Short circuit"},
               };
    }
    void faultsShownAndCleared()
    {
        QFETCH(QString, language);
        QFETCH(QList<Fault>, faults);
        QVERIFY2(start(language, SimEcu::Var, faults), qPrintable(m_f->errorString()));
        QVERIFY(waitForRows(faults.size()));
        QStringList codes, texts;
        for (const Fault &f : faults) {
            codes << QString::fromUtf8(f.code);
            texts << QString::fromUtf8(f.text);
        }
        QCOMPARE(columnTexts(table(), 0), codes);
        QCOMPARE(columnTexts(table(), 1), texts);

        // The freeze frame switched on: the ECU is told, the cells follow.
        ui()->m_gasDiaDisC_Cek->click();
        QVERIFY(waitUntil([&] { return ecu()->variableValue("Freeze_frame_C") == 1; }, 5000));
        QVERIFY(waitUntil([&] { return frameRow(0) == expectedFrame(0, true); }, 10000));
        QCOMPARE(frameRow(1), expectedFrame(1, true));
        QCOMPARE(frameRow(2), expectedFrame(0, false));

        // The clear: 1 twice, then 0 half a second later.
        ui()->m_gasDiaClear_Btn->click();
        QPointer<ClearProcesss> progress = MainGUITestAccess::clearProcess(*w());
        QVERIFY(progress);
        QVERIFY(progress->isVisible());
        QCOMPARE(progress->windowTitle(), QString("处理进度"));
        QVERIFY(waitUntil([&] { return ecu()->faultMemory().gasFaults(true).isEmpty(); }, 3000));
        QVERIFY(ecu()->faultMemory().gasFaults(false).isEmpty());
        QVERIFY(waitUntil([&] { return ecu()->variableValue("en_ClearGasFault_C") == 0; }, 3000));
        QCOMPARE(writesTo("en_ClearGasFault_C"), (QList<int> {1, 1, 0}));
        // Read again: the table empties without waiting for the page's next
        // refill.
        QVERIFY(waitForRows(0, 2000));
        QCOMPARE(MainGUITestAccess::clearTickCount(*w()), 0);
        QVERIFY(!MainGUITestAccess::timer(*w(), "clearActionTimer")->isActive());
        // The window deletes itself when its bar is full.
        QVERIFY(waitUntil([&] { return progress.isNull(); }, 5000));
    }

    // Two clears, each let finish: each ends with the flag written 0.
    void twoClears()
    {
        QVERIFY2(start(QString(), SimEcu::Var, {{0x05, false, "", ""}}),
                 qPrintable(m_f->errorString()));
        QVERIFY(waitForRows(1));
        for (int round = 1; round <= 2; ++round) {
            ui()->m_gasDiaClear_Btn->click();
            QVERIFY(waitUntil([&] { return writesTo("en_ClearGasFault_C").size() == 3 * round; },
                              3000));
            QCOMPARE(writesTo("en_ClearGasFault_C").mid(3 * (round - 1)), (QList<int> {1, 1, 0}));
            QVERIFY(waitForRows(0, 2000));
            ecu()->faultMemory().addGasFault(0x06, false);
            QVERIFY(waitForRows(1));
        }
    }

    // A fault that comes after the first full read shows its own freeze
    // frame: the page reads the frames again on each refill, not only once
    // when connecting.
    void faultAfterConnecting()
    {
        QVERIFY2(start(QString(), SimEcu::Var, {}), qPrintable(m_f->errorString()));
        {
            MainGUI::ProgramSet variants(w());
            ui()->m_gasDiaDisC_Cek->setChecked(true);
        }
        QVERIFY(waitForRows(0));
        const QStringList before = expectedFrame(0, false);
        QVERIFY(ecu()->faultMemory().addGasFault(0x11, false));
        const QStringList frame = expectedFrame(0, false);
        QVERIFY2(frame != before, qPrintable(frame.join(", ")));
        QVERIFY(waitForRows(1));
        QVERIFY2(waitUntil([&] { return frameRow(0) == frame; }, 10000),
                 qPrintable(frameRow(0).join(", ") + " instead of " + frame.join(", ")));
    }

    // The newer table keeps five stored frames: a frame index past them
    // shows "--", the current faults' ten frames show as they are.
    void framePastTheStoredOnes()
    {
        QVERIFY2(start(QString(), SimEcu::VarNew,
                       {{0x03, true, "", ""}, {0x04, true, "", ""}, {0x07, false, "", ""}}),
                 qPrintable(m_f->errorString()));
        QCOMPARE(ecu()->variable("Gas_Fault_FuelTime_Old")->size, 5);
        ecu()->writeElement("Gas_Fault_List_Old", 1, 1, 7);
        ecu()->writeElement("Gas_Fault_List", 0, 1, 7);
        {
            MainGUI::ProgramSet variants(w());
            ui()->m_gasDiaDisC_Cek->setChecked(true);
        }
        QVERIFY(waitForRows(3));
        QVERIFY(waitUntil([&] { return frameRow(1).first() == "--"; }, 10000));
        QCOMPARE(frameRow(1), QVector<QString>(10, "--").toList());
        QVERIFY(waitUntil([&] { return frameRow(0) == expectedFrame(0, true); }, 5000));
        QVERIFY(waitUntil([&] { return frameRow(2) == expectedFrame(0, false); }, 5000));
        QVERIFY(frameRow(2).first() != "--");
    }
};

QTEST_MAIN(TestGasFaultsE2e)
#include "tst_gasfaults_e2e.moc"
