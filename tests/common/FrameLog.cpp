/*
 * Sorts the messages of a cable log into commands and answers. parse() gives each line to
 * message(), drops those that yield nothing and files the rest in log order.
 */
#include "FrameLog.h"

FrameLog FrameLog::parse(const QStringList &lines)
{
    FrameLog log;
    for (const QString &line : lines) {
        const QByteArray message = FrameLog::message(line);
        if (message.isEmpty())
            continue;
        if (line.startsWith(QLatin1String("rx")))
            log.commands << message;
        else
            log.answers << message;
    }
    return log;
}

QByteArray FrameLog::message(const QString &line)
{
    // Skips the direction word and its space; fromHex() ignores the spaces between bytes.
    const QByteArray frame = QByteArray::fromHex(line.mid(3).toLatin1());
    if (frame.size() < 3)
        return QByteArray();
    const quint8 start = quint8(frame.at(0));
    const quint8 type = quint8(frame.at(2));
    // The message is bytes 10 to 17 of a 19-byte frame, or 3 to 10 of a 12-byte one.
    if (line.startsWith(QLatin1String("rx")) && start == 0xA1 && type == 0x13 && frame.size() == 19)
        return frame.mid(10, 8);
    if (line.startsWith(QLatin1String("rx")) && start == 0xA2 && type == 0x13 && frame.size() == 12)
        return frame.mid(3, 8);
    if (line.startsWith(QLatin1String("tx")) && start == 0xB1 && type == 0x21 && frame.size() == 19)
        return frame.mid(10, 8);
    if (line.startsWith(QLatin1String("tx")) && start == 0xB2 && type == 0x21 && frame.size() == 12)
        return frame.mid(3, 8);
    return QByteArray();
}
