#include "FaultTexts.h"

#include "JsonWriter.h"

#include <QFile>
#include <QHash>
#include <QPair>
#include <QStringList>
#include <QVariantMap>

namespace {

QString replyText(JsonWriter &writer, const QVariantMap &reply)
{
    writer.write(reply);
    return writer.result();
}

} // namespace

QString FaultTexts::gasTablePath(const QString &languageCode)
{
    if (languageCode == QLatin1String("LG_EN"))
        return QStringLiteral(":/selfDiagnosis_en");
    if (languageCode == QLatin1String("LG_RU"))
        return QStringLiteral(":/selfDiagnosis_ru");
    if (languageCode == QLatin1String("LG_SP"))
        return QStringLiteral(":/selfDiagnosis_sp");
    if (languageCode == QLatin1String("LG_FR"))
        return QStringLiteral(":/selfDiagnosis_fr");
    if (languageCode == QLatin1String("LG_IT"))
        return QStringLiteral(":/selfDiagnosis_it");
    if (languageCode == QLatin1String("LG_TU"))
        return QStringLiteral(":/selfDiagnosis_tu");
    // Chinese, no language, and the languages without a gas table of their own.
    return QStringLiteral(":/selfDiagnosis");
}

QString FaultTexts::obdTablePath(const QString &languageCode)
{
    if (languageCode.isEmpty() || languageCode == QLatin1String("LG_ZH"))
        return QStringLiteral(":/obdDiagnosis");
    return QStringLiteral(":/obdDiagnosis_en");
}

namespace {

// A fault table read and split into its lines' numbers and texts; the first
// line with a number holds.
struct FaultTable
{
    bool opened = false;
    QHash<quint32, QPair<QString, QString>> entries;
};

FaultTable readTable(const QString &tablePath)
{
    FaultTable table;
    QFile file(tablePath);
    if (!file.open(QIODevice::ReadOnly))
        return table;
    table.opened = true;
    bool firstLine = true;
    while (!file.atEnd()) {
        QString line = QString::fromUtf8(file.readLine());
        if (firstLine && line.startsWith(QChar(0xFEFF)))
            line.remove(0, 1);
        firstLine = false;
        while (line.endsWith(QLatin1Char('\n')) || line.endsWith(QLatin1Char('\r')))
            line.chop(1);

        const QStringList fields = line.split(QLatin1Char(':'));
        bool ok = false;
        const quint32 lineNumber = fields.at(0).toUInt(&ok, 16);
        // A matching line with missing fields gives empty texts for them.
        if (ok && !table.entries.contains(lineNumber))
            table.entries.insert(lineNumber, {fields.value(1), fields.value(2)});
    }
    return table;
}

// The fault pages look numbers up several times a second; the built-in
// tables never change while the program runs, so each is read once. A
// table on disk is read on every lookup.
const FaultTable &builtInTable(const QString &tablePath)
{
    static QHash<QString, FaultTable> tables;
    auto it = tables.find(tablePath);
    if (it == tables.end())
        it = tables.insert(tablePath, readTable(tablePath));
    return *it;
}

} // namespace

FaultTexts::Lookup FaultTexts::lookup(const QString &tablePath, quint32 number)
{
    Lookup result;
    const bool builtIn = tablePath.startsWith(QLatin1Char(':'));
    const FaultTable read = builtIn ? FaultTable() : readTable(tablePath);
    const FaultTable &table = builtIn ? builtInTable(tablePath) : read;
    result.opened = table.opened;
    if (!table.opened || number == 0)
        return result;
    const auto it = table.entries.constFind(number);
    if (it == table.entries.cend())
        return result;
    result.found = true;
    result.code = it->first;
    result.description = it->second;
    return result;
}

QString FaultTexts::diagnosisReply(int type, int id, const QString &languageCode,
                                   const ElementReader &readElement, JsonWriter &writer)
{
    QString varName;
    qint32 offset = 0;
    quint8 bytes = 0;
    QString tablePath;
    switch (type) {
    case StoredGasFaults:
    case CurrentGasFaults:
        varName = type == StoredGasFaults ? QStringLiteral("Gas_Fault_Code_All_Old")
                                          : QStringLiteral("Gas_Fault_Code_All");
        offset = id;
        bytes = 1;
        tablePath = gasTablePath(languageCode);
        break;
    case ObdCodes:
        varName = QStringLiteral("obdDiagnosis");
        // Slots are two bytes wide; wrap rather than overflow for absurd ids.
        offset = qint32(quint32(id) * 2u);
        bytes = 2;
        tablePath = obdTablePath(languageCode);
        break;
    default:
        return replyText(writer, {{QStringLiteral("ok"), false}});
    }

    // A fault number is the slot's unsigned value, whatever the variable's
    // signedness in the table.
    const qint32 raw = readElement ? readElement(varName, offset, bytes) : 0;
    const quint32 number = quint32(raw) & (bytes == 1 ? 0xFFu : 0xFFFFu);

    const Lookup found = lookup(tablePath, number);
    if (!found.opened)
        return replyText(writer, {{QStringLiteral("ok"), false}});

    QString code;
    QString description;
    if (found.found) {
        code = found.code;
        description = found.description;
    } else if (number != 0 && type == ObdCodes) {
        code = QStringLiteral("P%1").arg(number, 4, 16, QLatin1Char('0')).toUpper();
        description = tr("未知故障");
    }
    return replyText(writer,
                     {{QStringLiteral("errorCode"), code},
                      {QStringLiteral("errorString"), description},
                      {QStringLiteral("ok"), true}});
}
