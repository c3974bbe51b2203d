/*
 * Builds the captions of the options window's statistics labels from a player record. Each label
 * gets fixed wording padded with blanks to a width that depends on the column. Only the three
 * value columns append the figures. A figure that cannot be computed turns the whole caption into
 * nothing, so the label keeps its old text.
 */
#include "statistics.h"

#include "playername.h"

#include <cmath>
#include <limits>

namespace vexo {
namespace {

struct Prefix {
    const char* words;
    // leftJustified pads but does not cut; for example "Total Won" padded to 15 gains six blanks.
    std::array<int, 5> length; // by StatsColumn
};

constexpr std::array<Prefix, kStatLabels> kPrefixes = {{
    {"Current Player", {18, 18, 18, 17, 17}},
    {"Games Played", {18, 24, 22, 24, 24}},
    {"Total Wagered", {18, 24, 22, 24, 24}},
    {"Total Won", {15, 28, 19, 28, 28}},
    {"Winning/Losing", {19, 25, 20, 25, 25}},
    {"Returned To Player", {23, 23, 19, 23, 23}}, // the value columns add "% "
    {"Total Invested", {20, 27, 19, 27, 27}},
    {"Freespins Won", {18, 25, 18, 18, 18}},
}};

std::optional<QString> winLose(const PlayerRecord& r)
{
    // Worked in 64 bits so that a difference outside the 32-bit range is caught instead of
    // wrapping.
    const qint64 balance = qint64(r.bank) - r.amountinvested;
    if (balance < std::numeric_limits<qint32>::min() || balance > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return QString::number(balance);
}

std::optional<QString> returned(const PlayerRecord& r)
{
    if (r.wager == 0)
        return std::nullopt;
    // Example: 45 won on 60 wagered gives 75; floor drops any fraction.
    return QString::number(static_cast<qint64>(std::floor(double(r.total) / double(r.wager) * 100.0)));
}

} // namespace

QString currentPlayerCaption(const QString& name, int prefixLength)
{
    return QStringLiteral("Current Player").leftJustified(prefixLength) + shownName(name).toUpper();
}

std::array<std::optional<QString>, kStatLabels> statisticsCaptions(const PlayerRecord& r, StatsColumn column)
{
    const int c = static_cast<int>(column);
    // openingNoGames and switchNoGames append only the name.
    const bool values =
        column == StatsColumn::opening || column == StatsColumn::slotSwitch || column == StatsColumn::cleared;
    std::array<std::optional<QString>, kStatLabels> captions;
    for (int k = 0; k < kStatLabels; ++k) {
        QString prefix = QString::fromLatin1(kPrefixes[k].words).leftJustified(kPrefixes[k].length[c]);
        if (k == int(StatLabel::returned) && values)
            prefix += QStringLiteral("% ");
        captions[k] = prefix;
    }
    // Every column, with or without values, appends the upper-cased name.
    captions[int(StatLabel::currentplayer)] =
        *captions[int(StatLabel::currentplayer)] + shownName(r.currentplayer).toUpper();
    if (!values)
        return captions;

    const auto append = [&](StatLabel label, const std::optional<QString>& value) {
        auto& caption = captions[int(label)];
        // A missing value makes the caption nullopt rather than leaving the bare prefix.
        caption = value ? std::optional<QString>(*caption + *value) : std::nullopt;
    };
    append(StatLabel::games, QString::number(r.games));
    append(StatLabel::wager, QString::number(r.wager));
    append(StatLabel::totalwon, QString::number(r.total));
    append(StatLabel::winlose, winLose(r));
    // After a clearing nothing was wagered: the return shows its prefix alone.
    if (column != StatsColumn::cleared)
        append(StatLabel::returned, returned(r));
    append(StatLabel::invested, QString::number(r.amountinvested));
    append(StatLabel::freespins, QString::number(r.howmanyspins));
    return captions;
}

} // namespace vexo
