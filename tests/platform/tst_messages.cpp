// The program's boxes as they are shown: its own messages (a score, a count)
// plain with an OK button, errors with the error sign; both wide enough for
// their whole title in a window manager's title bar.
#include "platform/messages.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

class TestMessages : public QObject
{
    Q_OBJECT
private slots:
    void boxes_data();
    void boxes();
};

void TestMessages::boxes_data()
{
    QTest::addColumn<bool>("error");
    QTest::addColumn<int>("icon");
    QTest::newRow("a message") << false << int(QMessageBox::NoIcon);
    QTest::newRow("an error") << true << int(QMessageBox::Critical);
}

void TestMessages::boxes()
{
    QFETCH(bool, error);
    QFETCH(int, icon);
    QMessageBox *seen = nullptr;
    int shownIcon = -1;
    QMessageBox::StandardButtons buttons;
    bool buttonHasPicture = true;
    int width = 0;
    QString title;
    // Looks at the box once it is up, then presses its OK button.
    auto *poll = new QTimer(this);
    connect(poll, &QTimer::timeout, this, [&] {
        seen = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!seen)
            return;
        poll->stop();
        shownIcon = seen->icon();
        buttons = seen->standardButtons();
        buttonHasPicture = !seen->button(QMessageBox::Ok)->icon().isNull();
        width = seen->width();
        title = seen->windowTitle();
        seen->button(QMessageBox::Ok)->click();
    });
    poll->start(0);
    if (error)
        showErrorBox(QStringLiteral("Error executing SQL.\rNo row changed"));
    else
        showMessage(QStringLiteral("成功导入图片数量:3"));
    delete poll;

    QVERIFY(seen);
    QCOMPARE(shownIcon, icon);
    QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(!buttonHasPicture);
    QCOMPARE(title, QString("驾校科目一理论模拟考试系统"));
    QFont bold = QApplication::font();
    bold.setBold(true);
    QVERIFY2(width >= QFontMetrics(bold).horizontalAdvance(title) + 150,
        qPrintable(QString::number(width)));
}

QTEST_MAIN(TestMessages)
#include "tst_messages.moc"
