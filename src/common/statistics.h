#pragma once

#include "common/playerrecord.h"

#include <QString>

#include <array>
#include <optional>

namespace vexo {

// The eight statistics labels of the options window, top to bottom.
enum class StatLabel { currentplayer, games, wager, totalwon, winlose, returned, invested, freespins };
inline constexpr int kStatLabels = 8;

// When the labels are written. Each situation has prefixes of its own, mostly differing in blanks;
// the "no games" columns append no value but the name.
enum class StatsColumn { openingNoGames, opening, switchNoGames, slotSwitch, cleared };

// The caption of each label, indexed by StatLabel. A value that cannot be computed (a return with
// nothing wagered, a balance beyond 32 bits) gives no caption: the label keeps the one it has.
std::array<std::optional<QString>, kStatLabels> statisticsCaptions(const PlayerRecord& record,
                                                                   StatsColumn column);

// "Current Player" padded with blanks to prefixLength, then the name in upper case.
QString currentPlayerCaption(const QString& name, int prefixLength);

} // namespace vexo
