/*
 * Builds the Chinese explanation and source texts of demo questions. subjectExplanation joins a
 * lead-in chosen by the picture kind, the meaning and any behaviour, and passes the result through
 * sentence. optionsExplanation and optionSources letter each entry A, B, C… in list order and join
 * the entries with full-width semicolons.
 */
#include "explanations.h"

QString sentence(const QString &text)
{
    static const QString kEnds = QStringLiteral("。！？");
    const QString trimmed = text.trimmed();
    // Empty or blank text stays empty. Text that already ends in one of the three full-width end
    // marks is only trimmed.
    if (trimmed.isEmpty() || kEnds.contains(trimmed.back()))
        return trimmed;
    return trimmed + QStringLiteral("。");
}

QString optionsExplanation(const QStringList &trueClaims)
{
    QStringList named;
    for (int o = 0; o < trueClaims.size(); ++o) {
        QString claim = trueClaims.at(o).trimmed();
        // Each claim's own trailing full stop is dropped so the stop added after the join isn't
        // doubled. Letters keep counting past D if more claims are given.
        if (claim.endsWith(QStringLiteral("。")))
            claim.chop(1);
        named << QStringLiteral("%1. %2").arg(QChar(u'A' + o)).arg(claim);
    }
    return named.join(QStringLiteral("；")) + QStringLiteral("。");
}

QString optionSources(const QStringList &sources)
{
    QStringList named;
    for (int o = 0; o < sources.size(); ++o)
        named << QStringLiteral("%1：%2").arg(QChar(u'A' + o)).arg(sources.at(o));
    return named.join(QStringLiteral("；"));
}

QString subjectExplanation(const Subject &subject)
{
    QString what;
    switch (subject.kind) {
    case PictureKind::Sign:
        what = QStringLiteral("这个标志表示");
        break;
    case PictureKind::Light:
        what = QStringLiteral("这个信号灯亮表示");
        break;
    case PictureKind::Marking:
        what = QStringLiteral("这种标线表示");
        break;
    case PictureKind::Indicator:
        what = QStringLiteral("仪表板上这个指示灯亮表示");
        break;
    }
    QString text = what + subject.meaning;
    // Behaviour is added only when set, since an empty behaviour means it is not asked.
    if (!subject.behaviour.isEmpty())
        text += QStringLiteral("；遇到时，正确的做法是") + subject.behaviour;
    return sentence(text);
}

QString subjectSource(PictureKind kind)
{
    switch (kind) {
    case PictureKind::Sign:
        return QStringLiteral("GB 5768.2《道路交通标志和标线 第2部分：道路交通标志》");
    case PictureKind::Light:
        return QStringLiteral("《道路交通安全法实施条例》第三十八条至第四十一条");
    case PictureKind::Marking:
        return QStringLiteral("GB 5768.3《道路交通标志和标线 第3部分：道路交通标线》");
    case PictureKind::Indicator:
        return QStringLiteral("GB 4094《汽车操纵件、指示器及信号装置的标志》");
    }
    // This is reached only if kind holds a value outside the four enumerators.
    return {};
}
