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

// JPEG markers (ITU T.81, B.1.1.3): a marker is 0xFF and a code; these stand
// alone, every other marker is followed by the length of its segment. Inside
// a scan's coded data 0xFF is followed by 0 (a stuffed byte) or a restart
// marker, so the next other marker ends the scan.
constexpr uchar kStartOfImage = 0xD8;
constexpr uchar kEndOfImage = 0xD9;
constexpr uchar kStartOfScan = 0xDA;

bool isRestart(uchar code)
{
    return code >= 0xD0 && code <= 0xD7;
}

} // namespace

int jpegScanCount(const QByteArray &bytes)
{
    const auto at = [&](qsizetype i) { return uchar(bytes.at(i)); };
    const qsizetype size = bytes.size();
    if (size < 4 || at(0) != 0xFF || at(1) != kStartOfImage)
        return 0;
    int scans = 0;
    qsizetype i = 2;
    while (i + 1 < size) {
        if (at(i) != 0xFF) {
            ++i; // stray bytes between segments: the decoder skips them too
            continue;
        }
        const uchar code = at(i + 1);
        if (code == 0xFF) { // fill byte
            ++i;
            continue;
        }
        if (code == kEndOfImage)
            break;
        if (code == 0x01 || isRestart(code)) {
            i += 2;
            continue;
        }
        if (i + 3 >= size)
            break;
        const qsizetype length = (qsizetype(at(i + 2)) << 8) | at(i + 3);
        i += 2 + length;
        if (code != kStartOfScan)
            continue;
        ++scans;
        // The coded data runs to the next marker that is neither a stuffed
        // byte nor a restart marker.
        while (i + 1 < size && !(at(i) == 0xFF && at(i + 1) != 0 && !isRestart(at(i + 1))))
            ++i;
    }
    return scans;
}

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
    // Counted before decoding: a picture of many near-empty scans would keep
    // the decoder busy for minutes.
    const qint64 scans = jpegScanCount(bytes);
    const qint64 pixels = size.isValid() ? qint64(size.width()) * size.height() : 0;
    if (scans * (pixels + kJpegScanOverhead) > kMaxJpegDecodeWork)
        throw BankError(QStringLiteral("Picture too costly to decode: %1 scans over %2 x %3 pixels")
                            .arg(scans)
                            .arg(qMax(size.width(), 0))
                            .arg(qMax(size.height(), 0)));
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
