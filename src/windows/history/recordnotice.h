#pragma once

// Before the program would keep or show the learner's record: when the bank
// it works on gets no record (core/recordtrust.h), says so in the error box,
// once for each opening of the bank.
void tellRecordRefusal();
