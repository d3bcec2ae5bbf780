#pragma once

// The question table, as the bank files have it.
inline constexpr const char *kBankSchema
    = "CREATE TABLE tb_test (id INTEGER PRIMARY KEY, bigCategory INTEGER,\n"
      " testCategory INTEGER, testType INTEGER, question TEXT, optionA TEXT, optionB TEXT,\n"
      " optionC TEXT, optionD TEXT, Answer TEXT, userAnswer TEXT, easyWrong TEXT,\n"
      " frequency INTEGER, pic BLOB, picName TEXT)";

// A bank's own facts and exam rules, each optional: name -> value (text in
// code page 936 like the rest of the bank). A bank without the table has the
// program's built-in rules.
inline constexpr const char *kInfoSchema
    = "CREATE TABLE tb_info (name TEXT PRIMARY KEY, value TEXT)";

// The learner's record, in tables of its own beside tb_test (text in code
// page 936 like the rest of the bank): every answer given, and every scored
// exam with its paper. The first write that needs a table makes it, in that
// write's transaction; a bank without them has no record yet.
//
// tb_answer: one row an answer, in the order given. answeredAt is local time
// as "yyyy-MM-dd HH:mm:ss"; isRight 1 or 0; mode the practice's mode text, or
// "全真模拟" for an answer in an exam.
inline constexpr const char *kAnswerRecordSchema
    = "CREATE TABLE IF NOT EXISTS tb_answer (id INTEGER PRIMARY KEY, answeredAt TEXT NOT NULL,"
      " questionId INTEGER NOT NULL, answer TEXT NOT NULL, isRight INTEGER NOT NULL,"
      " mode TEXT NOT NULL)";
// tb_exam: one row a scored exam: when it started, the seconds it took, its
// score, the points of the whole paper, the pass mark, whether it passed,
// the number of questions and the countdown's minutes.
inline constexpr const char *kExamRecordSchema
    = "CREATE TABLE IF NOT EXISTS tb_exam (id INTEGER PRIMARY KEY, startedAt TEXT NOT NULL,"
      " secondsUsed INTEGER NOT NULL, score INTEGER NOT NULL, points INTEGER NOT NULL,"
      " passMark INTEGER NOT NULL, passed INTEGER NOT NULL, questions INTEGER NOT NULL,"
      " minutes INTEGER NOT NULL)";
// tb_examquestion: an exam's paper, one row a question in the order asked:
// its points, the answer given ('' when none) and whether it was right.
inline constexpr const char *kExamQuestionRecordSchema
    = "CREATE TABLE IF NOT EXISTS tb_examquestion (examId INTEGER NOT NULL,"
      " position INTEGER NOT NULL, questionId INTEGER NOT NULL, points INTEGER NOT NULL,"
      " answer TEXT NOT NULL, isRight INTEGER NOT NULL, PRIMARY KEY (examId, position))";
