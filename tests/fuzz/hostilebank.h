#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>
#include <cstddef>
#include <cstdint>

// Banks that no honest tool would write: any schema, any value type in any
// column, texts that are huge, hold NUL bytes or are no code page 936, ids
// that are text, negative or huge, pictures that are truncated, no pictures
// at all or that claim a size no memory could hold. The fuzz target builds
// them from arbitrary bytes, the hostile-bank tests by hand; both then drive
// the program over them (hostiledrive.h).

struct HostileValue
{
    enum Kind { Null, Integer, Real, Text, Blob };
    Kind kind = Null;
    qint64 integer = 0;
    double real = 0;
    QByteArray bytes; // text bytes as stored (no encoding applied), or blob bytes

    static HostileValue null() { return {}; }
    static HostileValue number(qint64 n) { return { Integer, n, 0, {} }; }
    static HostileValue realNumber(double r) { return { Real, 0, r, {} }; }
    static HostileValue text(const QByteArray &b) { return { Text, 0, 0, b }; }
    static HostileValue blob(const QByteArray &b) { return { Blob, 0, 0, b }; }
};

struct HostileBank
{
    enum class Schema {
        Program, // the program's own table
        Untyped, // the same columns without declared types: id may be anything
        MissingColumns, // no Answer, no pic
        NoTable, // a file with another table only
    };
    Schema schema = Schema::Program;
    // Values in the order of hostileColumns(); rows the engine refuses (a
    // text id in the program's table, a repeated id) are left out.
    QVector<QVector<HostileValue>> rows;

    // The bank's rules (tb_info: name, value) when hasInfo; any values.
    bool hasInfo = false;
    QVector<QVector<HostileValue>> info;
    // The learner's record (tb_answer, tb_exam, tb_examquestion) when
    // hasRecord, in the program's columns; untyped: without declared types.
    bool hasRecord = false;
    bool recordUntyped = false;
    QVector<QVector<HostileValue>> answers; // id, answeredAt, questionId, answer, isRight, mode
    QVector<QVector<HostileValue>> exams; // id, startedAt, secondsUsed, score, points,
                                          // passMark, passed, questions, minutes
    QVector<QVector<HostileValue>> examQuestions; // examId, position, questionId, points,
                                                  // answer, isRight
    // Banks beside it for the bank switch: a copy of this one and a file
    // that is no bank.
    bool otherBanks = false;
};

// id, bigCategory, testCategory, testType, question, optionA..D, Answer,
// userAnswer, easyWrong, frequency, pic, picName.
const QStringList &hostileColumns();
int hostileColumn(const char *name);

// A sound row for that id: a choice question "A", no picture.
QVector<HostileValue> soundRow(qint64 id);

// Pictures that go wrong in every way the decoder must survive.
namespace HostilePicture {
QByteArray jpeg(); // a small, sound JPEG
QByteArray png(); // a small, sound PNG
QByteArray truncated(); // the JPEG cut in the middle of its data
QByteArray notAPicture(); // text bytes
QByteArray jpegClaiming(int width, int height); // a JPEG header with that size
QByteArray pngClaiming(int width, int height); // a PNG with that size, valid checksums
} // namespace HostilePicture

// Reads a bank description from arbitrary bytes; every input gives a bank.
HostileBank bankFromBytes(const uint8_t *data, size_t size, size_t *used);

// The banks beside the bank that writeHostileBank may write (when otherBanks).
QStringList hostileOtherBanks();

// Writes path (replacing it) as the description says, and beside it the
// picture folder Vestrel驾考图片 that the import reads: for every row whose
// picName makes a file name, <picName>.JPEG holding the row's pic when that is
// a blob, else a sound JPEG. Returns false when the bank cannot be made.
bool writeHostileBank(const QString &path, const HostileBank &bank);
