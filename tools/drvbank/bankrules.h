#pragma once

#include <QString>
#include <QStringList>

// drvbank rules: a bank's rules and facts (its tb_info table), shown and set.

// One line for every name the trainer reads, in the documentation's order:
// "title = 科目四" when the bank gives a value the trainer uses, the value
// and what holds instead when it gives one the trainer does not use, and
// "classes: 未设置，按 C1、C2、C3、C4、C5" for a name the bank does not give;
// then the names the trainer does not read. Throws BankError when the bank
// cannot be read.
QStringList rulesLines(const QString &bankPath);

// Why the settings ("NAME=VALUE"; "NAME=" takes the name out) cannot be
// made, one Chinese text each: a name the trainer does not read, a value it
// would not use, a name given twice. Empty when every one can.
QStringList settingProblems(const QStringList &settings);

// Why the bank's rules, with the settings (settingProblems() empty) made,
// would be unusable where they were not before (core/examrules.h,
// rulesProblems: a pass mark no paper can reach, a mix of no questions, one
// that one right answer reaches), one Chinese text each.
// Throws BankError when the bank cannot be read.
QStringList rulesProblemsAfter(const QString &bankPath, const QStringList &settings);

// Makes the settings (settingProblems() empty) in one transaction: the
// table is made when the bank has none. Throws BankError when the bank
// cannot be written; nothing is changed then.
void setRules(const QString &bankPath, const QStringList &settings);
