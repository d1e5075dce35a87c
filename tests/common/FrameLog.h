#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The CCP messages inside the frames of the simulated cable's log (lines
// "rx|tx XX XX ...", see EcusimFixture::logLines()), in both framings: "rx"
// frames carrying a CAN message are the tool's commands, "tx" frames
// carrying one are the ECU's answers. Handshakes and other frames are left
// out.
struct FrameLog
{
    QList<QByteArray> commands;
    QList<QByteArray> answers;

    static FrameLog parse(const QStringList &lines);
    // The 8 bytes of the CCP message in one log line (a command on an "rx"
    // line, an answer on a "tx" line), or empty for any other frame.
    static QByteArray message(const QString &line);
};
