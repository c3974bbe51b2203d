#pragma once

#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace vexo {

// Coin captions show the plain number.
QString coinText(qint64 coins);

// Dollar captions: "$ " followed by coins / 100 without trailing zeros (350 -> "$ 3.5").
// Built from integers so that no locale or rounding can change an amount.
QString dollartext(qint64 coins);

// Adds delta to a 32-bit count only when the result stays in range; returns whether it did.
inline bool addCoins(qint32& value, qint64 delta)
{
    const qint64 result = qint64(value) + delta;
    if (result < std::numeric_limits<qint32>::min() || result > std::numeric_limits<qint32>::max())
        return false;
    value = static_cast<qint32>(result);
    return true;
}

// For statistics that may only be held at their limits, never wrapped.
inline qint32 clampToInt32(qint64 value)
{
    return static_cast<qint32>(
        std::clamp<qint64>(value, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

} // namespace vexo
