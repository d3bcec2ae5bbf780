#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// A fact of the road traffic safety law, its implementing regulation, the
// licence rules or safe driving practice, written as a claim with one blank
// ("%1"). The right filling makes the claim true; each wrong filling makes
// it plainly false (a different figure or a forbidden act, never a weaker
// form of the right one).
struct Fact
{
    int chapter; // 1..4
    QString claim;
    QString right;
    QStringList wrong; // three
};

QVector<Fact> facts();
