#pragma once

#include "EcuPeer.h"

// An ECU that never answers: a cable with nothing plugged in behind it.
class SilentEcu : public EcuPeer
{
    Q_OBJECT
public:
    explicit SilentEcu(QObject *parent = nullptr);
    void receiveCro(const QByteArray &cro) override;
};
