#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

struct sqlite3;

// The least work each measured action can cost: the same statements as the
// program runs, on one connection opened once, with sqlite3 called directly,
// and the same picture bytes decoded. Failures throw std::runtime_error.
class Floor
{
public:
    explicit Floor(const QString &bankPath);
    ~Floor();
    Floor(const Floor &) = delete;
    Floor &operator=(const Floor &) = delete;

    // The question statement for one id, every column read; its picture
    // decoded when decodePicture is set and it has one. Returns the picture bytes.
    QByteArray pointQuery(qint64 id, bool decodePicture = true);
    // A chapter's count statement and its id statement, every id read.
    void countAndIds(const QString &chapter);
    // Clearing the stored answers, drawing a paper, showing its first question.
    void examStart();
    // One stored answer in its own transaction.
    void storeAnswer(qint64 id, const QString &answer);
    // Clearing every stored answer in one transaction.
    void clearAnswers();
    // An explicit transaction around the next statements (no commit).
    void begin();
    void rollback();
    // One single-row picture update per entry, one transaction each.
    void storePictures(const QVector<QPair<qint64, QByteArray>> &pictures);
    // Preparing and finalizing the question statement (no step).
    void prepareOnly();

private:
    void exec(const char *sql);
    sqlite3 *m_db = nullptr;
};

// What opening and closing one connection adds to a statement: a connection
// opened, the question statement prepared (which reads the schema on a new
// connection), finalized and the connection closed, less the same prepare
// on an open connection. Median over many runs, in milliseconds.
double connectionCostMs(const QString &bankPath, int runs);

// What the commit of a one-row update adds: the update in its own
// transaction less the same update inside an open one. Median, in ms.
double commitCostMs(const QString &bankPath, int runs);
