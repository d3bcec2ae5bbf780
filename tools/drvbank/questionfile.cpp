#include "questionfile.h"

#include "csv.h"
#include "rejectfile.h"
#include "textcoding.h"

#include <QBuffer>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QMap>
#include <QRegularExpression>
#include <cmath>
#include <sys/mman.h>
#include <unistd.h>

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

namespace {

// The header's columns: the known column of each field, empty for a column
// without a name; problems when a name is unknown, twice or missing.
QStringList headerColumns(const CsvRecord &header, QVector<LineProblem> &problems)
{
    QStringList columns;
    for (qsizetype c = 0; c < header.fields.size(); ++c) {
        const QString trimmed = header.fields.at(c).trimmed();
        const QString known = columnOfHeader(trimmed);
        if (trimmed.isEmpty()) {
            // A column a spreadsheet wrote without a name: nothing may be in it.
        } else if (isRejectsColumn(trimmed)) {
            // The reasons a rejects file gives: read past, whatever they say.
            columns << QString::fromUtf8(kRejectsColumn);
            continue;
        } else if (known.isEmpty()) {
            problems.append({ header.line,
                QStringLiteral("%1 列的列名“%2”不是 drvbank 认识的列 (unknown column \"%2\")")
                    .arg(columnLetters(c), trimmed) });
        } else if (columns.contains(known)) {
            problems.append({ header.line,
                QStringLiteral("%1: 这一列出现了两次 (the column \"%1\" appears twice)")
                    .arg(known) });
        }
        columns << known;
    }
    for (const QString &column : kColumns) {
        if (!columns.contains(column) && !kOptionalColumns.contains(column)) {
            problems.append({ header.line,
                QStringLiteral("%1: 缺少这一列，列名写作 %1 或“%2” (the column \"%1\" is missing)")
                    .arg(column, kChineseColumns.value(column).join(QStringLiteral("”“"))) });
        }
    }
    return columns;
}

// One record after the header: a question, or the problems of its row.
void takeRecord(const CsvRecord &record, const QStringList &columns, QuestionSink &sink)
{
    if (record.fields.size() != columns.size()) {
        sink.problem({ record.line,
            QStringLiteral("这一行有 %1 格，而第一行有 %2 列 (%1 fields where the header has "
                           "%2 columns)")
                .arg(record.fields.size())
                .arg(columns.size()) });
        return;
    }
    QuestionText q;
    q.line = record.line;
    bool sound = true;
    for (qsizetype c = 0; c < columns.size(); ++c) {
        const QString &field = record.fields.at(c);
        if (columns.at(c).isEmpty() && !field.trimmed().isEmpty()) {
            sink.problem({ record.line,
                QStringLiteral("%1 列没有列名，却写着“%2”：删掉它，或在第一行给这一列写上列名")
                    .arg(columnLetters(c), field) });
            sound = false;
        }
        setField(q, columns.at(c), field);
    }
    if (sound)
        sink.question(q);
}

// Collects what a stream hands on: the reading of a whole file.
class FileSink : public QuestionSink
{
public:
    explicit FileSink(QuestionFile &file)
        : m_file(file)
    { }
    void columns(OptionalColumns columns) override { m_file.columns = columns; }
    void question(const QuestionText &question) override { m_file.questions.append(question); }
    void problem(const LineProblem &problem) override { m_file.problems.append(problem); }

private:
    QuestionFile &m_file;
};

QuestionFile readWhole(const QByteArray &bytes,
    QuestionStream (*stream)(QIODevice &, QuestionSink &, int))
{
    QuestionFile file;
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    FileSink sink(file);
    const QuestionStream read = stream(buffer, sink, INT_MAX);
    file.encoding = read.encoding;
    if (!read.problems.isEmpty()) {
        file.questions.clear();
        file.problems = read.problems;
    }
    return file;
}

QuestionStream notReadable(QIODevice &file)
{
    QuestionStream stream;
    stream.problems.append(
        { 0, QStringLiteral("读不了这个文件 (cannot read: %1)").arg(file.errorString()) });
    return stream;
}

// Where the top-level array's elements lie, found in one pass over the text:
// each element's bytes and the line it starts on. ok only when the text is
// plainly one array of elements that are not empty; anything else is left
// to the JSON reader to describe.
struct JsonOutline
{
    bool ok = false;
    QVector<std::pair<qsizetype, qsizetype>> elements; // start, length
    QVector<int> lines;
};

bool isJsonBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// A file's text from start on, mapped rather than read where the file
// allows it: pages already read are handed back as the reading goes on, so
// that a file of any size does not stay in memory while its questions are
// read (a page is read from the file again should it be needed).
class FileText
{
public:
    FileText(QIODevice &device, qint64 start)
    {
        auto *file = qobject_cast<QFile *>(&device);
        const qint64 size = file ? file->size() - start : 0;
        m_mapped = size > 0 ? file->map(start, size) : nullptr;
        if (m_mapped) {
            m_file = file;
            m_bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(m_mapped), size);
        } else {
            m_bytes = device.readAll();
        }
    }
    ~FileText()
    {
        if (m_mapped)
            m_file->unmap(m_mapped);
    }
    FileText(const FileText &) = delete;
    FileText &operator=(const FileText &) = delete;

