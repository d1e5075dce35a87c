/*
 * Turns channel lines into text and back in one pass over the bytes. Writing rounds values to six
 * significant digits, so a reread value can differ slightly from the recorded one. Parsing skips
 * unusable lines and words, but exceeding a size limit ends it with an error and no lines.
 */
#include "ScoFile.h"

#include <QHash>

#include <charconv>
#include <cmath>

namespace {

bool isBlankLine(const QByteArray &line)
{
    for (char c : line) {
        if (c != ' ' && c != '\t')
            return false;
    }
    return true;
}

// A channel name is what an ECU variable can be called: no blanks, no
// control characters.
bool isChannelName(const QByteArray &name)
{
    if (name.isEmpty())
        return false;
    for (char c : name) {
        const auto u = quint8(c);
        // Without the unsigned cast, UTF-8 bytes from 0x80 up could be negative and fail as
        // control characters.
        if (u <= 0x20 || u == 0x7F)
            return false;
    }
    return true;
}

} // namespace

QByteArray ScoFile::formatValue(double value)
{
    // "%g" with precision 6 in the C locale, whatever the process locale.
    char text[32];
    const std::to_chars_result r
        = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 6);
    // to_chars writes no terminating zero, so the length comes from its end pointer.
    return QByteArray(text, int(r.ptr - text));
}

QByteArray ScoFile::write(const QVector<Line> &lines)
{
    QByteArray content;
    for (const Line &line : lines) {
        content += line.name.toUtf8();
        content += ':';
        for (double value : line.values) {
            content += formatValue(value);
            content += ' ';
        }
        content += '\n';
    }
    return content;
}

ScoFile::Parsed ScoFile::parse(const QByteArray &bytes)
{
    Parsed parsed;
    if (bytes.size() > MaxBytes) {
        parsed.error = TooLarge;
        return parsed;
    }
    const int nul = bytes.indexOf('\0');
    const int end = nul < 0 ? bytes.size() : nul;

    QHash<QString, int> valueCounts;
    bool sawText = false;
    int start = 0;
    while (start < end) {
        int stop = bytes.indexOf('\n', start);
        if (stop < 0 || stop > end)
            stop = end;
        QByteArray line = bytes.mid(start, stop - start);
        start = stop + 1;
        if (line.endsWith('\r'))
            line.chop(1);
        if (isBlankLine(line))
            continue;
        sawText = true;
        const int colon = line.indexOf(':');
        if (colon < 0)
            continue;
        const QByteArray name = line.left(colon);
        if (!isChannelName(name))
            continue;
        const int second = line.indexOf(':', colon + 1);
        // For "A:1 2:3" the colons are at 1 and 5, so three characters, "1 2", are taken; without
        // a second colon, -1 takes the rest.
        const QByteArray values = line.mid(colon + 1, second < 0 ? -1 : second - colon - 1);

        Line entry;
        entry.name = QString::fromUtf8(name);
        // Tested before operator[] below inserts the name; a known name still passes at the limit.
        if (!valueCounts.contains(entry.name) && valueCounts.size() >= MaxChannels) {
            parsed.error = TooManyChannels;
            parsed.lines.clear();
            return parsed;
        }
        // The count spans all lines of one name: 40000 values and then 32001 more exceed 72000.
        int &count = valueCounts[entry.name];
        for (const QByteArray &token : values.split(' ')) {
            if (token.isEmpty())
                continue;
            bool ok = false;
            const double value = token.toDouble(&ok);
            if (!ok || !std::isfinite(value))
                continue;
            if (++count > MaxValues) {
                parsed.error = TooManyValues;
                parsed.lines.clear();
                return parsed;
            }
            entry.values.append(value);
        }
        parsed.lines.append(entry);
    }
    // A file of blank lines alone leaves sawText false and is no error.
    if (sawText && parsed.lines.isEmpty())
        parsed.error = NotARecording;
    return parsed;
}
