// Debug traces of a download never show the bootloader's seed or the key
// made of it.

#include "CCPAgreement.h"
#include "CcpTestAccess.h"
#include "DownloadFixture.h"

#include <QLoggingCategory>
#include <QtTest>

class TestDownloadTraces : public QObject
{
    Q_OBJECT

private slots:
    void init() { CcpTestAccess::resetRunCounters(); }
    void tracesHideSeedAndKey_data();
    void tracesHideSeedAndKey();
};

namespace {
QStringList *traces = nullptr;
void recordTrace(QtMsgType, const QMessageLogContext &, const QString &message)
{
    traces->append(message);
}
// Debug traces on, whatever the logging rules of the environment say.
QLoggingCategory::CategoryFilter previousFilter = nullptr;
void allDebug(QLoggingCategory *category)
{
    if (previousFilter)
        previousFilter(category);
    category->setEnabled(QtDebugMsg, true);
}
} // namespace

void TestDownloadTraces::tracesHideSeedAndKey_data()
{
    QTest::addColumn<QString>("cable");
    QTest::newRow("usbcan") << QStringLiteral("usbcan");
    QTest::newRow("usbuart") << QStringLiteral("usbuart");
}

void TestDownloadTraces::tracesHideSeedAndKey()
{
    QFETCH(QString, cable);
    DownloadFixture f(cable);
    QVERIFY2(f.start(), qPrintable(f.errorString()));
    QStringList seen;
    traces = &seen;
    previousFilter = QLoggingCategory::installFilter(allDebug);
    const QtMessageHandler previous = qInstallMessageHandler(recordTrace);
    const bool ok = f.download(f.firmware(QStringLiteral("small.s19")));
    qInstallMessageHandler(previous);
    QLoggingCategory::installFilter(previousFilter);
    traces = nullptr;
    QVERIFY(ok);
    QVERIFY(!seen.isEmpty());
    // The seed and the key, however a trace spells bytes.
    const QList<QByteArray> secrets
        = {QByteArray::fromHex("1A2B3C4D"), QByteArray::fromHex("3F3CD428")};
    for (const QString &trace : seen) {
        const QString t = trace.toLower();
        for (const QByteArray &secret : secrets) {
            for (const QString &spelling :
                 {QString::fromLatin1(secret.toHex()), QString::fromLatin1(secret.toHex(' '))})
                QVERIFY2(!t.contains(spelling), qPrintable(trace));
        }
    }
}

QTEST_GUILESS_MAIN(TestDownloadTraces)
#include "tst_downloadtraces.moc"
