// The title bar's main menu: the ticks of the connection and the cable, the
// cable choice, connecting and disconnecting by hand, the port menu and a
// port chosen by hand, the language change with its restart, the firmware
// dialog and the help folder.

#include "AppPaths.h"
#include "CCPAgreement.h"
#include "CcpTestAccess.h"
#include "DataProcess.h"
#include "EventLoopWait.h"
#include "FrameLog.h"
#include "LinkSettings.h"
#include "MainGUI.h"
#include "MainGUITestAccess.h"
#include "MainWindowFixture.h"
#include "ProgramRestart.h"
#include "Pty.h"
#include "Update.h"
#include "ui_MainGUI.h"

#include <QDesktopServices>
#include <QSerialPort>
#include <QtTest>

#include <memory>

using A = MainGUITestAccess;

namespace {

bool ticked(const QAction *action)
{
    const QSize size(20, 20);
    return action && !action->icon().isNull()
        && action->icon().pixmap(size).toImage()
        == QIcon(QStringLiteral(":/images/select.png")).pixmap(size).toImage();
}

QStringList texts(const QList<QAction *> &actions)
{
    QStringList out;
    for (const QAction *a : actions)
        out << a->text();
    return out;
}

QStringList tickedTexts(const QList<QAction *> &actions)
{
    QStringList out;
    for (const QAction *a : actions) {
        if (ticked(a))
            out << a->text();
    }
    return out;
}

QAction *entry(QMenu *menu, const QString &text)
{
    for (QAction *a : menu->actions()) {
        if (a->text() == text)
            return a;
    }
    return nullptr;
}

QByteArray cableSettings(const QString &cable)
{
    return cable == QLatin1String("usbcan") ? "[General]\nUSBCNCT=1\n" : "[General]\nUSBCNCT=0\n";
}

// How the port search and the port menu name a device.
QString portNameOf(const QString &devicePath)
{
    QSerialPort naming;
    naming.setPortName(devicePath);
    return naming.portName();
}

// A second adapter on the line that never answers: a pseudo-terminal that
// keeps what it receives.
class SilentAdapter
{
public:
    SilentAdapter()
    {
        m_ok = m_pty.open();
        QObject::connect(&m_pty, &Pty::received, &m_pty,
                         [this](const QByteArray &bytes) { received += bytes; });
    }
    bool isOk() const { return m_ok; }
    QString name() const { return portNameOf(m_pty.devicePath()); }
    QString entry() const
    {
        return m_pty.devicePath() + QLatin1Char('=') + QLatin1String(EcusimFixture::Description);
    }
    QByteArray received;

private:
    Pty m_pty;
    bool m_ok = false;
};

// The two steps of a restart, recorded instead of taken.
struct RestartRecorder
{
    struct Launch
    {
        QString program;
        QStringList arguments;
        bool windowVisible;
        bool portOpen;
        int pendingWrites;
    };

    RestartRecorder(MainGUI *window, bool launchWorks)
    {
        ProgramRestart::setLauncher(
            [this, window, launchWorks](const QString &program, const QStringList &arguments) {
                CCPAgreement *ccp = window->ccp();
                launches << Launch {program, arguments, window->isVisible(),
                                    ccp->dataProcess()->isOpen(), ccp->pendingWriteCount()};
                return launchWorks;
            });
        ProgramRestart::setQuitter([this](int code) { quits << code; });
    }
    ~RestartRecorder()
    {
        ProgramRestart::setLauncher({});
        ProgramRestart::setQuitter({});
    }

    QList<Launch> launches;
    QList<int> quits;
};

// Catches what the program asks the desktop to open.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls << url; }
};

} // namespace

class TestMenus : public QObject
{
    Q_OBJECT

    // The window of the cases without an ECU; its link stands still.
    std::unique_ptr<MainWindowFixture> m_f;
    MainGUI *w() const { return m_f->window(); }
    CCPAgreement *ccp() const { return w()->ccp(); }

    void openMainMenu(MainGUI *window) { emit A::mainMenu(*window)->aboutToShow(); }

    // Starts the window against the simulated ECU on that cable and waits
    // until the ECU is read.
    static bool startWithEcu(MainWindowFixture &f, const QString &cable)
    {
        if (!f.appDir().writeFile(QStringLiteral("AppSysSet/interFace.ini"), cableSettings(cable)))
            return false;
        return f.start({QStringLiteral("--cable"), cable}) && f.waitForReady();
    }

