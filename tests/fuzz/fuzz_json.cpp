// The JSON reader, fed arbitrary text (as UTF-8).
//
// What must hold:
// - a parse succeeds exactly when it leaves no error text; a failed one
//   leaves no result and an error of the form "<message> at line L pos P";
// - whatever the reader returns, the writer writes without complaint, and
//   reading that text again gives the same tree (numbers within the
//   writer's 15 significant digits).

#include "FuzzSupport.h"
#include "JsonReader.h"
#include "JsonWriter.h"

#include <QRegularExpression>
#include <QVariantList>
#include <QVariantMap>

#include <cmath>

namespace {

bool isNumber(const QVariant &v)
{
    return v.userType() == QMetaType::LongLong || v.userType() == QMetaType::Double;
}

// What a number read back from the writer's text is: the same integer; a
// double as its 15 significant digits read back, which is 0 when they
// overflow (1.7976931348623157e308 is written as 1.79769313486232e+308).
bool sameNumber(const QVariant &a, const QVariant &b)
{
    if (a.userType() == QMetaType::LongLong && b.userType() == QMetaType::LongLong)
        return a.toLongLong() == b.toLongLong();
    bool ok = false;
    double x = QString::number(a.toDouble(), 'g', 15).toDouble(&ok);
    if (!ok)
        x = 0.0;
    const double y = b.toDouble();
    return x == y || std::fabs(x - y) <= 1e-15 * qMax(std::fabs(x), std::fabs(y));
}

// Where two trees differ ("" when they do not).
QString difference(const QVariant &a, const QVariant &b, const QString &path)
{
    if (isNumber(a) && isNumber(b))
        return sameNumber(a, b)
            ? QString()
            : QStringLiteral("%1: %2 vs %3").arg(path, a.toString(), b.toString());
    if (a.userType() != b.userType())
        return QStringLiteral("%1: type %2 vs %3").arg(path).arg(a.userType()).arg(b.userType());
    switch (a.userType()) {
    case QMetaType::QVariantMap: {
        const QVariantMap x = a.toMap();
        const QVariantMap y = b.toMap();
        if (x.keys() != y.keys())
            return QStringLiteral("%1: keys differ").arg(path);
        for (auto it = x.cbegin(); it != x.cend(); ++it) {
            const QString d
                = difference(it.value(), y.value(it.key()), path + QLatin1Char('/') + it.key());
            if (!d.isEmpty())
                return d;
        }
        return QString();
    }
    case QMetaType::QVariantList: {
        const QVariantList x = a.toList();
        const QVariantList y = b.toList();
        if (x.size() != y.size())
            return QStringLiteral("%1: %2 vs %3 items").arg(path).arg(x.size()).arg(y.size());
        for (int i = 0; i < x.size(); ++i) {
            const QString d
                = difference(x.at(i), y.at(i), path + QLatin1Char('/') + QString::number(i));
            if (!d.isEmpty())
                return d;
        }
        return QString();
    }
    case QMetaType::UnknownType:
        return QString();
    default:
        return a == b ? QString()
                      : QStringLiteral("%1: %2 vs %3").arg(path, a.toString(), b.toString());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::setUp();
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    static const QRegularExpression errorForm(QStringLiteral("^(.*) at line \\d+ pos \\d+$"),
                                              QRegularExpression::DotMatchesEverythingOption);

    JsonReader reader;
    const bool ok = reader.parse(text);
    if (!ok) {
        FUZZ_CHECK(!reader.result().isValid(), QStringLiteral("a failed parse left a result"));
        FUZZ_CHECK(errorForm.match(reader.errorString()).hasMatch(),
                   QStringLiteral("error text \"%1\"").arg(reader.errorString()));
        return 0;
    }
    FUZZ_CHECK(reader.errorString().isEmpty(),
               QStringLiteral("success with the error \"%1\"").arg(reader.errorString()));

    JsonWriter writer;
    FUZZ_CHECK(writer.write(reader.result()),
               QStringLiteral("the writer refused a parsed tree: %1").arg(writer.errorString()));
    JsonReader again;
    FUZZ_CHECK(again.parse(writer.result()),
               QStringLiteral("written text does not parse: %1 (%2)")
                   .arg(again.errorString(), writer.result().left(200)));
    const QString d = difference(reader.result(), again.result(), QString());
    FUZZ_CHECK(d.isEmpty(), QStringLiteral("round trip differs at %1").arg(d));
    return 0;
}
