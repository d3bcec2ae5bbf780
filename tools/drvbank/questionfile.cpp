#include "questionfile.h"

#include "csv.h"
#include "textcoding.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QMap>
#include <QRegularExpression>
#include <cmath>

namespace {

const QStringList kColumns = { "id", "chapter", "kind", "question", "optionA", "optionB", "optionC",
    "optionD", "answer", "frequency", "picture", "explanation", "source" };
// Columns a file may leave out.
const QStringList kOptionalColumns = { "id", "explanation", "source" };

// The words a teacher writes over a column in Chinese, beside the English
// names; the first is the one a template with Chinese headers writes.
const QMap<QString, QStringList> kChineseColumns = {
    { "id", { "序号", "编号", "题号" } },
    { "chapter", { "章节", "章" } },
    { "kind", { "题型", "类型" } },
    { "question", { "题目", "试题", "题干" } },
    { "optionA", { "选项A", "A" } },
    { "optionB", { "选项B", "B" } },
    { "optionC", { "选项C", "C" } },
    { "optionD", { "选项D", "D" } },
    { "answer", { "答案", "正确答案" } },
    { "frequency", { "频率" } },
    { "picture", { "图片" } },
    { "explanation", { "解析" } },
    { "source", { "出处" } },
};

// A header word as compared: full-width letters as plain ones, without
// blanks ("选项 Ａ" is "选项A"), in any letter case.
QString headerKey(const QString &word)
{
    static const QRegularExpression blanks(QStringLiteral("\\s"));
    QString key = word.normalized(QString::NormalizationForm_KC);
    key.remove(blanks);
    return key.toLower();
}

int lineAt(const QByteArray &bytes, qsizetype offset)
{
    return int(bytes.left(offset).count('\n')) + 1;
}

// A column's place as a spreadsheet names it: A, B, ... Z, AA, AB, ...
QString columnLetters(qsizetype index)
{
    QString letters;
    for (qsizetype n = index + 1; n > 0; n = (n - 1) / 26)
        letters.prepend(QChar(u'A' + char16_t((n - 1) % 26)));
    return letters;
}

bool isBlank(const QStringList &fields)
{
    return std::all_of(
        fields.begin(), fields.end(), [](const QString &f) { return f.trimmed().isEmpty(); });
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
    else if (column == QLatin1String("explanation"))
        q.explanation = value;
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

// The object with its Chinese keys (the CSV header words, and 选项 for the
// options) as the English ones; a field given under both names is a problem.
QJsonObject withEnglishKeys(
    const QJsonObject &given, const QStringList &known, QStringList &problems)
{
    QJsonObject object;
    for (auto it = given.begin(); it != given.end(); ++it) {
        QString key = it.key();
        if (!known.contains(key)) {
            const QString column = headerKey(key) == headerKey(QStringLiteral("选项"))
                ? QStringLiteral("options")
                : columnOfHeader(key);
            if (known.contains(column))
                key = column;
        }
        if (object.contains(key))
            problems << QStringLiteral("%1: 这个字段出现了两次 (the field \"%1\" appears twice)")
                            .arg(key);
        object.insert(key, it.value());
    }
    return object;
}

void readJsonQuestion(const QJsonObject &given, QuestionText &q, QStringList &problems)
{
    static const QStringList known = { "id", "chapter", "kind", "question", "options", "answer",
        "frequency", "picture", "explanation", "source" };
    const QJsonObject object = withEnglishKeys(given, known, problems);
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!known.contains(it.key()))
            problems << QStringLiteral("%1: 不认识的字段 (unknown field \"%1\")").arg(it.key());
    }
    auto number = [&](const char *key, QString &target, bool required) {
        const QJsonValue value = object.value(QLatin1String(key));
        if (value.isUndefined() || value.isNull()) {
            if (required)
                problems << QStringLiteral("%1: 缺少这个字段 (the field \"%1\" is missing)")
                                .arg(QLatin1String(key));
        } else if (value.isDouble()) {
            target = numberText(value.toDouble());
        } else {
            problems << QStringLiteral("%1: 要写成数字，不加引号 (\"%1\" must be a number)")
                            .arg(QLatin1String(key));
        }
    };
    auto text = [&](const char *key, QString &target, bool required) {
        const QJsonValue value = object.value(QLatin1String(key));
        if (value.isUndefined() || value.isNull()) {
            if (required)
                problems << QStringLiteral("%1: 缺少这个字段 (the field \"%1\" is missing)")
                                .arg(QLatin1String(key));
        } else if (value.isString()) {
            target = value.toString();
        } else {
            problems << QStringLiteral("%1: 要写成带引号的文字 (\"%1\" must be a text)")
                            .arg(QLatin1String(key));
        }
    };
    number("id", q.id, false);
    number("chapter", q.chapter, true);
    text("kind", q.kind, true);
    text("question", q.question, true);
    text("answer", q.answer, true);
    number("frequency", q.frequency, false);
    text("picture", q.picture, false);
    text("explanation", q.explanation, false);
    text("source", q.source, false);

