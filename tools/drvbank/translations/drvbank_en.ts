<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Drvbank</name>
    <message>
        <source>用法：drvbank check [题库]

读一个题库（默认是当前目录下的 drv2013.db），一行一处地列出会让训练程序出错的
地方：缺少的表或列，不按题库顺序 1..N 排的编号，不是代码页 936 的文字，和题型
对不上的答案，有空选项的选择题，没有可读图片的图片题，导入会拒绝的图片名，训练
程序用不了的 tb_info 规则。然后是备注，不需要修改：2013 年那种题库（没有 tb_info、
902 道题，训练程序的标题行把它当作 2013 年的科目一题库）和那个题库数目不同的地方
（按章节 337/269/187/109；文字题 450 / 图片题 452；选择题 547 / 判断题 355）；训练
程序的说明文字写的是题库自己的数目。最后，每章一行，写出各类题目的数目，以及总结。

退出状态：题库没有问题时为 0（可以有备注），有问题时为 1，用法错误时为 2。
</source>
        <translation>Usage: drvbank check [BANK]

Reads a question bank (default: drv2013.db in the current directory) and lists
what would make the trainer misbehave, one per line: a missing table or column,
ids that are not 1..N in bank order, text that is not code page 936, answers that
do not fit the question&apos;s kind, choice questions with empty options, picture
questions without a readable picture, picture names the import refuses, rules in
tb_info the trainer cannot use. Then notes, which need no mending: for a bank of
the 2013 kind (no tb_info and 902 questions, which the trainer&apos;s title line
presents as the 2013 subject-one bank), counts that differ from that bank&apos;s
(337/269/187/109 by chapter; 450 text / 452 picture; 547 choice / 355
true/false); the trainer&apos;s captions state the bank&apos;s own counts. Last, a line
for each chapter with its kinds of questions, and the summary.

Exit status: 0 when the bank is sound (notes allowed), 1 when it has problems,
2 on a usage error.
</translation>
    </message>
    <message>
        <source>用法：drvbank export 题库 -o 文件.csv|文件.json [--pictures 文件夹] [--info 规则.csv]
                     [--encoding utf-8|gbk]

按题库顺序把题库的题目写成开放的文字格式，方便查看、在电子表格里修改、放进版本
管理；再导入这个文件得到同样的题库。用 --pictures 时，每张存着的图片写成
文件夹/&lt;图片&gt;.JPEG；用 --info 时，题库的 tb_info 写成 规则.csv。--encoding gbk 把
CSV 文件写成 GBK，给需要它的电子表格程序用（JSON 总是 UTF-8）。

退出状态：成功为 0，题库读不了或写不出时为 1，用法错误时为 2。
</source>
        <translation>Usage: drvbank export BANK -o FILE.csv|FILE.json [--pictures DIR] [--info INFO.csv]
                     [--encoding utf-8|gbk]

Writes the questions of a bank in the open text format, in bank order, so that
it can be reviewed, edited in a spreadsheet and kept under version control;
importing the file again gives the same bank. With --pictures, each stored
picture is written as DIR/&lt;picture&gt;.JPEG; with --info, the bank&apos;s tb_info as
INFO.csv. --encoding gbk writes the CSV files in GBK for spreadsheet programs
that expect it (JSON is always UTF-8).

Exit status: 0 on success, 1 when the bank cannot be read or written out,
2 on a usage error.
</translation>
    </message>
    <message>
        <source>用法：drvbank template 文件夹 [--encoding utf-8|gbk] [--headers en|zh]

把一个可以从它开始的题库写进文件夹（没有就建）：questions.csv 里每种题目各一道
（选择题、判断题、多选题、一道带图片的，带解析和出处），它的图片在 pictures/ 里，
rules.csv 里是题库的 tb_info 规则。--headers zh 让 questions.csv 的第一行用中文列名
（序号, 章节, 题型, 题目, 选项A ...），默认用英文列名。已有的文件从不替换。
  drvbank import 文件夹/questions.csv --pictures 文件夹/pictures --info 文件夹/rules.csv -o 题库
