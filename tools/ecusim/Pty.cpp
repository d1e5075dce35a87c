/*
 * Creates a pseudo-terminal pair and moves raw bytes over its master side in both directions.
 * open() either finishes with both descriptors, the path and a notifier in place or undoes
 * everything, so m_master alone tells whether the line is up. While it is, the event loop calls
 * readMaster(), which passes on what the tool sent, and write() goes straight to the master
 * without waiting.
 */
#include "Pty.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

Pty::Pty(QObject *parent) : QObject(parent) { }

Pty::~Pty()
{
    closeDescriptors();
}

bool Pty::open()
{
    if (isOpen())
        return true;
    // Takes the message from errno first, since the close calls may overwrite it, then releases
    // whatever descriptors exist so that isOpen() is false again.
    const auto fail = [this](const char *what) {
        m_error = QStringLiteral("%1: %2").arg(QString::fromLatin1(what),
                                               QString::fromLocal8Bit(strerror(errno)));
        if (m_slave >= 0)
            ::close(m_slave);
        if (m_master >= 0)
            ::close(m_master);
        m_slave = m_master = -1;
        m_path.clear();
        return false;
    };

    m_master = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (m_master < 0)
        return fail("posix_openpt");
    if (grantpt(m_master) != 0)
        return fail("grantpt");
    if (unlockpt(m_master) != 0)
        return fail("unlockpt");
    char name[128];
    if (ptsname_r(m_master, name, sizeof name) != 0)
        return fail("ptsname");
    m_slave = ::open(name, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (m_slave < 0)
        return fail("open slave");
    ::fcntl(m_master, F_SETFD, FD_CLOEXEC);

    // A raw line: no echo, no line editing, no character translation, so the
    // frames pass byte for byte even before the tool sets up the port.
    termios tio;
    if (tcgetattr(m_slave, &tio) != 0)
        return fail("tcgetattr");
    cfmakeraw(&tio);
    if (tcsetattr(m_slave, TCSANOW, &tio) != 0)
        return fail("tcsetattr");

    m_path = QString::fromLocal8Bit(name);
    m_error.clear();
    m_notifier = new QSocketNotifier(m_master, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &Pty::readMaster);
    return true;
}

void Pty::readMaster()
{
    QByteArray bytes;
    char chunk[512];
    // Drains the line first, so that one wake-up gives a single received() however many chunks it
    // took.
    for (;;) {
        const ssize_t n = ::read(m_master, chunk, sizeof chunk);
        if (n > 0) {
            bytes.append(chunk, int(n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        break; // EAGAIN: all read
    }
    if (!bytes.isEmpty())
        emit received(bytes);
}

void Pty::write(const QByteArray &bytes)
{
    if (!isOpen())
        return;
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(m_master, bytes.constData() + done, size_t(bytes.size() - done));
        if (n > 0) {
            done += n;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        break; // the line is full
    }
}

void Pty::close()
{
    if (!isOpen())
        return;
    // State is cleared before the signal, so a slot on closed() already finds isOpen() false and
    // may open the line again.
    closeDescriptors();
    emit closed();
}

void Pty::closeDescriptors()
{
    if (!isOpen())
        return;
    // The notifier goes before the descriptor it watches is closed.
    delete m_notifier;
    m_notifier = nullptr;
    ::close(m_slave);
    ::close(m_master);
    m_slave = m_master = -1;
    m_path.clear();
}
