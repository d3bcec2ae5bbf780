#pragma once

#include "question.h"

#include <QMap>
#include <QString>

// The subject-four demo bank (安全文明驾驶常识): text questions only, made
// from the fact table data/facts4.csv in its four chapters (safe and civil
// driving; traffic signals in use; bad weather and difficult roads;
// emergencies and accidents). Each chapter gets this many questions of each
// answer kind: 200 in all, enough for papers of 20 true/false, 20 choice and
// 10 multiple-answer questions drawn anew. A multiple-answer question needs
// facts short enough to be options; the fourth chapter has too few.
struct SubjectFourShare
{
    int chapter;
    int choice;
    int truth;
    int multiple;
};
inline constexpr SubjectFourShare kSubjectFourShares[] = {
    { 1, 20, 20, 14 },
    { 2, 20, 20, 13 },
    { 3, 20, 20, 13 },
    { 4, 20, 20, 0 },
};

// The bank in bank order, chapter by chapter, kinds mixed within a chapter.
// The same seed gives the same bank.
QVector<Question> composeSubjectFour(quint32 seed);

// Its rules as tb_info holds them: subject four's exam of 50 questions (20
// true/false, 20 choice, 10 multiple answers) of 2 points in 30 minutes,
// 90 to pass; and the mark of a demo bank.
QMap<QString, QString> subjectFourInfo();
