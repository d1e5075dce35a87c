#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// An OBD trouble code as the installer types it for the ECU's automatic
// clearing: "P0420", its digits "0420" or the number "0x0420", that is one
// to four hexadecimal digits after an optional "P" or "0x" (either case,
// surrounding blanks ignored). A "P" code has 0 to 3 as its first of four
// digits, so a value above 0x3FFF after a "P" is no P code. The ECU keeps
// P0420 as the number 0x0420.
class DtcCode
{
public:
    // The code's number, or none when the text is not such a code.
    static std::optional<quint16> parse(const QString &text);
};
