#pragma once

#include <QString>
#include <QVariant>

// Writes a variant tree (maps, lists, strings, numbers, booleans) as compact
// JSON text: no blanks, map members in the map's key order. The link object
// uses it for the fault-slot replies.
//
// Values of a type JSON has no form for are written as null; the writer then
// records "Unsupported type <name> (id: <id>)" in errorString() and write()
// returns false, while result() still holds complete, valid JSON. The same
// holds for a map or list nested deeper than JsonReader::MaxDepth, which is
// written as null with "Nesting deeper than <MaxDepth> levels": the writer
// recurses once per level, and every tree the reader returns stays within
// that depth.
class JsonWriter
{
public:
    JsonWriter() = default;

    // Starts from an empty result and error; true when nothing was reported.
    bool write(const QVariant &value);

    QString result() const { return m_result; }
    // The messages of the last write(), separated by line feeds.
    QString errorString() const { return m_error; }

private:
    void stringify(const QVariant &value, int depth);
    void addError(const QString &message);

    QString m_result;
    QString m_error;
};
