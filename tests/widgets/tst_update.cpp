// The firmware update dialog, under the offscreen platform.

#include "CCPAgreement.h"
#include "CcpTestAccess.h"
#include "DataProcess.h"
#include "DownloadFixture.h"
#include "Update.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {

template<typename T> T *child(QWidget &parent, const char *name)
{
    return parent.findChild<T *>(QLatin1String(name));
}

void choose(Update &dialog, const QString &path)
{
    auto *files = dialog.findChild<QFileDialog *>();
    files->selectFile(path);
    emit files->fileSelected(path);
}

// No cable anywhere: the link object searches and finds nothing.
struct NoPorts
{
    NoPorts() : saved(qgetenv("GASECU_PORTS"))
    {
        qputenv("GASECU_PORTS", "");
        DataProcess::setSystemPortsListed(false);
    }
    ~NoPorts()
    {
        DataProcess::setSystemPortsListed(true);
        qputenv("GASECU_PORTS", saved);
    }
    QByteArray saved;
};

} // namespace

class TestUpdate : public QObject
{
    Q_OBJECT

private slots:
    void init() { CcpTestAccess::resetRunCounters(); }
    void form();
    void emptyFileNameWarns();
    void chosenFileBecomesCurrent();
    void successClosesDialog();
    void closeDuringDownload_data();
    void closeDuringDownload();
};

void TestUpdate::form()
{
    TempAppDir app;
    QVERIFY(QDir().mkpath(app.path() + QStringLiteral("/Firmware")));
    NoPorts noPorts;
    CCPAgreement ccp;
    Update dialog(nullptr, &ccp);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("固件升级"));
    QVERIFY(dialog.isModal());
    QCOMPARE(dialog.size(), QSize(400, 300));
    QCOMPARE(child<QLabel>(dialog, "label")->text(), QStringLiteral("程序文件"));
    QVERIFY(child<QComboBox>(dialog, "u_programeFileBox")->isEditable());
    QCOMPARE(child<QPushButton>(dialog, "u_Choose_btn")->text(), QStringLiteral("浏览"));
    QCOMPARE(child<QPushButton>(dialog, "u_Load_btn")->text(), QStringLiteral("下载"));
    QCOMPARE(child<QLabel>(dialog, "label_3")->text(), QStringLiteral("进度"));
    QCOMPARE(child<QProgressBar>(dialog, "u_Load_Bar")->value(), 0);
    QCOMPARE(child<QLabel>(dialog, "label_2")->text(), QStringLiteral("状态信息："));
    QVERIFY(child<QLabel>(dialog, "u_LoadStateInf"));

    auto *files = dialog.findChild<QFileDialog *>();
    QVERIFY(files);
    QCOMPARE(files->nameFilters(), QStringList {QStringLiteral("Firmware files (*.fw *.s19)")});
    QCOMPARE(QDir(files->directory()).absolutePath(),
             QDir(app.path() + QStringLiteral("/Firmware")).absolutePath());
}

void TestUpdate::emptyFileNameWarns()
{
    TempAppDir app;
    NoPorts noPorts;
    RecordingNotifier notifier;
    CCPAgreement ccp;
    Update dialog(nullptr, &ccp);
    dialog.show();
    child<QPushButton>(dialog, "u_Load_btn")->click();
    QCOMPARE(notifier.messages().size(), 1);
    QCOMPARE(notifier.messages().first().kind, Notifier::Warning);
    QCOMPARE(notifier.messages().first().title, QStringLiteral("警告"));
    QCOMPARE(notifier.messages().first().text, QStringLiteral("请选择程序文件！"));
    QVERIFY(child<QPushButton>(dialog, "u_Load_btn")->isEnabled());
    QVERIFY(dialog.isVisible());
    QVERIFY(CcpTestAccess::stateMachineRunning(ccp));
}

