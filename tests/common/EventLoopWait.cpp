#include "EventLoopWait.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>
#include <QTimer>

bool waitUntil(const std::function<bool()> &done, int timeoutMs)
{
    if (done())
        return true;
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(5);
    // What was seen when the loop was told to stop is the answer: the loop
    // still finishes the pass it is in, and a timer in that pass can change
    // the condition again (a poller queueing its next commands just after
    // the queue ran empty).
    bool met = false;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        met = done();
        if (met || clock.elapsed() >= timeoutMs) {
            poll.stop();
            loop.quit();
        }
    });
    poll.start();
    loop.exec();
    return met;
}

bool untilQuiet(const std::function<qint64()> &size, int quietMs)
{
    QElapsedTimer total;
    total.start();
    qint64 last = size();
    QElapsedTimer still;
    still.start();
    while (still.elapsed() < quietMs && total.elapsed() < 5000) {
        waitUntil([] { return false; }, 20);
        const qint64 now = size();
        if (now != last) {
            last = now;
            still.restart();
        }
    }
    return still.elapsed() >= quietMs;
}
