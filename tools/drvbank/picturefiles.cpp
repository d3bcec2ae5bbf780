/*
 * Finds and checks the picture files that question rows name. The constructor lists the folder
 * once and groups its entries by name without extension. check then looks up each row's picture in
 * that listing, tries a single match with readPictureFile and keeps the result, which fileOf later
 * reads.
 */
#include "picturefiles.h"

#include "bank/bankerror.h"
#include "core/pictureimport.h"

#include <QDir>

namespace {

const QStringList kExtensions
    = { QStringLiteral("jpeg"), QStringLiteral("jpg"), QStringLiteral("png") };

} // namespace

PictureFiles::PictureFiles(const QString &folder)
    : m_folder(folder)
{
    // Every kind of entry: a folder or a FIFO under a picture's name is
    // found here and refused by readPictureFile with what it is.
    const QStringList names = QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
        // The extension after the last dot is compared in lower case, while the name before it is
        // kept as written: "S1.JPG" is a candidate for "S1" only. A name whose only dot comes
        // first, such as ".png", has no base and is skipped.
        if (dot > 0 && kExtensions.contains(name.mid(dot + 1).toLower()))
            m_candidates[name.left(dot)] << name;
    }
}

QVector<LineProblem> PictureFiles::check(const QVector<QuestionText> &rows)
{
    const QDir dir(m_folder);
    QHash<QString, QString> problemOf; // name -> why it cannot be used; each file is read once
    QVector<LineProblem> problems;
    for (const QuestionText &row : rows) {
        const QString &name = row.picture;
        if (name.isEmpty())
            continue;
        // Each name is settled once per call. A name found sound stays in m_found across calls,
        // while failures are kept only for this call, and every row naming a failed picture gets
        // its own problem.
        if (!problemOf.contains(name) && !m_found.contains(name)) {
            const QStringList files = m_candidates.value(name);
            if (files.isEmpty()) {
                problemOf.insert(name,
                    QStringLiteral("找不到图片“%1”：图片文件夹里没有 %2，也没有 %1.jpeg、%1.jpg "
                                   "或 %1.png (missing picture file)")
                        .arg(name, QDir::toNativeSeparators(pictureFilePath(m_folder, name))));
            } else if (files.size() > 1) {
                problemOf.insert(name,
                    QStringLiteral("图片“%1”有 %2 个文件：%3，不知道用哪一个；只留下一个")
                        .arg(name)
                        .arg(files.size())
                        .arg(files.join(QStringLiteral("、"))));
            } else {
                try {
                    // Only whether readPictureFile throws matters here; its result is not kept.
                    readPictureFile(dir.filePath(files.first()), m_folder);
                    m_found.insert(name, dir.filePath(files.first()));
                } catch (const BankError &error) {
                    problemOf.insert(name,
                        QStringLiteral("图片文件不能用 (%1)")
                            .arg(QString(error.text())
                                     .replace(QLatin1Char('\r'), QLatin1Char(' '))));
                }
            }
        }
        if (problemOf.contains(name))
            problems.append({ row.line, QStringLiteral("picture: ") + problemOf.value(name) });
    }
    return problems;
}
