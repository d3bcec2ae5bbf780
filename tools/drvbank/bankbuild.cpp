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
#include <tuple>
#include <unistd.h>

namespace {

QVariant textOrNull(const QString &text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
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

BankBuilder::BankBuilder(const QString &output)
{
    m_target = linkedFile(output);
    const QFileInfo targetInfo(m_target);
    if (!targetInfo.dir().exists())
        throw BankError(QStringLiteral("The folder of \"%1\" does not exist").arg(m_target));
    removeLeftovers(targetInfo);

    m_temporary = std::make_unique<QTemporaryFile>(
        targetInfo.dir().filePath(temporaryPrefix(targetInfo)
            + QString::number(QCoreApplication::applicationPid()) + QStringLiteral("-XXXXXX")));
    if (!m_temporary->open()) {
        throw BankError(QStringLiteral("Cannot create a file beside \"%1\": %2")
                            .arg(m_target, m_temporary->errorString()));
    }
    m_temporary->close();
    m_bank = std::make_unique<BankConnection>(
        m_temporary->fileName(), BankConnection::Mode::Create);
    // The journal of a file that is thrown away on any failure stays in
    // memory: a killed import leaves no journal beside the target.
    m_bank->query(QStringLiteral("pragma journal_mode = memory"));
    m_bank->exec(QString::fromLatin1(kBankSchema));
    // One transaction for the rows: a new file that nobody reads yet.
    m_bank->exec(QStringLiteral("begin"));
    addColumns({});
}

BankBuilder::~BankBuilder()
{
    m_bank.reset();
}

void BankBuilder::addColumns(OptionalColumns columns)
{
    QString names = QStringLiteral(
        "id, bigCategory, testCategory, testType, question, optionA, optionB, optionC, optionD, "
        "Answer, userAnswer, easyWrong, frequency, pic, picName");
    QString values = QStringLiteral("?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '', '', ?, NULL, ?");
    // The optional columns the trainer does without, when the text has them.
    for (const auto &[wanted, had, name] :
        { std::tuple { columns.explanation, m_columns.explanation, "explanation" },
            std::tuple { columns.source, m_columns.source, "source" } }) {
        if (wanted && !had)
            m_bank->exec(
                QStringLiteral("alter table tb_test add column %1 TEXT").arg(QLatin1String(name)));
        if (wanted || had) {
            names += QStringLiteral(", ") + QLatin1String(name);
            values += QStringLiteral(", ?");
        }
    }
    m_columns.explanation = m_columns.explanation || columns.explanation;
    m_columns.source = m_columns.source || columns.source;
    m_insert = QStringLiteral("insert into tb_test (%1) values (%2)").arg(names, values);
}

void BankBuilder::add(const BankQuestion &q)
{
    QVariantList row { q.id, q.chapter, q.picture.isEmpty() ? 1 : 2, q.testType, q.question,
        q.options[0], q.options[1], q.options[2], q.options[3], q.answer,
        QVariant::fromValue<qlonglong>(q.frequency), q.picture };
    if (m_columns.explanation)
        row << textOrNull(q.explanation);
    if (m_columns.source)
        row << textOrNull(q.source);
    m_bank->exec(m_insert, row);
    ++m_questions;
    if (!q.picture.isEmpty())
        ++m_pictureQuestions;
}

BuildResult BankBuilder::finish(const QMap<QString, QString> &info, const PictureFiles *pictures)
{
    if (!info.isEmpty()) {
        m_bank->exec(QString::fromLatin1(kInfoSchema));
        for (auto it = info.cbegin(); it != info.cend(); ++it)
            m_bank->exec(QStringLiteral("insert into tb_info (name, value) values (?, ?)"),
                { it.key(), it.value() });
    }
    m_bank->exec(QStringLiteral("commit"));
    m_bank.reset();

    const QString path = m_temporary->fileName();
    BuildResult result;
    result.questions = m_questions;
    if (pictures) {
        result.pictures = importPictures(path, pictures->folder(), CommitSync::Deferred,
            [pictures](const QString &, const QString &picName) {
                return pictures->fileOf(picName);
            });
        if (result.pictures != m_pictureQuestions)
            throw BankError(QStringLiteral("Not every picture was stored"));
    }
    syncFile(path);
    // A bank is read by others (the temporary file was the owner's alone).
    QFile::setPermissions(
        path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    if (std::rename(QFile::encodeName(path).constData(), QFile::encodeName(m_target).constData())
        != 0) {
        throw BankError(QStringLiteral("Cannot replace \"%1\": %2")
                            .arg(m_target, QString::fromLocal8Bit(std::strerror(errno))));
    }
    m_temporary->setAutoRemove(false);
    return result;
}

BuildResult buildBank(const QString &output, const BankContent &content)
{
    BankBuilder builder(output);
    builder.addColumns(content.columns);
    for (const BankQuestion &q : content.questions)
        builder.add(q);
    return builder.finish(content.info, content.pictures);
}
