#include "PreciseWake.h"

#include <QSocketNotifier>
#include <QTimer>

#include <climits>

#ifdef Q_OS_LINUX
#include <sys/timerfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#endif

PreciseWake::PreciseWake(QObject *parent) : QObject(parent)
{
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &PreciseWake::fire);
#ifdef Q_OS_LINUX
    m_fd = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (m_fd >= 0) {
        m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, [this] {
            // Readiness seen before a restart or a stop in the same pass of
            // the event loop is stale: arming or disarming the descriptor
            // takes back the expiry it counted, and nothing is read.
            std::uint64_t expirations = 0;
            ssize_t n;
            do {
                n = ::read(m_fd, &expirations, sizeof expirations);
            } while (n < 0 && errno == EINTR);
            if (n == ssize_t(sizeof expirations) && expirations > 0)
                fire();
        });
    }
#endif
}

PreciseWake::~PreciseWake()
{
#ifdef Q_OS_LINUX
    if (m_fd >= 0) {
        delete m_notifier;
        ::close(m_fd);
    }
#endif
}

void PreciseWake::start(qint64 nsecs)
{
    m_timer->stop();
    m_active = true;
    m_clock.start();
    m_waitNs = nsecs;
#ifdef Q_OS_LINUX
    if (m_fd >= 0) {
        // A zero time would disarm the descriptor: the shortest wait is 1 ns.
        const qint64 wait = qMax<qint64>(1, nsecs - FinishOnClockNs);
        itimerspec spec {};
        spec.it_value.tv_sec = time_t(wait / 1000000000);
        spec.it_value.tv_nsec = long(wait % 1000000000);
        if (timerfd_settime(m_fd, 0, &spec, nullptr) == 0)
            return;
    }
#endif
    // Whole milliseconds, rounded up: never sooner than asked.
    const qint64 ms = (qMax<qint64>(0, nsecs) + 999999) / 1000000;
    m_timer->start(int(qMin<qint64>(ms, INT_MAX)));
}

void PreciseWake::stop()
{
    m_active = false;
    m_timer->stop();
#ifdef Q_OS_LINUX
    if (m_fd >= 0) {
        const itimerspec disarmed {};
        timerfd_settime(m_fd, 0, &disarmed, nullptr);
    }
#endif
}

void PreciseWake::fire()
{
    if (!m_active)
        return;
    m_active = false;
    // Woken at most FinishOnClockNs early: the rest is waited out here.
    while (m_clock.nsecsElapsed() < m_waitNs) { }
    emit due();
}
