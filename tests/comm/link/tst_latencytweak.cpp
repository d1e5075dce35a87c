// The FTDI latency tweak over a fake sysfs tree.

#include "LatencyTweak.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// A fake sysfs tree: <root>/bus/usb-serial/drivers/<driver>/<port>/latency_timer
// (a real folder here, a link into /sys/devices on a real system).
class FakeSysfs
{
public:
    bool isValid() const { return m_dir.isValid(); }
    QString root() const { return m_dir.path() + "/sys"; }
    QString backupFile() const { return m_dir.path() + "/app/AppSysSet/latency.ini"; }
    QString outside() const { return m_dir.path() + "/outside"; }

    QString addPort(const QString &driver, const QString &port, const QByteArray &latency)
    {
        const QString folder = root() + "/bus/usb-serial/drivers/" + driver + "/" + port;
        QDir().mkpath(folder);
        return write(folder + "/latency_timer", latency);
    }
    // A port entry that links to a device folder outside the tree.
    QString addLinkOutside(const QString &port, const QByteArray &latency)
    {
        QDir().mkpath(outside());
        const QString target = write(outside() + "/latency_timer", latency);
        const QString driver = root() + "/bus/usb-serial/drivers/ftdi_sio";
        QDir().mkpath(driver);
        QFile::link(outside(), driver + "/" + port);
        return target;
    }
    static QByteArray read(const QString &file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
    }
    QVariant backup(const QString &port) const
    {
        return QSettings(backupFile(), QSettings::IniFormat).value("OldLatencyTimer/" + port);
    }

private:
    static QString write(const QString &file, const QByteArray &content)
    {
        QFile f(file);
        if (f.open(QIODevice::WriteOnly))
            f.write(content);
        return file;
    }
    QTemporaryDir m_dir;
};

} // namespace

class TestLatencyTweak : public QObject
{
    Q_OBJECT
private slots:
    void oneAdapter_data()
    {
        QTest::addColumn<QByteArray>("latency");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<QVariant>("backup");
        QTest::addColumn<QString>("box");
        QTest::newRow("16 becomes 1, 16 kept")
            << QByteArray("16\n") << QByteArray("1") << QVariant(16) << QString();
        QTest::newRow("already 1: nothing written")
            << QByteArray("1\n") << QByteArray("1\n") << QVariant() << QString();
        QTest::newRow("not a number") << QByteArray("fast\n") << QByteArray("fast\n") << QVariant()
                                      << QString("latency_timer 具有意外的类型");
        QTest::newRow("empty") << QByteArray() << QByteArray() << QVariant()
                               << QString("latency_timer 具有意外的类型");
    }
    void oneAdapter()
    {
        QFETCH(QByteArray, latency);
        QFETCH(QByteArray, after);
        QFETCH(QVariant, backup);
        QFETCH(QString, box);

        FakeSysfs sys;
        QVERIFY(sys.isValid());
        const QString attribute = sys.addPort("ftdi_sio", "ttyUSB0", latency);
        RecordingNotifier notifier;
        setFtdiLatencyTimer(sys.root(), sys.backupFile());

        QCOMPARE(FakeSysfs::read(attribute), after);
        QCOMPARE(sys.backup("ttyUSB0").toString(), backup.toString());
        if (box.isEmpty()) {
            QVERIFY(notifier.messages().isEmpty());
        } else {
            QCOMPARE(notifier.messages().size(), 1);
            QCOMPARE(notifier.messages().first().title, QString("错误"));
            QCOMPARE(notifier.messages().first().text, box);
        }
    }

    // Every FTDI port, and only FTDI ports; one box per failing port.
    void severalAdapters()
    {
        FakeSysfs sys;
        const QString first = sys.addPort("ftdi_sio", "ttyUSB0", "16\n");
        const QString broken = sys.addPort("ftdi_sio", "ttyUSB1", "x\n");
        const QString second = sys.addPort("ftdi_sio", "ttyUSB2", "2\n");
        const QString other = sys.addPort("cp210x", "ttyUSB3", "16\n");
        RecordingNotifier notifier;
        setFtdiLatencyTimer(sys.root(), sys.backupFile());
        QCOMPARE(FakeSysfs::read(first), QByteArray("1"));
        QCOMPARE(FakeSysfs::read(broken), QByteArray("x\n"));
        QCOMPARE(FakeSysfs::read(second), QByteArray("1"));
        QCOMPARE(FakeSysfs::read(other), QByteArray("16\n"));
        QCOMPARE(sys.backup("ttyUSB0").toInt(), 16);
        QCOMPARE(sys.backup("ttyUSB2").toInt(), 2);
        QCOMPARE(notifier.messages().size(), 1);
    }

