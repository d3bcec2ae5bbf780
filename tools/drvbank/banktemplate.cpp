/*
 * Builds, in memory, the files of a starter bank that templateFiles() returns for a caller to
 * write out. question() fills one QuestionText, questions() makes five sample rows from it,
 * rules() gives five tb_info values, and noEntrySign() draws the one picture. templateFiles()
 * turns the rows into questions.csv and the values into rules.csv, in the encoding and header
 * words given. The picture question names P0001, which matches pictures/P0001.jpg.
 */
#include "banktemplate.h"

#include "infofile.h"
#include "questionfile.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

namespace {

// Fills the fields every sample row shares. Options go into q.options from slot 0 in the order
// given, so the true/false row, given none, keeps the options a fresh QuestionText has.
QuestionText question(const char *chapter, const char *kind, const QString &text,
    const QStringList &options, const QString &answer, const char *frequency)
{
    QuestionText q;
    q.chapter = QLatin1String(chapter);
    q.kind = QLatin1String(kind);
    q.question = text;
    for (qsizetype i = 0; i < options.size(); ++i)
        q.options[size_t(i)] = options.at(i);
    q.answer = answer;
    q.frequency = QLatin1String(frequency);
    return q;
}

QVector<QuestionText> questions()
{
    QuestionText choice = question("1", kKindChoice,
        QStringLiteral("机动车上道路行驶，不得超过（　）标明的最高时速。"),
        { QStringLiteral("限速标志"), QStringLiteral("路边广告牌"), QStringLiteral("导航软件"),
            QStringLiteral("机动车驾驶证") },
        QStringLiteral("A"), "3");
    choice.source = QStringLiteral("《道路交通安全法》第四十二条");

    QuestionText trueFalse = question("1", kKindTrueFalse,
        QStringLiteral(
            "饮酒后驾驶机动车的，处暂扣六个月机动车驾驶证，并处一千元以上二千元以下罚款。"),
        {}, QStringLiteral("对"), "2");
    trueFalse.source = QStringLiteral("《道路交通安全法》第九十一条");

    QuestionText multiple
        = question("1", kKindMultiple, QStringLiteral("下列情形中，不得驾驶机动车的有？"),
            { QStringLiteral("饮酒后"), QStringLiteral("服用国家管制的精神药品后"),
                QStringLiteral("持有效驾驶证、身体健康"), QStringLiteral("过度疲劳影响安全驾驶") },
            QStringLiteral("ABD"), "4");
    multiple.source = QStringLiteral("《道路交通安全法》第二十二条");

    QuestionText picture = question("2", kKindChoice, QStringLiteral("这个标志是何含义？"),
        { QStringLiteral("禁止驶入"), QStringLiteral("禁止通行"), QStringLiteral("禁止停车"),
            QStringLiteral("禁止鸣喇叭") },
        QStringLiteral("A"), "5");
    // The name without extension ties this row to pictures/P0001.jpg in templateFiles().
    picture.picture = QStringLiteral("P0001");
    picture.source = QStringLiteral("GB 5768.2《道路交通标志和标线 第2部分：道路交通标志》");

    QuestionText explained = question("2", kKindChoice,
        QStringLiteral("机动车通过有交通信号灯控制的交叉路口，遇停止信号时，依次停在（　）以外。"),
        { QStringLiteral("停止线"), QStringLiteral("路口中心"), QStringLiteral("人行横道中间"),
            QStringLiteral("导流线中心") },
        QStringLiteral("A"), "5");
    explained.explanation
        = QStringLiteral("遇停止信号时，依次停在停止线以外；没有停止线的，停在路口以外。");
    explained.source = QStringLiteral("《道路交通安全法实施条例》第五十一条");
    // The rows come out in this order in questions.csv.
    return { choice, trueFalse, multiple, picture, explained };
}

// The "no entry" sign: a red disc with a white bar across, drawn so that
// the template needs no picture from elsewhere.
QByteArray noEntrySign()
{
    QImage image(240, 240, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xd7, 0x1f, 0x26));
    // The 200-pixel disc at 20 leaves a 20-pixel white margin in the 240-pixel square. The bar,
    // 140 by 36 at (50, 102), has its centre at (120, 120), the disc's centre.
    painter.drawEllipse(QRectF(20, 20, 200, 200));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(50, 102, 140, 36));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The JPEG bytes at quality 90 go into bytes through the buffer and become the .jpg file's
    // contents.
    image.save(&buffer, "JPEG", 90);
    return bytes;
}

QMap<QString, QString> rules()
{
    // QMap keeps these names sorted by key, not in the order written here.
    return { { QStringLiteral("title"), QStringLiteral("科目一") },
        { QStringLiteral("subject"), QStringLiteral("1") },
        { QStringLiteral("examQuestions"), QStringLiteral("100") },
        { QStringLiteral("examMinutes"), QStringLiteral("45") },
        { QStringLiteral("passScore"), QStringLiteral("90") } };
}

} // namespace

QVector<TemplateFile> templateFiles(TextEncoding encoding, HeaderWords headers)
{
    // Only explanation and source are switched on, the two optional columns the sample rows fill.
    OptionalColumns columns;
    columns.explanation = true;
    columns.source = true;
    return { { QStringLiteral("questions.csv"),
                 writeQuestionsCsv(questions(), columns, encoding, headers) },
        { QStringLiteral("rules.csv"), writeInfoCsv(rules(), encoding) },
        { QStringLiteral("pictures/P0001.jpg"), noEntrySign() } };
}