    // Runs the event loop until the link announces state 5 again, counting
    // from the announcement `from` on.
    static bool readyAgain(MainWindowFixture &f, int from, int timeoutMs = 20000)
    {
        return waitUntil([&] { return f.announced().mid(from).contains(5); }, timeoutMs);
    }

private slots:
    void initTestCase()
    {
        m_f.reset(new MainWindowFixture);
        QVERIFY2(m_f->start(), qPrintable(m_f->errorString()));
        CcpTestAccess::stopTimers(*ccp());
    }
    void cleanupTestCase() { m_f.reset(); }
    // A test with a window of its own leaves no application directory
    // behind; the shared window's is set again.
    void init() { AppPaths::setAppDirOverride(m_f->appDir().path()); }

    // ---- Ticks ---------------------------------------------------------------

    void connectionTick_data()
    {
        QTest::addColumn<int>("state");
        for (int state = 0; state <= 6; ++state)
            QTest::addRow("state %d", state) << state;
    }

    void connectionTick()
    {
        QFETCH(int, state);
        CcpTestAccess::setState(*ccp(), state);
        openMainMenu(w());
        QCOMPARE(tickedTexts(A::connCtrlMenu(*w())->actions()),
                 QStringList {state == 5 ? "连接" : "断开"});
        CcpTestAccess::setState(*ccp(), 0);
    }

