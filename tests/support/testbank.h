#pragma once

#include <QByteArray>
#include <QColor>
#include <QMap>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <QVector>

// One row of tb_test for a fixture bank. Text is written in code page 936.
struct QuestionRow
{
    int id = 0;
    QVariant bigCategory = 1;
    QVariant testCategory = 1; // 1 text, 2 picture
    QVariant testType = 1; // 1 choice, 2 true/false
    QString question;
    QString optionA, optionB, optionC, optionD;
    QString answer;
    QVariant userAnswer = QString();
    QVariant easyWrong = QString();
    QVariant frequency = 1;
    QByteArray pic; // empty: NULL
    QVariant picName = QString();
};

// n rows: odd ids choice questions with answer "A".."D" cycling, even ids
// true/false questions ("对" for ids divisible by 4, else "错"); every third
// row a picture question with a real JPEG. Chapters cycle 1..4.
QVector<QuestionRow> sampleRows(int n);

// 902 questions at the counts the program's designed captions state:
// chapters 337/269/187/109, 450 text and 452 picture questions, 547 choice
// and 355 true/false questions; every picture a real JPEG.
QVector<QuestionRow> designedRows();

// A multiple-answer question (testType 3) with four options and the given
// right letters ("ABD").
QuestionRow multipleRow(int id, const QString &answer);
// n questions of subject four: by id, two true/false, two choice and one
// multiple-answer question in every five (the sample rows' answers; the
// multiple answers cycle through two to four letters); chapters cycle 1..4.
QVector<QuestionRow> subjectFourRows(int n);
// Subject four's rules: 50 questions (20 true/false, 20 choice, 10 multiple
// answers) of 2 points, 30 minutes, 90 to pass.
QMap<QString, QString> subjectFourInfo();

// A real JPEG (or PNG) picture of the given size.
QByteArray jpegBytes(QSize size = QSize(120, 80), QColor color = Qt::blue);
QByteArray pngBytes(QSize size = QSize(120, 80), QColor color = Qt::red);
// A progressive JPEG of one flat colour with `scans` scans in all (at least
// its own ten): its last, near-empty scan repeated, as a picture made to keep
// the decoder busy has them. It decodes all the same.
QByteArray progressiveJpegBytes(QSize size, int scans);

// Writes dir/drv2013.db with the bank's schema and these rows.
QString createBank(const QString &dir, const QVector<QuestionRow> &rows);
// Gives the bank a tb_info table with these rows (texts in code page 936).
void setBankInfo(const QString &dbPath, const QMap<QString, QString> &info);

// Gives the bank the optional columns explanation and source, filled for
// every question: "解析<id>：…" and "《道路交通安全法》第<id>条".
void addExplanations(const QString &dbPath);
QString explanationOf(int id);
QString sourceOf(int id);

// Direct reads and writes for assertions, independent of the program's bank layer.
QVariant bankValue(
    const QString &dbPath, const QString &sql); // first column of first row; text decoded from GBK
void bankExec(const QString &dbPath, const QString &sql);
// Everything a bank holds for the trainer as one text, to compare two banks:
// every column of every question in id order (by name, so that the columns'
// order in the table does not count; explanation and source when the table
// has them, NULL apart from empty), then tb_info's rows when it has the table.
QString bankDump(const QString &dbPath);
// One column of one question, as text.
QString stored(const QString &dbPath, int id, const char *column = "userAnswer");
QString stored(const QString &dbPath, const QString &id, const char *column = "userAnswer");
// The number of questions in the wrong-question book.
int bookSize(const QString &dbPath);

// The real-world bank in ../shared/realbank, copied into dir; empty when absent.
QString realBankSource(); // path of the read-only original, or empty
QString copyRealBank(const QString &dir);

// A temporary folder that is the current directory while the object lives.
class BankDir
{
public:
    BankDir();
    ~BankDir();
    QString path() const { return m_dir.path(); }
    QString bankPath() const;
    bool isValid() const { return m_dir.isValid(); }

private:
    QTemporaryDir m_dir;
    QString m_oldCwd;
};

// Records the program's message boxes instead of showing them.
class MessageLog
{
public:
    MessageLog();
    ~MessageLog();
    QStringList errors;
    QStringList messages;
    void clear()
    {
        errors.clear();
        messages.clear();
    }
};