    const QJsonValue options = object.value(QLatin1String("options"));
    if (options.isUndefined() || options.isNull())
        return;
    const QString notFour = QStringLiteral(
        "options: 要写成四段文字的列表 (\"options\" must be a list of four texts)");
    if (!options.isArray()) {
        problems << notFour;
        return;
    }
    const QJsonArray list = options.toArray();
    if (list.size() != 0 && list.size() != 4) {
        problems << QStringLiteral("options: 列表里有 %1 段文字：单选题和多选题有四个选项，判断题"
                                   "没有 (\"options\" holds %1 texts)")
                        .arg(list.size());
        return;
    }
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (!list.at(i).isString()) {
            problems << notFour;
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

// The optional columns to write: those asked for, and those any question
// has a value in.
OptionalColumns columnsToWrite(const QVector<QuestionText> &questions, OptionalColumns columns)
{
    for (const QuestionText &q : questions) {
        columns.explanation = columns.explanation || !q.explanation.isEmpty();
        columns.source = columns.source || !q.source.isEmpty();
    }
    return columns;
}

} // namespace

QString columnOfHeader(const QString &header)
{
    // Every name and word as compared, once: a JSON file asks for each key
    // of each question.
    static const QHash<QString, QString> columnOf = [] {
        QHash<QString, QString> names;
        for (const QString &column : kColumns) {
            names.insert(headerKey(column), column);
            for (const QString &word : kChineseColumns.value(column))
                names.insert(headerKey(word), column);
        }
        return names;
    }();
    const auto asWritten = columnOf.constFind(header);
    return asWritten != columnOf.cend() ? *asWritten : columnOf.value(headerKey(header));
}

QString chineseHeader(const QString &column)
{
    return kChineseColumns.value(column).value(0, column);
}

FileFormat formatOfFile(const QString &fileName)
{
    if (fileName.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
        return FileFormat::Csv;
    if (fileName.endsWith(QLatin1String(".json"), Qt::CaseInsensitive))
        return FileFormat::Json;
    return FileFormat::Unknown;
}

QStringList csvColumns(OptionalColumns columns)
{
    QStringList names = kColumns;
    if (!columns.explanation)
        names.removeAll(QStringLiteral("explanation"));
    if (!columns.source)
        names.removeAll(QStringLiteral("source"));
    return names;
}

QuestionFile readQuestionsCsv(const QByteArray &bytes)
{
    QuestionFile file;
    const DecodedText decoded = decodeText(bytes);
    file.encoding = decoded.encoding;
    file.problems = decoded.problems;
    if (!file.problems.isEmpty())
        return file;
    const CsvReading csv = readCsv(decoded.text);
    if (!csv.error.isEmpty()) {
        file.problems.append({ csv.errorLine, csv.error });
        return file;
    }
    // Rows with no content (a spreadsheet leaves them at the end, as bare
    // commas) are no questions.
    QVector<CsvRecord> records;
    for (const CsvRecord &record : csv.records) {
        if (!isBlank(record.fields))
            records.append(record);
    }
    if (records.isEmpty()) {
        file.problems.append(
            { 0, QStringLiteral("文件是空的：第一行要写列名 (a header line is needed)") });
        return file;
    }

    const CsvRecord &header = records.first();
    QStringList columns; // the known column of each field; empty for a column without a name
    for (qsizetype c = 0; c < header.fields.size(); ++c) {
        const QString trimmed = header.fields.at(c).trimmed();
        const QString known = columnOfHeader(trimmed);
        if (trimmed.isEmpty()) {
            // A column a spreadsheet wrote without a name: nothing may be in it.
        } else if (known.isEmpty()) {
            file.problems.append({ header.line,
                QStringLiteral("%1 列的列名“%2”不是 drvbank 认识的列 (unknown column \"%2\")")
                    .arg(columnLetters(c), trimmed) });
        } else if (columns.contains(known)) {
            file.problems.append({ header.line,
                QStringLiteral("%1: 这一列出现了两次 (the column \"%1\" appears twice)")
                    .arg(known) });
        }
        columns << known;
    }
    for (const QString &column : kColumns) {
        if (!columns.contains(column) && !kOptionalColumns.contains(column)) {
            file.problems.append({ header.line,
                QStringLiteral("%1: 缺少这一列，列名写作 %1 或“%2” (the column \"%1\" is missing)")
                    .arg(column, kChineseColumns.value(column).join(QStringLiteral("”“"))) });
        }
    }
    if (!file.problems.isEmpty())
        return file;
    file.columns.explanation = columns.contains(QStringLiteral("explanation"));
    file.columns.source = columns.contains(QStringLiteral("source"));

    for (qsizetype r = 1; r < records.size(); ++r) {
        const CsvRecord &record = records.at(r);
        if (record.fields.size() != columns.size()) {
            file.problems.append({ record.line,
                QStringLiteral("这一行有 %1 格，而第一行有 %2 列 (%1 fields where the header has "
                               "%2 columns)")
                    .arg(record.fields.size())
                    .arg(columns.size()) });
            continue;
        }
        QuestionText q;
        q.line = record.line;
        bool sound = true;
        for (qsizetype c = 0; c < columns.size(); ++c) {
            const QString &field = record.fields.at(c);
            if (columns.at(c).isEmpty() && !field.trimmed().isEmpty()) {
                file.problems.append({ record.line,
                    QStringLiteral("%1 列没有列名，却写着“%2”：删掉它，或在第一行给这一列写上列名")
                        .arg(columnLetters(c), field) });
                sound = false;
            }
            setField(q, columns.at(c), field);
        }
        if (sound)
            file.questions.append(q);
    }
    return file;
}

QuestionFile readQuestionsJson(const QByteArray &bytes)
{
    QuestionFile file;
    const DecodedText decoded = decodeText(bytes);
    file.encoding = decoded.encoding;
    file.problems = decoded.problems;
    if (!file.problems.isEmpty())
        return file;
    const QByteArray utf8 = decoded.text.toUtf8();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(utf8, &error);
    if (error.error != QJsonParseError::NoError) {
        file.problems.append({ lineAt(utf8, error.offset),
            QStringLiteral("不是正确的 JSON (%1)").arg(error.errorString()) });
        return file;
    }
    if (!document.isArray()) {
        file.problems.append({ 1,
            QStringLiteral(
                "文件要写成题目的列表 [...] (the file must hold a list of questions)") });
        return file;
    }
    const QJsonArray array = document.array();
    const QVector<int> lines = elementLines(utf8);
    for (qsizetype i = 0; i < array.size(); ++i) {
        const int line = int(lines.value(i));
        if (!array.at(i).isObject()) {
            file.problems.append(
                { line, QStringLiteral("一道题要写成对象 {...} (a question must be an object)") });
            continue;
        }
        const QJsonObject object = array.at(i).toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            const QString column = columnOfHeader(it.key());
            file.columns.explanation
                = file.columns.explanation || column == QLatin1String("explanation");
            file.columns.source = file.columns.source || column == QLatin1String("source");
        }
        QuestionText q;
        q.line = line;
        QStringList problems;
        readJsonQuestion(object, q, problems);
        for (const QString &problem : problems)
            file.problems.append({ line, problem });
        if (problems.isEmpty())
            file.questions.append(q);
    }
    return file;
}

QByteArray writeQuestionsCsv(const QVector<QuestionText> &questions, OptionalColumns columns,
    TextEncoding encoding, HeaderWords headers)
{
    columns = columnsToWrite(questions, columns);
    QStringList names = csvColumns(columns);
    if (headers == HeaderWords::Chinese)
        std::transform(names.begin(), names.end(), names.begin(), chineseHeader);
    QString text = csvLine(names);
    for (const QuestionText &q : questions) {
        QStringList fields { q.id, q.chapter, q.kind, q.question, q.options[0], q.options[1],
            q.options[2], q.options[3], q.answer, q.frequency, q.picture };
        if (columns.explanation)
            fields << q.explanation;
        if (columns.source)
            fields << q.source;
        text += csvLine(fields);
    }
    return encodeText(text, encoding);
}

QByteArray writeQuestionsJson(const QVector<QuestionText> &questions, OptionalColumns columns)
{
    columns = columnsToWrite(questions, columns);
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
        if (columns.explanation)
            text += QStringLiteral(", \"explanation\": ") + jsonString(q.explanation);
        if (columns.source)
            text += QStringLiteral(", \"source\": ") + jsonString(q.source);
        text += i + 1 < questions.size() ? QStringLiteral("},\n") : QStringLiteral("}\n");
    }
    text += QStringLiteral("]\n");
    return text.toUtf8();
}
