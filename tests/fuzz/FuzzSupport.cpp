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

} // namespace Fuzz
