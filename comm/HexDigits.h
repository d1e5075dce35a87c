#pragma once

// Hexadecimal digits as the ECU's text fields and the firmware files hold
// them.
namespace HexDigits {

// The value of one hex digit, upper or lower case; -1 for any other byte.
inline int value(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace HexDigits
