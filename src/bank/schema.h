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
