/*
 * Runs a program start and an exit request through two replaceable function slots, falling back to
 * Qt's detached process start and event loop exit while a slot is empty.
 */
#include "ProgramRestart.h"

#include <QCoreApplication>
#include <QProcess>

namespace {

ProgramRestart::Launcher &launcher()
{
    // Built empty on the first call; the reference returned lets setLauncher() change what
    // launch() later tests.
    static ProgramRestart::Launcher replaced;
    return replaced;
}

ProgramRestart::Quitter &quitter()
{
    static ProgramRestart::Quitter replaced;
    return replaced;
}

} // namespace

bool ProgramRestart::launch(const QString &program, const QStringList &arguments)
{
    if (launcher())
        return launcher()(program, arguments);
    // The arguments go to the program as they are, never through a shell.
    return QProcess::startDetached(program, arguments);
}

void ProgramRestart::quit(int exitCode)
{
    if (quitter()) {
        quitter()(exitCode);
        return;
    }
    QCoreApplication::exit(exitCode);
}

void ProgramRestart::setLauncher(Launcher replacement)
{
    launcher() = std::move(replacement);
}

void ProgramRestart::setQuitter(Quitter replacement)
{
    quitter() = std::move(replacement);
}
