// The link object's fault replies: the slot comes from the mirror and the
// table from the language setting.

#include "CCPAgreement.h"
#include "CcpTestAccess.h"
#include "DataProcess.h"
#include "JsonReader.h"
#include "TestSupport.h"

#include <QtTest>

class TestCcpDiagnosis : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { DataProcess::setSystemPortsListed(false); }

    void replyFromMirrorAndLanguage_data()
    {
        QTest::addColumn<QByteArray>("langIni"); // empty: no lang.ini
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("varName");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("bytes");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("text");

        const QByteArray english = "[LANGUAGE]\r\nlang=LG_EN\r\n";
        QTest::newRow("current gas fault, English")
            << english << 2 << "Gas_Fault_Code_All" << 3 << 1 << 1 << "G0001"
            << "Cylinder 1 fuel injector no signal";
        QTest::newRow("stored gas fault, no language")
            << QByteArray() << 0 << "Gas_Fault_Code_All_Old" << 0 << 1 << 1 << "R0001"
            << QString::fromUtf8("1缸喷油器无信号故障");
        QTest::newRow("OBD code, English") << english << 1 << "obdDiagnosis" << 4 << 2 << 0x0001
                                           << "P0001 "
                                           << "Fuel Volume Regulator Control Circuit/Open";
        QTest::newRow("empty slot") << english << 2 << "Gas_Fault_Code_All" << 5 << 1 << 0 << ""
                                    << "";
    }

    void replyFromMirrorAndLanguage()
    {
        QFETCH(QByteArray, langIni);
        QFETCH(int, type);
        QFETCH(QString, varName);
        QFETCH(int, offset);
        QFETCH(int, bytes);
        QFETCH(int, value);
        QFETCH(QString, code);
        QFETCH(QString, text);

        TempAppDir dir;
        if (!langIni.isEmpty())
            QVERIFY(dir.writeFile("language/lang.ini", langIni));
        CCPAgreement ccp;
        CcpTestAccess::stopTimers(ccp);
        // No ECU: the write reaches only the mirror, which is what is read.
        ccp.writeVarValue(varName, offset, quint8(bytes), value);

        const int id = type == 1 ? offset / 2 : offset;
        JsonReader reader;
        QVERIFY(reader.parse(ccp.getDiagnosisCode(type, id)));
        const QVariantMap reply = reader.result().toMap();
        QCOMPARE(reply.value("ok").toBool(), true);
        QCOMPARE(reply.value("errorCode").toString(), code);
        QCOMPARE(reply.value("errorString").toString(), text);
    }

    void typeWithoutTable()
    {
        TempAppDir dir;
        CCPAgreement ccp;
        CcpTestAccess::stopTimers(ccp);
        QCOMPARE(ccp.getDiagnosisCode(3, 0), QStringLiteral("{\"ok\":false}"));
    }
};

QTEST_GUILESS_MAIN(TestCcpDiagnosis)
#include "tst_ccpdiagnosis.moc"
