// The OBD fault page against the simulated ECU: the codes it holds listed
// with their texts in the user's language while the page is shown, and the
// clear, which the ECU sees as en_ClearEOBD_C 1 and, 1.5 s later, 0.

#include "CCPAgreement.h"
#include "CcpTestAccess.h"
#include "ClearProcesss.h"
#include "EventLoopWait.h"
#include "FrameLog.h"
#include "MainGUI.h"
#include "MainGUITestAccess.h"
#include "MainWindowFixture.h"
#include "MemoryWrite.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTableWidget>
#include <QtTest>

class TestObdPageE2e : public QObject
{
    Q_OBJECT

    static QStringList tableColumn(MainGUI *w, int column)
    {
        QStringList texts;
        QTableWidget *table = MainGUITestAccess::ui(*w)->m_OilDiagnosis_Tab;
        for (int row = 0; row < table->rowCount(); ++row) {
            if (QTableWidgetItem *item = table->item(row, column))
                texts << item->text();
        }
        return texts;
    }
    // The values the tool wrote to a one-byte variable, in order, as the
    // simulator received them.
    static QList<int> writtenTo(MainWindowFixture &f, quint32 addr)
    {
        QList<int> values;
        for (const MemoryWrite &w : writesIn(FrameLog::parse(f.sim().logLines()).commands)) {
            if (w.addr == addr && w.bytes.size() == 1)
                values << quint8(w.bytes.at(0));
        }
        return values;
    }

private slots:
    void faultTableAndClear_data()
    {
        QTest::addColumn<QByteArray>("language");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("Chinese") << QByteArray("LG_ZH")
                                 << QStringList {"催化转化器系统效率低于阈值（第1排）",
                                                 "系统过稀（第1排）", "未知故障"};
        QTest::newRow("English") << QByteArray("LG_EN")
                                 << QStringList {
                                        "Catalyst System Efficiency Below Threshold (Bank 1)",
                                        "System too Lean (Bank 1)", "未知故障"};
    }
    void faultTableAndClear()
    {
        QFETCH(QByteArray, language);
        QFETCH(QStringList, texts);
        MainWindowFixture f(MainWindowFixture::Ecusim);
        f.appDir().writeFile(QStringLiteral("language/lang.ini"),
                             "[LANGUAGE]\nlang=" + language + "\n");
        QVERIFY2(f.start({"--engine", "off", "--obd-code", "P0420", "--obd-code", "P0171",
                          "--obd-code", "P3ABC"}),
                 qPrintable(f.errorString()));
        QVERIFY2(f.waitForReady(), qPrintable(f.errorString()));
        MainGUI *w = f.window();
        Ui::MainGUI *ui = MainGUITestAccess::ui(*w);

        // The OBD sub-page of the parameter pages runs the table's timer.
        ui->tabBar_0->setCurrentIndex(0);
        ui->tabBar_1->setCurrentIndex(4);
        QVERIFY(MainGUITestAccess::timer(*w, QStringLiteral("m_OBDUpdateTimer"))->isActive());
        const QStringList codes = {"P0420", "P0171", "P3ABC"};
        QVERIFY2(waitUntil([&] { return tableColumn(w, 0) == codes; }, 10000),
                 qPrintable(tableColumn(w, 0).join(QLatin1Char(' '))));
        QCOMPARE(tableColumn(w, 1), texts);

        // The clear.
        const quint32 addr = CcpTestAccess::table(*w->ccp()).value("en_ClearEOBD_C").addr;
        QVERIFY(addr != 0);
        QCOMPARE(writtenTo(f, addr), QList<int>());
        QElapsedTimer clock;
        clock.start();
        ui->m_OilDiaClear_Btn->click();
        QVERIFY(waitUntil([&] { return writtenTo(f, addr) == QList<int>({1}); }, 5000));
        QVERIFY(waitUntil([&] { return writtenTo(f, addr) == QList<int>({1, 0}); }, 8000));
        const qint64 elapsed = clock.elapsed();
        QVERIFY2(elapsed >= 1400 && elapsed <= 6000, qPrintable(QString::number(elapsed)));
        QCOMPARE(MainGUITestAccess::obdClearCnt(*w), 0);
        // The ECU has forgotten the codes: the table empties.
        QVERIFY2(waitUntil([&] { return tableColumn(w, 0).isEmpty(); }, 10000),
                 qPrintable(tableColumn(w, 0).join(QLatin1Char(' '))));

        // Another page stops the table's timer.
        ui->tabBar_1->setCurrentIndex(0);
        QVERIFY(!MainGUITestAccess::timer(*w, QStringLiteral("m_OBDUpdateTimer"))->isActive());
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (qobject_cast<ClearProcesss *>(top))
                delete top;
        }
    }
};

QTEST_MAIN(TestObdPageE2e)
#include "tst_obdpage_e2e.moc"
