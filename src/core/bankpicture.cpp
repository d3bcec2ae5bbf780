/*
 * Looks up one question row by id and, when a row is found, builds its picture from that row.
 */
#include "core/bankpicture.h"

#include "bank/bank.h"
#include "bank/statements.h"
#include "core/picturedata.h"
#include "core/question.h"

QImage bankQuestionPicture(const QString &id)
{
    const ResultTable row = QueryBank(QLatin1String(kQuestionStatement), { id });
    if (row.eof())
        return {};
    return questionPicture(readQuestion(row), row);
}
