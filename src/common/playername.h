#pragma once

#include <QString>

namespace vexo {

// A player's name holds 1 to 12 characters.
inline constexpr int kNameLimit = 12;

// A pasted name can bring line breaks, tabs and other control characters, which no caption shows.
QString withoutControls(const QString& text);

// Why a name typed in cannot be taken, as the player is told; empty when it can.
QString nameRefusal(const QString& name);

// The name as captions show it: a longer one, which only a hand-edited settings file holds, is cut
// to the length a name can be typed with. The record keeps it as it is until the player renames.
QString shownName(const QString& name);

// The name in upper case, as the slot buttons and the statistics show it; "Vacant" for a vacant slot.
QString slotName(const QString& name);

} // namespace vexo
