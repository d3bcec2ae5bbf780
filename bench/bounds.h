#pragma once

#include <QString>

// The work a bank decides the size of, each within its budget: the
// readiness figure on large banks and papers, 学习记录 over a long record of
// exams, and a search keystroke over a question of a megabyte. Banks are
// made under root. Prints one line each.
void benchBoundedWork(const QString &root);
