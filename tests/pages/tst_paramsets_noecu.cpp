// Without a ready ECU the window refuses what would only pretend to reach
// it: loading a set, the factory reset, the gas-fault clear and a
// calibration run each say so, write nothing and open no progress window.

#include "CCPAgreement.h"
#include "CcpTestAccess.h"
#include "ClearProcesss.h"
#include "MainGUI.h"
#include "MainGUITestAccess.h"
#include "MainWindowFixture.h"

#include <QApplication>
#include <QFileDialog>
#include <QtTest>

#include <memory>

namespace {

const char NotReady[] = "ECU未连接或数据尚未读取完毕，请连接ECU后再试！";

} // namespace

class TestParamSetsNoEcu : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindowFixture> m_f;

    MainGUI *w() const { return m_f->window(); }
    CCPAgreement *ccp() const { return w()->ccp(); }
    Ui::MainGUI *ui() const { return MainGUITestAccess::ui(*w()); }
    QByteArray mirror() const
    {
        return CcpTestAccess::mirror(
            *ccp(), CCPAgreement::RamWindowStart,
            int(CCPAgreement::RamWindowEnd - CCPAgreement::RamWindowStart + 1));
    }
    QStringList runningTimers() const
    {
        QStringList names;
        for (const char *name : {"clearActionTimer", "m_autoupdateProgressTimer",
                                 "m_autoupdateProcTimer", "m_autoupdateVarTimer"}) {
            if (MainGUITestAccess::timer(*w(), name)->isActive())
                names << name;
        }
        return names;
    }
    // The one message that says there is no ECU to do it with.
    void checkRefused()
    {
        const QList<Notifier::Message> &messages = m_f->notifier().messages();
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.first().kind, Notifier::Information);
        QCOMPARE(messages.first().text, QString::fromUtf8(NotReady));
    }

private slots:
    void initTestCase()
    {
        m_f = std::make_unique<MainWindowFixture>();
        QVERIFY2(m_f->start(), qPrintable(m_f->errorString()));
        // Past the start-up time-out: the window has given up waiting.
        QVERIFY2(m_f->waitForState(6, 20000), qPrintable(m_f->errorString()));
    }
    void cleanupTestCase() { m_f.reset(); }
    void init() { m_f->notifier().clear(); }

    void refused_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("load a set") << "l_LoadParameter_btn";
        QTest::newRow("factory reset") << "l_FactoryParameter_btn";
        QTest::newRow("gas-fault clear") << "m_gasDiaClear_Btn";
        QTest::newRow("calibration start") << "m_autoStartStop";
    }
    void refused()
    {
        QFETCH(QString, button);
        QVERIFY(ccp()->getSoftRunState() != 5);
        const QByteArray before = mirror();
        // Answered yes and OK, should a question come.
        m_f->notifier().queueAnswer(Notifier::Yes);
        w()->findChild<QAbstractButton *>(button)->click();
        checkRefused();
        QCOMPARE(mirror(), before);
        QCOMPARE(runningTimers(), QStringList());
        QVERIFY(!MainGUITestAccess::hasProgressWindow(*w()));
        QVERIFY(MainGUITestAccess::clearProcess(*w()).isNull());
        QVERIFY(!MainGUITestAccess::setFileDialog(*w())->isVisible());
        QVERIFY(!MainGUITestAccess::autoCalRunning(*w()));
        QCOMPARE(ui()->m_autoStartStop->text(), QString("开始"));
    }

    // The link went while the open dialog was up.
    void setChosenWithoutEcu()
    {
        const QByteArray before = mirror();
        QFileDialog *dialog = MainGUITestAccess::setFileDialog(*w());
        const QString path = QStringLiteral(":/default_LPG_2.set");
        dialog->selectFile(path);
        QMetaObject::invokeMethod(dialog, "fileSelected", Q_ARG(QString, path));
        checkRefused();
        QCOMPARE(mirror(), before);
        QVERIFY(!MainGUITestAccess::hasProgressWindow(*w()));
    }
};

QTEST_MAIN(TestParamSetsNoEcu)
#include "tst_paramsets_noecu.moc"
