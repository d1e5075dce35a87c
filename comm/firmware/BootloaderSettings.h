#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// What the ECU's bootloader expects of a download and what no firmware file
// says: the rule that turns its four seed bytes into the 32-bit unlock key,
// and the 8-byte end marker written after the firmware. Both belong to the
// bootloader of an ECU family, so they live in a settings file
// ("AppSysSet/bootloader.ini"), never in the program:
//
//   [BOOTLOADER]
//   keyRule=xor:0x1234ABCD rol:5 add:0x0F0F0F0F
//   endMarker=0011223344556677
//
// keyRule is a list of steps, separated by blanks or commas, applied in order
// to the seed (seed byte 0 the most significant byte); the result is the key
// (sent most significant byte first). Numbers are decimal digits, or "0x"
// and hex digits, nothing else; all arithmetic is modulo 2^32. Steps:
//   xor:K  add:K  sub:K  mul:K  and:K  or:K   value op K
//   not                                        bitwise complement
//   rol:N  ror:N                               rotate left/right by N (0..31)
//   swap                                       reverse the four bytes
//   lfsr-left:N:M   N rounds (1..1024) of: shift left by one, XOR with M
//                   when the bit shifted out was set
//   lfsr-right:N:M  the same towards the right
//   xorseed  addseed                           combine with the original seed
// endMarker is 16 hex digits (blanks between bytes allowed).
//
// Without a valid file the download refuses to start: nothing is sent.
class BootloaderSettings
{
public:
    BootloaderSettings() = default;

    // Reads filePath(); false (and errorString()) when the file, a key or a
    // value is missing or invalid.
    bool load();
    bool load(const QString &path);
    // Takes the two values directly (same forms as in the file).
    bool setRule(const QString &keyRule, const QString &endMarker);

    bool isValid() const { return m_valid; }
    QString errorString() const { return m_error; }

    // The unlock key for the seed bytes s0..s3 as the bootloader sends them.
    quint32 computeUnlockKey(quint8 s0, quint8 s1, quint8 s2, quint8 s3) const;
    // The 8 bytes of the end marker.
    QByteArray endMarker() const { return m_endMarker; }

    // The application directory + "/AppSysSet/bootloader.ini".
    static QString filePath();

private:
    enum Op {
        Xor,
        Add,
        Sub,
        Mul,
        And,
        Or,
        Not,
        Rol,
        Ror,
        Swap,
        LfsrLeft,
        LfsrRight,
        XorSeed,
        AddSeed
    };
    struct Step
    {
        Op op;
        quint32 a;
        quint32 b;
    };
    bool parseRule(const QString &rule, QString *badStep);

    QList<Step> m_steps;
    QByteArray m_endMarker;
    bool m_valid = false;
    QString m_error;
};