就建成题库。

退出状态：成功为 0，文件已存在或写不了时为 1，用法错误时为 2。
</source>
        <translation>Usage: drvbank template DIR [--encoding utf-8|gbk] [--headers en|zh]

Writes a bank to start from into DIR (made when missing): questions.csv with
one question of each kind (choice, true/false, multiple answers, one with a
picture, with explanations and sources), its picture in pictures/, and
rules.csv with the bank&apos;s tb_info rules. --headers zh writes the header line of
questions.csv in Chinese (序号, 章节, 题型, 题目, 选项A ...); the default is the
English column names. Existing files are never replaced.
  drvbank import DIR/questions.csv --pictures DIR/pictures --info DIR/rules.csv -o BANK
builds the bank.

Exit status: 0 on success, 1 when a file exists or cannot be written, 2 on a
usage error.
</translation>
    </message>
    <message>
        <source>用法：drvbank rules 题库 [名称=值 ...]

不带 名称=值 时，显示题库的 tb_info：训练程序读的每个名称，它的值，或者题库没有给
时用的值。带上时，把每个名称设成它的值（名称= 把这个名称去掉），要么全设，要么
都不设：训练程序不读的名称、它用不了的值都会被拒绝。训练程序正在使用题库时不动它。

退出状态：成功为 0，值被拒绝或题库读写不了时为 1，用法错误时为 2。
</source>
        <translation>Usage: drvbank rules BANK [NAME=VALUE ...]

Without NAME=VALUE, shows the bank&apos;s tb_info: every name the trainer reads, its
value, or what holds when the bank does not give it. With them, sets each name
to its value (NAME= takes the name out again), all or none: a name the trainer
does not read or a value it would not use is refused. The bank is left alone
while a trainer works on it.

Exit status: 0 on success, 1 when a value is refused or the bank cannot be read
or written, 2 on a usage error.
</translation>
    </message>
    <message>
        <source>用法：drvbank clean 题库

删掉学员在题库里留下的一切：作答记录（tb_answer），考试和考卷（tb_exam,
tb_examquestion），存着的答案（tb_test 的 userAnswer），错题本（easyWrong）。题目、
图片和规则不动。老师自己试过的题库这样就可以发给学员了。一个事务完成，全做或全不
做；删掉的内容在文件里也被抹掉。说出删了多少。训练程序正在使用题库时不动它。

退出状态：成功为 0，题库正在使用或读写不了时为 1，用法错误时为 2。
</source>
        <translation>Usage: drvbank clean BANK

Removes every trace a learner left in the bank: the answer record (tb_answer),
the exams and their papers (tb_exam, tb_examquestion), the stored answers
(tb_test&apos;s userAnswer) and the wrong-question book (easyWrong). Questions,
pictures and rules stay as they are, so that a bank a teacher tried out can be
handed out. One transaction, all or nothing; what is removed is overwritten in
the file too. Says how much it removed. The bank is left alone while a trainer
works on it.

Exit status: 0 on success, 1 when the bank is in use or cannot be read or
written, 2 on a usage error.
</translation>
    </message>
    <message>
        <source>
文字格式：%1
从这里开始的题库：drvbank template 文件夹，或 %2 里的文件
</source>
        <translation>
The text format: %1
A bank to start from: drvbank template DIR, or the files in %2
</translation>
    </message>
    <message>
        <source>
文字格式：%1
从这里开始的题库：drvbank template 文件夹
</source>
        <translation>
