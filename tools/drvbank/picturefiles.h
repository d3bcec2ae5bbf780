#pragma once

#include "questiontext.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

// A question's picture file in the folder given to drvbank import: its name
// followed by ".JPEG", ".jpeg", ".jpg" or ".png" in any letter case, as a
// spreadsheet user saves pictures. The bytes are stored as they are; the
// trainer knows a picture by its content.
class PictureFiles
{
public:
    // Lists the folder once.
    explicit PictureFiles(const QString &folder);

    QString folder() const { return m_folder; }

    // The picture of each row that names one, read through the picture
    // import's own checks (readPictureFile): each row whose picture is
    // missing, found twice (as "S1.jpg" and "S1.png") or cannot be used is a
    // problem at its line, in Chinese. Rows whose picture name is itself
    // refused (rowProblems) are left out by the caller.
    QVector<LineProblem> check(const QVector<QuestionText> &rows);

    // The file of a picture name that check() found sound.
    QString fileOf(const QString &picName) const { return m_found.value(picName); }

private:
    QString m_folder;
    QHash<QString, QStringList> m_candidates; // name without extension -> file names
    QHash<QString, QString> m_found; // name -> its file's path
};
