#include "core/picturedata.h"

#include "bank/bankerror.h"
#include "bank/resulttable.h"
#include "core/question.h"

#include <QBuffer>
#include <QImageReader>

namespace {

// Question pictures are a few hundred pixels wide (the largest known is about
// 1,700 x 700). 32 MB holds about 2,900 x 2,900 pixels, far beyond them, and
// keeps bytes that claim a picture of any size from taking the memory.
constexpr int kAllocationLimitMb = 32;

} // namespace

QImage decodeQuestionPicture(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    reader.setAllocationLimit(kAllocationLimitMb);
    // The size its header claims, refused before anything is allocated; the
    // decoder's own limit covers pictures whose size shows only later.
    const QSize size = reader.size();
    if (size.isValid()
        && qint64(size.width()) * size.height() * 4 > qint64(kAllocationLimitMb) * 1024 * 1024)
        throw BankError(QStringLiteral("Picture too large: %1 x %2 pixels")
                            .arg(size.width())
                            .arg(size.height()));
    QImage image;
    if (!reader.read(&image) || image.isNull())
        throw BankError(QStringLiteral("Picture could not be read: ") + reader.errorString());
    return image;
}

QImage questionPicture(const Question &q, const ResultTable &row)
{
    if (q.isTextQuestion())
        return {};
    const QByteArray bytes = row.blob(QStringLiteral("pic"));
    if (bytes.isEmpty())
        return {};
    return decodeQuestionPicture(bytes);
}
