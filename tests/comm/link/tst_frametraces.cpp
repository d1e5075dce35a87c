// The serial link's per-frame traces stay out of a user's terminal unless
// asked for; the link's other traces are not affected.

#include "DataProcess.h"

#include <QLoggingCategory>
#include <QtTest>

namespace {

QStringList *messages = nullptr;
void record(QtMsgType, const QMessageLogContext &, const QString &message)
{
    messages->append(message);
}

// A USBCAN frame from the cable carrying one CCP answer.
const char CanData[] = "B1 13 21 08 00 00 00 08 00 00 FF 00 05 11 22 33 44 55 6A";

} // namespace

class TestFrameTraces : public QObject
{
    Q_OBJECT

private slots:
    void frameTraces_data()
    {
        QTest::addColumn<QString>("rules");
        QTest::addColumn<bool>("shown");
        QTest::newRow("by default") << QString() << false;
        QTest::newRow("asked for") << "gasecu.serial.frames.debug=true" << true;
        QTest::newRow("all debug on") << "*.debug=true" << true;
    }

    void frameTraces()
    {
        QFETCH(QString, rules);
        QFETCH(bool, shown);
        QLoggingCategory::setFilterRules(rules);
        QStringList seen;
        messages = &seen;
        const QtMessageHandler previous = qInstallMessageHandler(record);
        {
            DataProcess link;
            link.setUsbCnct(DataProcess::UsbCan);
            link.processIncoming(QByteArray::fromHex(CanData));
            link.processIncoming(QByteArray::fromHex(CanData));
            qDebug() << "other trace";
        }
        qInstallMessageHandler(previous);
        messages = nullptr;
        QLoggingCategory::setFilterRules(QString());

        int frameLines = 0;
        for (const QString &m : seen) {
            if (m.startsWith(QLatin1String("readAll")) || m.startsWith(QLatin1String("HMRecData")))
                ++frameLines;
        }
        // Two chunks, each traced as it arrives and as a frame.
        QCOMPARE(frameLines, shown ? 4 : 0);
        QVERIFY(seen.contains(QStringLiteral("other trace")));
    }
};

int main(int argc, char *argv[])
{
    // The test environment switches debug output off; this test decides
    // the rules itself.
    qunsetenv("QT_LOGGING_RULES");
    QCoreApplication app(argc, argv);
    TestFrameTraces test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_frametraces.moc"
