/*
 * Fits the folder caption to a label box. It tries word-boundary wrapping, then wrapping anywhere,
 * and then shortens the folder from its middle with an ellipsis. Each test goes through
 * FolderLabel's own line breaking and line height.
 */
#include "windows/import/foldercaption.h"

#include "windows/import/folderlabel.h"

#include <QFontMetrics>

bool captionFits(const QString &text, const QFont &font, QSize box, QTextOption::WrapMode mode)
{
    const QStringList lines = FolderLabel::wrappedLines(text, font, box.width(), mode);
    const QFontMetrics metrics(font);
    for (const QString &line : lines) {
        // Trimmed so that spaces left at a break do not count; a line that is still too wide is
        // one the layout could not break.
        if (metrics.horizontalAdvance(line.trimmed()) > box.width())
            return false;
    }
    return FolderLabel::lineHeight(font) * lines.size() <= box.height();
}

FolderCaption folderCaption(const QString &folder, const QFont &font, QSize box)
{
    const QString prefix = QString::fromUtf8(kFolderCaptionPrefix);
    for (const auto mode :
        { QTextOption::WrapAtWordBoundaryOrAnywhere, QTextOption::WrapAnywhere }) {
        if (captionFits(prefix + folder, font, box, mode))
            return { prefix + folder, mode };
    }
    // Drop characters from the middle of the folder until the caption fits.
    QString caption = prefix + folder;
    // For a 9-character folder, keep 8 gives a head of 4 and a tail of 4, keep 7 gives 3 and 4,
    // and so on down to 2. If none fits, the last caption tried is returned.
    for (int keep = int(folder.size()) - 1; keep > 1; --keep) {
        const int head = keep / 2;
        caption = prefix + folder.left(head) + QChar(0x2026) + folder.right(keep - head);
        if (captionFits(caption, font, box, QTextOption::WrapAnywhere))
            break;
    }
    return { caption, QTextOption::WrapAnywhere };
}
