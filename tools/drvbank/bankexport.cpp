/*
 * Reads every question of a bank's tb_test into rows of the text format, with the stored pictures
 * on request. Any row the format cannot express is refused by throwing a BankError that carries
 * the question id. The table's columns are looked up first, so explanation and source are selected
 * only where they exist. Texts are taken through heldText, so undecodable bytes survive as
 * replacement characters. Pictures are gathered by name in a hash, which also catches two
 * different pictures under one name. tb_info is read last, through readBankInfo.
 */
#include "bankexport.h"

#include "bank/bank.h"
#include "bank/bankerror.h"
#include "bank/codepage.h"
#include "core/bankinfo.h"
#include "core/pictureimport.h"
#include "translation.h"

#include <QHash>

namespace {

[[noreturn]] void refuse(const QString &id, const QString &why)
{
    throw BankError(Drvbank::tr("第 %1 题：%2").arg(id, why));
}

// A text column as the bank holds it. Bytes that are no code page 936 text
// (a character cut in half at the end, say) show as U+FFFD each, so that the
// fault is in the file (and an import refuses it with its line) instead of
// vanishing on the way.
QString heldText(const ResultTable &rows, const QString &column)
{
    // Non-text values and valid code page 936 text go through rows.text unchanged; only invalid
    // text is decoded by hand below.
    const ResultTable::Value &value = rows.value(column);
    if (value.kind != ResultTable::Value::Text || isValidCodePage(value.bytes))
        return rows.text(column);
    const QByteArray &bytes = value.bytes;
    QString text;
    // An ASCII byte is one character, and a lead byte takes its following byte when the two form
    // valid code page 936; any other lone byte becomes one U+FFFD. For example, the bytes 41 B0 (a
    // lead byte cut off at the end) give "A" and then one U+FFFD, since mid(1, 2) yields only one
    // byte.
    for (qsizetype i = 0; i < bytes.size();) {
        const QByteArray pair = bytes.mid(i, 2);
        if (uchar(bytes[i]) < 0x80) {
            text += QLatin1Char(bytes[i]);
            ++i;
        } else if (pair.size() == 2 && isValidCodePage(pair)) {
            text += fromCodePage(pair);
            i += 2;
        } else {
            text += QChar(QChar::ReplacementCharacter);
            ++i;
        }
    }
    return text;
}

} // namespace

ExportedBank exportBank(const QString &bankPath, bool withPictures)
{
    BankConnection bank(bankPath);
    ExportedBank exported;
    QString optional;
    ResultTable columns = bank.query(QStringLiteral("pragma table_info(tb_test)"));
    for (; !columns.eof(); columns.next()) {
        const QString name = columns.text(QStringLiteral("name"));
        if (name.compare(QLatin1String("explanation"), Qt::CaseInsensitive) == 0)
            exported.columns.explanation = true;
        else if (name.compare(QLatin1String("source"), Qt::CaseInsensitive) == 0)
            exported.columns.source = true;
    }
    if (exported.columns.explanation)
        optional += QStringLiteral(", explanation");
    if (exported.columns.source)
        optional += QStringLiteral(", source");
    // Counted first: a view that never ends is given up by the work budget
    // before its rows fill memory.
    bank.query(QStringLiteral("select count(*) from tb_test"));
    ResultTable rows = bank.query(QStringLiteral(
        "select id, bigCategory, testCategory, testType, question, optionA, optionB, optionC, "
        "optionD, Answer, frequency, picName, pic%1 from tb_test")
                                      .arg(optional));

    QHash<QString, QByteArray> pictureOf;
    for (; !rows.eof(); rows.next()) {
        QuestionText q;
        q.id = rows.text(QStringLiteral("id"));
        q.chapter = rows.text(QStringLiteral("bigCategory"));
        const QString testType = rows.text(QStringLiteral("testType"));
        // testType maps to the format's kinds as 1 choice, 2 true/false and 3 multiple; any other
        // value, an empty one included, stops the whole export.
        if (testType == QLatin1String("1"))
            q.kind = QLatin1String(kKindChoice);
        else if (testType == QLatin1String("2"))
            q.kind = QLatin1String(kKindTrueFalse);
        else if (testType == QLatin1String("3"))
            q.kind = QLatin1String(kKindMultiple);
        else
            refuse(q.id, Drvbank::tr("testType“%1”不是 1、2 或 3").arg(testType));
        q.question = heldText(rows, QStringLiteral("question"));
        static const char *const optionColumns[] = { "optionA", "optionB", "optionC", "optionD" };
        for (size_t i = 0; i < q.options.size(); ++i)
            q.options[i] = heldText(rows, QLatin1String(optionColumns[i]));
        q.answer = heldText(rows, QStringLiteral("Answer"));
        q.frequency = rows.text(QStringLiteral("frequency"));
        q.picture = heldText(rows, QStringLiteral("picName"));
        if (exported.columns.explanation)
            q.explanation = heldText(rows, QStringLiteral("explanation"));
        if (exported.columns.source)
            q.source = heldText(rows, QStringLiteral("source"));

        const QString testCategory = rows.text(QStringLiteral("testCategory"));
        // testCategory must be 1 with no picName, or 2 with one; the format knows a picture
        // question only by its name, so any other pairing is refused.
        if (testCategory == QLatin1String("2") && q.picture.isEmpty())
            refuse(q.id, Drvbank::tr("图片题（testCategory 2）没有 picName"));
        if (testCategory == QLatin1String("1") && !q.picture.isEmpty()) {
            refuse(q.id, Drvbank::tr("文字题（testCategory 1）却有 picName“%1”").arg(q.picture));
        }
        if (testCategory != QLatin1String("1") && testCategory != QLatin1String("2")) {
            refuse(q.id, Drvbank::tr("testCategory“%1”既不是 1 也不是 2").arg(testCategory));
        }

        const ResultTable::Value &pic = rows.value(QStringLiteral("pic"));
        // Only a blob in pic counts as a stored picture; a NULL or text value passes without these
        // checks, and no bytes are listed for it.
        if (withPictures && pic.kind == ResultTable::Value::Blob) {
            if (q.picture.isEmpty())
                refuse(q.id, Drvbank::tr("存着图片，却没有给图片文件起名的 picName"));
            // The same names as the import refuses: none may write outside
            // the folder or become another file's name.
            const QString nameProblem = storedPictureNameProblem(rows);
            if (!nameProblem.isEmpty())
                refuse(q.id, nameProblem);
            // The first picture under a name is kept and listed; a later question with that name
            // must hold the same bytes, so the list has one entry per name.
            const auto known = pictureOf.constFind(q.picture);
            if (known == pictureOf.constEnd()) {
                pictureOf.insert(q.picture, pic.bytes);
                exported.pictures.append({ q.picture, pic.bytes });
            } else if (*known != pic.bytes) {
                refuse(q.id, Drvbank::tr("picName“%1”在前面的题里是另一张图片").arg(q.picture));
            }
        }
        exported.questions.append(q);
    }
    exported.info = readBankInfo(bankPath).values();
    return exported;
}
