// The gas diagnosis dialog: twelve boxes, each bound to one enable byte.
#define QTEST_QPA_MOUSE_HANDLING
#include <QtTest>

#include "GasDiaDlg.h"
#include "WidgetsCcpFixture.h"

#include <QCheckBox>

// Checks that every box of the dialog mirrors its enable byte in both directions: from the byte to
// the box on opening, and from a click back to the byte. Each test builds its own fixture, sets
// raw bytes in it and only then opens a dialog on the fixture's protocol object, so no state
// passes from one test to the next. The shared table supplies the data rows, the expected values
// and the expected read order.
class TestGasDiaDlg : public QObject
{
    Q_OBJECT

private:
    // The row order matters: the opening test compares the n-th queued read with the n-th row.
    static QList<QPair<QString, QString>> table()
    {
        return {
            {"Gi_Chk", "Gas_injector_Fault_En"},       {"P_Chk", "Petrol_injector_Fault_En"},
            {"RV_Chk", "Reducer_valve_Fault_En"},      {"GPS_Chk", "Gas_pressure_Fault_En"},
            {"M_Chk", "Map_sensor_Fault_En"},          {"E_Chk", "Engine_trouble_Fault_En"},
            {"GTS_Chk", "Gas_temperature_Fault_En"},   {"RTS_Chk", "Reducer_temperature_Fault_En"},
            {"GP_Chk", "Gas_Pressure_high_En"},        {"GT_Chk", "Gas_temperature_high_En"},
            {"RT_Chk", "Reducer_temperature_high_En"}, {"RTL_Chk", "Reducer_temperature_low_En"}};
    }

private slots:
    // A failure here makes QtTest skip the remaining tests, which could not run without a loaded
    // fixture.
    void initTestCase() { QVERIFY(WidgetsCcpFixture().loaded); }

    void boxesFollowTheirByte_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("var");
        for (const auto &row : table())
            QTest::newRow(qPrintable(row.first)) << row.first << row.second;
    }

    void boxesFollowTheirByte()
    {
        QFETCH(QString, box);
        QFETCH(QString, var);
        WidgetsCcpFixture f;
        // Every other enable set, this one clear: only this box is unchecked.
        for (const auto &row : table())
            f.setRaw(row.second, row.second == var ? 0 : 1);
        {
            // The inner scope destroys this dialog before the bytes are reversed, so the second
            // one has to take its state from the new values.
            GasDiaDlg dialog(nullptr, f.ccp.get());
            for (const auto &row : table())
                QCOMPARE(dialog.findChild<QCheckBox *>(row.first)->isChecked(), row.first != box);
        }
        // And the reverse: only this one set (any value but 0 counts).
        for (const auto &row : table())
            f.setRaw(row.second, row.second == var ? 7 : 0);
        GasDiaDlg dialog(nullptr, f.ccp.get());
        for (const auto &row : table())
            QCOMPARE(dialog.findChild<QCheckBox *>(row.first)->isChecked(), row.first == box);

        // A click writes this byte only, one write per click.
        f.clearQueue();
        // Building the dialog queued reads; with the queue emptied first, the sizes below count
        // the clicks alone.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *cb = dialog.findChild<QCheckBox *>(box);
        // Aims near the left edge, at the box itself, rather than at the widget's centre.
        QTest::mouseClick(cb, Qt::LeftButton, {}, QPoint(8, cb->height() / 2));
        QVERIFY(!cb->isChecked());
        QCOMPARE(f.ccp->getVarValue(var), 0);
        const int perWrite = f.queue().size();
        QCOMPARE(perWrite, 2); // SET_MTA and DNLOAD
        QTest::mouseClick(cb, Qt::LeftButton, {}, QPoint(8, cb->height() / 2));
        // Checking again stores 1, not the 7 the byte held at first.
        QCOMPARE(f.ccp->getVarValue(var), 1);
        QCOMPARE(f.queue().size(), 2 * perWrite);
        for (const auto &row : table()) {
            if (row.second != var)
                QCOMPARE(f.ccp->getVarValue(row.second), 0);
        }
    }

    void openingQueuesReadsAndWritesNothing()
    {
        WidgetsCcpFixture f;
        f.setRaw("Map_sensor_Fault_En", 1);
        GasDiaDlg dialog(nullptr, f.ccp.get());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("故障转油设定"));
        // One read per box, in the order of the boxes; no write.
        QCOMPARE(f.queue().size(), 12);
        for (int i = 0; i < 12; ++i) {
            const QByteArray &cro = f.queue().at(i).cro;
            QCOMPARE(quint8(cro.at(0)), quint8(CCPAgreement::CcpShortUp));
            // The address sits in bytes 4 to 7, highest byte first. Without the quint8 casts a
            // signed char of 0xD0 would widen to 0xFFFFFFD0 and spoil the upper bytes.
            const quint32 a = (quint32(quint8(cro.at(4))) << 24)
                | (quint32(quint8(cro.at(5))) << 16) | (quint32(quint8(cro.at(6))) << 8)
                | quint32(quint8(cro.at(7)));
            QCOMPARE(a, f.addr(table().at(i).second));
        }
        QCOMPARE(f.ccp->getVarValue(QStringLiteral("Map_sensor_Fault_En")), 1);
    }

    void disconnectedShowsMirrorAndWritesMirror()
    {
        WidgetsCcpFixture f;
        // Cleared before the dialog exists, so the empty queue checked after the click covers both
        // the opening and the write.
        f.ccp->m_connected = false;
        {
            GasDiaDlg dialog(nullptr, f.ccp.get());
            for (const auto &row : table())
                QVERIFY(!dialog.findChild<QCheckBox *>(row.first)->isChecked());
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            auto *m = dialog.findChild<QCheckBox *>(QStringLiteral("M_Chk"));
            QTest::mouseClick(m, Qt::LeftButton, {}, QPoint(8, m->height() / 2));
            QVERIFY(f.queue().isEmpty());
            QCOMPARE(f.ccp->getVarValue(QStringLiteral("Map_sensor_Fault_En")), 1);
        }
        // The next opening shows M from its own byte.
        GasDiaDlg again(nullptr, f.ccp.get());
        QVERIFY(again.findChild<QCheckBox *>(QStringLiteral("M_Chk"))->isChecked());
        QVERIFY(!again.findChild<QCheckBox *>(QStringLiteral("E_Chk"))->isChecked());
    }
};

QTEST_MAIN(TestGasDiaDlg)
#include "tst_gasdiadlg.moc"
