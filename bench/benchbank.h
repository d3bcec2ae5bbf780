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

    QString bankPath() const;
};

// The real bank (when it is there) and the demo bank, prepared under root.
QVector<BenchBank> prepareBanks(const QString &root);

// A fresh copy of the bank's folder at target (for runs that change it).
BenchBank copyBank(const BenchBank &bank, const QString &target);