The text format: %1
A bank to start from: drvbank template DIR
</translation>
    </message>
    <message>
        <source>要给一个命令</source>
        <translation>a command is needed</translation>
    </message>
    <message>
        <source>没有“%1”这个命令</source>
        <translation>unknown command &quot;%1&quot;</translation>
    </message>
    <message>
        <source>没有“%1”这个选项</source>
        <translation>unknown option &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 后面要给一个值</source>
        <translation>%1 needs a value</translation>
    </message>
    <message>
        <source>%1 给了两次</source>
        <translation>%1 is given twice</translation>
    </message>
    <message>
        <source>--encoding 是 utf-8 或 gbk，不是“%1”</source>
        <translation>--encoding is utf-8 or gbk, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--headers 是 en 或 zh，不是“%1”</source>
        <translation>--headers is en or zh, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>多出来的参数“%1”</source>
        <translation>unexpected argument &quot;%1&quot;</translation>
    </message>
    <message>
        <source>缺少要导入的文字文件</source>
        <translation>the text file to import is missing</translation>
    </message>
    <message>
        <source>缺少要导出的题库</source>
        <translation>the bank to export is missing</translation>
    </message>
    <message>
        <source>缺少 -o 和它要写的文件</source>
        <translation>-o names no output file</translation>
    </message>
    <message>
        <source>--encoding gbk 只用于 CSV：JSON 总是 UTF-8</source>
        <translation>--encoding gbk is for CSV: JSON is always UTF-8</translation>
    </message>
    <message>
        <source>缺少要写入模板的文件夹</source>
        <translation>the folder to write the template into is missing</translation>
    </message>
    <message>
        <source>缺少题库</source>
        <translation>the bank is missing</translation>
    </message>
    <message>
        <source>“%1”不是 名称=值</source>
        <translation>&quot;%1&quot; is not NAME=VALUE</translation>
    </message>
    <message>
        <source>数据库引擎的完整性检查：%1</source>
        <translation>the engine&apos;s integrity check: %1</translation>
    </message>
    <message>
        <source>tb_test 是视图，不是表：训练程序的答案和标记存不进去</source>
        <translation>tb_test is a view, not a table: the trainer&apos;s answers and marks cannot be stored in it</translation>
    </message>
    <message>
        <source>tb_test 上的触发器“%1”可能改动或拒绝训练程序写入的内容</source>
        <translation>the trigger &quot;%1&quot; on tb_test may change or refuse what the trainer writes</translation>
    </message>
    <message>
        <source>题库里没有 tb_test 表</source>
        <translation>the bank has no table tb_test</translation>
    </message>
    <message>
        <source>tb_test 没有 %1 列</source>
        <translation>tb_test has no column %1</translation>
    </message>
    <message>
        <source>pic 列声明为“%1”，不是 BLOB：从中读不出图片</source>
        <translation>the column pic is declared &quot;%1&quot;, not BLOB: no picture can be read from it</translation>
    </message>
    <message>
        <source>按题库顺序的第 %1 道题编号是“%2”，不是整数</source>
        <translation>question %1 of bank order has the id &quot;%2&quot;, not a whole number</translation>
    </message>
    <message>
        <source>编号 %1 出现了两次</source>
        <translation>the id %1 appears twice</translation>
    </message>
    <message>
        <source>编号 %1 不在 1 到 %2 之间</source>
        <translation>the id %1 lies outside 1 to %2</translation>
    </message>
    <message>
        <source>题库顺序不是编号顺序：按题库顺序的第 %1 道题编号是 %2</source>
        <translation>bank order is not id order: question %1 of bank order has the id %2</translation>
    </message>
    <message>
        <source>缺少编号 %1</source>
        <translation>the id %1 is missing</translation>
    </message>
    <message>
        <source>%1：%2 是“%3”，不是整数；语句拿它和数字比较，永远找不到它</source>
        <translation>%1: %2 holds &quot;%3&quot;, not a whole number; statements compare it with numbers and never find it</translation>
    </message>
    <message>
        <source>第 %1 题</source>
        <translation>question %1</translation>
    </message>
    <message>
        <source>%1：%2 不是有效的代码页 936 文字</source>
        <translation>%1: %2 is not valid code page 936 text</translation>
    </message>
    <message>
        <source>%1：章节 %2 不是 1 到 4；按章节练习时看不到它</source>
        <translation>%1: chapter %2 is not 1 to 4; no chapter practice shows it</translation>
    </message>
    <message>
        <source>%1：题目是空的</source>
        <translation>%1: the question text is empty</translation>
    </message>
    <message>
        <source>%1：题目和选项共 %2 个字；设计大小的窗口里，题目标签大约显示 %3 个字，其余的被截掉</source>
        <translation>%1: the question and its options hold %2 characters; the question label of a window of the designed size shows about %3, the rest is cut off</translation>
    </message>
    <message>
        <source>%1：答案“%2”不是 A、B、C 或 D；这道选择题永远答不对</source>
        <translation>%1: the answer &quot;%2&quot; is not A, B, C or D; the choice question can never be answered right</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <comment>a question, what is wrong with its answer</comment>
        <translation>%1: the %2</translation>
    </message>
    <message>
        <source>%1：选择题的 %2 是空的</source>
        <translation>%1: a choice question with %2 empty</translation>
    </message>
    <message>
        <source>%1：多选题的 %2 是空的</source>
        <translation>%1: a multiple-answer question with %2 empty</translation>
    </message>
    <message>
        <source>%1：答案“%2”既不是“对”也不是“错”；这道判断题永远答不对</source>
        <translation>%1: the answer &quot;%2&quot; is neither 对 nor 错; the true/false question can never be answered right</translation>
    </message>
    <message>
        <source>%1：testType %2 不是 1（选择）、2（判断）或 3（多选）；没有答题按钮对得上它</source>
        <translation>%1: testType %2 is neither 1 (choice) nor 2 (true/false) nor 3 (multiple answers); no answer button fits it</translation>
    </message>
    <message>
        <source>%1：%2；导入图片时会拒绝这个题库</source>
        <translation>%1: %2; the picture import refuses the bank</translation>
    </message>
    <message>
        <source>%1：testCategory %2 既不是 1（文字）也不是 2（图片）</source>
        <translation>%1: testCategory %2 is neither 1 (text) nor 2 (picture)</translation>
    </message>
    <message>
        <source>%1：图片题没有图片</source>
        <translation>%1: a picture question without a picture</translation>
    </message>
    <message>
        <source>%1：pic 里是文字，不是图片数据</source>
        <translation>%1: pic holds a text value, not picture bytes</translation>
    </message>
    <message>
        <source>%1：pic 里是数字，不是图片数据</source>
        <translation>%1: pic holds a number value, not picture bytes</translation>
    </message>
    <message>
        <source>%1：图片解不开（%2）</source>
        <translation>%1: the picture does not decode (%2)</translation>
    </message>
    <message>
        <source>%1：题库里有 %2，%4为 2013 年的题库写的是 %3；训练程序的说明文字写 %2</source>
        <translation>%1: %2 in the bank, %3 stated by %4 for the 2013 bank; the trainer&apos;s captions state %2</translation>
    </message>
    <message>
        <source>tb_info：%1 不是有效的代码页 936 文字</source>
        <translation>tb_info: %1 is not valid code page 936 text</translation>
    </message>
    <message>
        <source>tb_info：%1；训练程序不用它</source>
        <translation>tb_info: %1; the trainer does without it</translation>
    </message>
    <message>
        <source>第 %1 章（%2）</source>
        <translation>chapter %1 (%2)</translation>
    </message>
    <message>
        <source>章节对话框</source>
        <translation>the chapter dialog</translation>
    </message>
    <message>
        <source>专项对话框</source>
        <translation>the special-kind dialog</translation>
    </message>
    <message>
        <source>文字题</source>
        <translation>text questions</translation>
    </message>
    <message>
        <source>图片题</source>
        <translation>picture questions</translation>
    </message>
    <message>
        <source>选择题</source>
        <translation>choice questions</translation>
    </message>
    <message>
        <source>判断题</source>
        <translation>true/false questions</translation>
    </message>
    <message>
        <source>……同类的还有 %1 处（%2）</source>
        <translation>... and %1 more of the same kind (%2)</translation>
    </message>
    <message>
        <source>选择题 %1，判断题 %2</source>
        <translation>%1 choice, %2 true/false</translation>
    </message>
    <message>
        <source>，多选题 %1</source>
        <translation>, %1 multiple</translation>
    </message>
    <message>
        <source>；文字题 %1，图片题 %2</source>
        <translation>; %1 text, %2 picture</translation>
    </message>
    <message>
        <source>备注，训练程序不需要修改什么：它的说明文字数的是题库自己的题，只有标题行把没有 tb_info 的题库当作 2013 年的科目一题库（drvbank rules 题库 title=... 给题库起自己的名字）：</source>
        <translation>notes, nothing the trainer needs mended: its captions count the bank&apos;s own questions, and only its title line presents a bank without tb_info as the 2013 subject-one bank (drvbank rules BANK title=... names a bank of its own):</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 道题：按章节 %2/%3/%4/%5，文字题 %6/图片题 %7，选择题 %8/判断题 %9</source>
        <translation>%1 questions: %2/%3/%4/%5 by chapter, %6 text/%7 picture, %8 choice/%9 true-false</translation>
    </message>
    <message>
        <source>/多选题 %1</source>
        <translation>/%1 multiple</translation>
    </message>
    <message>
        <source>没有问题</source>
        <translation>sound</translation>
    </message>
    <message>
        <source>1 处问题</source>
        <translation>1 problem</translation>
    </message>
    <message>
        <source>%1 处问题</source>
        <translation>%1 problems</translation>
    </message>
    <message>
        <source>，1 条备注</source>
        <translation>, 1 note</translation>
    </message>
    <message>
        <source>，%1 条备注</source>
        <translation>, %1 notes</translation>
    </message>
    <message>
        <source>%1；%2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>第 %1 题：%2</source>
        <translation>question %1: %2</translation>
    </message>
    <message>
        <source>testType“%1”不是 1、2 或 3</source>
        <translation>testType &quot;%1&quot; is neither 1 nor 2 nor 3</translation>
    </message>
    <message>
        <source>图片题（testCategory 2）没有 picName</source>
        <translation>a picture question (testCategory 2) without picName</translation>
    </message>
    <message>
        <source>文字题（testCategory 1）却有 picName“%1”</source>
        <translation>a text question (testCategory 1) with picName &quot;%1&quot;</translation>
    </message>
    <message>
        <source>testCategory“%1”既不是 1 也不是 2</source>
        <translation>testCategory &quot;%1&quot; is neither 1 nor 2</translation>
    </message>
    <message>
        <source>存着图片，却没有给图片文件起名的 picName</source>
        <translation>a stored picture without picName to name its file</translation>
    </message>
    <message>
        <source>picName“%1”在前面的题里是另一张图片</source>
        <translation>picName &quot;%1&quot; names a different picture in an earlier question</translation>
    </message>
    <message>
        <source>写不了 %1：%2</source>
        <translation>cannot write %1: %2</translation>
    </message>
    <message>
        <source>文件名要以 .csv 或 .json 结尾</source>
        <translation>the file name must end in .csv or .json</translation>
    </message>
    <message>
        <source>建不了文件夹 %1</source>
        <translation>cannot create the folder %1</translation>
    </message>
    <message>
        <source>%1 道题</source>
        <translation>%1 questions</translation>
    </message>
    <message>
        <source>，%1 张图片在 %2 里</source>
        <translation>, %1 pictures in %2</translation>
    </message>
    <message>
        <source>，%1</source>
        <translation>, %1</translation>
    </message>
    <message>
        <source>训练程序（进程 %1）正在使用这个题库，请先关闭它</source>
        <translation>a trainer (process %1) is working on this bank; close it first</translation>
    </message>
    <message>
        <source>训练程序正在使用这个题库，请先关闭它</source>
        <translation>a trainer is working on this bank; close it first</translation>
    </message>
    <message>
        <source>什么也没有删</source>
        <translation>nothing removed</translation>
    </message>
    <message>
        <source>作答记录（tb_answer）：删掉 %1 条</source>
        <translation>answers (tb_answer): %1 removed</translation>
    </message>
    <message>
        <source>考试（tb_exam）：删掉 %1 场</source>
        <translation>exams (tb_exam): %1 removed</translation>
    </message>
    <message>
        <source>考卷上的题（tb_examquestion）：删掉 %1 道</source>
        <translation>exam papers&apos; questions (tb_examquestion): %1 removed</translation>
    </message>
    <message>
        <source>存着的答案（userAnswer）：清掉 %1 道题的</source>
        <translation>stored answers (userAnswer): cleared on %1 questions</translation>
    </message>
    <message>
        <source>错题本（easyWrong）：清掉 %1 道题</source>
        <translation>wrong-question book (easyWrong): %1 questions taken out</translation>
    </message>
    <message>
        <source>请看 drvbank --help。</source>
        <translation>Try &apos;drvbank --help&apos;.</translation>
    </message>
    <message>
        <source>，%1 张图片</source>
        <translation>, %1 pictures</translation>
    </message>
    <message>
        <source>用法：drvbank import 文件.csv|文件.json [--pictures 文件夹] -o 题库 [--info 规则.csv]
                     [--replace-records] [--rejects 退回.csv]

