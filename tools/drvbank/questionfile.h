#pragma once

#include "questiontext.h"
#include "textcoding.h"

#include <QByteArray>
#include <QVector>
#include <climits>

class QIODevice;

// Reading and writing the open text format (docs/bank-format.md): CSV with a
// header line or a JSON array of objects, one question each, in UTF-8 or GBK
// (textcoding.h). Reading checks the file's shape only (columns, fields,
// types); what the values mean is checked by rowcheck.h. Problems are in
// Chinese, each with the column or field it is about.

struct QuestionFile
{
    QVector<QuestionText> questions;
    QVector<LineProblem> problems; // empty when the file could be read
    OptionalColumns columns; // the optional text columns the file has
    TextEncoding encoding = TextEncoding::Utf8; // how the file was read
};

enum class FileFormat { Csv, Json, Unknown };
// By the file name's extension, ".csv" or ".json" in any letter case.
FileFormat formatOfFile(const QString &fileName);

// A file read a question at a time, so that its size does not decide the
// memory: each question (and each problem of a row) is handed on in file
// order as soon as it is read, and forgotten.
class QuestionSink
{
public:
    virtual ~QuestionSink() = default;
    // The optional columns the file has: before the first question of a CSV
    // file, and again before a JSON question that names one more.
    virtual void columns(OptionalColumns columns) = 0;
    virtual void question(const QuestionText &question) = 0;
    // A row that could not be read as a question (fields, an unnamed column).
    virtual void problem(const LineProblem &problem) = 0;
};

// What a streamed file said of itself. problems refuse the whole file (its
// encoding, its header, its syntax); whatever was handed on before counts
// for nothing then. The first `keep` are listed, the rest counted.
struct QuestionStream
{
    TextEncoding encoding = TextEncoding::Utf8;
    QVector<LineProblem> problems;
    int moreProblems = 0;
};

// The file must be open and able to seek (it is read twice: once for its
// encoding, once for its questions). A CSV file is read a record at a time;
// a JSON file is held as its bytes and read a question at a time.
QuestionStream streamQuestionsCsv(QIODevice &file, QuestionSink &sink, int keep = INT_MAX);
QuestionStream streamQuestionsJson(QIODevice &file, QuestionSink &sink, int keep = INT_MAX);

// A CSV file's rows with no content (bare commas, as a spreadsheet leaves
// them at the end) are skipped like blank lines; so is a column without a
// name whose cells are all empty.
QuestionFile readQuestionsCsv(const QByteArray &bytes);
QuestionFile readQuestionsJson(const QByteArray &bytes);

// The column names of the CSV form, in the order written.
QStringList csvColumns(OptionalColumns columns);

// The column a CSV header names: its English name in any letter case, or a
// Chinese word a teacher writes for it (序号/编号, 章节, 题型, 题目/试题,
// 选项A-D or A-D, 答案/正确答案, 频率, 图片, 解析, 出处; docs/bank-format.md
// lists them all), blanks and full-width letters allowed. Empty when it names
// none.
QString columnOfHeader(const QString &header);
// The Chinese word the CSV form writes over a column ("题目" for question).
QString chineseHeader(const QString &column);

// The words of a written CSV file's header line.
enum class HeaderWords { English, Chinese };

// The questions as a file with LF line ends. An optional column (field) is
// written when columns asks for it or a question has a value in it. JSON is
// always UTF-8.
QByteArray writeQuestionsCsv(const QVector<QuestionText> &questions, OptionalColumns columns = {},
    TextEncoding encoding = TextEncoding::Utf8, HeaderWords headers = HeaderWords::English);
QByteArray writeQuestionsJson(const QVector<QuestionText> &questions, OptionalColumns columns = {});
