#pragma once

#include <QtGlobal>

namespace vexo {

// The sound that tells the size of a paid win; 0 for no win.
int winSound(qint64 thiswin);

// The count-up's next increment for the amount shown after an addition.
int countupStep(qint64 shown);

} // namespace vexo