用开放的文字格式建一个新题库：UTF-8（带不带字节顺序标记都行），或者文件不是 UTF-8
时按 GBK（GB18030），电子表格程序存的 CSV 就是这样；题库里是代码页 936；一行一道题。
列名用英文（id, chapter, kind, question, optionA-D, answer, frequency, picture,
explanation, source）或中文（序号/编号, 章节, 题型, 题目/试题, 选项A-D 或 A-D,
答案/正确答案, 频率, 图片, 解析, 出处）。题型 choice, truefalse, multiple 或 单选、
判断、多选；答案 A-D 大小写都行，对/错/正确/错误/√/×/T/F，多选写成
ABD、A,B,D 或 A、B、D；没有内容的行跳过。可选的 explanation（解析）和 source（出处）
两列也进题库。训练程序用不了的每一行、缺少的每一张图片都连同行号和列列出来；这时
什么也不写。用 --pictures 时，每道图片题的文件 文件夹/&lt;图片&gt;.JPEG（或 .jpeg、.jpg、
.png，字母大小写不限）由和导入图片窗口相同的程序存进题库。用 --info 时，规则.csv
（name,value 行）里的规则和说明成为题库的 tb_info 表。新题库完整时才替换题库文件，
训练程序正在使用它时从不替换；题库里有学员的学习记录（作答、考试、错题本）时，只有
加上 --replace-records 才替换：新题库里没有这些记录。
用 --rejects 退回.csv 时（只用于 CSV），能用的行照样导入，用不了的每一行写进
退回.csv：列、第一行和编码照旧，序号空着，最后加一列“问题 (problems)”写着原因；
改好后可以再导入它（导入时不管这一列）。

