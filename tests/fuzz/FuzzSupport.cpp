/*
 * Gives the fuzz targets their process-wide state and turns a command queue back into the memory
 * bytes it writes. setUp() does its work on the first input only. It shares one temporary
 * directory with writeFile() through appDir(), so files stay there from one input to the next
 * until overwritten. Failures in writeFile() and writtenBytes() go to fail(), which never returns.
 */
#include "FuzzSupport.h"

#include "AppPaths.h"
#include "Notifier.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace Fuzz {

void fail(const char *file, int line, const char *condition, const QString &detail)
{
    fprintf(stderr, "%s:%d: invariant broken: %s\n    %s\n", file, line, condition,
            qPrintable(detail));
    fflush(stderr);
    abort();
}

namespace {

void quietHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg) {
        fprintf(stderr, "fatal: %s\n", qPrintable(message));
        abort();
    }
}

} // namespace

void setUp()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    qInstallMessageHandler(quietHandler);
    // QCoreApplication keeps references to argc and argv, so they must live as long as it does.
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    // No message box may wait for a user: a refusal that shows one is
    // recorded nowhere and answered at once.
    Notifier::setHandler([](QWidget *, const Notifier::Message &) { return Notifier::Ok; });
    AppPaths::setAppDirOverride(appDir());
}

QString appDir()
{
    // The folder is removed at normal exit; abort() skips static destructors and leaves it behind.
    static QTemporaryDir dir;
    return dir.path();
}

QString writeFile(const QString &relativePath, const QByteArray &bytes)
{
    const QString path = appDir() + QLatin1Char('/') + relativePath;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        fail(__FILE__, __LINE__, "writeFile", QStringLiteral("cannot write %1").arg(path));
    return path;
}

QList<WrittenByte> writtenBytes(const QList<CmdEntry> &commands, const QString &what)
{
    QList<WrittenByte> bytes;
    // -1 means no SET_MTA yet, which keeps 0 usable as an address.
    qint64 mta = -1;
    for (const CmdEntry &e : commands) {
        if (e.code == 0x02) { // SET_MTA
            mta = CmdEntry::croAddress(e.cro);
            continue;
        }
        const int n = e.downloadedBytes();
        if (n <= 0)
            continue;
        const int offset = e.code == 0x23 ? 2 : 3; // DNLOAD_6 : DNLOAD
        if (mta < 0 || e.mta != mta || e.cro.size() < offset + n)
            fail(__FILE__, __LINE__, "writtenBytes",
                 QStringLiteral("%1 queued %2 at 0x%3 after a SET_MTA to 0x%4")
                     .arg(what, QString::fromLatin1(e.cro.toHex(' ')))
                     .arg(e.mta, 0, 16)
                     .arg(mta, 0, 16));
        for (int i = 0; i < n; ++i)
            bytes.append({quint32(mta) + quint32(i), quint8(e.cro.at(offset + i))});
        // After a SET_MTA to 0x1000, a 5-byte DNLOAD fills 0x1000 to 0x1004, so the next one must
        // have recorded 0x1005.
        mta += n;
    }
    return bytes;
}

} // namespace Fuzz
