#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

struct sqlite3;

// The least work each measured action can cost: the same statements as the
// program runs, on one connection opened once, with sqlite3 called directly,
// and the same picture bytes decoded. Failures throw std::runtime_error.
//
// With Connections::PerStatement the same statements run the way the
// program's bank layer runs them: each on a connection opened for it and
// closed after it (the picture updates on one connection for all, as the
// import holds one). The difference between the two is what that design
// costs, the page cache that every new connection starts without included.
class Floor
{
public:
    enum class Connections { One, PerStatement };
    explicit Floor(const QString &bankPath, Connections connections = Connections::One);
    ~Floor();
    Floor(const Floor &) = delete;
    Floor &operator=(const Floor &) = delete;

    // The question statement for one id, every column read; its picture
    // decoded when decodePicture is set and it has one. Returns the picture bytes.
    QByteArray pointQuery(qint64 id, bool decodePicture = true);
    // A chapter list: clearing the stored answers, the chapter's count
    // statement and its id statement (every id read), its first question.
    void chapterList(const QString &chapter);
    // Clearing the stored answers, reading the bank's rules, drawing a paper,
    // showing its first question.
    void examStart();
    // What opening another bank must do: open it, see that it holds the
    // question table, clear its stored answers, read its ids in bank order
    // and its tb_info, show its first question. On a connection of its own
    // (one for each statement with Connections::PerStatement).
    void bankSwitch(const QString &bankPath);
    // One stored answer in its own transaction.
    void storeAnswer(qint64 id, const QString &answer);
    // Clearing every stored answer in one transaction.
    void clearAnswers();
    // An explicit transaction around the next statements (no commit).
    void begin();
    void commit();
    void rollback();
    // One single-row picture update per entry, one transaction each.
    void storePictures(const QVector<QPair<qint64, QByteArray>> &pictures);
    // Every question that names a picture: its id and picName, in bank order.
    QVector<QPair<qint64, QString>> pictureNames();
    // No question holds a picture (one transaction).
    void clearPictures();

private:
    class Use;
    void exec(const char *sql);
    QString m_path;
    Connections m_connections;
    sqlite3 *m_db = nullptr;
};
