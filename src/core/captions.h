#pragma once

#include <QString>
#include <QStringList>

class BankInfo;
struct QuestionCounts;

// The texts that name the bank and count its questions. A bank without
// tb_info gets the program's designed texts, with its own counts in them: on
// a bank of the designed counts (902; chapters 337, 269, 187, 109; 450 text
// and 452 picture; 547 choice and 355 true/false questions) every text is
// the designed one.

// The subject words: tb_info's title; else "科目四" for subject 4; else "科目一".
QString subjectWords(const BankInfo &info);
// Subject 4 (安全文明驾驶常识) when tb_info says so; subject one otherwise.
bool isSubjectFour(const BankInfo &info);

// lblTiku: "【小车类（科目一）：902题（准驾车型：C1、C2、C3、C4、C5）】" with the
// subject words, the count and tb_info's classes.
QString tikuCaption(const BankInfo &info, int questions);

// The program's title line (the header's Label2): "2013最新驾校科目一理论模拟考试系统"
// for a bank that names neither title nor subject; a title that holds "驾校" or
// "考试系统" as it stands (a whole title, "驾校随堂测验"); else "驾校", the
// subject words and "理论模拟考试系统".
QString titleLine(const BankInfo &info);
// The main window's title: the title line and " - Vestrel软件".
QString programTitle(const BankInfo &info);
// The exam window's title: "驾驶理论考试系统【小车类 （科目一）】" with the subject words.
QString examWindowTitle(const BankInfo &info);
// The title of the program's boxes (a score, an error, a question):
// "驾校科目一理论模拟考试系统" with the subject words.
QString boxTitle(const BankInfo &info);

// The names of the subject's four chapters (bigCategory 1 to 4).
QStringList chapterNames(const BankInfo &info);
// The names of the special kinds: 文字题, 图片题, 选择题, 判断题, 多选题.
QStringList kindNames();

// The chapter dialog's four radio buttons: "一、道路交通安全法律、法规和规章(337题)"
// and so on, with the subject's chapter names and the bank's counts.
QStringList chapterCaptions(const BankInfo &info, const QuestionCounts &counts);
// The special-kind dialog's radio buttons: text, picture, choice, true/false
// and multiple-answer questions, "一、文字题(450题)" and so on.
QStringList kindCaptions(const QuestionCounts &counts);
