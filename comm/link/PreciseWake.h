#pragma once

#include <QElapsedTimer>
#include <QObject>

class QSocketNotifier;
class QTimer;

// A one-shot wake-up after a wait given in nanoseconds, kept to a few
// microseconds. The toolkit's timers count whole milliseconds and round
// every wait up to the next one, so a wait of 0.9 ms lasts 1 to 1.1 ms; the
// command scheduler's pacing needs better. On Linux the wait runs on a timer
// descriptor watched by the event loop (no thread), which wakes the process
// FinishOnClockNs before the end: the system's wake-up itself comes some
// 30 to 80 microseconds late, so the rest of the wait is kept on the clock.
// Elsewhere it falls back on a precise toolkit timer, which waits a little
// longer but never less.
class PreciseWake : public QObject
{
    Q_OBJECT
public:
    // The longest stretch at the end of a wait kept on the clock rather than
    // slept through.
    static constexpr qint64 FinishOnClockNs = 50000;

    explicit PreciseWake(QObject *parent = nullptr);
    ~PreciseWake() override;

    // Arms the wake-up nsecs from now; an armed one is replaced. due() is
    // emitted once, from the event loop, never sooner.
    void start(qint64 nsecs);
    void stop();
    bool isActive() const { return m_active; }

signals:
    void due();

private:
    void fire();

    bool m_active = false;
    QElapsedTimer m_clock; // started with the wait
    qint64 m_waitNs = 0;
    int m_fd = -1;
    QSocketNotifier *m_notifier = nullptr;
    QTimer *m_timer = nullptr;
};
