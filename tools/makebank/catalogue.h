#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// The things the picture questions show, with what they mean. Every text
// here is short enough to be an option of a picture question.
enum class PictureKind { Sign, Light, Marking, Indicator };

struct Subject
{
    PictureKind kind;
    int code = 0; // the Sign, Light, Marking or Indicator
    int value = 0; // for signs with a figure on them
    QString meaning;
    QString behaviour; // what a driver should do; empty when not asked
    // Subjects whose meanings overlap share a tag bit and are never set
    // against each other: neither as a wrong option nor as a false claim.
    unsigned tags = 0;
    // Wrong options of the same class are drawn among subjects of one family.
    int family = 0;
    // Wrong meanings written for this subject (for signs with figures); when
    // empty, the meanings of other subjects of the family serve.
    QStringList wrongMeanings;
};

// Figures as the questions write them: "60公里/小时", "3.5米", "20吨".
QString speedText(int kmh);
QString metresText(int decimetres);
QString tonnesText(int tonnes);

// True when the two may stand side by side as right and wrong answer.
bool contrasting(const Subject &a, const Subject &b);

QVector<Subject> signSubjects();
QVector<Subject> lightSubjects();
QVector<Subject> markingSubjects();
QVector<Subject> indicatorSubjects();
