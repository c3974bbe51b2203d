#pragma once

#include <QString>
#include <QtGlobal>

namespace vexo {

// Coin captions show the plain number.
QString coinText(qint64 coins);

// Dollar captions: "$ " followed by coins / 100 without trailing zeros (350 -> "$ 3.5").
// Built from integers so that no locale or rounding can change an amount.
QString dollartext(qint64 coins);

} // namespace vexo
