/*
 * Names a bank from its tb_info facts, falling back to the file name, and turns that name into the
 * caption, the window title and the missing-bank hint.
 */
#include "core/bankidentity.h"

#include "core/bankinfo.h"

#include <QDir>
#include <QFileInfo>
#include <exception>

namespace {

const QString kDemo = QStringLiteral("演示题库");

} // namespace

BankIdentity bankIdentity(const BankInfo &info, const QString &path)
{
    BankIdentity bank;
    bank.path = path;
    bank.name = info.value(QStringLiteral("title")).trimmed();
    if (bank.name.isEmpty())
        bank.name = QFileInfo(path).fileName();
    // Only "1" after trimming marks a demo bank; "yes" or "0" do not.
    bank.demo = info.value(QStringLiteral("demo")).trimmed() == QLatin1String("1");
    return bank;
}

BankIdentity readBankIdentity(const QString &path)
{
    BankInfo info;
    if (QFileInfo(path).isFile()) {
        try {
            info = usedValues(readBankInfo(path));
        } catch (const std::exception &) {
            // Named by its file; the bank's fault is reported where it is used.
        }
    }
    return bankIdentity(info, path);
}

QString bankCaption(const BankIdentity &bank)
{
    // A demo bank named "Bank A" becomes "Bank A（演示题库）"; a name that already contains 演示题库 is left
    // as it is.
    if (bank.demo && !bank.name.contains(kDemo))
        return bank.name + QStringLiteral("（") + kDemo + QStringLiteral("）");
    return bank.name;
}

QString mainWindowTitle(const QString &programTitle, const BankIdentity &bank)
{
    return programTitle + QStringLiteral(" - 题库：") + bankCaption(bank);
}

QString missingBankHint(const QString &path)
{
    const QFileInfo file(path);
    // %2 appears twice, so the file name fills both places; the folder is shown with the
    // platform's separators.
    return QStringLiteral("在 %1 中没有找到题库文件 %2。可在该文件夹中运行 makebank %2 "
                          "生成演示题库，或用 drvbank import 题目文件 -o %2 生成题库。")
        .arg(QDir::toNativeSeparators(file.absolutePath()), file.fileName());
}
