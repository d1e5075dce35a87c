#pragma once

// Talking to an in-process SimEcu as the tool does over the cable: CCP
// command messages built here byte by byte, answers taken from its signal.

#include "SimEcu.h"

#include <QByteArray>
#include <QSignalSpy>

class SimEcuTalk
{
public:
    explicit SimEcuTalk(SimEcu &ecu) : m_ecu(ecu) { }

    // One command message (code, counter, payload padded with 0x55); the
    // return code of its answer, or -1 without one.
    int send(quint8 code, const QByteArray &payload)
    {
        QByteArray cro(8, char(0x55));
        cro[0] = char(code);
        cro[1] = char(m_counter++);
        for (int i = 0; i < payload.size() && 2 + i < 8; ++i)
            cro[2 + i] = payload.at(i);
        QSignalSpy spy(&m_ecu, &EcuPeer::answer);
        m_ecu.receiveCro(cro);
        return spy.size() == 1 ? quint8(spy.first().first().toByteArray().at(1)) : -1;
    }

    bool connect() { return send(0x01, QByteArray::fromHex("0100")) == 0; }

    // SET_MTA to addr, then DNLOAD pieces of at most five bytes, as the
    // tool writes a variable. True when every command was acknowledged.
    bool write(quint32 addr, const QByteArray &bytes)
    {
        if (!m_ecu.isConnected() && !connect())
            return false;
        QByteArray mta = QByteArray::fromHex("0000");
        for (int i = 3; i >= 0; --i)
            mta.append(char(quint8(addr >> (8 * i))));
        if (send(0x02, mta) != 0)
            return false;
        for (int at = 0; at < bytes.size(); at += 5) {
            const QByteArray piece = bytes.mid(at, 5);
            if (send(0x03, char(piece.size()) + piece) != 0)
                return false;
        }
        return true;
    }

    // The variable's value big-endian over its size (the low-order bytes).
    bool write(const QString &name, qint64 value)
    {
        const SimEcu::Variable *var = m_ecu.variable(name);
        return var && var->size <= 4 && write(var->addr, bigEndian(value, var->size));
    }

    bool writeElement(const QString &name, int offset, int size, qint64 value)
    {
        const SimEcu::Variable *var = m_ecu.variable(name);
        return var && write(var->addr + quint32(offset), bigEndian(value, size));
    }

    static QByteArray bigEndian(qint64 value, int size)
    {
        QByteArray bytes;
        for (int i = size - 1; i >= 0; --i)
            bytes.append(char(quint8(quint64(value) >> (8 * i))));
        return bytes;
    }

private:
    SimEcu &m_ecu;
    quint8 m_counter = 0x10;
};
