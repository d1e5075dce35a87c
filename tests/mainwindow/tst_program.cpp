// The program as a user starts it: a copy of the executable in a folder of
// its own (its application directory), joined to the simulated cable
// through GASECU_PORTS, shows its window once the ECU has been read, and
// keeps its debug traces out of the terminal unless they are asked for.

#include "EcusimFixture.h"
#include "EventLoopWait.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class TestProgram : public QObject
{
    Q_OBJECT

    // Runs a copy of the program in a folder of its own, joined to a
    // simulator, until it has saved its screenshot (the ECU has been read)
    // or 90 s have passed; what it wrote to its terminal goes to said.
    // Every line the toolkit's message handler writes starts with the
    // message's type and category.
    struct Run
    {
        bool started = false;
        bool saved = false;
        bool running = false;
        QByteArray said;
        QString shot;
        int simLines = 0;
        bool languageDir = false;
    };
#ifdef GASECU_PATH
    static Run run(const QString &loggingRules)
    {
        Run r;
        EcusimFixture sim;
        if (!sim.start())
            return r;
        QTemporaryDir dir;
        const QString program = dir.filePath(QStringLiteral("gasecu"));
        if (!dir.isValid() || !QFile::copy(QStringLiteral(GASECU_PATH), program))
            return r;
        r.shot = dir.filePath(QStringLiteral("window.png"));

        QProcess gasecu;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("GASECU_PORTS"), sim.portsEntry());
        env.insert(QStringLiteral("GASECU_SCREENSHOT"), r.shot);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QT_MESSAGE_PATTERN"),
                   QStringLiteral("%{type} %{category}: %{message}"));
        if (loggingRules.isEmpty())
            env.remove(QStringLiteral("QT_LOGGING_RULES"));
        else
            env.insert(QStringLiteral("QT_LOGGING_RULES"), loggingRules);
        gasecu.setProcessEnvironment(env);
        gasecu.setProcessChannelMode(QProcess::SeparateChannels);
        gasecu.start(program, QStringList());
        r.started = gasecu.waitForStarted(10000);
        if (!r.started)
            return r;

        // The screenshot comes only once the ECU has been read; the
        // program names the file when it is written.
        r.saved = waitUntil(
            [&] {
                r.said += gasecu.readAllStandardError();
                gasecu.readAllStandardOutput();
                return r.said.contains("screenshot of the window saved to");
            },
            90000);
        r.running = gasecu.state() == QProcess::Running;
        gasecu.terminate();
        if (!gasecu.waitForFinished(10000)) {
            gasecu.kill();
            gasecu.waitForFinished(10000);
        }
        r.said += gasecu.readAllStandardError();
        QImage image;
        if (!image.load(r.shot) || image.size() != QSize(800, 600))
            r.shot.clear();
        r.languageDir = QFileInfo(dir.filePath(QStringLiteral("language"))).isDir();
        r.simLines = sim.logLines().size();
        return r;
    }
#endif

    static QList<QByteArray> linesOfType(const QByteArray &said, const QByteArray &type)
    {
        QList<QByteArray> out;
        for (const QByteArray &line : said.split('\n')) {
            if (line.startsWith(type + ' '))
                out << line;
        }
        return out;
    }

private slots:
    void windowComesUpWithTheEcuRead()
    {
#ifndef GASECU_PATH
        QSKIP("gasecu was not built");
#else
        const Run r = run(QStringLiteral("*.debug=false"));
        QVERIFY(r.started);
        QVERIFY(r.running);
        QVERIFY2(r.saved, r.said.constData());
        // The offscreen screen is 800 x 600: the narrowest class, its
        // height cut to the screen.
        QVERIFY2(!r.shot.isEmpty(), "no screenshot of 800 x 600");
        QVERIFY(r.said.contains(r.shot.toLocal8Bit()));
        // The language folder is made beside the executable.
        QVERIFY(r.languageDir);
        // The ECU was connected and read.
        QVERIFY(r.simLines > 100);
#endif
    }

    // A start as a user makes it, with no logging rules of their own,
    // writes no debug line to the terminal; the program's traces come,
    // with their texts, when their category is switched on.
    void quietTerminal_data()
    {
        QTest::addColumn<QString>("rules");
        QTest::addColumn<bool>("traces");
        QTest::newRow("by default") << QString() << false;
        QTest::newRow("traces asked for") << "gasecu.trace.debug=true" << true;
    }
    void quietTerminal()
    {
#ifndef GASECU_PATH
        QSKIP("gasecu was not built");
#else
        QFETCH(QString, rules);
        QFETCH(bool, traces);
        const Run r = run(rules);
        QVERIFY(r.started);
        QVERIFY2(r.saved, r.said.constData());
        const QList<QByteArray> debug = linesOfType(r.said, "debug");
        if (!traces) {
            QVERIFY2(debug.isEmpty(), r.said.constData());
            return;
        }
        for (const QByteArray &line : debug)
            QVERIFY2(line.startsWith("debug gasecu.trace: "), line.constData());
        // The style sheet of the screen class and the cable's handshake.
        const auto seen = [&](const char *text) {
            for (const QByteArray &line : debug) {
                if (line.contains(text))
                    return true;
            }
            return false;
        };
        QVERIFY2(seen("myCssSty:::::"), r.said.constData());
        QVERIFY2(seen("SHUJUXIANWOSHOUCHENGGONG"), r.said.constData());
#endif
    }
};

QTEST_GUILESS_MAIN(TestProgram)
#include "tst_program.moc"
