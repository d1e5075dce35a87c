// The program's start and end: the wait behind the splash picture, the
// library paths and translation file, and the shutdown that lets queued
// writes reach the ECU.

#include "AppStartup.h"
#include "CCPAgreement.h"
#include "CcpTestAccess.h"
#include "ConnectedLink.h"
#include "FrameLog.h"
#include "LinkSettings.h"
#include "MainGUI.h"
#include "MainWindowFixture.h"
#include "ScreenProfile.h"
#include "StartupWait.h"
#include "TestSupport.h"
#include "WriteDrain.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QSplashScreen>
#include <QTranslator>
#include <QtTest>

#include <ctime>
#include <memory>

namespace {

// Wall and processor time of one call, for telling a wait that sleeps in
// the event loop from one that spins.
struct Timing
{
    // Real time that passed, in milliseconds.
    qint64 wallMs = 0;
    // Processor time in milliseconds; a fraction, since the clock's ticks can be finer than that.
    double cpuMs = 0;
};

// Runs the call once and takes both clocks around it. The result of the call is not passed on, so
// callers store it in a variable that their lambda captures by reference.
template<typename F> Timing timed(F &&f)
{
    QElapsedTimer wall;
    const std::clock_t cpu = std::clock();
    wall.start();
    f();
    Timing t;
    t.wallMs = wall.elapsed();
    // Ticks become milliseconds through CLOCKS_PER_SEC; with 1000000 ticks a second, 250000 ticks
    // are 250 ms. Working in double keeps the fraction.
    t.cpuMs = double(std::clock() - cpu) * 1000.0 / CLOCKS_PER_SEC;
    return t;
}

// The CCP command code of a command as the ECU received it.
QList<int> codes(const QList<QByteArray> &cros)
{
    // An empty command becomes -1, which is no byte value, so the list keeps one entry per
    // command. The cast to quint8 keeps codes above 127 positive where char is signed: the byte
    // 0xFE reads as 254, not as -2.
    QList<int> out;
    for (const QByteArray &cro : cros)
        out << (cro.isEmpty() ? -1 : int(quint8(cro.at(0))));
    return out;
}

} // namespace

