#include "bankbuild.h"

#include "bank/bank.h"
#include "bank/bankerror.h"
#include "bank/schema.h"
#include "core/pictureimport.h"
#include "picturefiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

QVariant textOrNull(const QString &text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

void insertQuestions(const QString &path, const BankContent &content)
{
    BankConnection bank(path, BankConnection::Mode::Create);
    // The journal of a file that is thrown away on any failure stays in
    // memory: a killed import leaves no journal beside the target.
    bank.query(QStringLiteral("pragma journal_mode = memory"));
    bank.exec(QString::fromLatin1(kBankSchema));
    QString columns = QStringLiteral(
        "id, bigCategory, testCategory, testType, question, optionA, optionB, optionC, optionD, "
        "Answer, userAnswer, easyWrong, frequency, pic, picName");
    QString values = QStringLiteral("?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '', '', ?, NULL, ?");
    // The optional columns the trainer does without, when the text has them.
    for (const auto &[wanted, name] : { std::pair { content.columns.explanation, "explanation" },
             std::pair { content.columns.source, "source" } }) {
        if (!wanted)
            continue;
        bank.exec(
            QStringLiteral("alter table tb_test add column %1 TEXT").arg(QLatin1String(name)));
        columns += QStringLiteral(", ") + QLatin1String(name);
        values += QStringLiteral(", ?");
    }
    // One transaction for the rows: a new file that nobody reads yet.
    bank.exec(QStringLiteral("begin"));
    const QString insert
        = QStringLiteral("insert into tb_test (%1) values (%2)").arg(columns, values);
    for (const BankQuestion &q : content.questions) {
        QVariantList row { q.id, q.chapter, q.picture.isEmpty() ? 1 : 2, q.testType, q.question,
            q.options[0], q.options[1], q.options[2], q.options[3], q.answer,
            QVariant::fromValue<qlonglong>(q.frequency), q.picture };
        if (content.columns.explanation)
            row << textOrNull(q.explanation);
        if (content.columns.source)
            row << textOrNull(q.source);
        bank.exec(insert, row);
    }
    if (!content.info.isEmpty()) {
        bank.exec(QString::fromLatin1(kInfoSchema));
        for (auto it = content.info.cbegin(); it != content.info.cend(); ++it)
            bank.exec(QStringLiteral("insert into tb_info (name, value) values (?, ?)"),
                { it.key(), it.value() });
    }
    bank.exec(QStringLiteral("commit"));
}

int countPictures(const QVector<BankQuestion> &questions)
{
    return int(std::count_if(questions.begin(), questions.end(),
        [](const BankQuestion &q) { return !q.picture.isEmpty(); }));
}

// A temporary file of this program beside the target: the target's name
// behind a dot, the process's id, and six letters of its own.
QString temporaryPrefix(const QFileInfo &target)
{
    return QStringLiteral(".") + target.fileName() + QStringLiteral(".drvbank-");
}

// Removes what an import killed before its end left beside the target: its
// temporary file and that file's journal, when the process that made them
// is gone. A running import's files are left alone.
void removeLeftovers(const QFileInfo &target)
{
    const QDir folder = target.dir();
    const QString prefix = temporaryPrefix(target);
    const QStringList names = folder.entryList(
        { prefix + QLatin1Char('*') }, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        bool isNumber = false;
        const qint64 pid
            = name.mid(prefix.size()).section(QLatin1Char('-'), 0, 0).toLongLong(&isNumber);
        // Signal 0 asks only whether the process exists.
        if (isNumber && pid > 0 && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
            QFile::remove(folder.filePath(name));
    }
}

// Follows a link (and a link to a link) to the file it names: the import
// replaces that file and keeps the link.
QString linkedFile(const QString &target)
{
    QFileInfo info(target);
    for (int depth = 0; info.isSymLink(); ++depth) {
        if (depth == 40)
            throw BankError(QStringLiteral("\"%1\" is a link in a circle").arg(target));
        info = QFileInfo(info.symLinkTarget());
    }
    return info.filePath();
}

// The file's content on the disk before it takes the target's name.
void syncFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite) || ::fsync(file.handle()) != 0)
        throw BankError(QStringLiteral("Cannot write \"%1\": %2").arg(path, file.errorString()));
}

} // namespace

BuildResult buildBank(const QString &output, const BankContent &content)
{
    const QString target = linkedFile(output);
    const QFileInfo targetInfo(target);
    if (!targetInfo.dir().exists())
        throw BankError(QStringLiteral("The folder of \"%1\" does not exist").arg(target));
    removeLeftovers(targetInfo);

    QTemporaryFile temporary(targetInfo.dir().filePath(temporaryPrefix(targetInfo)
        + QString::number(QCoreApplication::applicationPid()) + QStringLiteral("-XXXXXX")));
    if (!temporary.open()) {
        throw BankError(QStringLiteral("Cannot create a file beside \"%1\": %2")
                            .arg(target, temporary.errorString()));
    }
    const QString path = temporary.fileName();
    temporary.close();

    BuildResult result;
    insertQuestions(path, content);
    result.questions = int(content.questions.size());
    if (content.pictures) {
        const PictureFiles &files = *content.pictures;
        result.pictures = importPictures(path, files.folder(), CommitSync::Deferred,
            [&files](const QString &, const QString &picName) { return files.fileOf(picName); });
        if (result.pictures != countPictures(content.questions))
            throw BankError(QStringLiteral("Not every picture was stored"));
    }
    syncFile(path);
    // A bank is read by others (the temporary file was the owner's alone).
    QFile::setPermissions(
        path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    if (std::rename(QFile::encodeName(path).constData(), QFile::encodeName(target).constData())
        != 0) {
        throw BankError(QStringLiteral("Cannot replace \"%1\": %2")
                            .arg(target, QString::fromLocal8Bit(std::strerror(errno))));
    }
    temporary.setAutoRemove(false);
    return result;
}