    const QByteArray &bytes() const { return m_bytes; }

    // Reading starts again from the beginning.
    void restart() { m_released = 0; }
    // Done with the bytes before offset.
    void passed(qsizetype offset)
    {
        constexpr quintptr kStep = 16 * 1024 * 1024;
        if (!m_mapped || offset < m_released + qsizetype(kStep))
            return;
        const quintptr page = quintptr(::sysconf(_SC_PAGESIZE));
        const quintptr from = (quintptr(m_mapped) + quintptr(m_released) + page - 1) & ~(page - 1);
        const quintptr to = (quintptr(m_mapped) + quintptr(offset)) & ~(page - 1);
        if (to > from)
            ::madvise(reinterpret_cast<void *>(from), to - from, MADV_DONTNEED);
        m_released = offset;
    }

private:
    QFile *m_file = nullptr;
    uchar *m_mapped = nullptr;
    QByteArray m_bytes;
    qsizetype m_released = 0;
};

JsonOutline outlineOf(const QByteArray &bytes, FileText *source = nullptr)
{
    JsonOutline outline;
    int line = 1;
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    bool closed = false;
    qsizetype elementStart = -1;
    auto endElement = [&](qsizetype at) {
        if (elementStart < 0)
            return false;
        outline.elements.append({ elementStart, at - elementStart });
        elementStart = -1;
        return true;
    };
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes.at(i);
        if (c == '\n') {
            ++line;
            if (source)
                source->passed(i);
        }
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (isJsonBlank(c))
            continue;
        if (closed || (depth == 0 && c != '['))
            return {};
        if (depth == 1 && elementStart < 0 && c != ']' && c != ',') {
            elementStart = i;
            outline.lines << line;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            ++depth;
        } else if (c == ']' || c == '}') {
            if (--depth < 0)
                return {};
            if (depth == 0) {
                // The end of the array: "[]" or after an element, never after a comma.
                if (elementStart < 0 && !outline.elements.isEmpty())
                    return {};
                if (elementStart >= 0)
                    endElement(i);
                closed = true;
            }
        } else if (c == ',' && depth == 1) {
            if (!endElement(i))
                return {};
        }
    }
    outline.ok = closed && !inString;
    return outline;
}

// The question of one element of the array, or its problems.
void takeJsonElement(
    const QJsonValue &element, int line, OptionalColumns &columns, QuestionSink &sink)
{
    if (!element.isObject()) {
        sink.problem(
            { line, QStringLiteral("一道题要写成对象 {...} (a question must be an object)") });
        return;
    }
    const QJsonObject object = element.toObject();
    const OptionalColumns before = columns;
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QString column = columnOfHeader(it.key());
        columns.explanation = columns.explanation || column == QLatin1String("explanation");
        columns.source = columns.source || column == QLatin1String("source");
    }
    if (columns.explanation != before.explanation || columns.source != before.source)
        sink.columns(columns);
    QuestionText q;
    q.line = line;
    QStringList problems;
    readJsonQuestion(object, q, problems);
    for (const QString &problem : problems)
        sink.problem({ line, problem });
    if (problems.isEmpty())
        sink.question(q);
}

} // namespace

