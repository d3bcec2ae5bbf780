/*
 * Prints the benchmark table. Each row is a list of cells padded to a fixed width per column: the
 * bank and action are left-aligned, the numbers right-aligned, and width is measured in terminal
 * columns.
 */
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
    // Two decimals below 10 and one from 10 up: 3.456 gives "3.46", 12.345 gives "12.3".
    return QString::number(value, 'f', value < 10 ? 2 : 1);
}

QString share(double partMs, double wholeMs)
{
    // A dash whenever either side is not positive, which covers designMs() returning -1. share(2,
    // 8) gives "2.00 (25%)".
    if (partMs <= 0 || wholeMs <= 0)
        return QStringLiteral("-");
    return ms(partMs) + QStringLiteral(" (") + QString::number(qRound(100 * partMs / wholeMs))
        + QStringLiteral("%)");
}

void print(const QStringList &cells)
{
    // Thirteen widths, one for each header cell in order.
    static const int widths[] = { 10, 38, 5, 8, 8, 8, 8, 6, 10, 6, 14, 7, 14 };
    QString line;
    for (int i = 0; i < cells.size(); ++i)
        line += padded(cells[i], widths[i], i >= 2) + QLatin1Char(' ');
    while (line.endsWith(QLatin1Char(' ')))
        line.chop(1);
    std::printf("%s\n", line.toUtf8().constData());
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
        QStringLiteral("floor"), QStringLiteral("ratio"), QStringLiteral("floor with"),
        QStringLiteral("opens"), QStringLiteral("connections"), QStringLiteral("commits"),
        QStringLiteral("commits") });
    print({ QString(), QString(), QString(), QStringLiteral("ms"), QStringLiteral("ms"),
        QStringLiteral("p95 ms"), QStringLiteral("ms"), QString(), QStringLiteral("conn./stmt"),
        QString(), QStringLiteral("cost ms"), QString(), QStringLiteral("cost ms") });
}

void printRow(const Row &row)
{
    const auto count = [](double n) {
        // Negative values, such as the cold start's -1, print as a dash. Whole numbers print
        // without decimals and others with one: 3 gives "3", 2.5 gives "2.5".
        return n < 0 ? QStringLiteral("-") : QString::number(n, 'f', n == qRound(n) ? 0 : 1);
    };
    print({ row.bank, row.action, QString::number(row.n), ms(row.median), ms(row.p95),
        row.paintedP95 < 0 ? QStringLiteral("-") : ms(row.paintedP95), ms(row.floorMedian),
        QString::number(row.ratio(), 'f', 2),
        row.perStatementMedian < 0 ? QStringLiteral("-") : ms(row.perStatementMedian),
        count(row.opens), share(row.designMs(), row.median), count(row.commits),
        share(row.commitMs, row.median) });
}
