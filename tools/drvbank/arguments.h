#pragma once

#include "questionfile.h"
#include "textcoding.h"

#include <QString>
#include <QStringList>

// drvbank's command line:
//   drvbank check [BANK]
//   drvbank import FILE.csv|FILE.json [--pictures DIR] -o BANK [--info INFO.csv]
//                  [--replace-records] [--rejects REJECTS.csv]
//   drvbank export BANK -o FILE.csv|FILE.json [--pictures DIR] [--info INFO.csv]
//                  [--encoding utf-8|gbk]
//   drvbank template DIR [--encoding utf-8|gbk] [--headers en|zh]
//   drvbank rules BANK [NAME=VALUE ...]
//   drvbank clean BANK
//   drvbank --help, drvbank COMMAND --help
struct Arguments
{
    enum class Command { Help, Check, Import, Export, Template, Rules, Clean };
    Command command = Command::Help;
    QString helpText; // for Help: general or the command's
    QString input; // check, import, export, rules, clean: the bank or file; template: the folder
    QString output;
    QString pictures;
    QString info; // the bank's rules and facts (tb_info) as name,value CSV
    TextEncoding encoding = TextEncoding::Utf8; // of the CSV files export and template write
    HeaderWords headers = HeaderWords::English; // of the template's questions.csv
    QStringList settings; // rules: NAME=VALUE
    bool replaceRecords = false; // import: over a bank that holds a learner's record
    QString rejects; // import: the sound rows taken, the refused ones written here
    QString error; // not empty: a usage mistake, nothing to run (in the locale's language)
};

// The arguments after the program's name.
Arguments parseArguments(const QStringList &arguments);

QString generalHelp();
// The line after a usage mistake: where to read how drvbank is used.
QString usageHint();

// Where the text format's description (bank-format.md) and the template
// are: the installed documentation folder beside the program's own prefix
// (<prefix>/share/doc/drvtrainer), else the source tree's docs/.
QString documentationFolder();
