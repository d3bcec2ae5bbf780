/*
 * Fills a picture box from the row's "pic" column. The question's kind is checked first, then the
 * stored bytes. Only decoded bytes reach the box, and stretching is set after the new image.
 */
#include "practice/questionpicture.h"

#include "bank/resulttable.h"
#include "platform/picturebox.h"
#include "practice/picturedata.h"
#include "practice/question.h"

void showQuestionPicture(PictureBox *box, const Question &q, const ResultTable &row)
{
    if (q.isTextQuestion()) {
        box->clearImage();
        return;
    }
    const QByteArray bytes = row.blob(QStringLiteral("pic"));
    if (bytes.isEmpty()) {
        // No picture stored: never leave the previous question's picture up.
        box->clearImage();
        return;
    }
    box->setImage(decodeQuestionPicture(bytes));
    box->setFit(PictureBox::Fit::Stretch);
}
