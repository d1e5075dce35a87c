#pragma once

#include <QByteArray>
#include <QObject>

// The ECU behind the simulated cable. The cable hands it every CCP command
// message that arrives from the tool and frames whatever it answers.
class EcuPeer : public QObject
{
    Q_OBJECT
public:
    explicit EcuPeer(QObject *parent = nullptr) : QObject(parent) { }
    // One 8-byte CCP command message (CRO) arrived from the tool.
    virtual void receiveCro(const QByteArray &cro) = 0;
signals:
    // One 8-byte answer (CRM) for the cable to frame and send back.
    void answer(const QByteArray &crm);
};
