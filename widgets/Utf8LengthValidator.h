#pragma once

#include <QValidator>

// Keeps a line edit's text within a number of UTF-8 bytes. Text typed or
// pasted beyond that is cut at the end, on a character boundary.
class Utf8LengthValidator : public QValidator
{
    Q_OBJECT
public:
    Utf8LengthValidator(int maxBytes, QObject *parent = nullptr);

    void setMaxBytes(int maxBytes) { m_maxBytes = maxBytes; }
    int maxBytes() const { return m_maxBytes; }

    State validate(QString &input, int &pos) const override;

    // The longest start of text whose UTF-8 form has at most maxBytes bytes.
    static QString fit(const QString &text, int maxBytes);

private:
    int m_maxBytes;
};
