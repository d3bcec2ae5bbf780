#pragma once

#include "questionfile.h"
#include "textcoding.h"

#include <QByteArray>
#include <QString>
#include <QVector>

// drvbank template: a bank to start from, as a teacher's spreadsheet would
// hold it. questions.csv has one question of each kind (choice, true/false,
// multiple answers, one with a picture, one with an explanation), each with
// the article of the law it rests on; pictures/ holds the picture question's
// picture, a .jpg file; rules.csv holds the bank's tb_info rules. Imported
// as it is, it gives a sound bank. Its header line has the English column
// names or the Chinese words (题目, 选项A, ...).
struct TemplateFile
{
    QString path; // relative to the template's folder
    QByteArray bytes;
};

QVector<TemplateFile> templateFiles(
    TextEncoding encoding, HeaderWords headers = HeaderWords::English);
