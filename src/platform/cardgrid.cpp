#include "platform/cardgrid.h"

#include <stdexcept>

int toWholeNumber(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok) {
        const QString message
            = QStringLiteral("'") + text + QStringLiteral("' is not a valid integer value");
        throw std::runtime_error(message.toStdString());
    }
    return value;
}

void CardGrid::selectPosition(const QString &position)
{
    const int p = toWholeNumber(position);
    setCol((p - 1) % colCount());
    setRow((p - 1) / colCount());
}

bool CardGrid::hasPosition(int position) const
{
    return position >= 1 && (position - 1) / colCount() < rowCount();
}

QString CardGrid::cellAt(int position) const
{
    if (!hasPosition(position))
        return {};
    return cell((position - 1) % colCount(), (position - 1) / colCount());
}
