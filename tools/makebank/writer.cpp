/*
 * Turns the composed questions into a question file and picture files. encodePictures draws and
 * encodes the image of every picture question in parallel, writeRows names those pictures in bank
 * order and writes them, and rowOf converts each question into a text row with its id and picture
 * name. Pictures are written as they are named, before the question file, so a failure part-way
 * leaves the earlier pictures and no question file.
 */
#include "writer.h"

#include "questionfile.h"
#include "scenes.h"

#include <QDir>
#include <QFile>
#include <QtConcurrent/QtConcurrentMap>
#include <stdexcept>

namespace {

// Only rows with a picture are mapped. blockingMapped returns results in the order of pictureRows,
// which the scatter below relies on, and rows without a picture keep an empty QByteArray.
// Capturing questions by reference holds because the call blocks until every worker is done.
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

// Plain writes: the files are a step on the way to a bank, which is the one
// file put safely in place.
void writeFile(const QString &path, const QByteArray &bytes)
{
    // The QFile closes on leaving scope; a short write is reported the same way as a failed open.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw std::runtime_error(
            QStringLiteral("cannot write %1: %2").arg(path, file.errorString()).toStdString());
}

QuestionText rowOf(const Question &q, int id, const QString &picName)
{
    QuestionText row;
    row.id = QString::number(id);
    row.chapter = QString::number(q.chapter);
    // A question with multiple set is written as multiple-answer even if choice is also set.
    row.kind = QLatin1String(q.multiple ? kKindMultiple : q.choice ? kKindChoice : kKindTrueFalse);
    row.question = q.text;
    // Only choice and multiple-answer rows get options, and then all four are read, so such a
    // question needs at least four options.
    if (q.choice || q.multiple) {
        for (int o = 0; o < 4; ++o)
            row.options[size_t(o)] = q.options.at(o);
    }
    row.answer = q.answerText();
    row.frequency = QString::number(q.frequency);
    row.picture = picName;
    row.source = q.source;
    row.explanation = q.explanation;
    return row;
}

} // namespace

void writeRows(
    const QString &rowsPath, const QString &pictureFolder, const QVector<Question> &questions)
{
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(pictureFolder))
        throw std::runtime_error("cannot create the folder " + pictureFolder.toStdString());
    const QVector<QByteArray> pictures = encodePictures(questions);
    QVector<QuestionText> rows;
    int pictureNumber = 0;
    for (int i = 0; i < questions.size(); ++i) {
        const Question &q = questions.at(i);
        QString picName;
        if (q.picture) {
            // Numbered over picture questions only: if questions 2 and 5 are the first with
            // pictures, they get S0001 and S0002. The width of 4 is a minimum, so the
            // ten-thousandth picture would be S10000.
            picName = QStringLiteral("S%1").arg(++pictureNumber, 4, 10, QChar('0'));
            writeFile(
                QDir(pictureFolder).filePath(picName + QStringLiteral(".JPEG")), pictures.at(i));
        }
        // Ids start at 1 and follow bank order.
        rows.append(rowOf(q, i + 1, picName));
    }
    writeFile(rowsPath, writeQuestionsCsv(rows));
}
