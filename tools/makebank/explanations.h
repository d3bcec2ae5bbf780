#pragma once

#include "catalogue.h"

#include <QString>
#include <QStringList>

// The explanation and source every demo question carries: the true
// statement(s) behind its answer and where they come from.

// text as one sentence: ends in a full stop unless it ends in one already.
QString sentence(const QString &text);

// Options judged against their facts: "A. …；B. …。", each option's true
// claim in option order.
QString optionsExplanation(const QStringList &trueClaims);
// Each option's source in option order: "A：…；B：…".
QString optionSources(const QStringList &sources);

// What a picture's subject means, and what a driver does on meeting it.
QString subjectExplanation(const Subject &subject);
// The standard or article that defines a picture's subject.
QString subjectSource(PictureKind kind);
