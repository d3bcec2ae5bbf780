/*
 * Reads and writes a bank's info values as a two-column CSV table. readInfoCsv decodes the bytes,
 * parses them with readCsv, drops blank rows and trailing blank cells, requires the "name,value"
 * header, then checks each row with infoProblem, collecting every problem rather than stopping at
 * the first. writeInfoCsv writes the header and one row per value, encoded as asked.
 */
#include "infofile.h"

#include "core/bankinfo.h"
#include "csv.h"
#include "rowcheck.h"

#include <algorithm>

QString infoProblem(const QString &name, const QString &value)
{
    // An unknown name is reported before its value is judged, with whatever infoValueProblem says
    // of it inside the message.
    if (!infoNames().contains(name)) {
        return QStringLiteral("%1: 程序不认识这个名称 (%2)")
            .arg(name, infoValueProblem(name, value));
    }
    const QString problem = infoValueProblem(name, value);
    if (!problem.isEmpty())
        return QStringLiteral("%1: 程序不用这个值 (%2)").arg(name, problem);
    // The GBK check comes last, so it is reached only by a known name with a value the program
    // uses.
    const QString missing = characterWithoutCodePage(value);
    if (!missing.isEmpty())
        return QStringLiteral("%1: 字符%2不在 GBK（code page 936）里，题库存不下它")
            .arg(name, missing);
    return {};
}

InfoFile readInfoCsv(const QByteArray &bytes)
{
    InfoFile file;
    const DecodedText decoded = decodeText(bytes);
    file.problems = decoded.problems;
    // Decoding problems end the reading before any CSV is parsed, and a CSV error ends it with
    // that single problem; values stays empty in both cases.
    if (!file.problems.isEmpty())
        return file;
    const CsvReading csv = readCsv(decoded.text);
    if (!csv.error.isEmpty()) {
        file.problems.append({ csv.errorLine, csv.error });
        return file;
    }
    // Rows with no content and empty cells after the value (a spreadsheet
    // writes both) are left out.
    const auto blank = [](const QString &f) { return f.trimmed().isEmpty(); };
    QVector<CsvRecord> records;
    for (CsvRecord record : csv.records) {
        if (std::all_of(record.fields.begin(), record.fields.end(), blank))
            continue;
        // Only cells past the second are dropped, and only when all of them are blank: "rule,3,,"
        // becomes two fields, while "rule,3,x" keeps three and is refused below.
        if (record.fields.size() > 2
            && std::all_of(record.fields.begin() + 2, record.fields.end(), blank))
            record.fields.erase(record.fields.begin() + 2, record.fields.end());
        records.append(record);
    }
    const QStringList header { QStringLiteral("name"), QStringLiteral("value") };
    if (records.isEmpty() || records.first().fields != header) {
        file.problems.append({ records.isEmpty() ? 0 : records.first().line,
            QStringLiteral("第一行要写“name,value” (the first line must be \"name,value\")") });
        return file;
    }
    for (qsizetype r = 1; r < records.size(); ++r) {
        const CsvRecord &record = records.at(r);
        if (record.fields.size() != 2) {
            file.problems.append({ record.line,
                QStringLiteral("这一行有 %1 格：一行写一个名称和它的值 (%1 fields where a line "
                               "has a name and a value)")
                    .arg(record.fields.size()) });
            continue;
        }
        const QString &name = record.fields.at(0);
        const QString &value = record.fields.at(1);
        QString problem = infoProblem(name, value);
        // A repeat is caught only against a name already accepted: the first sound value stays,
        // and a name whose first row was refused can still be taken from a later row.
        if (problem.isEmpty() && file.values.contains(name))
            problem = QStringLiteral("%1: 这个名称出现了两次 (the name \"%1\" appears twice)")
                          .arg(name);
        if (!problem.isEmpty())
            file.problems.append({ record.line, problem });
        else
            file.values.insert(name, value);
    }
    return file;
}

QByteArray writeInfoCsv(const QMap<QString, QString> &values, TextEncoding encoding)
{
    QString text = csvLine({ QStringLiteral("name"), QStringLiteral("value") });
    QStringList names = infoNames();
    // Names beyond infoNames follow in the map's key order; listed names that have no value are
    // left out.
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        if (!names.contains(it.key()))
            names << it.key();
    for (const QString &name : names)
        if (values.contains(name))
            text += csvLine({ name, values.value(name) });
    return encodeText(text, encoding);
}
