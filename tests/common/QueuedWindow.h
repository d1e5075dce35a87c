#pragma once

#include "MainWindowFixture.h"
#include "MemoryWrite.h"

#include <QList>
#include <QString>

class CCPAgreement;
class MainGUI;

// The real main window (no port) whose link counts as connected but never
// sends: every write the window makes queues its commands, and the test
// takes them as memory writes, in order.
//
//     QueuedWindow q;
//     QVERIFY2(q.start(), qPrintable(q.fixture().errorString()));
//     q.setVar("Eng_Speed_Min_C", 800);        // the mirror only
//     ...                                      // the user changes a control
//     QCOMPARE(q.takeWrites(), QList<MemoryWrite>({q.write("Eng_Speed_Min_C", 900)}));
class QueuedWindow
{
public:
    bool start();

    MainWindowFixture &fixture() { return m_fixture; }
    MainGUI *window() const { return m_fixture.window(); }
    CCPAgreement *ccp() const;

    // The writes queued since the last call; the queue is emptied, reads
    // and all.
    QList<MemoryWrite> takeWrites();
    // Puts a value into the mirror, as if read from the ECU; the queue is
    // emptied.
    void setVar(const QString &name, qint32 value);
    // The write of value to a whole variable as the ECU receives it: the
    // variable's bytes, big-endian.
    MemoryWrite write(const QString &name, qint32 value) const;

private:
    MainWindowFixture m_fixture;
};
