/*
 * Paints the two background pictures, for the exam notice and the submit confirmation, each onto
 * its own canvas and returned as an image. Helpers in the anonymous namespace draw a banner, a
 * panel with a heading strip, a numbered list, the identity rows and dashed button wells.
 * drawPanel returns the area under its strip, and drawExamNotice passes that area on to
 * drawNumberedList and drawIdentity. The helpers leave the painter's pen, brush and font as they
 * set them, so each following step sets its own pen first. Places that the windows fill themselves
 * (title, subject, rules, buttons) are left unpainted.
 */
#include "panels.h"

#include "canvas.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>

namespace {

const QColor kNavy(22, 70, 140);
const QColor kBlue(48, 118, 206);
const QColor kPaleBlue(222, 235, 250);
const QColor kPanelEdge(150, 184, 224);
const QColor kInk(40, 44, 52);
const QColor kRed(200, 30, 30);
const QColor kWell(246, 249, 253);

// Turns on smoothing for both shapes and text; call it right after the painter is opened on the
// image.
void beginSmooth(QPainter &painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
}

// The gradient runs top to bottom, from a lighter blue into navy. A 3 px amber stripe then lies
// inside the rect's bottom edge; for (0,0,804,74) it covers y 71 to 74.
void drawBanner(QPainter &painter, const QRectF &rect)
{
    QLinearGradient fill(rect.topLeft(), rect.bottomLeft());
    fill.setColorAt(0, QColor(58, 134, 220));
    fill.setColorAt(1, kNavy);
    painter.fillRect(rect, fill);
    painter.fillRect(QRectF(rect.left(), rect.bottom() - 3, rect.width(), 3), QColor(250, 196, 40));
}

// A white panel with a tinted heading strip; returns the area below the strip.
QRectF drawPanel(QPainter &painter, const QRectF &rect, const QString &heading)
{
    painter.setPen(QPen(kPanelEdge, 1));
    painter.setBrush(Qt::white);
    // Insetting by half a pixel puts the 1 px pen on whole pixels, so the border is not smeared
    // across two.
    painter.drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);

