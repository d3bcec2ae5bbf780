#pragma once

#include <QString>
#include <QVector>

// A bank the benchmark runs on: a folder of its own holding drv2013.db and
// the picture folder that the import reads (every picture of the bank as
// <picName>.JPEG).
struct BenchBank
{
    QString name;
    QString dir;
    int questions = 0;
    int pictures = 0;
    int chapterOne = 0; // questions of chapter 1
    QVector<int> pictureIds; // questions that show a picture
    bool timeImport = true; // the picture import is measured on it

    QString bankPath() const;
};

// The number of questions of the large bank, and of its first chapter.
inline constexpr int kLargeBankQuestions = 20000;
inline constexpr int kLargeBankChapterOne = 7000;

// The real bank (when it is there), the demo bank, and a bank of 20,000
// questions built by the tools as a maintainer would: makebank writes the
// demo bank's questions and pictures as text, these are repeated (text
// questions after the 902, 7,000 in chapter 1) into one question file, and
// drvbank import builds the bank. All prepared under root.
QVector<BenchBank> prepareBanks(const QString &root);

// A fresh copy of the bank's folder at target (for runs that change it).
BenchBank copyBank(const BenchBank &bank, const QString &target);
