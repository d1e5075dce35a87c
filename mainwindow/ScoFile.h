#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

// The oscilloscope's recording file (".sco"): plain text, one line per
// channel, the channel's ECU variable name, ":", then every value followed
// by one blank, then a line feed. No header, no time stamps.
//
//     Eng_EngCircleAver_Speed:812 815.5 1.23457e+06 \n
//
// Values are written like C's printf "%g" (6 significant digits, C locale).
// Reading is lenient about what other editors may leave behind (lines
// without ":", carriage returns, stray words), and strict about size, so a
// file cannot make the program hold more than it would itself record.
class ScoFile
{
public:
    // The most values one channel holds: in a file, and in the program's
    // memory while sampling (two hours at ten samples a second).
    static constexpr int MaxValues = 72000;
    // The most distinct channels a file may name.
    static constexpr int MaxChannels = 64;
    // The largest file that is read (more than any file the program writes).
    static constexpr qint64 MaxBytes = 64 * 1024 * 1024;

    struct Line
    {
        QString name;
        QVector<double> values;
    };

    enum Error {
        NoError,
        TooLarge, // more than MaxBytes
        TooManyChannels, // more than MaxChannels distinct names
        TooManyValues, // a channel with more than MaxValues values
        NotARecording, // text, but not one channel line in it
    };

    struct Parsed
    {
        Error error = NoError;
        // The channel lines in file order; a name may occur more than once.
        QVector<Line> lines;
    };

    // The whole file for these lines, in their order.
    static QByteArray write(const QVector<Line> &lines);
    // One value as the file writes it.
    static QByteArray formatValue(double value);

    // Reads a file's bytes. The text ends at the first zero byte. Each line
    // is a name, ":", and values separated by blanks; a carriage return
    // before the line feed is dropped. Skipped: empty lines, lines without
    // ":", lines whose name is empty or holds blanks or control characters,
    // and values that are not finite numbers. Only the text between the
    // first and a second ":" holds values. An empty file is a recording
    // without channels.
    static Parsed parse(const QByteArray &bytes);
};
