#include "JsonWriter.h"

#include "JsonReader.h"

#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtGlobal>

namespace {

void appendHexEscape(QString &out, ushort code)
{
    out += QLatin1String("\\u");
    out += QString::number(code, 16).rightJustified(4, QLatin1Char('0'));
}

// One UTF-16 code unit in JSON string form. Quote, backslash and every control
// character below 0x20 must be escaped for the text to be valid JSON; codes of
// 128 and above are written as \u escapes so the text stays plain ASCII.
void appendEscapedChar(QString &out, QChar c, bool escapeSlash)
{
    const ushort code = c.unicode();
    switch (code) {
    case '\b':
        out += QLatin1String("\\b");
        return;
    case '\f':
        out += QLatin1String("\\f");
        return;
    case '\n':
        out += QLatin1String("\\n");
        return;
    case '\r':
        out += QLatin1String("\\r");
        return;
    case '\t':
        out += QLatin1String("\\t");
        return;
    case '"':
        out += QLatin1String("\\\"");
        return;
    case '\\':
        out += QLatin1String("\\\\");
        return;
    case '/':
        out += escapeSlash ? QLatin1String("\\/") : QLatin1String("/");
        return;
    default:
        break;
    }
    if (code < 0x20 || code >= 0x80)
        appendHexEscape(out, code);
    else
        out += c;
}

void appendString(QString &out, const QString &text)
{
    out += QLatin1Char('"');
    for (const QChar c : text)
        appendEscapedChar(out, c, true);
    out += QLatin1Char('"');
}

} // namespace

bool JsonWriter::write(const QVariant &value)
{
    m_result.clear();
    m_error.clear();
    stringify(value, 0);
    return m_error.isEmpty();
}

void JsonWriter::addError(const QString &message)
{
    if (!m_error.isEmpty())
        m_error += QLatin1Char('\n');
    m_error += message;
    qWarning("JsonWriter::stringify - %s", qUtf8Printable(message));
}

// depth: the maps and lists around value.
void JsonWriter::stringify(const QVariant &value, int depth)
{
    const int type = value.userType();
    if ((type == QMetaType::QVariantList || type == QMetaType::QStringList
         || type == QMetaType::QVariantMap)
        && depth >= JsonReader::MaxDepth) {
        m_result += QLatin1String("null");
        addError(QStringLiteral("Nesting deeper than %1 levels").arg(JsonReader::MaxDepth));
        return;
    }
    switch (type) {
    case QMetaType::UnknownType:
        m_result += QLatin1String("null");
        return;
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
        const QVariantList list = value.toList();
        m_result += QLatin1Char('[');
        for (int i = 0; i < list.size(); ++i) {
            if (i > 0)
                m_result += QLatin1Char(',');
            stringify(list.at(i), depth + 1);
        }
        m_result += QLatin1Char(']');
        return;
    }
    case QMetaType::QVariantMap: {
        const QVariantMap map = value.toMap();
        m_result += QLatin1Char('{');
        bool first = true;
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            if (!first)
                m_result += QLatin1Char(',');
            first = false;
            appendString(m_result, it.key());
            m_result += QLatin1Char(':');
            stringify(it.value(), depth + 1);
        }
        m_result += QLatin1Char('}');
        return;
    }
    case QMetaType::QString:
        appendString(m_result, value.toString());
        return;
    case QMetaType::QByteArray:
        appendString(m_result, QString::fromUtf8(value.toByteArray()));
        return;
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = value.toDouble();
        if (qIsFinite(d))
            m_result += QString::number(d, 'g', 15);
        else
            m_result += QLatin1String("null");
        return;
    }
    case QMetaType::Bool:
        m_result += value.toBool() ? QLatin1String("true") : QLatin1String("false");
        return;
    case QMetaType::Int:
    case QMetaType::LongLong:
        m_result += QString::number(value.toLongLong());
        return;
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        m_result += QString::number(value.toULongLong());
        return;
    case QMetaType::QChar: {
        // A single character keeps "/" as it is, unlike a string.
        m_result += QLatin1Char('"');
        appendEscapedChar(m_result, value.toChar(), false);
        m_result += QLatin1Char('"');
        return;
    }
    default:
        break;
    }

    QVariant asInteger(value);
    if (asInteger.convert(QMetaType::LongLong)) {
        m_result += QString::number(asInteger.toLongLong());
        return;
    }
    QVariant asString(value);
    if (asString.convert(QMetaType::QString)) {
        appendString(m_result, asString.toString());
        return;
    }
    m_result += QLatin1String("null");
    addError(QStringLiteral("Unsupported type %1 (id: %2)")
                 .arg(QString::fromLatin1(QMetaType::typeName(type)))
                 .arg(type));
}
