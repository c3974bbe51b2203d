/*
 * Maps a player's record to eleven text keys in the settings section "player" plus the slot,
 * through one table that pairs each key with a pointer to its member. Reads and writes walk that
 * table in its order; numbers go through a strict decimal parser bounded by the member's own type,
 * and the name is taken as stored. recordReadOnSwitch reads as recordRead does but judges only the
 * keys from the speed on. isRecordSection and isRecordKey tell which sections and keys of the
 * store the game itself writes.
 */
#include "playerrecord.h"

#include "ports.h"

#include <algorithm>
#include <limits>
#include <variant>

namespace vexo {
namespace {

// The record's keys in the order they are always read and written, each with its variable.
using Field = std::variant<qint16 PlayerRecord::*, qint32 PlayerRecord::*, QString PlayerRecord::*>;
struct Key {
    const char* name;
    Field field;
};
const Key kKeys[] = {
    {"howmanyspins", &PlayerRecord::howmanyspins},
    {"soundonoff", &PlayerRecord::soundonoff},
    {"machinepay", &PlayerRecord::machinepay},
    {"winroll", &PlayerRecord::winroll},
    {"reelspeed", &PlayerRecord::reelspeed},
    {"amountinvested", &PlayerRecord::amountinvested},
    {"wager", &PlayerRecord::wager},
    {"total", &PlayerRecord::total},
    {"bank", &PlayerRecord::bank},
    {"games", &PlayerRecord::games},
    {"currentplayer", &PlayerRecord::currentplayer},
};
constexpr const char* kNameKey = "currentplayer";
// The kKeys index of reelspeed; reordering kKeys shifts which failures reset the speed.
constexpr int kSpeedKey = 4; // the switch's fallback covers the speed and the amounts after it

template <typename Int> bool readNumber(const QString& text, Int& variable)
{
    qint64 value = 0;
    // The bounds come from the member's type: "40000" fails for a qint16 and leaves it unchanged.
    if (!parseDecimal(text, std::numeric_limits<Int>::min(), std::numeric_limits<Int>::max(), value))
        return false;
    variable = static_cast<Int>(value);
    return true;
}

// Reads one key into the record; false when a number did not convert.
bool readKey(SettingsStore& store, const QString& section, const Key& key, PlayerRecord& record)
{
    const QString text = store.read(section, QLatin1String(key.name));
    // The QString branch always succeeds, so a missing name reads as empty text.
    return std::visit(
        [&](auto member) {
            auto& variable = record.*member;
            if constexpr (std::is_same_v<std::decay_t<decltype(variable)>, QString>) {
                variable = text;
                return true;
            } else {
                return readNumber(text, variable);
            }
        },
        key.field);
}

} // namespace

QString slotSection(const QString& slot)
{
    return QStringLiteral("player") + slot;
}

bool isRecordSection(QStringView section)
{
    const QStringView player = u"player";
    // Matches "notice" and "player1" to "player6"; "player0", "player7" and "player10" fail.
    return section == kNoticeSection || (section.size() == player.size() + 1 && section.startsWith(player) &&
                                         section.back() >= u'1' && section.back() <= u'6');
}

bool isRecordKey(QStringView section, QStringView key)
{
    if (section == kNoticeSection)
        return key == kNoticeKey;
    if (!isRecordSection(section))
        return false;
    // Any kKeys name counts in any of the six slot sections.
    return std::any_of(std::begin(kKeys), std::end(kKeys),
                       [key](const Key& k) { return key == QLatin1String(k.name); });
}

bool parseDecimal(const QString& text, qint64 min, qint64 max, qint64& value)
{
    const int start = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    const int digits = text.size() - start;
    // At most 18 digits keep the magnitude below 10^18, under qint64's limit, so the accumulation
    // cannot overflow; a lone "-" or empty text has no digits.
    if (digits < 1 || digits > 18)
        return false;
    qint64 magnitude = 0;
    for (int i = start; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Spaces, a plus sign and separators are refused, so " 5" and "+5" fail.
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        magnitude = magnitude * 10 + (c.unicode() - '0');
    }
    // "-0" gives 0.
    const qint64 result = start ? -magnitude : magnitude;
    if (result < min || result > max)
        return false;
    value = result;
    return true;
}

bool recordRead(SettingsStore& store, const QString& slot, PlayerRecord& record)
{
    const QString section = slotSection(slot);
    bool all = true;
    for (const Key& key : kKeys)
        all &= readKey(store, section, key, record);
    return all;
}

void recordReadOnSwitch(SettingsStore& store, const QString& slot, PlayerRecord& record)
{
    const QString section = slotSection(slot);
    bool fromSpeedOn = true;
    for (int k = 0; k < int(std::size(kKeys)); ++k) {
        const bool read = readKey(store, section, kKeys[k], record);
        // Failures before index kSpeedKey do not count here.
        if (k >= kSpeedKey)
            fromSpeedOn &= read;
    }
    // Each key that does not read sets the speed to 1 and the read goes on: a failure before the
    // speed's own key is overwritten when that key reads.
    if (!fromSpeedOn)
        record.reelspeed = 1;
}

QString recordName(SettingsStore& store, const QString& slot)
{
    return store.read(slotSection(slot), QLatin1String(kNameKey));
}

bool recordWrite(SettingsStore& store, const QString& slot, const PlayerRecord& record)
{
    const QString section = slotSection(slot);
    for (const Key& key : kKeys) {
        const QString text = std::visit(
            [&](auto member) {
                const auto& variable = record.*member;
                if constexpr (std::is_same_v<std::decay_t<decltype(variable)>, QString>)
                    return variable;
                else
                    return QString::number(variable);
            },
            key.field);
        store.write(section, QLatin1String(key.name), text);
    }
    // Writes go to the store first; only this sync reports whether they reached disk.
    return store.sync();
}

} // namespace vexo
