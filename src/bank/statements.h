#pragma once

#include <QString>

// Every statement the program runs on the bank, in one place. They are joined
// from fixed pieces exactly as the bank has always been asked (every blank is
// part of the text); values travel as parameters ("?"), never in the text.

// One question's whole row; the id is its one parameter.
inline constexpr const char *kQuestionStatement = "select * from tb_test where id= ?";

// The whole bank in bank order: the ids of every question.
inline constexpr const char *kWholeBankStatement = "select id from tb_test";

// What the captions count, in one pass over the bank: every question, the
// four chapters, text and picture questions, and the three answer kinds
// (choice 1, true/false 2, multiple answers 3). Each count is named as the
// scope dialogs select it.
inline constexpr const char *kCountsStatement
    = "select count(*) as questions, sum(bigCategory = 1) as chapter1,"
      " sum(bigCategory = 2) as chapter2, sum(bigCategory = 3) as chapter3,"
      " sum(bigCategory = 4) as chapter4, sum(testCategory = 1) as text,"
      " sum(testCategory = 2) as picture, sum(testType = 1) as choice,"
      " sum(testType = 2) as trueFalse, sum(testType = 3) as multiple from tb_test";

// An exam paper: the ids of up to 100 questions in a random order that the
// engine picks anew for every statement.
inline constexpr const char *kPaperStatement
    = "select id from tb_test order by random() limit 100 ";

// A paper of size questions drawn from the whole bank (kPaperStatement for
// 100); the same naming each question's testType too; and a paper's part
// drawn from the questions of one answer kind ("1", "2" or "3"). The size is
// the program's own number.
QString paperStatement(int size);
QString paperWithKindsStatement(int size);
QString kindPaperStatement(const QString &testType, int size);

// The stored answers and the wrong-question book; the id is the last
// parameter, the answer the first.
inline constexpr const char *kStoreAnswerStatement = "update tb_test set userAnswer=? where id=?";
inline constexpr const char *kMarkWrongStatement = "update tb_test set easyWrong='Y' where  id=?";
inline constexpr const char *kUnmarkWrongStatement = "update tb_test set easyWrong='' where  id=?";
// The answer a question holds, read back after storing it.
inline constexpr const char *kStoredAnswerStatement = "select userAnswer from tb_test where id = ?";
inline constexpr const char *kClearAnswersStatement
    = "update tb_test  set userAnswer='' where userAnswer<>''";

// The picture import: the questions that name a picture, and one picture
// stored (the bytes, then the id).
inline constexpr const char *kPictureSourceStatement
    = "select id,picName from tb_test where picName<>''";
inline constexpr const char *kStorePictureStatement = "update tb_test set pic = ? where id = ?";

// The bank's facts and rules, when it has a tb_info table.
inline constexpr const char *kHasInfoStatement
    = "select count(*) as n from sqlite_master where type='table' and name='tb_info'";
inline constexpr const char *kInfoStatement = "select name, value from tb_info";

// The scope dialogs: each first counts its scope, then selects the ids of
// the same questions. The pieces carry no outside values: the chapter digit
// and the conditions are the program's own, the limit is the engine's own
// count.

// Chapter practice; chapter is the digit "1" to "4".
QString chapterCountStatement(const QString &chapter);
QString chapterIdStatement(const QString &chapter);

// Special-kind practice; condition is one of the kind conditions below.
QString kindCountStatement(const QString &condition);
QString kindIdStatement(const QString &condition);

namespace KindCondition {
inline const QString Text = QStringLiteral(" where testCategory = 1 ");
inline const QString Picture = QStringLiteral(" where testCategory = 2 ");
inline const QString Choice = QStringLiteral(" where testType = 1 ");
inline const QString TrueFalse = QStringLiteral(" where testType = 2 ");
inline const QString Multiple = QStringLiteral(" where testType = 3 ");
} // namespace KindCondition

// Wrong-question practice: the questions of the wrong-question book.
QString wrongBookCountStatement();
QString wrongBookIdStatement();

// The shuffled form of an id statement: the database orders the rows at
// random and the limit of the scope's count keeps every question once.
QString shuffledIdStatement(const QString &idStatement, const QString &rowCount);