退出状态：成功为 0，输入被拒绝或读写不了时为 1，用法错误时为 2。
</source>
        <translation>Usage: drvbank import FILE.csv|FILE.json [--pictures DIR] -o BANK [--info INFO.csv]
                     [--replace-records] [--rejects REJECTS.csv]

Builds a new bank from the open text format: UTF-8 (with or without a byte order
mark) or, when the file is not UTF-8, GBK (GB18030), as spreadsheet programs
save CSV; code page 936 in the bank; one question per row. Column names in
English (id, chapter, kind, question, optionA-D, answer, frequency, picture,
explanation, source) or in Chinese (序号/编号, 章节, 题型, 题目/试题, 选项A-D or
A-D, 答案/正确答案, 频率, 图片, 解析, 出处). Kinds choice, truefalse, multiple or
单选, 判断, 多选; answers A-D in either case, 对/错/正确/错误/√/×/T/F,
letters like ABD, A,B,D or A、B、D; rows with no content are skipped. The optional columns explanation and source go into the bank.
Every row the trainer could not use and every missing picture is listed with
its line and column; then nothing is written. With --pictures, each picture
question&apos;s file DIR/&lt;picture&gt;.JPEG (or .jpeg, .jpg, .png in any letter case) is
stored in the bank by the same routine as the import window&apos;s. With --info, the
bank gets the rules and facts of INFO.csv (name,value lines) as its tb_info
table. BANK is replaced only when the new bank is complete, never while a trainer
works on it, and, when it holds a learner&apos;s record (answers, exams, the
wrong-question book), only with --replace-records: the new bank has none.
With --rejects REJECTS.csv (CSV only), the rows that can be used are imported
all the same, and every row that cannot is written to REJECTS.csv: the same
columns, header line and encoding, the id left empty, and a last column
&quot;问题 (problems)&quot; with its reasons; once mended it can be imported again
(the import reads past that column).

