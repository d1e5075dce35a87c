#pragma once

#include "SimEcu.h"

#include <QByteArray>
#include <QList>

// The simulated ECU, keeping every command it receives, resends included.
class RecordingEcu : public SimEcu
{
public:
    explicit RecordingEcu(Table table = Var, QObject *parent = nullptr);
    void receiveCro(const QByteArray &cro) override;

    QList<QByteArray> cros;
};
