#include "WriteDrain.h"

#include "CCPAgreement.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

bool WriteDrain::run(CCPAgreement *ccp, int timeoutMs)
{
    if (ccp->pendingWriteCount() == 0)
        return true;
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    // The queue has no signal of its own; a look every few milliseconds
    // between the link's events is enough.
    QTimer look;
    look.setInterval(5);
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (ccp->pendingWriteCount() == 0 || clock.elapsed() >= timeoutMs)
            loop.quit();
    });
    look.start();
    loop.exec();
    return ccp->pendingWriteCount() == 0;
}
