#pragma once

// How many questions the bank holds, in all and by the scopes the dialogs
// offer: what the captions state.
struct QuestionCounts
{
    int questions = 0;
    int chapters[4] = { 0, 0, 0, 0 }; // bigCategory 1 to 4
    int text = 0; // testCategory 1
    int picture = 0; // testCategory 2
    int choice = 0; // testType 1
    int trueFalse = 0; // testType 2
    int multiple = 0; // testType 3
};

// Counts the bank the program works on, in one statement. Throws what the
// bank throws.
QuestionCounts countQuestions();
