#include "core/banklist.h"

#include "bank/bank.h"
#include "bank/bankerror.h"
#include "bank/workbudget.h"
#include "core/bankinfo.h"
#include "core/captions.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {

const QString kRememberedKey = QStringLiteral("bank");

BankEntry entryFor(const QString &path)
{
    BankEntry entry;
    entry.path = path;
    // A file that does not answer in time (a view whose query never ends)
    // is given up, so that one file cannot hold the list.
    WorkBudget budget(kBankListBudgetMs);
    try {
        BankConnection bank(path);
        entry.questions = bank.query(QStringLiteral("select count(*) as n from tb_test"))
                              .text(QStringLiteral("n"))
                              .toInt();
        entry.title = subjectWords(usedValues(readBankInfo(path)));
    } catch (const BankError &error) {
        // The engine's own words, after the statement the error quotes.
        const QString last = error.text().section(QLatin1Char('\r'), -1);
        const qsizetype quoted = last.lastIndexOf(QLatin1String("\": "));
        entry.problem = quoted < 0 ? last : last.mid(quoted + 3);
        if (budget.spent())
            entry.problem = QStringLiteral("%1秒内没有读完，已放弃").arg(kBankListBudgetMs / 1000);
    }
    return entry;
}

} // namespace

QVector<BankEntry> listBanks(const QString &folder, const QString &openBank)
{
    QVector<BankEntry> entries;
    const QDir dir(folder);
    const QString open = QFileInfo(openBank).absoluteFilePath();
    if (!openBank.isEmpty() && QFileInfo(open).absoluteDir() != QDir(dir.absolutePath()))
        entries.append(entryFor(open));
    const QStringList files
        = dir.entryList({ QStringLiteral("*.db") }, QDir::Files | QDir::Readable, QDir::Name);
    for (const QString &file : files)
        entries.append(entryFor(dir.absoluteFilePath(file)));
    return entries;
}

QString bankEntryText(const BankEntry &entry)
{
    // A line of its own: a control character of the name (a line break)
    // shows as the replacement character.
    QString name = QFileInfo(entry.path).fileName();
    for (QChar &c : name)
        if (c.category() == QChar::Other_Control)
            c = QChar::ReplacementCharacter;
    if (!entry.problem.isEmpty())
        return name + QStringLiteral("（无法打开：") + entry.problem + QStringLiteral("）");
    return entry.title + QStringLiteral("（") + QString::number(entry.questions)
        + QStringLiteral("题）  ") + name;
}

void requireBank(const QString &path)
{
    // Preparing a statement on the table is the test; one row is enough.
    BankConnection bank(path);
    bank.query(QStringLiteral("select id from tb_test limit 1"));
}

void rememberBank(const QString &path)
{
    QSettings().setValue(kRememberedKey, QFileInfo(path).absoluteFilePath());
}

QString rememberedBank(const QString &folder)
{
    const QString path = QSettings().value(kRememberedKey).toString();
    if (path.isEmpty())
        return {};
    const QFileInfo file(path);
    if (!file.isFile() || file.absoluteDir() != QDir(QDir(folder).absolutePath()))
        return {};
    return file.absoluteFilePath();
}
