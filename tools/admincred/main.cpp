// admincred: sets one entry of the administrator's credentials file.
//
//     admincred [--file FILE] [--iterations N] userName NAME
//     admincred [--file FILE] [--iterations N] password
//     admincred [--file FILE] [--iterations N] password_1
//
// A password is never taken from the command line, where other users and the
// shell's history would see it: it is read from standard input, without echo
// and twice when that is a terminal, else as the first line. Only its salted
// hash is written. The file defaults to "AppSysSet/admin.ini" beside this
// tool, which is where the program looks when the tool is installed with it.

#include "AdminCredentials.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <iostream>
#include <string>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <termios.h>
#include <unistd.h>
#endif

namespace {

int fail(const QString &message)
{
    fprintf(stderr, "admincred: %s\n", qPrintable(message));
    return 2;
}

// Switches the echo of the console's input off for its lifetime, when
// standard input is a console.
class EchoOff
{
public:
    EchoOff()
    {
#ifdef Q_OS_WIN
        m_input = GetStdHandle(STD_INPUT_HANDLE);
        m_active = GetConsoleMode(m_input, &m_saved)
            && SetConsoleMode(m_input, m_saved & ~DWORD(ENABLE_ECHO_INPUT));
#else
        if (isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &m_saved) == 0) {
            termios quiet = m_saved;
            quiet.c_lflag &= ~tcflag_t(ECHO);
            m_active = tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet) == 0;
        }
#endif
    }
    ~EchoOff()
    {
        if (!m_active)
            return;
#ifdef Q_OS_WIN
        SetConsoleMode(m_input, m_saved);
#else
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &m_saved);
#endif
    }
    EchoOff(const EchoOff &) = delete;
    EchoOff &operator=(const EchoOff &) = delete;

private:
    bool m_active = false;
#ifdef Q_OS_WIN
    HANDLE m_input = nullptr;
    DWORD m_saved = 0;
#else
    termios m_saved {};
#endif
};

bool stdinIsTerminal()
{
#ifdef Q_OS_WIN
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode) != 0;
#else
    return isatty(STDIN_FILENO) != 0;
#endif
}

// One line of standard input without its line ending; false at the end of
// the input.
bool readLine(QString *line)
{
    std::string text;
    if (!std::getline(std::cin, text))
        return false;
    if (!text.empty() && text.back() == '\r')
        text.pop_back();
    *line = QString::fromLocal8Bit(text.data(), int(text.size()));
    return true;
}

bool readPassword(QString *password, QString *error)
{
    if (!stdinIsTerminal()) {
        if (!readLine(password)) {
            *error = QStringLiteral("no password on standard input");
            return false;
        }
        return true;
    }
    QString first;
    QString second;
    {
        EchoOff quiet;
        fputs("Password: ", stderr);
        fflush(stderr);
        const bool gotFirst = readLine(&first);
        fputs("\nRepeat password: ", stderr);
        fflush(stderr);
        const bool gotSecond = gotFirst && readLine(&second);
        fputs("\n", stderr);
        if (!gotSecond) {
            *error = QStringLiteral("no password entered");
            return false;
        }
    }
    if (first != second) {
        *error = QStringLiteral("the two passwords differ");
        return false;
    }
    *password = first;
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("admincred"));

    const QString userNameKey = QLatin1String(AdminCredentials::UserNameKey);
    const QString passwordKey = QLatin1String(AdminCredentials::PasswordKey);
    const QString secondKey = QLatin1String(AdminCredentials::SecondPasswordKey);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Sets one entry of the administrator's credentials file. Passwords "
                       "are read from standard input and stored as salted PBKDF2-SHA256 "
                       "hashes."));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("file"),
                      QStringLiteral("The credentials file (default: AppSysSet/admin.ini beside "
                                     "this tool)."),
                      QStringLiteral("path")});
    parser.addOption({QStringLiteral("iterations"),
                      QStringLiteral("PBKDF2 iterations of a new password hash (default %1).")
                          .arg(AdminCredentials::DefaultIterations),
                      QStringLiteral("n")});
    parser.addPositionalArgument(QStringLiteral("key"),
                                 QStringLiteral("userName, password or password_1."));
    parser.addPositionalArgument(QStringLiteral("name"),
                                 QStringLiteral("The user name (userName only)."), "[name]");
    parser.process(app);

    const QStringList args = parser.positionalArguments();
    if (args.isEmpty())
        return fail(QStringLiteral("name the entry: userName, password or password_1"));
    const QString key = args.at(0);
    if (key != userNameKey && key != passwordKey && key != secondKey)
        return fail(
            QStringLiteral("unknown entry \"%1\": use userName, password or password_1").arg(key));

    int iterations = AdminCredentials::DefaultIterations;
    if (parser.isSet(QStringLiteral("iterations"))) {
        bool ok = false;
        iterations = parser.value(QStringLiteral("iterations")).toInt(&ok);
        if (!ok || iterations < AdminCredentials::MinIterations
            || iterations > AdminCredentials::MaxIterations)
            return fail(QStringLiteral("--iterations needs a count from %1 to %2")
                            .arg(AdminCredentials::MinIterations)
                            .arg(AdminCredentials::MaxIterations));
    }
    const QString file = parser.isSet(QStringLiteral("file")) ? parser.value(QStringLiteral("file"))
                                                              : AdminCredentials::defaultFilePath();

    QString value;
    if (key == userNameKey) {
        if (args.size() != 2 || args.at(1).isEmpty())
            return fail(QStringLiteral("userName needs the user name"));
        value = args.at(1);
    } else {
        if (args.size() != 1)
            return fail(QStringLiteral("%1 is read from standard input, not from the command "
                                       "line")
                            .arg(key));
        QString password;
        QString error;
        if (!readPassword(&password, &error))
            return fail(error);
        if (password.isEmpty())
            return fail(QStringLiteral("the password is empty"));
        value = AdminCredentials::hashPassword(password, iterations);
        if (value.isEmpty())
            return fail(QStringLiteral("the password could not be hashed"));
    }

    QString error;
    if (!AdminCredentials::writeEntry(file, key, value, &error))
        return fail(error);
    fprintf(stdout, "%s written to %s\n", qPrintable(key), qPrintable(file));
    return 0;
}