    // The strip is 36 px tall and inset 1 px so the panel border stays visible around it.
    const QRectF strip(rect.left() + 1, rect.top() + 1, rect.width() - 2, 36);
    // Rounded at the top only, where it meets the panel's corners.
    QPainterPath rounded;
    rounded.addRoundedRect(strip, 5, 5);
    QPainterPath square;
    // Joining this rectangle, which starts 10 px down, with the rounded one squares off the
    // rounded strip's bottom corners.
    square.addRect(strip.adjusted(0, 10, 0, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(kPaleBlue);
    painter.drawPath(rounded.united(square));
    // The 18 px accent bar starts 9 px down, so it is centred in the 36 px strip (9+18+9).
    painter.fillRect(QRectF(strip.left() + 14, strip.top() + 9, 5, 18), kBlue);

    painter.setPen(kNavy);
    painter.setFont(sansFont(18, QFont::Bold));
    drawFittedText(
        painter, strip.adjusted(28, 0, -14, 0), Qt::AlignLeft | Qt::AlignVCenter, heading);
    // For the rules panel (16,88,420,508) the strip spans y 89 to 125, so this returns
    // (16,125,420,471).
    return QRectF(rect.left(), strip.bottom(), rect.width(), rect.bottom() - strip.bottom());
}

// A numbered list: each number in a small disc, its text wrapped beside it.
// Returns the y below the last item.
qreal drawNumberedList(
    QPainter &painter, const QRectF &area, const QStringList &items, int pixelSize, qreal gap)
{
    const QFont textFont = sansFont(pixelSize);
    const QFont numberFont = sansFont(pixelSize - 3, QFont::Bold);
    // For pixelSize 16 the disc is 19 px across and its number is 13 px bold.
    const qreal disc = pixelSize + 3;
    // The single-line height is used only to centre each disc on the first line of its item.
    const qreal firstLine = QFontMetricsF(textFont).height();
    qreal y = area.top();
    for (int i = 0; i < items.size(); ++i) {
        // The box reaches down to the area's bottom, so measuring the wrapped text is not cut
        // short.
        const QRectF textBox(
            area.left() + disc + 10, y, area.width() - disc - 10, area.bottom() - y);
        painter.setFont(textFont);
        // The wrapped height measured here sizes the drawn box and sets how far y advances.
        const QRectF used = QFontMetricsF(textFont).boundingRect(
            textBox, Qt::AlignLeft | Qt::TextWordWrap, items.at(i));
        painter.setPen(kInk);
        drawFittedText(painter, QRectF(textBox.topLeft(), QSizeF(textBox.width(), used.height())),
            Qt::AlignLeft | Qt::AlignTop, items.at(i));

        // The disc sits level with the item's first line.
        const QRectF badge(area.left(), y + (firstLine - disc) / 2, disc, disc);
        painter.setPen(Qt::NoPen);
        painter.setBrush(kBlue);
        painter.drawEllipse(badge);
        drawCentredGlyphs(
            painter, badge.adjusted(2, 2, -2, -2), numberFont, QString::number(i + 1), Qt::white);
        // Nothing checks y against area.bottom(); the callers size their areas so that all items
        // fit.
        y += used.height() + gap;
    }
    // The returned y includes the gap after the last item; neither caller here uses it.
    return y;
}

// Label and value rows of the examinee's identity.
void drawIdentity(QPainter &painter, const QRectF &area)
{
    // The last value is empty, so only its label and rule are drawn. In the notice, row five is at
    // y 255 and its value at x 584, which is exactly kNoticeSubjectPlace.
    const QList<QPair<QString, QString>> rows = {
        { QStringLiteral("考　　台"), QStringLiteral("第01考台") },
        { QStringLiteral("考生姓名"), QStringLiteral("Vestrel软件") },
        { QStringLiteral("身份证明号码"), QStringLiteral("110101********0018") },
        { QStringLiteral("考试车型"), QStringLiteral("C1") },
        // The subject (kNoticeSubjectPlace) is the window's label.
        { QStringLiteral("考试科目"), QString() },
    };
    // Five rows of 30 px fill the 150 px height that drawExamNotice passes in.
    const qreal rowHeight = 30;
    const qreal labelWidth = 112;
    qreal y = area.top();
    for (const auto &row : rows) {
        painter.setPen(QColor(96, 104, 118));
        painter.setFont(sansFont(15));
        // Labels are right-aligned against a full-width colon, so all the colons line up at
        // labelWidth.
        drawFittedText(painter, QRectF(area.left(), y, labelWidth, rowHeight),
            Qt::AlignRight | Qt::AlignVCenter, row.first + QStringLiteral("："));
        painter.setPen(kNavy);
        painter.setFont(sansFont(16, QFont::Bold));
        drawFittedText(painter,
            QRectF(area.left() + labelWidth + 6, y, area.width() - labelWidth - 6, rowHeight),
            Qt::AlignLeft | Qt::AlignVCenter, row.second);
        painter.setPen(QPen(QColor(226, 232, 240), 1, Qt::DashLine));
        painter.drawLine(
            QPointF(area.left(), y + rowHeight - 0.5), QPointF(area.right(), y + rowHeight - 0.5));
        y += rowHeight;
    }
}

// The dashed, pale rounded rect marks where a window lays its own button over the picture.
void drawButtonWell(QPainter &painter, const QRectF &well)
{
    painter.setPen(QPen(QColor(200, 214, 232), 1, Qt::DashLine));
    painter.setBrush(kWell);
    painter.drawRoundedRect(well.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
}

} // namespace

QImage drawExamNotice()
{
    // This size must match the 804x612 that panels.h gives for the notice window.
    QImage image = filledCanvas(QSize(804, 612), QColor(238, 244, 251));
    QPainter painter(&image);
    beginSmooth(painter);

    // The title (kNoticeTitlePlace) is the window's label.
    drawBanner(painter, QRectF(0, 0, 804, 74));
    // The subtitle starts at y 47, just below the empty kNoticeTitlePlace (y 3 to 49 in height
    // terms).
    painter.setPen(QColor(255, 232, 150));
    painter.setFont(sansFont(15));
    drawFittedText(
        painter, QRectF(20, 47, 764, 23), Qt::AlignCenter, QStringLiteral("考 生 须 知"));

    // The inner area runs y 125 to 596; the list area below it ends at 536, leaving room for the
    // divider at 548.5 and the red warning.
    const QRectF rulesArea
        = drawPanel(painter, QRectF(16, 88, 420, 508), QStringLiteral("考场纪律"));
    // Each rule is either one line or two well-filled lines at this width.
    drawNumberedList(painter, rulesArea.adjusted(16, 18, -16, -60),
        {
            QStringLiteral("考生应凭本人有效身份证明进入考场，在指定考台就座，"
                           "不得随意调换座位。"),
            QStringLiteral("考场内保持安静，禁止吸烟、饮食。"),
            QStringLiteral("关闭手机等通讯工具，不得携带书籍、资料及其他与考试"
                           "有关的物品进入考场。"),
            QStringLiteral("考试期间不得交头接耳、左顾右盼。"),
            QStringLiteral("严禁冒名顶替或协助他人作弊。"),
            QStringLiteral("考试设备出现故障时，请举手示意，听从监考人员安排，"
                           "不得自行处理。"),
            QStringLiteral("交卷后立即离开考场，不得在考场附近逗留。"),
        },
        16, 24);
    painter.setPen(QPen(QColor(226, 232, 240), 1));
    // x 32 to 420 is the rules panel's 16..436 span, inset 16 px on each side.
    painter.drawLine(QPointF(32, 548.5), QPointF(420, 548.5));
    painter.setPen(kRed);
    painter.setFont(sansFont(15, QFont::Bold));
    drawFittedText(painter, QRectF(32, 554, 388, 30), Qt::AlignLeft | Qt::AlignVCenter,
        QStringLiteral("违反考场纪律者，取消本次考试资格。"));

    const QRectF idArea = drawPanel(painter, QRectF(452, 88, 336, 508), QStringLiteral("考生信息"));
    drawIdentity(painter, QRectF(idArea.left() + 14, idArea.top() + 10, idArea.width() - 28, 150));

    painter.setPen(kRed);
    painter.setFont(sansFont(17, QFont::Bold));
    // y 298 places the prompt between the identity rows (which end at 285) and the button well
    // (which starts at 334).
    drawFittedText(painter, QRectF(idArea.left() + 8, 298, idArea.width() - 16, 30),
        Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("请点击【确定】按钮开始考试"));
    drawButtonWell(painter, kNoticeButtonWell);

    // The exam's time, questions and pass mark (kNoticeRulesPlace, beside the
    // button) are the window's label.

    const QRectF hintBox(idArea.left() + 14, 420, idArea.width() - 28, 160);
    painter.setPen(QPen(QColor(236, 206, 120), 1));
    painter.setBrush(QColor(255, 250, 232));
    painter.drawRoundedRect(hintBox, 4, 4);
    painter.setPen(QColor(150, 96, 0));
    painter.setFont(sansFont(15, QFont::Bold));
    drawFittedText(painter, QRectF(hintBox.left() + 12, hintBox.top() + 8, 200, 24),
        Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("操作提示"));
    painter.setPen(kInk);
    painter.setFont(sansFont(15));
    drawFittedText(painter, hintBox.adjusted(12, 38, -12, -8), Qt::AlignLeft | Qt::AlignTop,
        QStringLiteral("用鼠标点击答题按钮作答；\n"
                       "方向键可在答题卡上选择试题；\n"
                       "【上一题】【下一题】翻看试题；\n"
                       "答完后点击【交卷】提交试卷。"));
    return image;
}

QImage drawSubmitConfirm()
{
    // This size must match the 459x442 that panels.h gives for the confirmation.
    QImage image = filledCanvas(QSize(459, 442), QColor(238, 244, 251));
    QPainter painter(&image);
    beginSmooth(painter);

    drawBanner(painter, QRectF(0, 0, 459, 64));
    painter.setPen(Qt::white);
    painter.setFont(serifFont(28, QFont::Bold));
    drawFittedText(painter, QRectF(16, 6, 427, 52), Qt::AlignCenter, QStringLiteral("考试确认"));

    // A question mark in an amber disc beside the question.
    const QPointF mark(58, 114);
    painter.setPen(QPen(QColor(196, 130, 0), 1.5));
    painter.setBrush(QColor(255, 196, 40));
    // The disc's radius is 26, while the glyph box is only 36 px square, so the "?" stays well
    // inside the rim.
    painter.drawEllipse(mark, 26, 26);
    drawCentredGlyphs(painter, QRectF(mark.x() - 18, mark.y() - 18, 36, 36),
        sansFont(36, QFont::Black), QStringLiteral("?"), Qt::white);
    painter.setPen(kNavy);
    painter.setFont(sansFont(22, QFont::Bold));
    drawFittedText(painter, QRectF(100, 92, 340, 44), Qt::AlignLeft | Qt::AlignVCenter,
        QStringLiteral("您确定要交卷吗？"));

    const QRectF hints(24, 164, 411, 160);
    painter.setPen(QPen(kPanelEdge, 1));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(hints.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    painter.setPen(QColor(150, 96, 0));
    painter.setFont(sansFont(16, QFont::Bold));
    drawFittedText(painter, QRectF(hints.left() + 16, hints.top() + 10, 200, 26),
        Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("操作提示："));
    // The list starts 44 px into the box, below the 26 px heading that begins 10 px down.
    drawNumberedList(painter, hints.adjusted(16, 44, -16, -10),
        {
            QStringLiteral("点击【确认提交】按钮，系统将提交您的考试成绩，考试结束。"),
            QStringLiteral("点击【继续考试】按钮，将关闭本窗口，考试继续进行，计时不停止。"),
        },
        16, 12);

    painter.setPen(QPen(QColor(200, 214, 232), 1));
    painter.setBrush(kWell);
    // The int band becomes a QRectF for the half-pixel inset. It encloses both 120x48 buttons, at
    // (96,352) and (240,352), with 12 px to their left, top and bottom.
    painter.drawRoundedRect(QRectF(kSubmitButtonBand).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    return image;
}
