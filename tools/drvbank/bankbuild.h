#pragma once

#include "rowcheck.h"

#include <QMap>
#include <QString>
#include <QVector>
#include <memory>

class BankConnection;
class PictureFiles;
class QTemporaryFile;

struct BuildResult
{
    int questions = 0;
    int pictures = 0;
};

// What a new bank holds.
struct BankContent
{
    QVector<BankQuestion> questions; // ids 1..N in this order
    OptionalColumns columns; // tb_test's optional text columns: explanation, source
    QMap<QString, QString> info; // tb_info; no table when empty
    const PictureFiles *pictures = nullptr; // where each picture's file is; none: pic empty
};

// Writes a new bank file at output with this content (userAnswer and
// easyWrong empty; an empty explanation or source is NULL), and, with
// pictures, stores each picture question's file through the picture
// import's own routine. An output that is a link names the file it leads
// to, which is replaced; the link stays. Everything is built in a temporary
// file beside that file (".<name>.drvbank-<process id>-XXXXXX", its journal
// in memory), which replaces it only when it is complete: on any failure
// (BankError is thrown) it is left as it was and no other file remains.
// Temporary files that an import killed before its end left there are
// removed first.
BuildResult buildBank(const QString &output, const BankContent &content);

// The same, a question at a time, so that the questions need not be held:
// the constructor starts the temporary file beside the target (removing
// leftovers; throws BankError), add() writes each question, finish() puts
// the bank in place. A builder destroyed unfinished removes its file.
class BankBuilder
{
public:
    explicit BankBuilder(const QString &output);
    ~BankBuilder();
    BankBuilder(const BankBuilder &) = delete;
    BankBuilder &operator=(const BankBuilder &) = delete;

    // tb_test's optional columns, before or between questions: a column
    // added later is NULL in the questions before.
    void addColumns(OptionalColumns columns);
    void add(const BankQuestion &question);
    BuildResult finish(const QMap<QString, QString> &info, const PictureFiles *pictures);

private:
    QString m_target;
    std::unique_ptr<QTemporaryFile> m_temporary;
    std::unique_ptr<BankConnection> m_bank; // closed before the file goes
    OptionalColumns m_columns;
    QString m_insert;
    int m_questions = 0;
    int m_pictureQuestions = 0;
};
