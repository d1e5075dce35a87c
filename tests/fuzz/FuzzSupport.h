#pragma once

#include "CmdEntry.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <cstddef>
#include <cstdint>

// What every fuzz target shares. A target is one file with
// LLVMFuzzerTestOneInput; built with clang and libFuzzer it is a fuzzer, built
// with the normal compiler and Replay.cpp it replays its corpus and its
// regression cases in the test suite. Either way a broken invariant ends the
// process at once through FUZZ_CHECK, so libFuzzer keeps the input and the
// replay fails loudly.

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

namespace Fuzz {

// Prints what failed and aborts (in every build: no NDEBUG can drop it).
[[noreturn]] void fail(const char *file, int line, const char *condition, const QString &detail);

// The application object, created once, and a message handler that keeps the
// programs' debug traces off the fuzzer's output. Call first in every input.
void setUp();

// A temporary application directory for the whole process (settings files,
// the firmware image); created by the first call.
QString appDir();
// Writes bytes to a file below appDir() (folders created) and returns its path.
QString writeFile(const QString &relativePath, const QByteArray &bytes);

// One byte that queued commands write into ECU memory.
struct WrittenByte
{
    quint32 addr;
    quint8 value;
};
// The bytes a run of queued commands writes, in queue order, following the
// transfer address from each SET_MTA through the DNLOADs after it. Other
// commands are skipped; a DNLOAD that no SET_MTA of the run comes before, or
// whose address differs from the one it recorded when queued, breaks an
// invariant.
QList<WrittenByte> writtenBytes(const QList<CmdEntry> &commands, const QString &what);

// Takes bytes off the front of the input, as the targets' operations need
// them; reads past the end give zeros, so every input is a valid program.
class Input
{
public:
    Input(const uint8_t *data, size_t size)
        : m_data(reinterpret_cast<const char *>(data)), m_size(size)
    { }
    bool atEnd() const { return m_pos >= m_size; }
    size_t remaining() const { return m_size - m_pos; }
    quint8 byte() { return m_pos < m_size ? quint8(m_data[m_pos++]) : 0; }
    quint16 u16() { return quint16(byte() << 8 | byte()); }
    quint32 u32() { return quint32(u16()) << 16 | u16(); }
    // A number in [0, n) (0 when n is 0).
    int below(int n) { return n <= 0 ? 0 : int(u16() % quint32(n)); }
    // Up to max bytes, the count taken from the input first.
    QByteArray bytes(int max) { return take(below(max + 1)); }
    // The next n bytes (fewer at the end).
    QByteArray take(int n)
    {
        const int k = int(qMin<size_t>(size_t(qMax(n, 0)), remaining()));
        QByteArray out(m_data + m_pos, k);
        m_pos += size_t(k);
        return out;
    }
    QByteArray rest()
    {
        QByteArray out(m_data + m_pos, int(remaining()));
        m_pos = m_size;
        return out;
    }

private:
    const char *m_data;
    size_t m_size;
    size_t m_pos = 0;
};

} // namespace Fuzz

#define FUZZ_CHECK(condition, detail)                                                              \
    do {                                                                                           \
        if (!(condition))                                                                          \
            ::Fuzz::fail(__FILE__, __LINE__, #condition, (detail));                                \
    } while (false)
