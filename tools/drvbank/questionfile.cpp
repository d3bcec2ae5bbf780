#include "questionfile.h"

#include "csv.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QStringDecoder>
#include <cmath>

namespace {

const QStringList kColumns = { "id", "chapter", "kind", "question", "optionA", "optionB", "optionC",
    "optionD", "answer", "frequency", "picture", "source" };
// Columns a file may leave out.
const QStringList kOptionalColumns = { "id", "source" };

int lineAt(const QByteArray &bytes, qsizetype offset)
{
    return int(bytes.left(offset).count('\n')) + 1;
}

// UTF-8 text, line by line so that a bad byte can be placed; a byte order
// mark at the start is skipped.
bool decodeUtf8(const QByteArray &bytes, QString *text, QVector<LineProblem> *problems)
{
    QByteArray body = bytes;
    if (body.startsWith("\xEF\xBB\xBF"))
        body.remove(0, 3);
    const QList<QByteArray> lines = body.split('\n');
    QStringList decoded;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
        decoded << decoder.decode(lines.at(i));
        if (decoder.hasError()) {
            problems->append({ int(i) + 1, QStringLiteral("the text is not valid UTF-8") });
            return false;
        }
    }
    *text = decoded.join(QLatin1Char('\n'));
    return true;
}

void setField(QuestionText &q, const QString &column, const QString &value)
{
    if (column == QLatin1String("id"))
        q.id = value;
    else if (column == QLatin1String("chapter"))
        q.chapter = value;
    else if (column == QLatin1String("kind"))
        q.kind = value;
    else if (column == QLatin1String("question"))
        q.question = value;
    else if (column.startsWith(QLatin1String("option")))
        q.options[size_t(column.at(6).unicode() - 'A')] = value;
    else if (column == QLatin1String("answer"))
        q.answer = value;
    else if (column == QLatin1String("frequency"))
        q.frequency = value;
    else if (column == QLatin1String("picture"))
        q.picture = value;
    else if (column == QLatin1String("source"))
        q.source = value;
}

// The line each element of the top-level array starts on: the JSON reader
// gives none. One pass over text that has already parsed, counting line ends
// on the way, so that a file of any size is read in linear time.
QVector<int> elementLines(const QByteArray &bytes)
{
    QVector<int> lines;
    int line = 1;
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    bool expectValue = false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes.at(i);
        if (c == '\n')
            ++line;
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
            continue;
        if (depth == 1 && expectValue && c != ']') {
            lines << line;
            expectValue = false;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            ++depth;
            if (depth == 1)
                expectValue = true;
        } else if (c == ']' || c == '}') {
            --depth;
        } else if (c == ',' && depth == 1) {
            expectValue = true;
        }
    }
    return lines;
}

// A JSON number as the text a CSV file would hold: whole numbers without a
// fraction, anything else as the reader wrote it.
QString numberText(double value)
{
    if (std::floor(value) == value && std::fabs(value) < 1e15)
        return QString::number(qint64(value));
    return QString::number(value, 'g', 17);
}