// The learner's record (its tables in schema.h). An answer: the time, the
// question's id, the answer, 1 or 0 for right, the mode.
inline constexpr const char *kRecordAnswerStatement
    = "insert into tb_answer (answeredAt, questionId, answer, isRight, mode) values (?, ?, ?, ?, "
      "?)";
// A scored exam; then each question of its paper: the exam's id, the
// position, the question's id, its points, the question's id again (its
// stored answer is the answer given) and 1 or 0 for right.
inline constexpr const char *kRecordExamStatement
    = "insert into tb_exam (startedAt, secondsUsed, score, points, passMark, passed, questions,"
      " minutes) values (?, ?, ?, ?, ?, ?, ?, ?)";
inline constexpr const char *kRecordExamQuestionStatement
    = "insert into tb_examquestion (examId, position, questionId, points, answer, isRight)"
      " values (?, ?, ?, ?, coalesce((select userAnswer from tb_test where id = ?), ''), ?)";

// Whether the bank has the table named by the parameter (n is 0 or 1).
inline constexpr const char *kHasTableStatement
    = "select count(*) as n from sqlite_master where type='table' and name=?";
// The names of the question table's columns (optional ones included).
inline constexpr const char *kQuestionColumnsStatement
    = "select name from pragma_table_info('tb_test')";

// The record read back: the exams, oldest first.
inline constexpr const char *kExamsStatement
    = "select id, startedAt, secondsUsed, score, points, passMark, passed, questions, minutes"
      " from tb_exam order by id";
// The newest exams, at most as many as the one parameter, oldest first; and
// how many there are in all.
inline constexpr const char *kNewestExamsStatement
    = "select * from (select id, startedAt, secondsUsed, score, points, passMark, passed,"
      " questions, minutes from tb_exam order by id desc limit ?) order by id";
inline constexpr const char *kExamCountStatement = "select count(*) as n from tb_exam";
// One exam's paper in the order asked, each question with its row of
// tb_test (NULL when the bank no longer has it); the exam's id is the one
// parameter. With explanation and source, also the optional columns of those
// names.
QString examReviewStatement(bool explanation, bool source);
// Every question in bank order with its chapter and kinds, and its record:
// how often it was answered (tries), how often right (rights) and whether
// the last answer was right (lastRight, NULL when never answered). The
// second for a bank without the record.
inline constexpr const char *kHistoryStatement
    = "select t.id as id, t.bigCategory as chapter, t.testCategory as testCategory,"
      " t.testType as testType, coalesce(r.tries, 0) as tries, coalesce(r.rights, 0) as rights,"
      " r.lastRight as lastRight from tb_test t left join (select questionId, count(*) as tries,"
      " sum(isRight) as rights, isRight as lastRight, max(id) as lastId from tb_answer"
      " group by questionId) r on r.questionId = t.id order by t.rowid";
inline constexpr const char *kHistoryWithoutRecordStatement
    = "select id, bigCategory as chapter, testCategory, testType, 0 as tries, 0 as rights,"
      " null as lastRight from tb_test order by rowid";

// The search: every question's text and options, in bank order.
inline constexpr const char *kSearchTextStatement
    = "select id, question, optionA, optionB, optionC, optionD from tb_test";

// The record's tables as the bank defines them (bank/recordtables.h): what
// stands under a name (type and SQL; the name the one parameter), the
// triggers on a table, and a table's columns.
inline constexpr const char *kSchemaObjectStatement
    = "select type, sql from sqlite_master where type in ('table', 'view') and name = ? collate"
      " nocase";
inline constexpr const char *kTriggersStatement
    = "select name from sqlite_master where type = 'trigger' and tbl_name = ? collate nocase"
      " order by name";
inline constexpr const char *kTableColumnsStatement
    = "select name, type from pragma_table_xinfo(?)";
// What replacing a bank would drop: the rows of a record table (its name is
// the program's own, never the bank's), and the wrong-question book.
QString tableRowsStatement(const QString &table);
inline constexpr const char *kHasWrongBookStatement
    = "select count(*) as n from pragma_table_info('tb_test') where name = 'easyWrong' collate"
      " nocase";
inline constexpr const char *kWrongBookSizeStatement
    = "select count(*) as n from tb_test where easyWrong = 'Y'";
