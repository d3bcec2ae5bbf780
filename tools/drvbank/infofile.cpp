#include "infofile.h"

#include "core/bankinfo.h"
#include "csv.h"
#include "rowcheck.h"

#include <QStringDecoder>

InfoFile readInfoCsv(const QByteArray &bytes)
{
    InfoFile file;
    QByteArray body = bytes;
    if (body.startsWith("\xEF\xBB\xBF"))
        body.remove(0, 3);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    const QString text = decoder.decode(body);
    if (decoder.hasError()) {
        file.problems.append({ 0, QStringLiteral("the text is not valid UTF-8") });
        return file;
    }
    const CsvReading csv = readCsv(text);
    if (!csv.error.isEmpty()) {
        file.problems.append({ csv.errorLine, csv.error });
        return file;
    }
    const QStringList header { QStringLiteral("name"), QStringLiteral("value") };
    if (csv.records.isEmpty() || csv.records.first().fields != header) {
        file.problems.append({ csv.records.isEmpty() ? 0 : csv.records.first().line,
            QStringLiteral("the first line must be \"name,value\"") });
        return file;
    }
    for (qsizetype r = 1; r < csv.records.size(); ++r) {
        const CsvRecord &record = csv.records.at(r);
        if (record.fields.size() != 2) {
            file.problems.append({ record.line,
                QStringLiteral("%1 fields where a line has a name and a value")
                    .arg(record.fields.size()) });
            continue;
        }
        const QString &name = record.fields.at(0);
        const QString &value = record.fields.at(1);
        QString problem = infoValueProblem(name, value);
        if (problem.isEmpty() && file.values.contains(name))
            problem = QStringLiteral("the name \"%1\" appears twice").arg(name);
        const QString missing = characterWithoutCodePage(value);
        if (problem.isEmpty() && !missing.isEmpty())
            problem = QStringLiteral("%1: the character %2 has no code page 936 form")
                          .arg(name, missing);
        if (!problem.isEmpty())
            file.problems.append({ record.line, problem });
        else
            file.values.insert(name, value);
    }
    return file;
}

QByteArray writeInfoCsv(const QMap<QString, QString> &values)
{
    QString text = csvLine({ QStringLiteral("name"), QStringLiteral("value") });
    QStringList names = infoNames();
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        if (!names.contains(it.key()))
            names << it.key();
    for (const QString &name : names)
        if (values.contains(name))
            text += csvLine({ name, values.value(name) });
    return text.toUtf8();
}
