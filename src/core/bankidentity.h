#pragma once

#include <QString>

class BankInfo;

// How the program names the bank it works on: by the bank's own title
// (tb_info "title") or else by its file name, and as a demo bank when tb_info
// "demo" is "1".
struct BankIdentity
{
    QString name;
    QString path; // where the bank is, or was looked for
    bool demo = false;
};

BankIdentity bankIdentity(const BankInfo &info, const QString &path);

// The bank at path, read through its tb_info. A bank that cannot be read (it
// is missing, or is no bank) is named by its file alone: its own errors are
// reported where the program uses it.
BankIdentity readBankIdentity(const QString &path);

// The name, followed by "（演示题库）" for a demo bank whose name does not say
// so already.
QString bankCaption(const BankIdentity &bank);

// The main window's title: the program's title and the bank's caption.
QString mainWindowTitle(const QString &programTitle, const BankIdentity &bank);

// One line for the box that reports a missing bank: which file was looked
// for where, and how to get one.
QString missingBankHint(const QString &path);
