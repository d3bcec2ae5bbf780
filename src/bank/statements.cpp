/*
 * Builds the statements whose text depends on a chapter, a kind condition, a count or a size by
 * joining fixed pieces. The results go to the bank as they are, so every blank inside a piece
 * stays part of the statement's text.
 */
#include "bank/statements.h"

namespace {

const QString kCountPiece = QStringLiteral(" select count(*) as rowcount from  tb_test ");
const QString kChapterCondition = QStringLiteral(" where bigCategory = ");
const QString kChapterIdPiece = QStringLiteral(" select id from tb_test  where bigCategory = ");
const QString kKindIdPiece = QStringLiteral(" select id from tb_test ");
const QString kWrongBookCount
    = QStringLiteral(" select count(*) as rowCount from tb_test where easyWrong='Y'  ");
const QString kWrongBookIds = QStringLiteral(" select id from tb_test where easyWrong='Y' ");
const QString kShufflePiece = QStringLiteral(" order by random() limit ");

} // namespace

QString chapterCountStatement(const QString &chapter)
{
    // For chapter "3" this gives " select count(*) as rowcount from  tb_test  where bigCategory =
    // 3".
    return kCountPiece + kChapterCondition + chapter;
}

QString chapterIdStatement(const QString &chapter)
{
    return kChapterIdPiece + chapter;
}

QString kindCountStatement(const QString &condition)
{
    return kCountPiece + condition;
}

QString kindIdStatement(const QString &condition)
{
    return kKindIdPiece + condition;
}

QString wrongBookCountStatement()
{
    return kWrongBookCount;
}

QString wrongBookIdStatement()
{
    return kWrongBookIds;
}

QString shuffledIdStatement(const QString &idStatement, const QString &rowCount)
{
    // The limit is the scope's own count, for example 35 for a chapter of 35 questions, so the
    // random order draws each of them once.
    return idStatement + kShufflePiece + rowCount;
}

QString paperStatement(int size)
{
    return QStringLiteral("select id from tb_test order by random() limit %1 ").arg(size);
}

QString paperWithKindsStatement(int size)
{
    return QStringLiteral("select id, testType from tb_test order by random() limit %1 ").arg(size);
}

QString kindPaperStatement(const QString &testType, int size)
{
    // Only the kinds' own digits reach the text.
    const QString kind = testType == QLatin1String("1") || testType == QLatin1String("3")
        ? testType
        : QStringLiteral("2");
    // Any testType other than "1" or "3", say "7" or an empty text, asks for kind 2.
    return QStringLiteral("select id, testType from tb_test where testType = %1 order by random() "
                          "limit %2 ")
        .arg(kind)
        .arg(size);
}

QString examReviewStatement(bool explanation, bool source)
{
    // The answer given is named "given" because ResultTable finds columns regardless of letter
    // case, so "answer" would be taken for tb_test's "Answer".
    QString columns = QStringLiteral(
        "select q.position as position, q.questionId as questionId, q.points as points,"
        " q.answer as given, q.isRight as isRight, t.id as id, t.testType as testType,"
        " t.testCategory as testCategory, t.question as question, t.optionA as optionA,"
        " t.optionB as optionB, t.optionC as optionC, t.optionD as optionD, t.Answer as Answer,"
        " t.userAnswer as userAnswer, t.frequency as frequency");
    if (explanation)
        columns += QStringLiteral(", t.explanation as explanation");
    if (source)
        columns += QStringLiteral(", t.source as source");
    return columns
        + QStringLiteral(" from tb_examquestion q left join tb_test t on t.id = q.questionId"
                         " where q.examId = ? order by q.position");
}

QString tableRowsStatement(const QString &table)
{
    // The name is put in double quotes, the SQL form for an identifier, so it is read as a table
    // name and not as a string or a keyword.
    return QStringLiteral("select count(*) as n from \"%1\"").arg(table);
}
