#pragma once

#include <QtGlobal>

#include <functional>

// Runs a real event loop until done() holds or timeoutMs have passed, and
// returns whether it held when the loop stopped. Use it wherever a test
// waits on a peer across a serial line: QTest's own waits (qWait, qWaitFor
// and the QTRY_ macros) sleep 10 ms between event passes, which paces every
// command exchange to the waiting rather than to the link. done() is looked
// at every 5 ms; the loop itself wakes for every event as it comes, and
// deletes what was scheduled for deletion.
bool waitUntil(const std::function<bool()> &done, int timeoutMs);

// Runs the event loop until size() has stood still for quietMs (at most
// 5 s): what was on its way when a line went quiet is in, however slow the
// machine. Returns false when it never stood still that long; the caller
// fails then, with the size it saw.
[[nodiscard]] bool untilQuiet(const std::function<qint64()> &size, int quietMs);
