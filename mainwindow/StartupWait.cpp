/*
 * Holds the caller in a nested event loop that either the link's state signal or a single-shot
 * timer ends.
 */
#include "StartupWait.h"

#include "CCPAgreement.h"

#include <QEventLoop>
#include <QTimer>

namespace {

bool endsTheWait(qint8 state)
{
    return state >= 5 && state <= 9;
}

} // namespace

int StartupWait::run(CCPAgreement *ccp, int deadlineMs)
{
    // Checked first, since a state reached before the connection exists would not wake the loop.
    if (endsTheWait(ccp->getSoftRunState()))
        return ccp->getSoftRunState();
    int reached = -1;
    QEventLoop loop;
    const QMetaObject::Connection announced
        = QObject::connect(ccp, &CCPAgreement::softRunStateChanged, &loop, [&] {
              const qint8 state = ccp->getSoftRunState();
              // The first ending state is kept, so a later 6 cannot replace a 5.
              if (reached < 0 && endsTheWait(state)) {
                  reached = state;
                  loop.quit();
              }
          });
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    deadline.start(deadlineMs);
    loop.exec();
    QObject::disconnect(announced);
    return reached;
}