Exit status: 0 on success, 1 when the input is refused or cannot be read or
written, 2 on a usage error.
</translation>
    </message>
    <message>
        <source>用法：drvbank 命令 ...

训练程序题库（drv2013.db）的工具。

命令：
  check [题库]
      报告题库里会让训练程序出错的地方
  import 文件.csv|文件.json [--pictures 文件夹] -o 题库 [--info 规则.csv]
         [--replace-records] [--rejects 退回.csv]
      用开放的文字格式（电子表格的 CSV）建题库
  export 题库 -o 文件.csv|文件.json [--pictures 文件夹] [--info 规则.csv]
         [--encoding utf-8|gbk]
      把题库写成开放的文字格式
  template 文件夹 [--encoding utf-8|gbk] [--headers en|zh]
      把起步用的题目文件、它的图片和规则写进文件夹
  rules 题库 [名称=值 ...]
      显示或设置题库的规则和说明（tb_info）
  clean 题库
      删掉学员的作答、考试和错题本，题目不动

drvbank 命令 --help 说明一个命令。
</source>
        <translation>Usage: drvbank COMMAND ...

Tools for the trainer&apos;s question bank (drv2013.db).

Commands:
  check [BANK]
      report what would make the trainer misbehave on a bank
  import FILE.csv|FILE.json [--pictures DIR] -o BANK [--info INFO.csv]
         [--replace-records] [--rejects REJECTS.csv]
      build a bank from the open text format (a spreadsheet&apos;s CSV)
  export BANK -o FILE.csv|FILE.json [--pictures DIR] [--info INFO.csv]
         [--encoding utf-8|gbk]
      write a bank in the open text format
  template DIR [--encoding utf-8|gbk] [--headers en|zh]
      write a starter question file, its picture and rules into DIR
  rules BANK [NAME=VALUE ...]
      show or set a bank&apos;s rules and facts (tb_info)
  clean BANK
      remove the learners&apos; answers, exams and wrong-question book; the questions stay

drvbank COMMAND --help describes a command.
</translation>
    </message>
    <message>
        <source>问题按种类（处数、最先的几行）：</source>
        <translation>problems by kind (how many, the first lines):</translation>
    </message>
    <message>
        <source>%1 处，第 %2 行%3：%4</source>
        <translation>%1 times, lines %2%3: %4</translation>
    </message>
    <message>
        <source>等</source>
        <translation>, ...</translation>
    </message>
    <message>
        <source>其中 %1 道选择题只有“正确”“错误”两个选项（或“对”“错”、“√”“×”），按判断题读入</source>
        <translation>%1 choice questions with only the options 正确 and 错误 (or 对 and 错, √ and ×) were read as true/false questions</translation>
    </message>
    <message>
        <source>--rejects 只用于 CSV：要导入的文件和它都以 .csv 结尾</source>
        <translation>--rejects is for CSV only: the file to import and it both end in .csv</translation>
    </message>
    <message>
        <source>%1 行没有导入，连同它们的问题写在这里：改好后可以再导入</source>
        <translation>%1 rows were not imported; they are written here with their problems: mend them and import them again</translation>
    </message>
</context>
</TS>
