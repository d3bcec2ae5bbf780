#pragma once

#include <QString>
#include <QVector>

// The banks a user can switch between: the files "*.db" of the folder the
// program works in (the desktop start's data folder, or the current
// directory), each named by its subject words and its number of questions.

struct BankEntry
{
    QString path; // absolute
    QString title; // the subject words (captions.h)
    int questions = 0;
    QString problem; // why the file is no bank the program can open; empty when it is
};

// The banks of folder by file name, and the open bank first when it lies
// elsewhere. Each file is opened in passing to read its count and tb_info;
// nothing is created or written. A file whose reading takes longer than
// kBankListBudgetMs (or more of the engine's memory than a bank needs) is
// listed with that as its problem.
inline constexpr int kBankListBudgetMs = 2000;
QVector<BankEntry> listBanks(const QString &folder, const QString &openBank);

// One line of the list: "科目四（60题）  kemu4.db", or the file's name and
// why it cannot be opened.
QString bankEntryText(const BankEntry &entry);

// Throws BankError when the file at path is no bank: it cannot be opened, or
// it has no question table.
void requireBank(const QString &path);

// The choice of bank kept for the next start (QSettings, key "bank").
void rememberBank(const QString &path);
// The bank kept for folder: the remembered file when it lies in folder and
// still exists, else empty.
QString rememberedBank(const QString &folder);
