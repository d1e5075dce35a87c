// The admincred command: it writes the entries of the administrator's
// credentials file that the program reads, with passwords taken from
// standard input and stored only as hashes.

#include "AdminCredentials.h"

#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Runs the admincred executable as a child process and checks its exit code, its two output
// streams and the ini file it leaves. runTool feeds standard input and collects the results in a
// Run; the tests then read the file back through QSettings or AdminCredentials, which holds writer
// and reader to the same format. init makes a fresh temporary directory before each test function
// and data row, so no entry carries over from one case to the next.
struct Run
{
    // Stays -1 when the program cannot be started, runs into the timeout or crashes, so that
    // neither a check for 0 nor one for > 0 passes by accident.
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

Run runTool(const QStringList &arguments, const QByteArray &input = QByteArray())
{
    Run run;
#ifdef ADMINCRED_PATH
    QProcess process;
    process.start(QStringLiteral(ADMINCRED_PATH), arguments);
    if (!process.waitForStarted(10000))
        return run;
    process.write(input);
    // Gives the program end of file after the input; a program still reading would otherwise wait
    // until the timeout.
    process.closeWriteChannel();
    if (!process.waitForFinished(60000)) {
        process.kill();
        // kill() does not wait, so this lets the process end before the QProcess object is
        // destroyed.
        process.waitForFinished();
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
#else
    // Without the path the run keeps exit code -1, so the tests fail with this text as their
    // message instead of passing unrun.
    Q_UNUSED(arguments)
    Q_UNUSED(input)
    run.err = "the test was built without the path of admincred";
#endif
    return run;
}

QByteArray fileText(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened reads as empty, which would satisfy a "does not contain" check
    // by itself; the caller has found the hash in the same file before it asks.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestAdmincred : public QObject
{
    Q_OBJECT

    QTemporaryDir *m_dir = nullptr;
    QString m_file;

private slots:
    void init()
    {
        m_dir = new QTemporaryDir;
        QVERIFY(m_dir->isValid());
        // Only the path is formed here. The folder AppSysSet does not exist yet, so a run that
        // stores an entry has also created it.
        m_file = m_dir->filePath("AppSysSet/admin.ini");
    }

    void cleanup()
    {
        delete m_dir;
        m_dir = nullptr;
    }

    void passwordFromStandardInput_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("password");

        QTest::newRow("password, LF") << "password" << QByteArray("604518\n") << "604518";
        QTest::newRow("password, CR LF") << "password" << QByteArray("604518\r\n") << "604518";
        QTest::newRow("password, no line end") << "password" << QByteArray("604518") << "604518";
        QTest::newRow("second password") << "password_1" << QByteArray("r4Nd0mXy\n") << "r4Nd0mXy";
        QTest::newRow("only the first line counts")
            << "password_1" << QByteArray("r4Nd0mXy\nsomething else\n") << "r4Nd0mXy";
        QTest::newRow("blanks are part of it") << "password" << QByteArray(" 60 45\n") << " 60 45";
    }

    void passwordFromStandardInput()
    {
        QFETCH(QString, key);
        QFETCH(QByteArray, input);
        QFETCH(QString, password);

        const Run run = runTool({"--file", m_file, "--iterations", "1000", key}, input);
        QVERIFY2(run.exitCode == 0, run.err.constData());

        QSettings settings(m_file, QSettings::IniFormat);
        const QString stored = settings.value(key).toString();
        QVERIFY(stored.startsWith("pbkdf2-sha256$1000$"));
        QVERIFY(AdminCredentials::verifyPassword(password, stored));
        // A carriage return left over from CR LF input would have been hashed as part of the
        // password, and then this variant would match.
        QVERIFY(!AdminCredentials::verifyPassword(password + "\r", stored));
        // Nothing of the password itself is written or printed.
        QVERIFY(!fileText(m_file).contains(password.trimmed().toUtf8()));
        // Trimmed so that " 60 45" is looked for as "60 45" and is found even if it was printed
        // without its leading blank.
        QVERIFY(!run.out.contains(password.trimmed().toUtf8()));
        QVERIFY(!run.err.contains(password.trimmed().toUtf8()));
    }

    void defaultWorkFactor()
    {
        const Run run = runTool({"--file", m_file, "password"}, "921034\n");
        QVERIFY2(run.exitCode == 0, run.err.constData());
        QSettings settings(m_file, QSettings::IniFormat);
        const QString stored = settings.value("password").toString();
        // The stored text is split at '$': field 0 is the scheme and field 1 the iteration count,
        // as in "pbkdf2-sha256$1000$".
        QCOMPARE(stored.section('$', 1, 1), QString::number(AdminCredentials::DefaultIterations));
        QVERIFY(AdminCredentials::verifyPassword("921034", stored));
    }

    // The three entries, set one after the other, make a file the program
    // reads.
    void entriesAddUp()
    {
        QCOMPARE(runTool({"--file", m_file, "userName", "fitter"}).exitCode, 0);
        QCOMPARE(
            runTool({"--file", m_file, "--iterations", "1000", "password"}, "318206\n").exitCode,
            0);
        QCOMPARE(runTool({"--file", m_file, "--iterations", "1000", "password_1"}, "Zq81mPx0\n")
                     .exitCode,
                 0);

        const AdminCredentials read = AdminCredentials::load(m_file);
        QCOMPARE(read.userName(), QStringLiteral("fitter"));
        QVERIFY(AdminCredentials::verifyPassword("318206", read.passwordHash()));
        QVERIFY(AdminCredentials::verifyPassword("Zq81mPx0", read.secondPasswordHash()));
        // Fails if both passwords went to one entry or if the second run overwrote the first.
        QVERIFY(!AdminCredentials::verifyPassword("318206", read.secondPasswordHash()));
    }

    void refusals_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");

        QTest::newRow("no entry") << QStringList() << QByteArray();
        // Entry names are case-sensitive: "Password" is not "password".
        QTest::newRow("unknown entry") << QStringList({"Password"}) << QByteArray("1\n");
        QTest::newRow("password on the command line")
            << QStringList({"password", "604518"}) << QByteArray();
        QTest::newRow("no input") << QStringList({"password"}) << QByteArray();
        QTest::newRow("empty password") << QStringList({"password_1"}) << QByteArray("\n");
        QTest::newRow("user name missing") << QStringList({"userName"}) << QByteArray();
        QTest::newRow("empty user name") << QStringList({"userName", ""}) << QByteArray();
        QTest::newRow("iterations not a number")
            << QStringList({"--iterations", "many", "password"}) << QByteArray("604518\n");
        QTest::newRow("zero iterations")
            << QStringList({"--iterations", "0", "password"}) << QByteArray("604518\n");
    }

    void refusals()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        const Run run = runTool(QStringList({"--file", m_file}) + arguments, input);
        // Greater than 0, not just unequal to 0: the -1 of a crash or timeout is no refusal.
        QVERIFY2(run.exitCode > 0, run.err.constData());
        QVERIFY(run.err.startsWith("admincred: "));
        // A refusal has to come before the file is touched; not even an empty file may be left.
        QVERIFY(!QFile::exists(m_file));
    }
};

QTEST_GUILESS_MAIN(TestAdmincred)
#include "tst_admincred.moc"
