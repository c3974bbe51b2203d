#pragma once

#include "vocabulary.h"

#include <QtGlobal>

namespace vexo {

// The sound that tells the size of a paid win; none for no win.
Sound winSound(qint64 thiswin);

// The count-up's next increment for the amount shown after an addition.
int countupStep(qint64 shown);

} // namespace vexo
