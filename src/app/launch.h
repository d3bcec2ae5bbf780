#pragma once

// main()'s one call before the windows exist: for a desktop start, prepares
// the data folder (makebank is looked for in the program's own folder) and
// makes it the current directory. A failure is shown in the error box; the
// program starts all the same, and the bank's own errors tell what is
// missing. A start from a terminal keeps the current directory.
void enterLaunchFolder();