QuestionStream streamQuestionsCsv(QIODevice &file, QuestionSink &sink, int keep)
{
    QuestionStream stream;
    const EncodingFinding found = findEncoding(file, keep);
    stream.encoding = found.encoding;
    stream.problems = found.problems;
    stream.moreProblems = found.moreProblems;
    if (!stream.problems.isEmpty())
        return stream;
    if (!file.seek(found.start))
        return notReadable(file);

    LineDecoder decoder(found.encoding);
    QStringList columns;
    bool haveHeader = false;
    // The lines of one record: a quoted field may run over several.
    QString record;
    int recordLine = 0;
    bool inQuotes = false;
    // Reads the record's text; false when the file is refused.
    auto take = [&]() {
        const CsvReading csv = readCsv(record);
        if (!csv.error.isEmpty()) {
            stream.problems = { { recordLine + csv.errorLine - 1, csv.error } };
            return false;
        }
        for (CsvRecord r : csv.records) {
            // Rows with no content (a spreadsheet leaves them at the end, as
            // bare commas) are no questions.
            if (isBlank(r.fields))
                continue;
            r.line += recordLine - 1;
            if (haveHeader) {
                takeRecord(r, columns, sink);
                continue;
            }
            columns = headerColumns(r, stream.problems);
            if (!stream.problems.isEmpty())
                return false;
            haveHeader = true;
            OptionalColumns optional;
            optional.explanation = columns.contains(QStringLiteral("explanation"));
            optional.source = columns.contains(QStringLiteral("source"));
            sink.columns(optional);
        }
        record.clear();
        return true;
    };
    for (int line = 1; !file.atEnd(); ++line) {
        bool ok = false;
        const QString text = decoder.decode(file.readLine(), &ok);
        if (!ok) {
            stream.problems = { { line, LineDecoder::problem() } };
            return stream;
        }
        if (record.isEmpty())
            recordLine = line;
        record += text;
        if (text.count(QLatin1Char('"')) % 2 == 1)
            inQuotes = !inQuotes;
        if (!inQuotes && !take())
            return stream;
    }
    if (!record.isEmpty() && !take())
        return stream;
    if (!haveHeader) {
        stream.problems.append(
            { 0, QStringLiteral("文件是空的：第一行要写列名 (a header line is needed)") });
    }
    return stream;
}

QuestionStream streamQuestionsJson(QIODevice &file, QuestionSink &sink, int keep)
{
    QuestionStream stream;
    const EncodingFinding found = findEncoding(file, keep);
    stream.encoding = found.encoding;
    stream.problems = found.problems;
    stream.moreProblems = found.moreProblems;
    if (!stream.problems.isEmpty())
        return stream;
    if (!file.seek(found.start))
        return notReadable(file);
    // UTF-8 as it is; GBK through one decoding (the JSON reader takes UTF-8).
    FileText source(file, found.start);
    QByteArray converted;
    if (found.encoding == TextEncoding::Gbk) {
        QString text;
        LineDecoder decoder(found.encoding);
        const QList<QByteArray> lines = source.bytes().split('\n');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            bool ok = false;
            text += decoder.decode(lines.at(i), &ok);
            if (!ok) {
                stream.problems = { { int(i) + 1, LineDecoder::problem() } };
                return stream;
            }
            if (i + 1 < lines.size())
                text += QLatin1Char('\n');
        }
        converted = text.toUtf8();
    }
    const QByteArray &utf8 = found.encoding == TextEncoding::Gbk ? converted : source.bytes();

    // A question at a time, each element read on its own; anything the
    // outline does not take, or an element that is no JSON, is read as a
    // whole for the reader's own words.
    const JsonOutline outline
        = outlineOf(utf8, found.encoding == TextEncoding::Gbk ? nullptr : &source);
    source.restart();
    OptionalColumns columns;
    bool whole = !outline.ok;
    qsizetype handed = 0;
    for (; !whole && handed < outline.elements.size(); ++handed) {
        const auto [start, length] = outline.elements.at(handed);
        if (found.encoding != TextEncoding::Gbk)
            source.passed(start);
        QJsonParseError error;
        const QJsonDocument one = QJsonDocument::fromJson(
            QByteArray("[") + utf8.mid(start, length) + QByteArray("]"), &error);
        if (error.error != QJsonParseError::NoError || one.array().size() != 1) {
            whole = true;
            break;
        }
        takeJsonElement(one.array().at(0), outline.lines.at(handed), columns, sink);
    }
    if (!whole)
        return stream;

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(utf8, &error);
    if (error.error != QJsonParseError::NoError) {
        stream.problems.append({ lineAt(utf8, error.offset),
            QStringLiteral("不是正确的 JSON (%1)").arg(error.errorString()) });
        return stream;
    }
    if (!document.isArray()) {
        stream.problems.append({ 1,
            QStringLiteral(
                "文件要写成题目的列表 [...] (the file must hold a list of questions)") });
        return stream;
    }
    // The outline refused what the reader takes: the rest of the elements
    // from the whole.
    const QJsonArray array = document.array();
    const QVector<int> lines = elementLines(utf8);
    for (qsizetype i = handed; i < array.size(); ++i)
        takeJsonElement(array.at(i), int(lines.value(i)), columns, sink);
    return stream;
}

QuestionFile readQuestionsCsv(const QByteArray &bytes)
{
    return readWhole(bytes, &streamQuestionsCsv);
}

QuestionFile readQuestionsJson(const QByteArray &bytes)
{
    return readWhole(bytes, &streamQuestionsJson);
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
