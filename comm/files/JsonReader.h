#pragma once

// comm/files: readers and writers of outside files: the JSON reader and
// writer of the diagnosis replies, the fault-code tables (FaultTexts), the
// administrator credentials and the parameter sets (CCPAgreementParamSet).
// Each reader takes bad input as a clear failure, never as a value.

#include <QString>
#include <QVariant>

// Parses JSON text into a variant tree: objects become QVariantMap, arrays
// QVariantList, strings QString, integers qint64, other numbers double,
// true/false bool and null an invalid QVariant.
//
// The language is a little wider than strict JSON, and the fault pages and
// their replies rely on it: one leading comma is accepted inside an object or
// an array ("[,1]"), keywords are recognised by their length and first letters
// ("tree" reads as true), and a number runs over any signs inside it.
//
// A failed parse leaves an invalid result and an error text of the form
// "<message> at line <line> pos <index>", where the message lists the one or
// two tokens that would have been accepted ("Expected ':'", "Expected ']',
// ','") and is empty otherwise.
//
// Objects and arrays nest at most MaxDepth deep; one more opening brace or
// bracket fails with the message "Nesting deeper than <MaxDepth> levels".
// Code that walks a parsed tree (the writer, a variant's own destructor)
// recurses once per level, so an unbounded depth would overflow the stack.
class JsonReader
{
public:
    static constexpr int MaxDepth = 512;

    JsonReader() = default;

    // Parses the whole text; true on success. Every call starts afresh.
    bool parse(const QString &text);

    QVariant result() const { return m_result; }
    // The error text of the last failed parse; empty after a successful one.
    QString errorString() const { return m_error; }

private:
    QVariant m_result;
    QString m_error;
};
