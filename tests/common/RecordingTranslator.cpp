/*
 * Logs each translation request, then answers it with marked text or with nothing. The log is
 * mutable because Qt calls translate() on a const object.
 */
#include "RecordingTranslator.h"

RecordingTranslator::RecordingTranslator(const QString &markContext, const QString &marker)
    : m_markContext(markContext), m_marker(marker)
{ }

QString RecordingTranslator::translate(const char *context, const char *sourceText,
                                       const char *disambiguation, int) const
{
    const QString ctx = QString::fromUtf8(context);
    const QString source = QString::fromUtf8(sourceText);
    m_calls.append({ctx, source, QString::fromUtf8(disambiguation)});
    if (!m_marker.isEmpty() && ctx == m_markContext)
        return m_marker.arg(source);
    // A null string tells Qt that this translator has no match, so it tries the next one or shows
    // the source text.
    return QString();
}

QList<RecordingTranslator::Call> RecordingTranslator::calls(const QString &context) const
{
    QList<Call> out;
    for (const Call &c : m_calls) {
        if (c.context == context)
            out.append(c);
    }
    return out;
}
