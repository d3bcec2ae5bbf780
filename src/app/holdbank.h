#pragma once

// main()'s step before the windows exist (creating them clears the stored
// answers): takes the lock of the bank in the current directory for this
// program (programBankLock()). When a running program holds it, says so in
// the error box and returns false; the program then ends without touching
// the bank, and the other program goes on undisturbed. A lock that cannot be
// made at all (a folder nobody may write to, where no program can write to
// the bank either) lets the program start.
bool holdBank();
