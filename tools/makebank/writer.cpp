#include "writer.h"

#include "bank/bank.h"
#include "bank/schema.h"
#include "scenes.h"

#include <QtConcurrent/QtConcurrentMap>

namespace {

QVector<QByteArray> encodePictures(const QVector<Question> &questions)
{
    QVector<int> pictureRows;
    for (int i = 0; i < questions.size(); ++i) {
        if (questions.at(i).picture)
            pictureRows.append(i);
    }
    const QList<QByteArray> encoded = QtConcurrent::blockingMapped(
        pictureRows, [&questions](int row) { return jpegBytes(questions.at(row).draw()); });
    QVector<QByteArray> byRow(questions.size());
    for (int i = 0; i < pictureRows.size(); ++i)
        byRow[pictureRows.at(i)] = encoded.at(i);
    return byRow;
}

} // namespace

void writeBank(const QString &path, const QVector<Question> &questions)
{
    const QVector<QByteArray> pictures = encodePictures(questions);

    BankConnection bank(path, BankConnection::Mode::Create);
    bank.exec(QString::fromLatin1(kBankSchema));
    bank.exec(QStringLiteral("begin"));
    const QString insert = QStringLiteral(
        "insert into tb_test (id, bigCategory, testCategory, testType, question, optionA, "
        "optionB, optionC, optionD, Answer, userAnswer, easyWrong, frequency, pic, picName) "
        "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '', '', ?, ?, ?)");
    int pictureNumber = 0;
    for (int i = 0; i < questions.size(); ++i) {
        const Question &q = questions.at(i);
        const QStringList options = q.choice ? q.options : QStringList(4, QString());
        const QString picName
            = q.picture ? QStringLiteral("S%1").arg(++pictureNumber, 4, 10, QChar('0')) : QString();
        bank.exec(insert,
            { i + 1, q.chapter, q.picture ? 2 : 1, q.choice ? 1 : 2, q.text, options.at(0),
                options.at(1), options.at(2), options.at(3), q.answerText(), q.frequency,
                q.picture ? QVariant(pictures.at(i)) : QVariant(), picName });
    }
    bank.exec(QStringLiteral("commit"));
}
