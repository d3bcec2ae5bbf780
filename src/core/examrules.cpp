#include "core/examrules.h"

#include "core/cardtext.h"

#include <QRegularExpression>
#include <cmath>
#include <stdexcept>

QString countdownStep(const QString &caption)
{
    static const QRegularExpression time(QStringLiteral("^(\\d{1,2}):(\\d{1,2})$"));
    const QRegularExpressionMatch match = time.match(caption);
    const int minutes = match.hasMatch() ? match.captured(1).toInt() : -1;
    const int seconds = match.hasMatch() ? match.captured(2).toInt() : -1;
    if (minutes < 0 || minutes > 59 || seconds < 0 || seconds > 59) {
        const QString text
            = QStringLiteral("'00:") + caption + QStringLiteral("' is not a valid time");
        throw std::runtime_error(text.toStdString());
    }
    constexpr int kDay = 24 * 60 * 60;
    const int left = (minutes * 60 + seconds - 1 + kDay) % kDay;
    return QStringLiteral("%1:%2")
        .arg(left / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(left % 60, 2, 10, QLatin1Char('0'));
}

int examScore(const QStringList &cellTexts)
{
    int score = 0;
    for (const QString &text : cellTexts)
        if (text.contains(kRightMark))
            ++score;
    return score;
}

bool examPassed(int score)
{
    return score >= kPassMark;
}

QString examResultText(int score)
{
    if (examPassed(score))
        return QStringLiteral("恭喜您!您本次考试得分:") + QString::number(score)
            + QStringLiteral("\r\r考试通过了,Vestrel软件代表全国人民祝贺您!继续保持哦!!");
    return QStringLiteral("OMG!   您本次考试得分:") + QString::number(score)
        + QStringLiteral("\r\r革命尚未成功同志仍需努力!");
}

QString examKindPrompt(bool choice)
{
    return choice ? QStringLiteral("选择题，请在备选答案中选择您认为正确的答案!")
                  : QStringLiteral("判断题，请判断对错!");
}

QPoint noticeButtonPos(QSize outerSize)
{
    // nearbyint in the default rounding mode sends halves to the even neighbour.
    const int centreX = int(std::nearbyint(outerSize.width() / 2.0));
    const int centreY = int(std::nearbyint(outerSize.height() / 2.0));
    return { centreX + 70, centreY + 35 };
}
