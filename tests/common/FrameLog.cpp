#include "FrameLog.h"

FrameLog FrameLog::parse(const QStringList &lines)
{
    FrameLog log;
    for (const QString &line : lines) {
        const QByteArray frame = QByteArray::fromHex(line.mid(3).toLatin1());
        if (frame.size() < 3)
            continue;
        const quint8 start = quint8(frame.at(0));
        const quint8 type = quint8(frame.at(2));
        if (line.startsWith(QLatin1String("rx")) && start == 0xA1 && type == 0x13
            && frame.size() == 19)
            log.commands << frame.mid(10, 8);
        else if (line.startsWith(QLatin1String("rx")) && start == 0xA2 && type == 0x13
                 && frame.size() == 12)
            log.commands << frame.mid(3, 8);
        else if (line.startsWith(QLatin1String("tx")) && start == 0xB1 && type == 0x21
                 && frame.size() == 19)
            log.answers << frame.mid(10, 8);
        else if (line.startsWith(QLatin1String("tx")) && start == 0xB2 && type == 0x21
                 && frame.size() == 12)
            log.answers << frame.mid(3, 8);
    }
    return log;
}
