#pragma once

// main()'s step before the windows exist (creating them clears the stored
// answers): takes the lock of the bank in the current directory for this
// program (programBankLock()). When a running program of this machine holds
// it, says so in the error box and returns false; the program then ends
// without touching the bank, and the other program goes on undisturbed.
// When the lock's holder cannot be confirmed (a lock from another machine),
// asks whether to take the bank over, and ends (false) unless the user
// does. A lock that cannot be made at all (neither beside the bank nor in
// the user's folders) lets the program start.
bool holdBank();
