#include "report.h"

#include <cstdio>

namespace {

int columnsOf(const QString &text)
{
    int columns = 0;
    for (const QChar ch : text)
        columns += ch.unicode() >= 0x1100 ? 2 : 1;
    return columns;
}

QString ms(double value)
{
    return QString::number(value, 'f', value < 10 ? 2 : 1);
}

QString share(double partMs, double wholeMs)
{
    if (partMs <= 0 || wholeMs <= 0)
        return QStringLiteral("-");
    return ms(partMs) + QStringLiteral(" (") + QString::number(qRound(100 * partMs / wholeMs))
        + QStringLiteral("%)");
}

void print(const QStringList &cells)
{
    static const int widths[] = { 10, 38, 5, 8, 8, 9, 8, 7, 6, 13, 8, 13 };
    QString line;
    for (int i = 0; i < cells.size(); ++i)
        line += padded(cells[i], widths[i], i >= 2) + QLatin1Char(' ');
    std::printf("%s\n", line.trimmed().toUtf8().constData());
}

} // namespace

QString padded(const QString &text, int columns, bool right)
{
    const QString fill(std::max(0, columns - columnsOf(text)), QLatin1Char(' '));
    return right ? fill + text : text + fill;
}

void printHeader()
{
    print({ QStringLiteral("bank"), QStringLiteral("action"), QStringLiteral("n"),
        QStringLiteral("median"), QStringLiteral("p95"), QStringLiteral("painted"),
        QStringLiteral("floor"), QStringLiteral("ratio"), QStringLiteral("opens"),
        QStringLiteral("open/close"), QStringLiteral("commits"), QStringLiteral("commit") });
    print({ QString(), QString(), QString(), QStringLiteral("ms"), QStringLiteral("ms"),
        QStringLiteral("p95 ms"), QStringLiteral("ms"), QString(), QString(), QStringLiteral("ms"),
        QString(), QStringLiteral("ms") });
}

void printRow(const Row &row)
{
    print({ row.bank, row.action, QString::number(row.n), ms(row.median), ms(row.p95),
        row.paintedP95 < 0 ? QStringLiteral("-") : ms(row.paintedP95), ms(row.floorMedian),
        QString::number(row.ratio(), 'f', 2), QString::number(row.opens, 'f', 1),
        share(row.openCloseMs, row.median), QString::number(row.commits, 'f', 1),
        share(row.commitMs, row.median) });
}
