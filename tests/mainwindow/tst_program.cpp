// The program as a user starts it: a copy of the executable in a folder of
// its own (its application directory), joined to the simulated cable
// through GASECU_PORTS, shows its window once the ECU has been read.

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

private slots:
    void windowComesUpWithTheEcuRead()
    {
#ifndef GASECU_PATH
        QSKIP("gasecu was not built");
#else
        EcusimFixture sim;
        QVERIFY2(sim.start(), qPrintable(sim.errorString()));
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString program = dir.filePath(QStringLiteral("gasecu"));
        QVERIFY(QFile::copy(QStringLiteral(GASECU_PATH), program));
        const QString shot = dir.filePath(QStringLiteral("window.png"));

        QProcess gasecu;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("GASECU_PORTS"), sim.portsEntry());
        env.insert(QStringLiteral("GASECU_SCREENSHOT"), shot);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        gasecu.setProcessEnvironment(env);
        gasecu.setProcessChannelMode(QProcess::ForwardedOutputChannel);
        gasecu.start(program, QStringList());
        QVERIFY(gasecu.waitForStarted(10000));

        // The screenshot comes only once the ECU has been read; the
        // program names the file when it is written.
        QByteArray said;
        const bool saved = waitUntil(
            [&] {
                said += gasecu.readAllStandardError();
                return said.contains("screenshot of the window saved to");
            },
            90000);
        const bool running = gasecu.state() == QProcess::Running;
        gasecu.terminate();
        if (!gasecu.waitForFinished(10000)) {
            gasecu.kill();
            gasecu.waitForFinished(10000);
        }
        QVERIFY(running);
        QVERIFY2(saved, said.constData());
        QVERIFY(said.contains(shot.toLocal8Bit()));
        QImage image;
        QVERIFY(image.load(shot));
        // The offscreen screen is 800 x 600: the narrowest class, its
        // height cut to the screen.
        QCOMPARE(image.size(), QSize(800, 600));
        // The language folder is made beside the executable.
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("language"))).isDir());
        // The ECU was connected and read.
        QVERIFY(sim.logLines().size() > 100);
#endif
    }
};

QTEST_GUILESS_MAIN(TestProgram)
#include "tst_program.moc"
