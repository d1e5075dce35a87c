/*
 * Takes each command message and drops it, so answer() is never emitted here.
 */
#include "SilentEcu.h"

SilentEcu::SilentEcu(QObject *parent) : EcuPeer(parent) { }

void SilentEcu::receiveCro(const QByteArray &) { }
