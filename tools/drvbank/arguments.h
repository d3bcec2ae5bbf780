#pragma once

#include <QString>
#include <QStringList>

// drvbank's command line:
//   drvbank check [BANK]
//   drvbank import FILE.csv|FILE.json [--pictures DIR] -o BANK [--info INFO.csv]
//   drvbank export BANK -o FILE.csv|FILE.json [--pictures DIR] [--info INFO.csv]
//   drvbank --help, drvbank COMMAND --help
struct Arguments
{
    enum class Command { Help, Check, Import, Export };
    Command command = Command::Help;
    QString helpText; // for Help: general or the command's
    QString input;
    QString output;
    QString pictures;
    QString info; // the bank's rules and facts (tb_info) as name,value CSV
    QString error; // not empty: a usage mistake, nothing to run
};

// The arguments after the program's name.
Arguments parseArguments(const QStringList &arguments);

QString generalHelp();
