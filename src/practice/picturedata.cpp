/*
 * Decodes question pictures read from an in-memory buffer, with the format found from the content.
 * A failed read or a null image throws BankError carrying the reader's message.
 */
#include "practice/picturedata.h"

#include "bank/bankerror.h"

#include <QBuffer>
#include <QImageReader>

QImage decodeQuestionPicture(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    QImage image;
    if (!reader.read(&image) || image.isNull())
        throw BankError(QStringLiteral("Picture could not be read: ") + reader.errorString());
    return image;
}