    void noFtdiDriver()
    {
        FakeSysfs sys;
        const QString other = sys.addPort("cp210x", "ttyUSB0", "16\n");
        RecordingNotifier notifier;
        setFtdiLatencyTimer(sys.root(), sys.backupFile());
        setFtdiLatencyTimer(sys.root() + "/missing", sys.backupFile());
        QCOMPARE(FakeSysfs::read(other), QByteArray("16\n"));
        QVERIFY(notifier.messages().isEmpty());
        QVERIFY(!QFile::exists(sys.backupFile()));
    }

    // A port entry leading out of the tree is never written through.
    void neverWritesOutsideTheTree()
    {
        FakeSysfs sys;
        const QString target = sys.addLinkOutside("ttyUSB0", "16\n");
        RecordingNotifier notifier;
        setFtdiLatencyTimer(sys.root(), sys.backupFile());
        QCOMPARE(FakeSysfs::read(target), QByteArray("16\n"));
        QVERIFY(notifier.messages().isEmpty());
    }

    // The old value cannot be kept: a box, and the latency stays as it was.
    void backupFails()
    {
        FakeSysfs sys;
        const QString attribute = sys.addPort("ftdi_sio", "ttyUSB0", "16\n");
        QDir().mkpath(QFileInfo(sys.backupFile()).absolutePath());
        QVERIFY(QDir().mkpath(sys.backupFile())); // a folder where the file should be
        RecordingNotifier notifier;
        setFtdiLatencyTimer(sys.root(), sys.backupFile());
        QCOMPARE(FakeSysfs::read(attribute), QByteArray("16\n"));
        QCOMPARE(notifier.messages().size(), 1);
        QCOMPARE(notifier.messages().first().text, QString("无法写入OldLatencyTimer键. 缺少权限?"));
    }

    // Without the right to change the attribute (the usual case for a user
    // who is not root) nothing happens and nothing is shown. Root may write
    // any file, so as root the tweak runs in a child process as "nobody".
    void notWritable()
    {
        FakeSysfs sys;
        const QString attribute = sys.addPort("ftdi_sio", "ttyUSB0", "16\n");
        QVERIFY(QFile::setPermissions(attribute,
                                      QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        if (geteuid() != 0) {
            RecordingNotifier notifier;
            setFtdiLatencyTimer(sys.root(), sys.backupFile());
            QVERIFY(notifier.messages().isEmpty());
        } else {
            // Let "nobody" walk the tree and read the attribute.
            for (QString dir = QFileInfo(attribute).absolutePath();
                 dir.startsWith(QDir::tempPath() + "/"); dir = QFileInfo(dir).absolutePath())
                QFile::setPermissions(dir,
                                      QFile::permissions(dir) | QFile::ExeOther | QFile::ReadOther);
            const pid_t child = fork();
            if (child == 0) {
                if (setgid(65534) != 0 || setuid(65534) != 0)
                    _exit(100);
                RecordingNotifier notifier;
                setFtdiLatencyTimer(sys.root(), sys.backupFile());
                _exit(int(notifier.messages().size()));
            }
            QVERIFY(child > 0);
            int status = 0;
            QCOMPARE(waitpid(child, &status, 0), child);
            QVERIFY(WIFEXITED(status));
            QCOMPARE(WEXITSTATUS(status), 0); // no box
        }
        QCOMPARE(FakeSysfs::read(attribute), QByteArray("16\n"));
        QVERIFY(!QFile::exists(sys.backupFile()));
    }

    // The program's own backup place is in the application directory.
    void defaultBackupFile()
    {
        TempAppDir dir;
        QCOMPARE(latencyBackupFile(), dir.path() + "/AppSysSet/latency.ini");
    }
};

QTEST_GUILESS_MAIN(TestLatencyTweak)
#include "tst_latencytweak.moc"