    // The cable menu stores the choice; the ticks follow the settings file
    // each time the menu opens; the live period waits for the next start.
    void cableChoice_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QByteArray>("fileBefore");
        QTest::addColumn<int>("stored");
        QTest::newRow("USBUART after USBCAN") << "USBUART" << cableSettings("usbcan") << 0;
        QTest::newRow("USBCAN after USBUART") << "USBCAN" << cableSettings("usbuart") << 1;
        QTest::newRow("USBCAN without a file") << "USBCAN" << QByteArray() << 1;
        QTest::newRow("USBUART again") << "USBUART" << cableSettings("usbuart") << 0;
    }

    void cableChoice()
    {
        QFETCH(QString, chosen);
        QFETCH(QByteArray, fileBefore);
        QFETCH(int, stored);
        const QString file = m_f->appDir().path() + QStringLiteral("/AppSysSet/interFace.ini");
        QFile::remove(file);
        if (!fileBefore.isEmpty())
            QVERIFY(m_f->appDir().writeFile(QStringLiteral("AppSysSet/interFace.ini"), fileBefore));
        QTimer *fast = A::timer(*w(), QStringLiteral("rightGUIUpdataTimer1"));
        const int period = fast->interval();

        entry(A::cableMenu(*w()), chosen)->trigger();

        QCOMPARE(InterfaceConfig().readUsbCnct(), stored);
        QCOMPARE(ccp()->getConnectInterface(), stored);
        openMainMenu(w());
        QCOMPARE(tickedTexts(A::cableMenu(*w())->actions()), QStringList {chosen});
        QCOMPARE(fast->interval(), period);

        // Changed behind the menu's back: the file decides. (Of another
        // size, so the settings cache sees the file is new within the
        // same second.)
        QVERIFY(m_f->appDir().writeFile(QStringLiteral("AppSysSet/interFace.ini"),
                                        cableSettings(stored ? "usbuart" : "usbcan")
                                            + "; changed by hand\n"));
        openMainMenu(w());
        QCOMPARE(tickedTexts(A::cableMenu(*w())->actions()),
                 QStringList {stored ? "USBUART" : "USBCAN"});
        QCOMPARE(ccp()->getConnectInterface(), stored ? 0 : 1);
    }

    // ---- The port menu without ports ----------------------------------------

    // The two fixed entries only. Choosing one rebuilds the menu once its
    // signal has returned: the entry lives on through its own signal.
    void fixedPortEntries_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::newRow("manual") << "手动连接";
        QTest::newRow("automatic") << "自动连接";
    }

    void fixedPortEntries()
    {
        QFETCH(QString, chosen);
        QMenu *menu = A::portMenu(*w());
        QCOMPARE(texts(menu->actions()), (QStringList {"手动连接", "自动连接"}));
        QCOMPARE(tickedTexts(menu->actions()), QStringList {"自动连接"});

        const QPointer<QAction> act = entry(menu, chosen);
        act->trigger();
        QVERIFY(act);
        QVERIFY(waitUntil([&] { return act.isNull(); }, 1000));
        QCOMPARE(texts(menu->actions()), (QStringList {"手动连接", "自动连接"}));
        // With no port open there is nothing to keep: the search still
        // chooses, and nothing was started.
        QVERIFY(ccp()->chosenPort().isEmpty());
        QCOMPARE(tickedTexts(menu->actions()), QStringList {"自动连接"});
        QVERIFY(!CcpTestAccess::stateMachineRunning(*ccp()));
    }

    // ---- Against the simulated ECU -------------------------------------------

    void portMenuShowsTheSimulator_data()
    {
        QTest::addColumn<QString>("cable");
        QTest::newRow("usbcan") << "usbcan";
        QTest::newRow("usbuart") << "usbuart";
    }

    void portMenuShowsTheSimulator()
    {
        QFETCH(QString, cable);
        MainWindowFixture f(MainWindowFixture::Ecusim);
        QVERIFY2(startWithEcu(f, cable), qPrintable(f.errorString()));
        QMenu *menu = A::portMenu(*f.window());
        const QString port = f.sim().portName();
        QVERIFY(waitUntil([&] { return ticked(menu->actions().last()); }, 2000));
        QCOMPARE(texts(menu->actions()), (QStringList {"手动连接", "自动连接", port}));
        QCOMPARE(tickedTexts(menu->actions()), (QStringList {"自动连接", port}));
    }

    // "断开" ends the session: the tool no longer shows the ECU as connected
    // and nothing more goes out. "连接" builds the connection again.
    void disconnectAndConnectAgain_data() { portMenuShowsTheSimulator_data(); }

    void disconnectAndConnectAgain()
    {
        QFETCH(QString, cable);
        MainWindowFixture f(MainWindowFixture::Ecusim);
        QVERIFY2(startWithEcu(f, cable), qPrintable(f.errorString()));
        MainGUI *win = f.window();
        CCPAgreement *link = win->ccp();
        Ui::MainGUI *ui = A::ui(*win);
        openMainMenu(win);
        QCOMPARE(tickedTexts(A::connCtrlMenu(*win)->actions()), QStringList {"连接"});

        const int linesBefore = f.sim().logLines().size();
        const int announcedBefore = f.announced().size();
        A::disconnectAct(*win)->trigger();
        QVERIFY(waitUntil([&] { return !link->m_connected; }, 5000));
        QCOMPARE(f.announced().mid(announcedBefore), QList<int> {0});
        QCOMPARE(int(link->getSoftRunState()), 0);
        QCOMPARE(A::connIconState(*win), 0);
        QVERIFY(!A::timer(*win, QStringLiteral("ConnectInfoTimer"))->isActive());
        openMainMenu(win);
        QCOMPARE(tickedTexts(A::connCtrlMenu(*win)->actions()), QStringList {"断开"});
        // The ECU got the DISCONNECT; after its answer the tool is quiet.
        QVERIFY2(untilQuiet([&] { return f.sim().logLines().size(); }, 300),
                 qPrintable(QStringLiteral("still growing at %1").arg(f.sim().logLines().size())));
        const QStringList session = f.sim().logLines();
        const QList<QByteArray> sent = FrameLog::parse(session.mid(linesBefore)).commands;
        QVERIFY(!sent.isEmpty());
        QCOMPARE(quint8(sent.last().at(0)), quint8(CCPAgreement::CcpDisconnect));
        waitUntil([] { return false; }, 1500);
        QCOMPARE(f.sim().logLines().size(), session.size());
        QCOMPARE(int(link->getSoftRunState()), 0);

        // Connected again: the whole read, the progress window, the pages.
        ui->eCUInfo->clear();
        bool progressShown = false;
        connect(link, &CCPAgreement::softRunStateChanged, win,
                [&] { progressShown = progressShown || A::hasProgressWindow(*win); });
        const int before = f.announced().size();
        A::connectAct(*win)->trigger();
        QVERIFY(readyAgain(f, before));
        QCOMPARE(f.announced().mid(before), (QList<int> {1, 2, 3, 4, 5}));
        QVERIFY(progressShown);
        QVERIFY(link->m_connected);
        QCOMPARE(A::connIconState(*win), 2);
        QVERIFY(
            ui->eCUInfo->text().startsWith(QLatin1String("Tarvik AUTOGAS   Hardware Ver 0.2.00")));
        openMainMenu(win);
        QCOMPARE(tickedTexts(A::connCtrlMenu(*win)->actions()), QStringList {"连接"});
    }

    // A port chosen from the menu is the one opened, even where the search
    // on its own would never get to it: with USBCAN it keeps trying the first
    // adapter that fits, which here never answers.
    void chosenPortIsOpened()
    {
        SilentAdapter silent;
        QVERIFY(silent.isOk());
        MainWindowFixture f(MainWindowFixture::Ecusim);
        QVERIFY(f.appDir().writeFile(QStringLiteral("AppSysSet/interFace.ini"),
                                     cableSettings("usbcan")));
        f.setPortsBefore(silent.entry());
        QVERIFY2(f.start({"--cable", "usbcan"}), qPrintable(f.errorString()));
        MainGUI *win = f.window();
        CCPAgreement *link = win->ccp();
        QVERIFY(waitUntil([&] { return !silent.received.isEmpty(); }, 5000));
        QVERIFY(!waitUntil([&] { return f.announced().contains(2); }, 1500));

        QMenu *menu = A::portMenu(*win);
        QVERIFY(waitUntil([&] { return entry(menu, f.sim().portName()); }, 2000));
        const int before = f.announced().size();
        entry(menu, f.sim().portName())->trigger();
        // What reached the silent adapter before its port closed.
        QVERIFY(waitUntil([&] { return link->getPortName() == f.sim().portName(); }, 5000));
        QVERIFY2(untilQuiet([&] { return silent.received.size(); }, 200),
                 qPrintable(QStringLiteral("still growing at %1").arg(silent.received.size())));
        silent.received.clear();
        QVERIFY(readyAgain(f, before));
        QCOMPARE(link->getPortName(), f.sim().portName());
        QCOMPARE(link->chosenPort(), f.sim().portName());
        QCOMPARE(silent.received, QByteArray());
        // The menu lists ports in name order, so "pts/10" comes before
        // "pts/9": the simulator's entry is found by its name.
        QVERIFY(waitUntil([&] { return ticked(entry(menu, f.sim().portName())); }, 2000));
        QCOMPARE(tickedTexts(menu->actions()), (QStringList {"手动连接", f.sim().portName()}));

        // Back to the search: the connection stays as it is.
        const int announcedBefore = f.announced().size();
        entry(menu, QStringLiteral("自动连接"))->trigger();
        waitUntil([] { return false; }, 500);
        QVERIFY(link->chosenPort().isEmpty());
        QCOMPARE(f.announced().size(), announcedBefore);
        QCOMPARE(int(link->getSoftRunState()), 5);
        QCOMPARE(tickedTexts(menu->actions()), (QStringList {"自动连接", f.sim().portName()}));
    }

    // While a port is chosen the search leaves every other port alone, the
    // ECU's included, until the user chooses automatic again.
    void otherPortsLeftAlone_data() { portMenuShowsTheSimulator_data(); }

    void otherPortsLeftAlone()
    {
        QFETCH(QString, cable);
        SilentAdapter silent;
        QVERIFY(silent.isOk());
        MainWindowFixture f(MainWindowFixture::Ecusim);
        QVERIFY(
            f.appDir().writeFile(QStringLiteral("AppSysSet/interFace.ini"), cableSettings(cable)));
        QVERIFY2(f.start({"--cable", cable}), qPrintable(f.errorString()));
        qputenv("GASECU_PORTS", (f.sim().portsEntry() + ';' + silent.entry()).toLocal8Bit());
        MainGUI *win = f.window();
        CCPAgreement *link = win->ccp();
        link->dataProcess()->getPortMap();
        QVERIFY2(f.waitForReady(), qPrintable(f.errorString()));
        QMenu *menu = A::portMenu(*win);
        QVERIFY(waitUntil([&] { return entry(menu, silent.name()); }, 2000));
        // The automatic search may have tried the silent adapter while the
        // simulator's first answer was slow (a loaded machine); what counts
        // starts with the choice.
        silent.received.clear();

        entry(menu, silent.name())->trigger();
        QCOMPARE(link->chosenPort(), silent.name());
        QVERIFY(waitUntil([&] { return !silent.received.isEmpty(); }, 5000));
        // Answers to what was in flight when the ECU's port closed are in.
        QVERIFY2(untilQuiet([&] { return f.sim().logLines().size(); }, 300),
                 qPrintable(QStringLiteral("still growing at %1").arg(f.sim().logLines().size())));
        const int simLines = f.sim().logLines().size();
        const int before = f.announced().size();
        waitUntil([] { return false; }, 2500);
        QCOMPARE(f.sim().logLines().size(), simLines);
        QVERIFY(!f.announced().mid(before).contains(2));
        QVERIFY(!link->m_connected);
        QCOMPARE(link->getPortName(), silent.name());

        entry(menu, QStringLiteral("自动连接"))->trigger();
        QVERIFY(readyAgain(f, before));
        QCOMPARE(link->getPortName(), f.sim().portName());
        QVERIFY(waitUntil([&] { return ticked(entry(menu, f.sim().portName())); }, 2000));
        QCOMPARE(tickedTexts(menu->actions()), (QStringList {"自动连接", f.sim().portName()}));
    }

    // ---- Language ------------------------------------------------------------

    // The choice is stored, the window goes, what the user wrote reaches the
    // ECU, the port is closed, and only then the program starts again
    // without arguments. If it cannot start, the user is told and this run goes
    // on, connected again.
    void languageRestart_data()
    {
        QTest::addColumn<bool>("launchWorks");
        QTest::newRow("restarts") << true;
        QTest::newRow("cannot start") << false;
    }

    void languageRestart()
    {
        QFETCH(bool, launchWorks);
        MainWindowFixture f(MainWindowFixture::Ecusim);
        QVERIFY(
            f.appDir().writeFile(QStringLiteral("language/lang.ini"), "[LANGUAGE]\nlang=LG_ZH\n"));
        QVERIFY2(startWithEcu(f, "usbcan"), qPrintable(f.errorString()));
        MainGUI *win = f.window();
        CCPAgreement *link = win->ccp();
        win->show();
        RestartRecorder restart(win, launchWorks);
        QMenu *menu = A::langMenu(*win);
        QAction *chinese = entry(menu, QStringLiteral("中文"));
        QAction *english = entry(menu, QStringLiteral("English"));
        QCOMPARE(A::curLangAct(*win), chinese);

        // A user's last edit, still in the queue.
        link->writeVarValue(QStringLiteral("Eng_Speed_Min_C"), 1234);
        QVERIFY(link->pendingWriteCount() > 0);
        const int linesBefore = f.sim().logLines().size();
        const int announcedBefore = f.announced().size();
        english->trigger();
        // Not from inside the menu's signal.
        QVERIFY(restart.launches.isEmpty());
        QVERIFY(waitUntil([&] { return !restart.launches.isEmpty(); }, 5000));

        QCOMPARE(LinkSettings::readLanguage(), QStringLiteral("LG_EN"));
        QCOMPARE(restart.launches.size(), 1);
        const RestartRecorder::Launch launch = restart.launches.first();
        QCOMPARE(launch.program, QCoreApplication::applicationFilePath());
        QCOMPARE(launch.arguments, QStringList());
        QVERIFY(!launch.windowVisible);
        QVERIFY(!launch.portOpen);
        QCOMPARE(launch.pendingWrites, 0);
        // The edit went out before the port closed.
        bool written = false;
        for (const QByteArray &cro : FrameLog::parse(f.sim().logLines().mid(linesBefore)).commands)
            written = written || quint8(cro.at(0)) == quint8(CCPAgreement::CcpDnload);
        QVERIFY(written);
        QVERIFY(!ticked(chinese));
        QCOMPARE(A::curLangAct(*win), english);

        if (launchWorks) {
            QCOMPARE(restart.quits, QList<int> {0});
            QVERIFY(f.notifier().messages().isEmpty());
            // The port stays closed for the new run.
            waitUntil([] { return false; }, 500);
            QVERIFY(!link->dataProcess()->isOpen());
            QVERIFY(!win->isVisible());
            QVERIFY(!ticked(english));
        } else {
            QVERIFY(restart.quits.isEmpty());
            QCOMPARE(f.notifier().messages().size(), 1);
            const Notifier::Message message = f.notifier().messages().first();
            QCOMPARE(message.kind, Notifier::Critical);
            QCOMPARE(message.title, QStringLiteral("错误"));
            QCOMPARE(message.text,
                     QStringLiteral("程序无法重新启动。新的语言将在下次启动程序时生效。"));
            QVERIFY(win->isVisible());
            QVERIFY(ticked(english));
            QVERIFY(readyAgain(f, announcedBefore));
            QVERIFY(link->dataProcess()->isOpen());
        }
    }

    // A code the program has no translation for never becomes a setting.
    void unknownLanguageCode()
    {
        RestartRecorder restart(w(), true);
        QVERIFY(m_f->appDir().writeFile(QStringLiteral("language/lang.ini"),
                                        "[LANGUAGE]\nlang=LG_ZH\n"));
        auto *odd = new QAction(QStringLiteral("odd"), A::langMenu(*w()));
        odd->setData(QStringLiteral("../../LG_EN"));
        A::langMenu(*w())->addAction(odd);
        odd->trigger();
        waitUntil([] { return false; }, 100);
        delete odd;
        QCOMPARE(LinkSettings::readLanguage(), QStringLiteral("LG_ZH"));
        QVERIFY(restart.launches.isEmpty());
        QVERIFY(restart.quits.isEmpty());
    }

    // ---- Firmware update and help --------------------------------------------

    void firmwareDialog_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("closed") << false;
        QTest::newRow("escape") << true;
    }

    // One dialog at a time; once closed it is gone, and its timer with it.
    void firmwareDialog()
    {
        QFETCH(bool, escape);
        A::upgradeAct(*w())->trigger();
        QList<Update *> dialogs = w()->findChildren<Update *>();
        QCOMPARE(dialogs.size(), 1);
        const QPointer<Update> dialog = dialogs.first();
        QVERIFY(dialog->isVisible());
        QVERIFY(dialog->isModal());
        QVERIFY(A::hasUpdateDialog(*w()));
        const QPointer<QTimer> poll = dialog->findChild<QTimer *>();
        QVERIFY(poll && poll->isActive());

        A::upgradeAct(*w())->trigger();
        QCOMPARE(w()->findChildren<Update *>(), QList<Update *> {dialog.data()});

        if (escape)
            dialog->reject();
        else
            dialog->close();
        QVERIFY(waitUntil([&] { return dialog.isNull(); }, 1000));
        QVERIFY(poll.isNull());
        QVERIFY(!A::hasUpdateDialog(*w()));
        QVERIFY(w()->findChildren<Update *>().isEmpty());
    }

    // The help folder opens in the file explorer; without it the user is
    // told the documents are not installed and where they are looked for.
    void helpFolder_data()
    {
        QTest::addColumn<bool>("installed");
        QTest::newRow("installed") << true;
        QTest::newRow("missing") << false;
    }
    void helpFolder()
    {
        QFETCH(bool, installed);
        const QString folder = m_f->appDir().path() + QStringLiteral("/helpDoc");
        if (installed)
            QVERIFY(QDir().mkpath(folder));
        else
            QVERIFY(!QFileInfo::exists(folder) || QDir(folder).removeRecursively());
        // Its own recorder: a window fixture of an earlier test, gone now,
        // took the shared one's handler with it.
        RecordingNotifier notifier;
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
        A::docAct(*w())->trigger();
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        if (installed) {
            QCOMPARE(catcher.urls.size(), 1);
            QCOMPARE(catcher.urls.first().toLocalFile(), folder);
            QVERIFY(notifier.messages().isEmpty());
            return;
        }
        QVERIFY(catcher.urls.isEmpty());
        QCOMPARE(notifier.messages().size(), 1);
        const Notifier::Message message = notifier.messages().first();
        QCOMPARE(message.kind, Notifier::Information);
        QVERIFY2(message.text.contains(QStringLiteral("帮助文档未安装")), qPrintable(message.text));
        QVERIFY2(message.text.contains(QDir::toNativeSeparators(folder)), qPrintable(message.text));
    }
};

QTEST_MAIN(TestMenus)
#include "tst_menus.moc"
