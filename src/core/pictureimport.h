#pragma once

#include <QString>
#include <functional>

// Storing question pictures in the bank: for every question that names a
// picture, the bytes of its file in the picture folder go into its pic column.
// The import window's button and the drvbank tool both run importPictures().

// The folder the pictures are read from, without a final separator: on
// Windows "D:\Vestrel驾考图片", elsewhere the folder Vestrel驾考图片 in the
// current directory (beside the bank).
QString pictureFolder();

// A question's picture file: the folder, a separator, its picName and ".JPEG"
// (exactly this extension; a ".jpg" file is not the question's picture).
QString pictureFilePath(const QString &folder, const QString &picName);

// Why a picture name cannot be used because it would leave the picture folder
// (a path separator or ".."); empty when the name is fine.
QString pictureNameProblem(const QString &picName);

class ResultTable;

// Why the picture name of the current row of a result (its column picName)
// cannot name a file of the picture folder: it would leave the folder
// (pictureNameProblem), or its bytes are no code page 936 text and would
// lose a byte on the way to a file name. Empty when the name is fine. The
// picture import and drvbank export refuse such names alike.
QString storedPictureNameProblem(const ResultTable &row);

// The largest picture file the import stores. The largest real question
// picture is about 190 KB: 4 MB holds it twenty times over, and keeps a huge
// file out of the row that every answer to its question rewrites.
inline constexpr qint64 kMaxPictureFileBytes = 4 * 1024 * 1024;

// The bytes of one picture file of the folder, as the import stores them.
// Only a regular file is read (never a FIFO, device or directory, which
// could block or never end), a symbolic link only when it leads to a regular
// file inside the folder; at most kMaxPictureFileBytes, never empty, and only
// bytes that decode as a question picture (decodeQuestionPicture). Anything
// else throws BankError naming the file's full path.
QByteArray readPictureFile(const QString &path, const QString &folder);

// How each picture's commit reaches the disk. Full: the engine waits for the
// disk at every commit, as for the user's own bank. Deferred: still one commit
// per picture, without that wait and with the journal in memory; for a new
// bank in a temporary file that its builder syncs and puts in place only when
// it is complete (a killed build leaves no journal beside it).
enum class CommitSync { Full, Deferred };

// The file that holds a question's picture, for a tool that finds it by
// other names than the window does (drvbank: ".jpg" and ".png" too).
using PictureLocator = std::function<QString(const QString &folder, const QString &picName)>;

// Reads the questions whose picName is not empty ("select id,picName from
// tb_test where picName<>''", whole result first, on a connection closed
// again at once), then on ONE connection held for the loop stores each
// question's file (pictureFilePath, or the one locate names), byte for byte,
// with one statement and one commit per picture. Returns how many pictures
// were stored.
//
// Every name is checked before the first file is read: a name that would
// leave the folder, or whose bytes in the bank are no code page 936 text
// (which would name another file), throws and nothing is read or stored. A
// file that readPictureFile refuses (the error names its full path) or a
// failed statement (one that changes no row included) throws BankError at
// that row; the pictures stored before it stay stored, the rows after it keep
// what they held. The connection and the file are closed however the loop
// ends.
int importPictures(const QString &bankPath, const QString &folder,
    CommitSync sync = CommitSync::Full, const PictureLocator &locate = nullptr);

// The message shown after a complete import: "成功导入图片数量:" and the count.
QString importedCountText(int count);
