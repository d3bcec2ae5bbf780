// The question label lays a text out as far as its box shows it: a text
// that fits is laid out whole, at the largest size that fits; a huge one
// only as far as the box reaches, whatever its characters.
#include "platform/picturebox.h"
#include "platform/questionlabel.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

class TestQuestionLabel : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void textIsLaidOutAsFarAsItShows_data();
    void textIsLaidOutAsFarAsItShows();

private:
    QWidget *m_window = nullptr;
    QuestionLabel *m_label = nullptr;
};

// The practice screen's geometry: the label's box, the picture over its right
// part and the answer row below.
void TestQuestionLabel::init()
{
    m_window = new QWidget;
    m_window->resize(939, 668);
    m_label = new QuestionLabel(m_window);
    QFont font = m_label->font();
    font.setPixelSize(24);
    m_label->setFont(font);
    m_label->setGeometry(138, 109, 769, 328);
    auto *picture = new PictureBox(m_window);
    picture->setGeometry(586, 199, 345, 169);
    QImage image(345, 169, QImage::Format_RGB32);
    image.fill(Qt::gray);
    picture->setImage(image);
    auto *answerRow = new QPushButton(m_window);
    answerRow->setGeometry(383, 376, 75, 30);
    m_label->flowAround(picture, answerRow);
    m_window->show();
}

void TestQuestionLabel::cleanup()
{
    delete m_window;
}

void TestQuestionLabel::textIsLaidOutAsFarAsItShows_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("whole"); // laid out to its last character
    QTest::addColumn<int>("size"); // the pixel size used; 0: any below 24

    const QString options = QStringLiteral("\rA. 左侧\rB. 右侧\rC. 中间\rD. 自由选择");
    QTest::newRow("a question of the bank")
        << QStringLiteral("1.(频率3)机动车、非机动车实行（　）通行。") + options << true << 24;
    // Letters narrower than half the font's size: more than the first piece
    // of the paragraph holds, which then has to grow to reach the text's end.
    QTest::newRow("a paragraph of narrow letters that fits")
        << QStringLiteral("1.(频率3)") + QString("i").repeated(1500) << true << 0;
    QTest::newRow("a long question that shrinks") << QStringLiteral("1.(频率3)")
            + QStringLiteral("机动车在道路上行驶应当怎样？").repeated(12)
            + options << true << 0;
    QTest::newRow("a megabyte of Chinese")
        << QStringLiteral("机").repeated(512 * 1024) << false << QuestionLabel::kMinimumPixelSize;
    QTest::newRow("a megabyte of one word")
        << QString("x").repeated(1024 * 1024) << false << QuestionLabel::kMinimumPixelSize;
    QTest::newRow("a megabyte of words")
        << QString("word ").repeated(200 * 1024) << false << QuestionLabel::kMinimumPixelSize;
    QTest::newRow("half a million lines")
        << QString("a\r").repeated(512 * 1024) << false << QuestionLabel::kMinimumPixelSize;
}

void TestQuestionLabel::textIsLaidOutAsFarAsItShows()
{
    QFETCH(QString, text);
    QFETCH(bool, whole);
    QFETCH(int, size);
    m_label->setText(text);
    m_label->grab(); // paints
    if (size)
        QCOMPARE(m_label->usedPixelSize(), size);
    else
        QVERIFY(m_label->usedPixelSize() < 24);
    // The text without its line breaks, or no more than rows of the box at a
    // pixel a character: what the box could ever show.
    const qsizetype lineBreaks = text.count(QLatin1Char('\r'));
    if (whole) {
        QCOMPARE(m_label->laidOutCharacters(), text.size() - lineBreaks);
    } else {
        QFont smallest = m_label->font();
        smallest.setPixelSize(QuestionLabel::kMinimumPixelSize);
        const qsizetype rows
            = qsizetype(m_label->height() / QFontMetricsF(smallest).lineSpacing()) + 1;
        QVERIFY2(m_label->laidOutCharacters() <= rows * m_label->width(),
            qPrintable(QString::number(m_label->laidOutCharacters())));
        QVERIFY(m_label->laidOutCharacters() > 0);
    }
}

QTEST_MAIN(TestQuestionLabel)
#include "tst_questionlabel.moc"
