#pragma once

#include <QValidator>

// Accepts an unsigned 32-bit decimal number of 1 to 10 digits, 0 to
// 4294967295, and nothing else: no sign, no blanks. An empty text is
// intermediate, so the field can be cleared.
class CvnValidator : public QValidator
{
    Q_OBJECT
public:
    static constexpr int MaxDigits = 10;

    explicit CvnValidator(QObject *parent = nullptr);
    State validate(QString &input, int &pos) const override;
};
