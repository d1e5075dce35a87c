// Replays fuzz inputs through a target's entry point without libFuzzer: every
// file of the folders (or the files) given on the command line, in name
// order. A broken invariant aborts the run; the file being replayed is named
// first so the failure points at it.

#include "FuzzSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>

int main(int argc, char *argv[])
{
    QStringList files;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        const QFileInfo info(arg);
        if (info.isDir()) {
            const QStringList names = QDir(arg).entryList(QDir::Files, QDir::Name);
            for (const QString &name : names)
                files.append(QDir(arg).filePath(name));
        } else if (info.isFile()) {
            files.append(arg);
        }
    }
    if (files.isEmpty()) {
        fprintf(stderr, "no inputs to replay\n");
        return 1;
    }
    for (const QString &path : qAsConst(files)) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            fprintf(stderr, "cannot read %s\n", qPrintable(path));
            return 1;
        }
        const QByteArray bytes = file.readAll();
        fprintf(stderr, "replaying %s\n", qPrintable(path));
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(bytes.constData()),
                               size_t(bytes.size()));
    }
    printf("%d inputs replayed\n", int(files.size()));
    return 0;
}