void TestUpdate::chosenFileBecomesCurrent()
{
    TempAppDir app;
    QVERIFY(app.writeFile(QStringLiteral("Firmware/a.s19"), "S9030000FC\n"));
    QVERIFY(app.writeFile(QStringLiteral("Firmware/b.fw"), "\n"));
    NoPorts noPorts;
    CCPAgreement ccp;
    Update dialog(nullptr, &ccp);
    auto *box = child<QComboBox>(dialog, "u_programeFileBox");
    const QString a = app.path() + QStringLiteral("/Firmware/a.s19");
    const QString b = app.path() + QStringLiteral("/Firmware/b.fw");

    choose(dialog, a);
    QCOMPARE(box->currentText(), a);
    choose(dialog, b);
    QCOMPARE(box->currentText(), b);
    QCOMPARE(box->count(), 2);
    choose(dialog, a);
    QCOMPARE(box->currentText(), a);
    QCOMPARE(box->count(), 2);
}

void TestUpdate::successClosesDialog()
{
    DownloadFixture f(QStringLiteral("usbuart"));
    QVERIFY2(f.start(), qPrintable(f.errorString()));
    Update dialog(nullptr, f.ccp());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    choose(dialog, f.firmware(QStringLiteral("small.s19")));

    int highest = 0;
    QTimer watch;
    watch.setInterval(5);
    auto *bar = child<QProgressBar>(dialog, "u_Load_Bar");
    QObject::connect(&watch, &QTimer::timeout, [&] { highest = qMax(highest, bar->value()); });
    watch.start();
    child<QPushButton>(dialog, "u_Load_btn")->click();

    QVERIFY(!dialog.isVisible());
    QCOMPARE(f.messages().join(QLatin1Char('|')), QStringList().join(QLatin1Char('|')));
    QCOMPARE(child<QLabel>(dialog, "u_LoadStateInf")->text(), QStringLiteral("下载成功"));
    QCOMPARE(bar->maximum(), 547);
    QVERIFY(highest > 0);
    QVERIFY(child<QPushButton>(dialog, "u_Load_btn")->isEnabled());
    QVERIFY(f.waitReady());
}

void TestUpdate::closeDuringDownload_data()
{
    QTest::addColumn<bool>("escape");
    QTest::addColumn<bool>("yes");
    QTest::newRow("close, yes") << false << true;
    QTest::newRow("close, no") << false << false;
    QTest::newRow("escape, yes") << true << true;
    QTest::newRow("escape, no") << true << false;
}

void TestUpdate::closeDuringDownload()
{
    QFETCH(bool, escape);
    QFETCH(bool, yes);
    DownloadFixture f(QStringLiteral("usbcan"));
    QVERIFY2(f.start({QStringLiteral("--bl-delay"), QStringLiteral("20")}),
             qPrintable(f.errorString()));
    Update dialog(nullptr, f.ccp());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    choose(dialog, f.firmware(QStringLiteral("small.s19")));
    f.notifier().queueAnswer(yes ? Notifier::Yes : Notifier::No);

    bool asked = false;
    bool visibleAfterNo = false;
    QTimer closer;
    closer.setInterval(5);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (asked || f.ccp()->downloadStateInfF() != QStringLiteral("正在下载数据..."))
            return;
        asked = true;
        if (escape)
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            dialog.close();
        visibleAfterNo = dialog.isVisible();
    });
    closer.start();
    child<QPushButton>(dialog, "u_Load_btn")->click();

    QVERIFY(asked);
    QCOMPARE(f.messages().join(QLatin1Char('|')),
             QStringList {QStringLiteral("正在下载程序，关闭将终止下载！")}.join(QLatin1Char('|')));
    QCOMPARE(f.notifier().messages().first().kind, Notifier::Question);
    QCOMPARE(f.notifier().messages().first().title, QStringLiteral("警告"));
    if (yes) {
        // The download stopped; the hidden dialog leaves nothing running.
        QCOMPARE(f.ccp()->downloadStateInfF(), QString());
    } else {
        // The download went on to the end and then closed the dialog.
        QVERIFY(visibleAfterNo);
        QCOMPARE(f.ccp()->downloadStateInfF(), QStringLiteral("下载成功"));
    }
    QVERIFY(!dialog.isVisible());
    QVERIFY(!CcpTestAccess::link(*f.ccp())->rawMode());
    QVERIFY(f.waitReady());
}

QTEST_MAIN(TestUpdate)
#include "tst_update.moc"
