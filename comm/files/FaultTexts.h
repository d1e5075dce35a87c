#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>

class JsonWriter;

// The fault-code texts: which ECU array holds each kind of fault slot, which
// built-in table describes it in the user's language, and the reply that the
// fault pages parse for one slot (a JSON object with "errorCode",
// "errorString" and "ok").
//
// Table format (UTF-8 with a byte-order mark, CR LF line ends), one fault per
// line: the fault number as "0x" and four hex digits, ":", the code shown to
// the user, ":", the description. The gas tables end with the line "000000",
// which matches no fault.
class FaultTexts
{
    Q_DECLARE_TR_FUNCTIONS(FaultTexts)

public:
    // Fault kinds, the type argument of diagnosisReply().
    enum Kind { StoredGasFaults = 0, ObdCodes = 1, CurrentGasFaults = 2 };

    // Reads one element of an ECU variable from the memory mirror: the
    // variable, the byte offset and the element size in bytes (big-endian).
    using ElementReader
        = std::function<qint32(const QString &varName, qint32 offset, quint8 bytes)>;

    // The reply for slot id of fault kind type, e.g.
    // {"errorCode":"G0001","errorString":"Cylinder 1 fuel injector no signal","ok":true}.
    // The slot is read through readElement; languageCode ("LG_EN", ...; empty
    // for none) picks the table. A kind without a table, or a table that
    // cannot be opened, gives {"ok":false}. The text is written by writer.
    static QString diagnosisReply(int type, int id, const QString &languageCode,
                                  const ElementReader &readElement, JsonWriter &writer);

    // The resource of the gas-fault and OBD tables for a language code.
    static QString gasTablePath(const QString &languageCode);
    static QString obdTablePath(const QString &languageCode);

    struct Lookup
    {
        bool opened = false; // the table could be read
        bool found = false; // a line carries the fault number
        QString code;
        QString description; // without the line end
    };
    // Looks a fault number up in a table; number 0 is never found.
    static Lookup lookup(const QString &tablePath, quint32 number);
};
