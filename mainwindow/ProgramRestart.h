#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Starting the program anew and ending the present run, the two steps of a
// change of the user-interface language. Each step can be replaced, so that
// a test starts no process and its own event loop is not told to end.
namespace ProgramRestart {

using Launcher = std::function<bool(const QString &program, const QStringList &arguments)>;
using Quitter = std::function<void(int exitCode)>;

// Starts program with these arguments as a process of its own (detached);
// false when it could not be started.
bool launch(const QString &program, const QStringList &arguments);
// Tells the application's event loop to end with exitCode.
void quit(int exitCode);

// Replace the steps; an empty function restores the real one.
void setLauncher(Launcher launcher);
void setQuitter(Quitter quitter);

} // namespace ProgramRestart
