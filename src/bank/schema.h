#pragma once

// The one table of the bank, as the bank files have it.
inline constexpr const char *kBankSchema
        = "CREATE TABLE tb_test (id INTEGER PRIMARY KEY, bigCategory INTEGER,\n"
          " testCategory INTEGER, testType INTEGER, question TEXT, optionA TEXT, optionB TEXT,\n"
          " optionC TEXT, optionD TEXT, Answer TEXT, userAnswer TEXT, easyWrong TEXT,\n"
          " frequency INTEGER, pic BLOB, picName TEXT)";