class TestStartShutdown : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before each test function and each data row, so no test starts with the
    // counters of the one before.
    void init() { CcpTestAccess::resetRunCounters(); }

    // ---- The start-up wait -------------------------------------------------

    void noCableEndsInTheTimeOut()
    {
        MainWindowFixture f;
        QVERIFY2(f.start(), qPrintable(f.errorString()));
        // The start value -2 differs from the states and from the -1 of a passed deadline, so a
        // result that was not set cannot pass for a real one.
        int reached = -2;
        const Timing t = timed([&] { reached = StartupWait::run(f.window()->ccp()); });
        QCOMPARE(reached, 6);
        // The link's start-up time-out: about 3 s after start.
        QVERIFY2(t.wallMs >= 2800 && t.wallMs <= 6000, qPrintable(QString::number(t.wallMs)));
        // The wait sleeps between events instead of spinning.
        QVERIFY2(
            t.cpuMs < 0.5 * t.wallMs,
            qPrintable(QStringLiteral("%1 ms processor time in %2 ms").arg(t.cpuMs).arg(t.wallMs)));
    }

    void ecuEndsReady()
    {
        MainWindowFixture f(MainWindowFixture::Ecusim);
        QVERIFY2(f.start(), qPrintable(f.errorString()));
        const int reached = StartupWait::run(f.window()->ccp());
        QCOMPARE(reached, 5);
        // The state is still 5 after the wait has returned, so it was reached and kept, not just
        // announced in passing.
        QCOMPARE(int(f.window()->ccp()->getSoftRunState()), 5);
        // The whole first read is through. What is queued are the reads the
        // window asks for once the ECU is ready (the hardware version among
        // them); filling the pages writes nothing.
        CCPAgreement *ccp = f.window()->ccp();
        QVERIFY(ccp->m_connected);
        QVERIFY(ccp->getCmdRunProgress() >= 1.0);
        // Each queued command must be a short upload, which reads. The flag then shows that the
        // read of HardwareVer is among them, found by comparing the address in the command with
        // that of the variable.
        bool hardwareVersionRead = false;
        for (const QByteArray &cro : CcpTestAccess::queuedCros(*ccp)) {
            QCOMPARE(quint8(cro.at(0)), quint8(CCPAgreement::CcpShortUp));
            if (int(CmdEntry::croAddress(cro)) == ccp->getVarAdr(QStringLiteral("HardwareVer")))
                hardwareVersionRead = true;
        }
        QVERIFY(hardwareVersionRead);
        // The window's states were announced one by one, without a gap, a repeat or a fall back to
        // 0.
        QCOMPARE(f.announced(), (QList<int> {1, 2, 3, 4, 5}));
    }

    // The window takes the search's first step before it builds its form,
    // so that the cable's handshake runs meanwhile; the line still carries
    // what it always has before CONNECT: the handshake (USBCAN) or the mode
    // command (USBUART) first, only handshakes and mode commands up to the
    // first CONNECT, with USBCAN a handshake request at least 200 ms after
    // the port was opened right before it; then CONNECT until acknowledged
    // and once more, then the reads. (How soon the window is ready decides
    // how many handshakes that is; the link's own tests pin the frames.)
    void ecuOpeningBeforeConnect_data()
    {
        QTest::addColumn<QString>("cable");
        QTest::addColumn<QString>("first");
        QTest::newRow("usbcan") << "usbcan"
                                << "rx A1 05 12 01 44";
        QTest::newRow("usbuart") << "usbuart"
                                 << "rx A2 0C 15 01 01 01 01 01 01 01 01 1D";
    }
    void ecuOpeningBeforeConnect()
    {
        QFETCH(QString, cable);
        QFETCH(QString, first);
        MainWindowFixture f(MainWindowFixture::Ecusim);
        QVERIFY(f.appDir().writeFile("AppSysSet/interFace.ini",
                                     cable == "usbcan" ? "[General]\nUSBCNCT=1\n"
                                                       : "[General]\nUSBCNCT=0\n"));
        QVERIFY2(f.start({"--cable", cable, "--log-times"}), qPrintable(f.errorString()));
        QCOMPARE(StartupWait::run(f.window()->ccp()), 5);
        QCOMPARE(f.announced(), (QList<int> {1, 2, 3, 4, 5}));

        // "<µs> rx|tx XX ...": the frames the cable got, and when.
        QStringList frames;
        QList<qint64> atUs;
        QList<QByteArray> commands;
        for (const QString &line : f.sim().logLines()) {
            const int rx = line.indexOf(QLatin1String("rx "));
            if (rx <= 0)
                continue;
            const QString frame = line.mid(rx);
            const QByteArray cro = FrameLog::message(frame);
            if (!cro.isEmpty()) {
                commands << cro;
                continue;
            }
            if (commands.isEmpty()) {
                frames << frame;
                atUs << line.left(rx).trimmed().toLongLong();
            }
        }
        QVERIFY2(!frames.isEmpty() && frames.first() == first, qPrintable(frames.join("; ")));
        const QStringList allowed = cable == "usbcan"
            ? QStringList {"rx A1 05 12 01 44", "rx A1 05 15 01 75"}
            : QStringList {"rx A2 0C 15 01 01 01 01 01 01 01 01 1D",
                           "rx A2 0C 15 01 01 01 01 01 01 01 02 06"};
        for (const QString &frame : qAsConst(frames))
            QVERIFY2(allowed.contains(frame), qPrintable(frames.join("; ")));
        if (cable == "usbcan") {
            // A coarse timer keeps its 200 ms within 5 %, early or late,
            // and the line has its own delay.
            QCOMPARE(frames.last(), QStringLiteral("rx A1 05 12 01 44"));
            QVERIFY2(atUs.last() - atUs.first() >= 180000,
                     qPrintable(QStringLiteral("the last handshake %1 us after the first")
                                    .arg(atUs.last() - atUs.first())));
        }
        QVERIFY(commands.size() > 2);
        QCOMPARE(codes(commands.mid(0, 2)),
                 (QList<int> {CCPAgreement::CcpConnect, CCPAgreement::CcpConnect}));
        for (int code : codes(commands.mid(2)))
            QCOMPARE(code, int(CCPAgreement::CcpShortUp));
    }

    // The time-out state lasts a few ticks and ends unannounced: the wait
    // takes the state when it is announced.
    void announcedStateIsKept_data()
    {
        QTest::addColumn<QList<int>>("announced");
        QTest::addColumn<int>("reached");
        QTest::newRow("time-out, gone again at once") << QList<int> {0, 6} << 6;
        QTest::newRow("connecting, then ready") << QList<int> {1, 2, 3, 4, 5} << 5;
        // The states 0 and 1 do not end the wait, even when they come twice; only the 6 at the end
        // does.
        QTest::newRow("a lost link before the time-out") << QList<int> {1, 0, 1, 0, 6} << 6;
    }

    void announcedStateIsKept()
    {
        QFETCH(QList<int>, announced);
        QFETCH(int, reached);
        TempAppDir dir;
        std::unique_ptr<CCPAgreement> ccp(CcpTestAccess::newIdleLink());
        QList<int> seenAtEnd;
        // The timer fires 20 ms later, inside the event loop that the wait runs below. All states
        // of the row are announced within one call, and the state is back at 0 before the wait
        // gets control again, so a wait that looked only afterwards would miss the 6 and end with
        // -1.
        QTimer::singleShot(20, ccp.get(), [&] {
            for (int state : announced) {
                CcpTestAccess::setState(*ccp, state);
                emit ccp->softRunStateChanged();
            }
            // Back to the search without a word.
            CcpTestAccess::setState(*ccp, 0);
        });
        QCOMPARE(StartupWait::run(ccp.get(), 5000), reached);
    }

    void readyBeforeTheWait()
    {
        TempAppDir dir;
        std::unique_ptr<CCPAgreement> ccp(CcpTestAccess::newIdleLink());
        // No signal is sent here, so the wait has to look at the state before it starts to listen;
        // otherwise it would sit out the 5000 ms.
        CcpTestAccess::setState(*ccp, 5);
        // Inside the lambda a failed QCOMPARE leaves the lambda only; the failure is still
        // recorded and the time check below still runs.
        const Timing t = timed([&] { QCOMPARE(StartupWait::run(ccp.get(), 5000), 5); });
        QVERIFY(t.wallMs < 100);
    }

    void deadlineEndsASilentWait()
    {
        TempAppDir dir;
        std::unique_ptr<CCPAgreement> ccp(CcpTestAccess::newIdleLink());
        int reached = -2;
        const Timing t = timed([&] { reached = StartupWait::run(ccp.get(), 500); });
        // The value -1 means that the deadline passed with neither 5 nor 6 announced. The lower
        // limit of 480 leaves the timer 20 ms of slack.
        QCOMPARE(reached, -1);
        QVERIFY2(t.wallMs >= 480 && t.wallMs < 2000, qPrintable(QString::number(t.wallMs)));
        QVERIFY2(t.cpuMs < 0.5 * t.wallMs, qPrintable(QString::number(t.cpuMs)));
    }

    // ---- Paths -------------------------------------------------------------

    void libraryPaths_data()
    {
        QTest::addColumn<QStringList>("toolkit");
        QTest::addColumn<QStringList>("expected");
        // The application's own two folders come first, in this order; what the toolkit names
        // follows, less the paths already listed.
        const QStringList app = {"/opt/gasecu", "/opt/gasecu/plugins"};
        QTest::newRow("system plug-ins stay behind the application's")
            << QStringList {"/usr/lib/qt5/plugins", "/opt/gasecu"}
            << (app + QStringList {"/usr/lib/qt5/plugins"});
        QTest::newRow("no toolkit paths") << QStringList() << app;
        QTest::newRow("each path once")
            << QStringList {"/opt/gasecu/plugins", "/usr/lib/qt5/plugins", "/usr/lib/qt5/plugins"}
            << (app + QStringList {"/usr/lib/qt5/plugins"});
    }

    void libraryPaths()
    {
        QFETCH(QStringList, toolkit);
        QFETCH(QStringList, expected);
        QCOMPARE(AppStartup::libraryPaths(QStringLiteral("/opt/gasecu"), toolkit), expected);
    }

    void translationFile_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("file");
        QTest::newRow("English") << "LG_EN"
                                 << "/opt/gasecu/language/LG_EN/LG_EN.qm";
        QTest::newRow("Arabic") << "LG_RA"
                                << "/opt/gasecu/language/LG_RA/LG_RA.qm";
        // An empty code is put in as it stands, both as the folder and as the file name, which
        // leaves a double slash and a bare ".qm".
        QTest::newRow("no code") << QString() << "/opt/gasecu/language//.qm";
    }

    void translationFile()
    {
        QFETCH(QString, code);
        QFETCH(QString, file);
        QCOMPARE(AppStartup::translationFile(QStringLiteral("/opt/gasecu"), code), file);
    }

    // The toolkit's own texts (the file dialogs, the message-box buttons)
    // in the window's language, from the toolkit's translations beside the
    // program's own; English needs none, and a missing file leaves them in
    // English and the program's translation installed all the same.
    void toolkitTexts_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("toolkitFiles");
        QTest::addColumn<QString>("toolkitName");
        QTest::addColumn<QStringList>("texts"); // Save, Cancel, Yes, No
        const QStringList english = {"&Save", "Cancel", "&Yes", "&No"};
        const QStringList chinese = {"保存(&S)", "取消", "是(&Y)", "否(&N)"};
        QTest::newRow("no code: Chinese") << QString() << true << "qtbase_zh_CN" << chinese;
        QTest::newRow("Chinese") << "LG_ZH" << true << "qtbase_zh_CN" << chinese;
        QTest::newRow("English") << "LG_EN" << true << QString() << english;
        QTest::newRow("Russian") << "LG_RU" << true << "qtbase_ru"
                                 << QStringList {"&Сохранить", "Отмена", "&Да", "&Нет"};
        QTest::newRow("Spanish") << "LG_SP" << true << "qtbase_es" << QStringList();
        QTest::newRow("French") << "LG_FR" << true << "qtbase_fr" << QStringList();
        QTest::newRow("Turkish") << "LG_TU" << true << "qtbase_tr" << QStringList();
        QTest::newRow("Italian") << "LG_IT" << true << "qtbase_it" << QStringList();
        QTest::newRow("Arabic") << "LG_RA" << true << "qtbase_ar" << QStringList();
        QTest::newRow("Chinese, file missing") << "LG_ZH" << false << "qtbase_zh_CN" << english;
    }

    void toolkitTexts()
    {
        QFETCH(QString, code);
        QFETCH(bool, toolkitFiles);
        QFETCH(QString, toolkitName);
        QFETCH(QStringList, texts);
        QCOMPARE(AppStartup::toolkitTranslationName(code), toolkitName);
        TempAppDir dir;
        const QString toolkitDir = toolkitFiles
            ? QLibraryInfo::location(QLibraryInfo::TranslationsPath)
            : dir.path() + QStringLiteral("/none");
        if (!toolkitName.isEmpty() && toolkitFiles) {
            QVERIFY2(QFileInfo::exists(toolkitDir + "/" + toolkitName + ".qm"),
                     "the toolkit's translations are not installed (qttranslations5-l10n)");
        }
        const QList<QTranslator *> before = qApp->findChildren<QTranslator *>();
        AppStartup::installTranslations(qApp, dir.path(), code, toolkitDir);
        QList<QTranslator *> installed = qApp->findChildren<QTranslator *>();
        for (QTranslator *t : before)
            installed.removeAll(t);
        const auto removeInstalled = qScopeGuard([&] { qDeleteAll(installed); });
        // The program's own translator is there even without its file.
        QCOMPARE(installed.size(), toolkitFiles && !toolkitName.isEmpty() ? 2 : 1);
        if (texts.isEmpty()) {
            // Every other language has its own word for "Cancel".
            QVERIFY(QCoreApplication::translate("QPlatformTheme", "Cancel")
                    != QLatin1String("Cancel"));
            return;
        }

        QFileDialog save;
        save.setOption(QFileDialog::DontUseNativeDialog);
        save.setAcceptMode(QFileDialog::AcceptSave);
        auto *buttons = save.findChild<QDialogButtonBox *>();
        QVERIFY(buttons);
        QStringList seen;
        for (QAbstractButton *b : buttons->buttons()) {
            if (buttons->buttonRole(b) == QDialogButtonBox::AcceptRole)
                seen.prepend(b->text());
            else
                seen.append(b->text());
        }
        QMessageBox box(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("?"),
                        QMessageBox::Yes | QMessageBox::No);
        seen << box.button(QMessageBox::Yes)->text() << box.button(QMessageBox::No)->text();
        QCOMPARE(seen, texts);
    }

    void languageFolderIsMade()
    {
        TempAppDir dir;
        // The returned path ends in a slash, and the folder exists once the call is back.
        const QString folder = AppStartup::languageDir(dir.path());
        QCOMPARE(folder, dir.path() + QStringLiteral("/language/"));
        QVERIFY(QFileInfo(folder).isDir());
        // Again: nothing changes, nothing fails.
        QCOMPARE(AppStartup::languageDir(dir.path()), folder);
        // One level only: without its parent the folder is not made.
        const QString missing = dir.path() + QStringLiteral("/no/such");
        AppStartup::languageDir(missing);
        QVERIFY(!QFileInfo::exists(missing));
    }

    // ---- The start's windows and language ---------------------------------

    // The language stored in "language/lang.ini" is the one the texts show,
    // from its file beside the program; without either they stay Chinese.
    void translationInstalled_data()
    {
        QTest::addColumn<QByteArray>("langIni");
        QTest::addColumn<bool>("withFile");
        QTest::addColumn<QString>("shown");
        QTest::newRow("English") << QByteArray("[LANGUAGE]\nlang=LG_EN\n") << true << "Note";
        QTest::newRow("no setting") << QByteArray() << true << "提示";
        QTest::newRow("English without its file")
            << QByteArray("[LANGUAGE]\nlang=LG_EN\n") << false << "提示";
    }
    void translationInstalled()
    {
        QFETCH(QByteArray, langIni);
        QFETCH(bool, withFile);
        QFETCH(QString, shown);
        TempAppDir dir;
        if (!langIni.isEmpty())
            QVERIFY(dir.writeFile(QStringLiteral("language/lang.ini"), langIni));
        if (withFile) {
            const QString qm = AppStartup::translationFile(dir.path(), QStringLiteral("LG_EN"));
            QVERIFY(QDir().mkpath(QFileInfo(qm).path()));
            QVERIFY2(QFile::copy(QStringLiteral(GASECU_LG_EN_QM), qm), qPrintable(qm));
        }
        // As main() does it: the code stored in "lang.ini" of the application
        // folder (the toolkit's own file left out, so only the program's counts).
        const QList<QTranslator *> before = qApp->findChildren<QTranslator *>();
        AppStartup::installTranslations(qApp, dir.path(), LinkSettings::readLanguage(),
                                        dir.path() + QStringLiteral("/none"));
        QList<QTranslator *> installed = qApp->findChildren<QTranslator *>();
        for (QTranslator *t : before)
            installed.removeAll(t);
        const QString text = QCoreApplication::translate("MainGUI", "提示");
        qDeleteAll(installed);
        QCOMPARE(text, shown);
    }

    // The boot picture shows centred on the screen while the first
    // connection is made.
    void splashCentred_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::newRow("800 x 600") << QRect(0, 0, 800, 600);
        QTest::newRow("1920 x 1080") << QRect(0, 0, 1920, 1080);
    }
    void splashCentred()
    {
        QFETCH(QRect, screen);
        std::unique_ptr<QSplashScreen> splash(AppStartup::showSplash(screen));
        QVERIFY(splash->isVisible());
        const QImage picture(QStringLiteral(":/images/boot_tarvik.png"));
        QVERIFY(!picture.isNull());
        QCOMPARE(splash->pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
                 picture.convertToFormat(QImage::Format_ARGB32));
        QCOMPARE(splash->size(), picture.size());
        QCOMPARE(splash->pos(),
                 QPoint(screen.width() / 2 - picture.width() / 2,
                        screen.height() / 2 - picture.height() / 2));
    }

    // The main window has no system frame, and shows placed by the
    // screen's free area.
    void windowFramelessAndPlaced()
    {
        const QRect screen(0, 0, 1920, 1080);
        const QRect free(0, 40, 1920, 1000);
        ScreenProfile::setScreenOverride(screen, free);
        MainWindowFixture f;
        QVERIFY2(f.start(), qPrintable(f.errorString()));
        QWidget &window = *f.window();
        AppStartup::makeFrameless(window);
        QCOMPARE(window.windowFlags() & Qt::FramelessWindowHint, Qt::FramelessWindowHint);
        AppStartup::showPlaced(window, screen);
        ScreenProfile::clearScreenOverride();
        QVERIFY(window.isVisible());
        QCOMPARE(window.pos(),
                 ScreenProfile::windowPosition(screen, free, window.frameGeometry().size()));
        QVERIFY(window.pos() != QPoint(0, 0));
    }

    // ---- Shutdown ----------------------------------------------------------

    void queuedWritesReachTheEcu()
    {
        ConnectedLink link;
        QVERIFY2(link.connect(), qPrintable(link.errorString()));
        CCPAgreement *ccp = link.ccp();
        // Forgets the commands of the connection set-up, so that the check for DISCONNECT sees
        // only what was sent from here on.
        link.ecu()->cros.clear();
        ccp->writeVarValue(QStringLiteral("Eng_Speed_Min_C"), 777);
        // Makes sure that something is waiting; with an empty queue the drain would succeed
        // without showing anything.
        QVERIFY(ccp->pendingWriteCount() > 0);
        QVERIFY(WriteDrain::run(ccp));
        QCOMPARE(ccp->pendingWriteCount(), 0);
        QCOMPARE(link.ecu()->variableValue(QStringLiteral("Eng_Speed_Min_C")), 777u);
        // Nothing was added on the way out: no DISCONNECT.
        QVERIFY(!codes(link.ecu()->cros).contains(CCPAgreement::CcpDisconnect));
    }

    void readsAreNotWaitedFor()
    {
        ConnectedLink link;
        QVERIFY2(link.connect(), qPrintable(link.errorString()));
        CCPAgreement *ccp = link.ccp();
        // Fifty reads would take time to work off. The drain must return within 50 ms and leave
        // reads in the queue, which shows that it counts writes only.
        for (int i = 0; i < 50; ++i)
            ccp->addPollingOneVar(QStringLiteral("HardwareVer"));
        const Timing t = timed([&] { QVERIFY(WriteDrain::run(ccp)); });
        QVERIFY2(t.wallMs < 50, qPrintable(QString::number(t.wallMs)));
        QVERIFY(!CcpTestAccess::queue(*ccp).isEmpty());
    }

    void writesBehindReadsAreWaitedFor()
    {
        ConnectedLink link;
        QVERIFY2(link.connect(), qPrintable(link.errorString()));
        CCPAgreement *ccp = link.ccp();
        // The write sits between two groups of reads. The drain has to let the first group go out,
        // since the queue is worked off in order, and may stop once the write is through.
        for (int i = 0; i < 20; ++i)
            ccp->addPollingOneVar(QStringLiteral("HardwareVer"));
        ccp->writeVarValue(QStringLiteral("Eng_Speed_Min_C"), 1234);
        for (int i = 0; i < 20; ++i)
            ccp->addPollingOneVar(QStringLiteral("HardwareVer"));
        QVERIFY(WriteDrain::run(ccp));
        QCOMPARE(link.ecu()->variableValue(QStringLiteral("Eng_Speed_Min_C")), 1234u);
    }

    void silentEcuIsGivenUpOn()
    {
        ConnectedLink link;
        QVERIFY2(link.connect(), qPrintable(link.errorString()));
        SimEcu::Faults faults;
        // The limit is set to the number of commands received so far, so the ECU goes silent with
        // the next one while the link still counts as connected.
        faults.silentAfter = link.ecu()->commandsReceived();
        link.ecu()->setFaults(faults);
        CCPAgreement *ccp = link.ccp();
        ccp->writeVarValue(QStringLiteral("Eng_Speed_Min_C"), 5);
        // Starts as true, so the false checked below can only come from the drain itself.
        bool drained = true;
        const Timing t = timed([&] { drained = WriteDrain::run(ccp); });
        QVERIFY(!drained);
        // The drain gives up after about 2 s; without such a limit a silent ECU would keep the
        // program from closing.
        QVERIFY2(t.wallMs >= 1950 && t.wallMs < 3500, qPrintable(QString::number(t.wallMs)));
        QVERIFY2(t.cpuMs < 0.5 * t.wallMs, qPrintable(QString::number(t.cpuMs)));
    }

    void nothingQueuedWithoutAnEcu()
    {
        TempAppDir dir;
        std::unique_ptr<CCPAgreement> ccp(CcpTestAccess::newIdleLink());
        // The link has no ECU, so this write leaves nothing to wait for: the drain reports success
        // at once instead of using up its time limit.
        ccp->writeVarValue(QStringLiteral("Eng_Speed_Min_C"), 5);
        const Timing t = timed([&] { QVERIFY(WriteDrain::run(ccp.get())); });
        QVERIFY(t.wallMs < 50);
    }
};

QTEST_MAIN(TestStartShutdown)
#include "tst_startshutdown.moc"