void readJsonQuestion(const QJsonObject &object, QuestionText &q, QStringList &problems)
{
    static const QStringList known = { "id", "chapter", "kind", "question", "options", "answer",
        "frequency", "picture", "source" };
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!known.contains(it.key()))
            problems << QStringLiteral("unknown field \"%1\"").arg(it.key());
    }
    auto number = [&](const char *key, QString &target, bool required) {
        const QJsonValue value = object.value(QLatin1String(key));
        if (value.isUndefined() || value.isNull()) {
            if (required)
                problems << QStringLiteral("the field \"%1\" is missing").arg(key);
        } else if (value.isDouble()) {
            target = numberText(value.toDouble());
        } else {
            problems << QStringLiteral("\"%1\" must be a number").arg(key);
        }
    };
    auto text = [&](const char *key, QString &target, bool required) {
        const QJsonValue value = object.value(QLatin1String(key));
        if (value.isUndefined() || value.isNull()) {
            if (required)
                problems << QStringLiteral("the field \"%1\" is missing").arg(key);
        } else if (value.isString()) {
            target = value.toString();
        } else {
            problems << QStringLiteral("\"%1\" must be a text").arg(key);
        }
    };
    number("id", q.id, false);
    number("chapter", q.chapter, true);
    text("kind", q.kind, true);
    text("question", q.question, true);
    text("answer", q.answer, true);
    number("frequency", q.frequency, true);
    text("picture", q.picture, false);
    text("source", q.source, false);

    const QJsonValue options = object.value(QLatin1String("options"));
    if (options.isUndefined() || options.isNull())
        return;
    if (!options.isArray()) {
        problems << QStringLiteral("\"options\" must be a list of four texts");
        return;
    }
    const QJsonArray list = options.toArray();
    if (list.size() != 0 && list.size() != 4) {
        problems << QStringLiteral("\"options\" holds %1 texts; a choice question has four, a "
                                   "true/false question none")
                        .arg(list.size());
        return;
    }
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (!list.at(i).isString()) {
            problems << QStringLiteral("\"options\" must be a list of four texts");
            return;
        }
        q.options[size_t(i)] = list.at(i).toString();
    }
}

QString jsonString(const QString &text)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '"':
            out += QLatin1String("\\\"");
            break;
        case '\\':
            out += QLatin1String("\\\\");
            break;
        case '\n':
            out += QLatin1String("\\n");
            break;
        case '\r':
            out += QLatin1String("\\r");
            break;
        case '\t':
            out += QLatin1String("\\t");
            break;
        default:
            if (c.unicode() < 0x20)
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    return out + QLatin1Char('"');
}

// A number field as a JSON number when it is one, null when empty, else as
// the text it is, so that nothing of a bank is lost on the way out.
QString jsonNumber(const QString &text)
{
    if (text.isEmpty())
        return QStringLiteral("null");
    bool ok = false;
    text.toLongLong(&ok);
    return ok ? text : jsonString(text);
}

bool hasSource(const QVector<QuestionText> &questions)
{
    for (const QuestionText &q : questions) {
        if (!q.source.isEmpty())
            return true;
    }
    return false;
}

} // namespace

