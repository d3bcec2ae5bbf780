#pragma once

#include <QString>

// main()'s one call before the windows exist: for a desktop start, prepares
// the data folder (makebank is looked for in the program's own folder) and
// makes it the current directory; its first start writes both demo banks,
// subject one's drv2013.db and subject four's kemu4.db. A failure is shown
// in the error box; the program starts all the same, and the bank's own
// errors tell what is missing. A start from a terminal keeps the current
// directory.
void enterLaunchFolder();

// The bank a start opens, as an absolute path, or empty for the current
// directory's drv2013.db: the file of --bank (relative to startDir, the
// directory the program was started in); else, for a desktop start, the bank
// chosen last time in its data folder.
QString startBank(const QString &bankOption, const QString &startDir);
