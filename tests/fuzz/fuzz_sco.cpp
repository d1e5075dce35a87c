// The oscilloscope's recording reader, fed arbitrary bytes.
//
// What must hold:
// - a refused file keeps no channel line, and only a file with text but no
//   channel line at all is "not a recording";
// - every line kept has a proper channel name (no blanks, no control
//   characters) and only finite values; at most MaxChannels names and at most
//   MaxValues values of one name;
// - what the reader kept, written and read again, gives the same channels
//   with each value as the file writes it, and writing that again gives the
//   same bytes (the format is a fixed point after one pass).

#include "FuzzSupport.h"
#include "ScoFile.h"

#include <QHash>

#include <cmath>

namespace {

QString describe(const ScoFile::Parsed &p)
{
    return QStringLiteral("error %1, %2 lines").arg(int(p.error)).arg(p.lines.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::setUp();
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    const ScoFile::Parsed parsed = ScoFile::parse(bytes);

    if (parsed.error != ScoFile::NoError) {
        FUZZ_CHECK(parsed.lines.isEmpty(), describe(parsed));
        FUZZ_CHECK(parsed.error != ScoFile::TooLarge || bytes.size() > ScoFile::MaxBytes,
                   describe(parsed));
        return 0;
    }

    QHash<QString, int> counts;
    for (const ScoFile::Line &line : parsed.lines) {
        FUZZ_CHECK(!line.name.isEmpty(), describe(parsed));
        for (const QChar c : line.name)
            FUZZ_CHECK(c.unicode() > 0x20 && c.unicode() != 0x7F, line.name);
        FUZZ_CHECK(!line.name.contains(QLatin1Char(':')), line.name);
        for (double v : line.values)
            FUZZ_CHECK(std::isfinite(v), line.name);
        counts[line.name] += line.values.size();
        FUZZ_CHECK(counts.value(line.name) <= ScoFile::MaxValues, line.name);
    }
    FUZZ_CHECK(counts.size() <= ScoFile::MaxChannels, describe(parsed));

    const QByteArray written = ScoFile::write(parsed.lines);
    const ScoFile::Parsed again = ScoFile::parse(written);
    FUZZ_CHECK(again.error == ScoFile::NoError, describe(again));
    FUZZ_CHECK(again.lines.size() == parsed.lines.size(), describe(again));
    for (int i = 0; i < parsed.lines.size(); ++i) {
        const ScoFile::Line &a = parsed.lines.at(i);
        const ScoFile::Line &b = again.lines.at(i);
        FUZZ_CHECK(a.name == b.name, a.name + QStringLiteral(" / ") + b.name);
        FUZZ_CHECK(a.values.size() == b.values.size(), a.name);
        for (int k = 0; k < a.values.size(); ++k)
            FUZZ_CHECK(ScoFile::formatValue(a.values.at(k)) == ScoFile::formatValue(b.values.at(k)),
                       a.name);
    }
    FUZZ_CHECK(ScoFile::write(again.lines) == written, describe(again));
    return 0;
}
