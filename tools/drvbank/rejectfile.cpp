/*
 * Copies a CSV file's header and its refused records into a new CSV file that carries a reasons
 * column. writeRejectsCsv reads the input again from where findEncoding says the text starts and
 * decodes it line by line. It gathers physical lines into one record while a quoted field is still
 * open, then hands each finished record to readCsv. The header fixes the column count and where
 * the id and reasons go; a later record is written only when the line it starts on is a key of
 * reasons. Output goes through QSaveFile, so output is replaced only when commit succeeds.
 */
#include "rejectfile.h"

#include "csv.h"
#include "questionfile.h"
#include "textcoding.h"

#include <QSaveFile>

bool isRejectsColumn(const QString &header)
{
    const QString trimmed = header.trimmed();
    return trimmed == QString::fromUtf8(kRejectsColumn) || trimmed == QStringLiteral("问题");
}

bool writeRejectsCsv(QIODevice &input, const QHash<int, QStringList> &reasons,
    const QString &output, QString *error)
{
    const EncodingFinding found = findEncoding(input);
    // Seeking to found.start makes line reading begin where findEncoding says the text begins.
    if (!found.problems.isEmpty() || !input.seek(found.start)) {
        *error = input.errorString();
        return false;
    }
    QSaveFile file(output);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    LineDecoder decoder(found.encoding);
    qsizetype columns = -1; // the header's fields, with the reasons column
    qsizetype idColumn = -1;
    qsizetype reasonsColumn = -1;
    QString record;
    int recordLine = 0;
    bool inQuotes = false;
    auto take = [&]() {
        const CsvReading csv = readCsv(record);
        for (CsvRecord r : csv.records) {
            r.line += recordLine - 1;
            // The first record is the header. The last field that is a rejects column wins as
            // reasonsColumn.
            if (columns < 0) {
                for (qsizetype c = 0; c < r.fields.size(); ++c) {
                    if (isRejectsColumn(r.fields.at(c)))
                        reasonsColumn = c;
                    else if (columnOfHeader(r.fields.at(c).trimmed()) == QLatin1String("id"))
                        idColumn = c;
                }
                // With no reasons column in the header, one is appended, so columns counts it and
                // each row gets it as its last field.
                if (reasonsColumn < 0) {
                    reasonsColumn = r.fields.size();
                    r.fields << QString::fromUtf8(kRejectsColumn);
                }
                columns = r.fields.size();
            } else {
                const auto why = reasons.constFind(r.line);
                if (why == reasons.constEnd())
                    continue;
                // Short rows are padded to the header's width so that idColumn and reasonsColumn
                // index existing fields.
                while (r.fields.size() < columns)
                    r.fields << QString();
                if (idColumn >= 0)
                    r.fields[idColumn].clear();
                r.fields[reasonsColumn] = why->join(QStringLiteral("；"));
            }
            file.write(encodeText(csvLine(r.fields), found.encoding));
        }
        record.clear();
    };
    for (int line = 1; !input.atEnd(); ++line) {
        bool ok = false;
        const QString text = decoder.decode(input.readLine(), &ok);
        if (!ok) {
            *error = LineDecoder::problem();
            return false;
        }
        if (record.isEmpty())
            recordLine = line;
        record += text;
        // An odd count of quotes toggles whether a quoted field is open; an escaped quote "" adds
        // two and changes nothing. While a field is open, the next line joins the record.
        if (text.count(QLatin1Char('"')) % 2 == 1)
            inQuotes = !inQuotes;
        if (!inQuotes)
            take();
    }
    // A record still open at the end of the input, with an unbalanced quote, is taken as it
    // stands.
    if (!record.isEmpty())
        take();
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}
