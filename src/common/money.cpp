#include "money.h"

namespace vexo {

QString coinText(qint64 coins)
{
    return QString::number(coins);
}

QString dollartext(qint64 coins)
{
    const bool negative = coins < 0;
    // Work on the magnitude as unsigned so that the smallest value has one too.
    const quint64 magnitude = negative ? quint64(0) - quint64(coins) : quint64(coins);
    QString text = QStringLiteral("$ ");
    if (negative)
        text += QLatin1Char('-');
    text += QString::number(magnitude / 100);
    const quint64 cents = magnitude % 100;
    if (cents != 0) {
        text += QLatin1Char('.');
        text += QLatin1Char(char('0' + cents / 10));
        if (cents % 10 != 0)
            text += QLatin1Char(char('0' + cents % 10));
    }
    return text;
}

} // namespace vexo
