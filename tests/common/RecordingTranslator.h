#pragma once

#include <QList>
#include <QTranslator>

// A translator that records every text the code asks it to translate. With a
// marker it also "translates" the texts of one context into
// marker.arg(source), so a test can tell a translated caption from a text
// set without translation; without one it translates nothing.
class RecordingTranslator : public QTranslator
{
public:
    struct Call
    {
        QString context;
        QString source;
        QString disambiguation;
    };

    explicit RecordingTranslator(const QString &markContext = QString(),
                                 const QString &marker = QString());

    QString translate(const char *context, const char *sourceText,
                      const char *disambiguation = nullptr, int n = -1) const override;
    bool isEmpty() const override { return false; }

    QList<Call> calls(const QString &context) const;
    void clear() { m_calls.clear(); }
    QString marked(const QString &source) const { return m_marker.arg(source); }

private:
    QString m_markContext;
    QString m_marker;
    mutable QList<Call> m_calls;
};