FileFormat formatOfFile(const QString &fileName)
{
    if (fileName.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
        return FileFormat::Csv;
    if (fileName.endsWith(QLatin1String(".json"), Qt::CaseInsensitive))
        return FileFormat::Json;
    return FileFormat::Unknown;
}

QStringList csvColumns(bool withSource)
{
    QStringList columns = kColumns;
    if (!withSource)
        columns.removeAll(QStringLiteral("source"));
    return columns;
}

QuestionFile readQuestionsCsv(const QByteArray &bytes)
{
    QuestionFile file;
    QString text;
    if (!decodeUtf8(bytes, &text, &file.problems))
        return file;
    const CsvReading csv = readCsv(text);
    if (!csv.error.isEmpty()) {
        file.problems.append({ csv.errorLine, csv.error });
        return file;
    }
    if (csv.records.isEmpty()) {
        file.problems.append({ 0, QStringLiteral("the file is empty: a header line is needed") });
        return file;
    }

    const CsvRecord &header = csv.records.first();
    QStringList columns;
    for (const QString &name : header.fields) {
        const QString trimmed = name.trimmed();
        const auto known = std::find_if(kColumns.begin(), kColumns.end(),
            [&](const QString &c) { return c.compare(trimmed, Qt::CaseInsensitive) == 0; });
        if (known == kColumns.end()) {
            file.problems.append(
                { header.line, QStringLiteral("unknown column \"%1\"").arg(trimmed) });
        } else if (columns.contains(*known)) {
            file.problems.append(
                { header.line, QStringLiteral("the column \"%1\" appears twice").arg(*known) });
        }
        columns << (known == kColumns.end() ? QString() : *known);
    }
    for (const QString &column : kColumns) {
        if (!columns.contains(column) && !kOptionalColumns.contains(column)) {
            file.problems.append(
                { header.line, QStringLiteral("the column \"%1\" is missing").arg(column) });
        }
    }
    if (!file.problems.isEmpty())
        return file;

    for (qsizetype r = 1; r < csv.records.size(); ++r) {
        const CsvRecord &record = csv.records.at(r);
        if (record.fields.size() != columns.size()) {
            file.problems.append({ record.line,
                QStringLiteral("%1 fields where the header has %2 columns")
                    .arg(record.fields.size())
                    .arg(columns.size()) });
            continue;
        }
        QuestionText q;
        q.line = record.line;
        for (qsizetype c = 0; c < columns.size(); ++c)
            setField(q, columns.at(c), record.fields.at(c));
        file.questions.append(q);
    }
    return file;
}

QuestionFile readQuestionsJson(const QByteArray &bytes)
{
    QuestionFile file;
    QString text;
    if (!decodeUtf8(bytes, &text, &file.problems))
        return file;
    const QByteArray utf8 = text.toUtf8();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(utf8, &error);
    if (error.error != QJsonParseError::NoError) {
        file.problems.append({ lineAt(utf8, error.offset), error.errorString() });
        return file;
    }
    if (!document.isArray()) {
        file.problems.append(
            { 1, QStringLiteral("the file must hold a list ([...]) of questions") });
        return file;
    }
    const QJsonArray array = document.array();
    const QVector<int> lines = elementLines(utf8);
    for (qsizetype i = 0; i < array.size(); ++i) {
        const int line = int(lines.value(i));
        if (!array.at(i).isObject()) {
            file.problems.append({ line, QStringLiteral("a question must be an object ({...})") });
            continue;
        }
        QuestionText q;
        q.line = line;
        QStringList problems;
        readJsonQuestion(array.at(i).toObject(), q, problems);
        for (const QString &problem : problems)
            file.problems.append({ line, problem });
        if (problems.isEmpty())
            file.questions.append(q);
    }
    return file;
}

QByteArray writeQuestionsCsv(const QVector<QuestionText> &questions)
{
    const bool withSource = hasSource(questions);
    QString text = csvLine(csvColumns(withSource));
    for (const QuestionText &q : questions) {
        QStringList fields { q.id, q.chapter, q.kind, q.question, q.options[0], q.options[1],
            q.options[2], q.options[3], q.answer, q.frequency, q.picture };
        if (withSource)
            fields << q.source;
        text += csvLine(fields);
    }
    return text.toUtf8();
}

QByteArray writeQuestionsJson(const QVector<QuestionText> &questions)
{
    // One question a line, the fields in a fixed order: easy to read and to diff.
    QString text = QStringLiteral("[\n");
    for (qsizetype i = 0; i < questions.size(); ++i) {
        const QuestionText &q = questions.at(i);
        QStringList options;
        if (q.kind != QLatin1String(kKindTrueFalse)
            || !std::all_of(
                q.options.begin(), q.options.end(), [](const QString &o) { return o.isEmpty(); })) {
            for (const QString &option : q.options)
                options << jsonString(option);
        }
        text += QStringLiteral("  {\"id\": %1, \"chapter\": %2, \"kind\": %3, \"question\": %4, "
                               "\"options\": [%5], \"answer\": %6, \"frequency\": %7, "
                               "\"picture\": %8")
                    .arg(jsonNumber(q.id), jsonNumber(q.chapter), jsonString(q.kind),
                        jsonString(q.question), options.join(QStringLiteral(", ")),
                        jsonString(q.answer), jsonNumber(q.frequency), jsonString(q.picture));
        if (!q.source.isEmpty())
            text += QStringLiteral(", \"source\": ") + jsonString(q.source);
        text += i + 1 < questions.size() ? QStringLiteral("},\n") : QStringLiteral("}\n");
    }
    text += QStringLiteral("]\n");
    return text.toUtf8();
}
