#pragma once

#include "questiontext.h"

#include <QHash>
#include <QStringList>

class QIODevice;

// The header of the column a rejects file adds: why each row was refused.
// An import reads past a column of this name (or 问题), so that the fixed
// rows can be imported again as they stand.
inline constexpr const char *kRejectsColumn = "问题 (problems)";
bool isRejectsColumn(const QString &header);

// The refused rows of a CSV file, for the teacher to mend: its header line
// and each record that starts on a line of `reasons`, with its fields as
// read, its id emptied (the rows are taken again at their new places) and
// its reasons in a last column kRejectsColumn (replacing that column when
// the file already has one). In the file's encoding (UTF-8 without a byte
// order mark, or GBK), with LF line ends. input must be open and able to
// seek. False, with nothing written, when the file cannot be read again or
// the output cannot be written; *error says why.
bool writeRejectsCsv(QIODevice &input, const QHash<int, QStringList> &reasons,
    const QString &output, QString *error);
